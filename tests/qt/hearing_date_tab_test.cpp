#include "qt/hearing_date_view.h"

#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QTest>
#include <QTime>
#include <QToolButton>

#include "tests/support/recording_message_boxes.h"

// Failures show texts, not UTF-16 code units.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kelmora {
namespace {

const QString kFailure = QStringLiteral("填写有误，系统恢复默认值");
const QString kWeekend = QStringLiteral("节假日，记得顺延哦！");
const QString kNationalDay = QStringLiteral("国庆节快乐，记得顺延哦！");
const QString kMayDay = QStringLiteral("劳动节快乐，记得顺延哦！");

// The three period fields as the user sees them at one moment.
struct Periods {
  QString notice;
  QString evidence;
  QString dayAfter;
  friend bool operator==(const Periods&, const Periods&) = default;
};

void PrintTo(const Periods& p, std::ostream* os) {
  *os << "{" << p.notice.toStdString() << "|" << p.evidence.toStdString() << "|"
      << p.dayAfter.toStdString() << "}";
}

const Periods kDefaults{"60", "30", "3"};

class HearingDatePageTest : public ::testing::Test {
 protected:
  void SetUp() override { UseLocale(QLocale(QLocale::Chinese, QLocale::China)); }
  void TearDown() override {
    page_.reset();
    QLocale::setDefault(savedLocale_);
  }

  void UseLocale(const QLocale& locale) {
    page_.reset();
    QLocale::setDefault(locale);
    page_ = std::make_unique<HearingDatePage>(boxes_);
  }

  template <typename T>
  T& Get(const char* name) {
    T* widget = page_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  QLineEdit& Edit(const char* name) { return Get<QLineEdit>(name); }
  QLabel& Label(const char* name) { return Get<QLabel>(name); }
  QDateTimeEdit& Picker() { return Get<QDateTimeEdit>("DateTimePicker1"); }
  QCalendarWidget& Calendar() { return Get<QCalendarWidget>("GGdate"); }

  Periods Fields() { return {Edit("Edit2").text(), Edit("Edit3").text(), Edit("Edit4").text()}; }

  // Puts the periods in place without computing on the way: an empty notice
  // period stops every run until it is set last.
  void SetPeriods(const Periods& periods) {
    Edit("Edit2").setText(QString());
    Edit("Edit3").setText(periods.evidence);
    Edit("Edit4").setText(periods.dayAfter);
    Edit("Edit2").setText(periods.notice);
  }

  QLocale savedLocale_ = QLocale();
  test::RecordingMessageBoxes boxes_;
  std::unique_ptr<HearingDatePage> page_;
};

TEST_F(HearingDatePageTest, StartsAtTheStoredValuesAndComputesNothingWhenShown) {
  EXPECT_EQ(page_->objectName(), QStringLiteral("Panel1"));
  EXPECT_EQ(Picker().dateTime(), QDateTime(QDate(2007, 2, 14), QTime(13, 29, 27, 46), Qt::UTC));
  EXPECT_EQ(Calendar().selectedDate(), QDate(2007, 2, 15));
  EXPECT_EQ(Calendar().yearShown(), 2007);
  EXPECT_EQ(Calendar().monthShown(), 2);
  EXPECT_EQ(Fields(), kDefaults);

  page_->show();
  QApplication::processEvents();
  EXPECT_EQ(Edit("Edit5").text(), QString());
  EXPECT_EQ(Label("Label13").text(), QString());
  EXPECT_EQ(Label("Label14").text(), QString());
  EXPECT_EQ(Calendar().selectedDate(), QDate(2007, 2, 15));
  EXPECT_TRUE(boxes_.messages.isEmpty());
}

TEST_F(HearingDatePageTest, ControlsSitWhereTheLayoutPutsThem) {
  struct Place {
    const char* name;
    QRect geometry;
  };
  const Place places[] = {
      {"Bevel3", {10, 4, 437, 71}},    {"DateTimePicker1", {126, 12, 147, 23}},
      {"Edit2", {63, 47, 41, 23}},     {"Edit3", {184, 47, 41, 23}},
      {"Edit4", {342, 45, 29, 23}},    {"Edit5", {77, 83, 127, 21}},
      {"GGdate", {42, 108, 351, 173}}, {"SpeedButton1", {18, 85, 23, 22}},
  };
  for (const Place& p : places) {
    EXPECT_EQ(Get<QWidget>(p.name).geometry(), p.geometry) << p.name;
  }
  struct Text {
    const char* name;
    QPoint topLeft;
    QString text;
    int pixels;
    bool bold;
  };
  const Text labels[] = {
      {"Label3", {63, 18}, "公告日", 15, false},
      {"Label5", {18, 50}, "公告期", 13, false},
      {"Label8", {126, 50}, "举证期限", 13, false},
      {"Label9", {245, 50}, "举证期满后的第", 13, false},
      {"Label10", {377, 48}, "天", 15, true},
      {"Label11", {18, 85}, "开庭日", 13, true},
      {"Label13", {210, 85}, "", 13, true},
      {"Label14", {278, 85}, "", 13, false},
  };
  for (const Text& t : labels) {
    const QLabel& label = Label(t.name);
    EXPECT_EQ(label.pos(), t.topLeft) << t.name;
    EXPECT_EQ(label.text(), t.text) << t.name;
    EXPECT_EQ(label.font().pixelSize(), t.pixels) << t.name;
    EXPECT_EQ(label.font().bold(), t.bold) << t.name;
    EXPECT_EQ(label.font().family(), QStringLiteral("宋体")) << t.name;
  }
  for (const char* name : {"DateTimePicker1", "Edit2", "Edit3", "Edit4", "Edit5", "GGdate"}) {
    EXPECT_EQ(Get<QWidget>(name).font().pixelSize(), 15) << name;
    EXPECT_TRUE(Get<QWidget>(name).font().bold()) << name;
  }
  EXPECT_EQ(Label("Label13").palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
  EXPECT_EQ(Label("Label14").palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));

  EXPECT_TRUE(Edit("Edit5").isReadOnly());
  EXPECT_FALSE(Edit("Edit5").hasFrame());
  EXPECT_TRUE(Picker().calendarPopup());
  EXPECT_FALSE(Calendar().isEnabled());
  page_->show();
  EXPECT_FALSE(Get<QToolButton>("SpeedButton1").isVisible());

  // The inputs and the result come in this order in the focus chain.
  std::vector<QString> order;
  for (QWidget* w = page_->nextInFocusChain(); w != page_.get(); w = w->nextInFocusChain()) {
    const QString name = w->objectName();
    if (name == "DateTimePicker1" || name.startsWith("Edit")) order.push_back(name);
  }
  EXPECT_EQ(order, (std::vector<QString>{"DateTimePicker1", "Edit2", "Edit3", "Edit4", "Edit5"}));
}

struct Example {
  QDate notice;
  QString date;
  QString weekday;
  QString reminder;
};

// The worked examples, a Sunday on 8 May and a Saturday on 1 May, each with
// 60 + 30 + 3 days.
TEST_F(HearingDatePageTest, WorkedExamplesUnderTheChineseLocale) {
  const Example examples[] = {
      {{2007, 2, 14}, "2007年5月18日", "星期五", ""},
      {{2007, 2, 15}, "2007年5月19日", "星期六", kWeekend},
      {{2007, 1, 28}, "2007年5月1日", "星期二", kMayDay},
      {{2007, 6, 30}, "2007年10月1日", "星期一", kNationalDay},
      {{2007, 7, 5}, "2007年10月6日", "星期六", kNationalDay},
      {{2011, 2, 4}, "2011年5月8日", "星期日", kWeekend},
      {{2010, 1, 28}, "2010年5月1日", "星期六", kMayDay},
      {{1601, 1, 1}, "1601年4月4日", "星期三", ""},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.notice.toString(Qt::ISODate).toStdString());
    Picker().setDate(e.notice.addDays(1));  // make sure the last step is a change
    Picker().setDate(e.notice);
    EXPECT_EQ(Edit("Edit5").text(), e.date);
    EXPECT_EQ(Label("Label13").text(), e.weekday);
    EXPECT_EQ(Label("Label14").text(), e.reminder);
    EXPECT_EQ(Calendar().selectedDate(), e.notice.addDays(93));
    EXPECT_EQ(Calendar().monthShown(), e.notice.addDays(93).month());
  }
  EXPECT_TRUE(boxes_.messages.isEmpty());
  EXPECT_EQ(Picker().time(), QTime(13, 29, 27, 46));  // picking dates keeps the time of day
}

TEST_F(HearingDatePageTest, OtherLocalesShowTheirWeekdayButOnlyTheHolidayReminders) {
  UseLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  const Example examples[] = {
      {{2007, 2, 15}, "2007年5月19日", "Saturday", ""},
      {{2011, 2, 4}, "2011年5月8日", "Sunday", ""},
      {{2007, 1, 28}, "2007年5月1日", "Tuesday", kMayDay},
      {{2007, 7, 5}, "2007年10月6日", "Saturday", kNationalDay},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.notice.toString(Qt::ISODate).toStdString());
    Picker().setDate(e.notice);
    EXPECT_EQ(Edit("Edit5").text(), e.date);
    EXPECT_EQ(Label("Label13").text(), e.weekday);
    EXPECT_EQ(Label("Label14").text(), e.reminder);
  }
  // "M/d/yy" is widened so the picker's years are never ambiguous.
  EXPECT_EQ(Picker().displayFormat(), QStringLiteral("M/d/yyyy"));
}

// Period texts the conversion accepts, from 14 February 2007, 13:29:27.
TEST_F(HearingDatePageTest, CountsInEveryAcceptedForm) {
  struct Case {
    Periods periods;
    QString date;
  };
  const Case cases[] = {
      {{"60", "30", "0"}, "2007年5月15日"},         {{"60", "30", "-3"}, "2007年5月12日"},
      {{"-60", "-30", "-3"}, "2006年11月13日"},     {{"60", "30", "$10"}, "2007年5月31日"},
      {{"60", "30", "0x10"}, "2007年5月31日"},      {{"60", "X10", "3"}, "2007年5月4日"},
      {{"60", "30", "$FFFFFFFF"}, "2007年5月14日"}, {{" 9", "+30", "3"}, "2007年3月28日"},
      {{"0", "0", "0"}, "2007年2月14日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.periods.notice.toStdString() + "|" + c.periods.evidence.toStdString() + "|" +
                 c.periods.dayAfter.toStdString());
    SetPeriods(c.periods);
    EXPECT_EQ(Edit("Edit5").text(), c.date);
    EXPECT_EQ(Fields(), c.periods);
  }
  EXPECT_TRUE(boxes_.messages.isEmpty());
}

// When the notice date and the result lie on different sides of 30 December
// 1899, the time of day and truncation toward zero give the day nearer to it.
TEST_F(HearingDatePageTest, SumsAcrossThirtiethDecember1899) {
  struct Case {
    QDate notice;
    Periods periods;
    QString date;
  };
  const Case cases[] = {
      {{1899, 12, 20}, {"20", "0", "0"}, "1900年1月8日"},
      {{1900, 1, 8}, {"-20", "0", "0"}, "1899年12月20日"},
      {{1899, 12, 1}, {"10", "0", "0"}, "1899年12月11日"},
      {{1899, 12, 29}, {"1", "0", "0"}, "1899年12月30日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.toStdString());
    Picker().setDate(c.notice);
    SetPeriods(c.periods);
    EXPECT_EQ(Edit("Edit5").text(), c.date);
  }
  EXPECT_TRUE(boxes_.messages.isEmpty());
}

// Deleting a field's whole text stops the computation silently; the outputs
// keep the last result until a number is typed again.
TEST_F(HearingDatePageTest, AnEmptyFieldChangesNothing) {
  for (const char* name : {"Edit2", "Edit3", "Edit4"}) {
    SCOPED_TRACE(name);
    Picker().setDate(QDate(2007, 2, 15));
    Picker().setDate(QDate(2007, 2, 14));
    const QDate calendar = Calendar().selectedDate();
    Edit(name).setText(QString());
    Picker().setDate(QDate(2007, 7, 5));  // even a new notice date waits
    EXPECT_EQ(Edit("Edit5").text(), QStringLiteral("2007年5月18日"));
    EXPECT_EQ(Label("Label13").text(), QStringLiteral("星期五"));
    EXPECT_EQ(Label("Label14").text(), QString());
    EXPECT_EQ(Calendar().selectedDate(), calendar);
    EXPECT_EQ(Edit(name).text(), QString());
    Edit(name).setText(QStringLiteral("9"));
    EXPECT_NE(Edit("Edit5").text(), QStringLiteral("2007年5月18日"));
    SetPeriods(kDefaults);
    Picker().setDate(QDate(2007, 2, 14));
  }
  Edit("Edit2").setText(QString());
  QTest::keyClick(&Edit("Edit2"), Qt::Key_9);
  EXPECT_EQ(Edit("Edit5").text(), QStringLiteral("2007年3月28日"));  // 9 + 30 + 3 days
  EXPECT_TRUE(boxes_.messages.isEmpty());
}

struct Failure {
  const char* what;
  QDate notice;
  Periods before;                      // in place, computed, before the bad edit
  const char* field;                   // the field the user changes
  QString text;                        // to this text
  std::vector<Periods> atEachMessage;  // what the fields hold while each message is up
  QString dateAfter;                   // Edit5 when everything has settled
};

// Each message comes before any reset; each reset that changes a field runs
// the computation again at once with what the other fields still hold.
TEST_F(HearingDatePageTest, BadInputShowsTheMessageAndRestoresTheDefaults) {
  const QDate feb14(2007, 2, 14);
  const QDate lastDay(9999, 12, 31);
  const Failure failures[] = {
      {"letters in the notice period",
       feb14,
       kDefaults,
       "Edit2",
       "abc",
       {{"abc", "30", "3"}},
       "2007年5月18日"},
      {"one blank in the evidence period",
       feb14,
       kDefaults,
       "Edit3",
       " ",
       {{"60", " ", "3"}},
       "2007年5月18日"},
      {"bad evidence period while the notice period is not 60",
       feb14,
       {"45", "30", "3"},
       "Edit3",
       " ",
       {{"45", " ", "3"}, {"60", " ", "3"}},
       "2007年5月18日"},
      {"bad day number with both periods changed",
       feb14,
       {"45", "20", "3"},
       "Edit4",
       "x",
       {{"45", "20", "x"}, {"60", "20", "x"}, {"60", "30", "x"}},
       "2007年5月18日"},
      {"a lone minus sign", feb14, kDefaults, "Edit4", "-", {{"60", "30", "-"}}, "2007年5月18日"},
      {"full-width digits",
       feb14,
       kDefaults,
       "Edit2",
       "６０",
       {{"６０", "30", "3"}},
       "2007年5月18日"},
      {"a blank after the number",
       feb14,
       kDefaults,
       "Edit3",
       "30 ",
       {{"60", "30 ", "3"}},
       "2007年5月18日"},
      {"beyond 32 bits",
       feb14,
       kDefaults,
       "Edit2",
       "2147483648",
       {{"2147483648", "30", "3"}},
       "2007年5月18日"},
      {"an exponent", feb14, kDefaults, "Edit2", "1e3", {{"1e3", "30", "3"}}, "2007年5月18日"},
      {"the largest count leaves the calendar",
       feb14,
       kDefaults,
       "Edit2",
       "2147483647",
       {{"2147483647", "30", "3"}},
       "2007年5月18日"},
      {"the smallest count leaves the calendar",
       feb14,
       kDefaults,
       "Edit3",
       "-2147483648",
       {{"60", "-2147483648", "3"}},
       "2007年5月18日"},
      {"a hexadecimal count leaves the calendar",
       feb14,
       kDefaults,
       "Edit4",
       "$7FFFFFFF",
       {{"60", "30", "$7FFFFFFF"}},
       "2007年5月18日"},
      {"before the first day of the calendar",
       QDate(1601, 1, 1),
       kDefaults,
       "Edit4",
       "-94",
       {{"60", "30", "-94"}},
       "1601年4月4日"},
      {"every reset fails again at the end of the calendar",
       lastDay.addDays(-3),
       {"1", "1", "1"},
       "Edit4",
       "x",
       {{"1", "1", "x"}, {"60", "1", "x"}, {"60", "30", "x"}, {"60", "30", "3"}},
       "9999年12月31日"},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    SetPeriods(f.before);
    Picker().setDate(f.notice);
    const QString dateBefore = Edit("Edit5").text();
    const QDate calendarBefore = Calendar().selectedDate();
    ASSERT_TRUE(boxes_.messages.isEmpty());

    std::vector<Periods> seen;
    std::vector<QString> datesSeen;
    boxes_.onMessage = [&](const QString&) {
      seen.push_back(Fields());
      datesSeen.push_back(Edit("Edit5").text());
      EXPECT_EQ(Calendar().selectedDate(), calendarBefore);
    };
    Edit(f.field).setText(f.text);
    boxes_.onMessage = nullptr;

    EXPECT_EQ(seen, f.atEachMessage);
    EXPECT_EQ(boxes_.messages, QStringList(QList<QString>(seen.size(), kFailure)));
    for (const QString& shown : datesSeen) EXPECT_EQ(shown, dateBefore);  // outputs untouched
    EXPECT_EQ(Fields(), kDefaults);
    EXPECT_EQ(Edit("Edit5").text(), f.dateAfter);
    EXPECT_TRUE(boxes_.errors.isEmpty());
    boxes_.messages.clear();
  }
}

// The largest and smallest counts in all three fields at once: the first run
// fails, each reset fails again until the last one, and the page ends at the
// defaults after three messages.
TEST_F(HearingDatePageTest, ExtremeCountsInEveryFieldEndAtTheDefaults) {
  for (const QString& extreme : {QStringLiteral("2147483647"), QStringLiteral("-2147483647"),
                                 QStringLiteral("-2147483648"), QStringLiteral("$80000000")}) {
    SCOPED_TRACE(extreme.toStdString());
    SetPeriods({extreme, extreme, extreme});
    EXPECT_EQ(boxes_.messages.size(), 3);
    EXPECT_EQ(Fields(), kDefaults);
    EXPECT_EQ(Edit("Edit5").text(), QStringLiteral("2007年5月18日"));
    boxes_.messages.clear();
  }
}

// A notice date so late that even the defaults leave the calendar: a change
// of the picker shows the message once; typing a 0 behind the 3 shows it
// twice and puts the 3 back.
TEST_F(HearingDatePageTest, ANoticeDateAtTheEndOfThePickersRange) {
  Picker().setDate(QDate(2007, 2, 15));
  Picker().setDate(QDate(9999, 12, 31));
  EXPECT_EQ(Picker().date(), QDate(9999, 12, 31));
  EXPECT_EQ(boxes_.messages, QStringList{kFailure});
  EXPECT_EQ(Edit("Edit5").text(), QStringLiteral("2007年5月19日"));
  EXPECT_EQ(Calendar().selectedDate(), QDate(2007, 5, 19));

  Edit("Edit4").setFocus();
  Edit("Edit4").end(false);
  QTest::keyClick(&Edit("Edit4"), Qt::Key_0);
  EXPECT_EQ(boxes_.messages, (QStringList{kFailure, kFailure, kFailure}));
  EXPECT_EQ(Fields(), kDefaults);

  // Counting back still reaches the last day the calendar shows.
  boxes_.messages.clear();
  SetPeriods({"-93", "0", "0"});
  EXPECT_EQ(Edit("Edit5").text(), QStringLiteral("9999年9月29日"));
  SetPeriods({"0", "0", "0"});
  EXPECT_EQ(Edit("Edit5").text(), QStringLiteral("9999年12月31日"));
  EXPECT_EQ(Label("Label13").text(), QStringLiteral("星期五"));
  EXPECT_TRUE(boxes_.messages.isEmpty());
}

TEST_F(HearingDatePageTest, SteppingThePickerKeepsItsTimeAndComputes) {
  page_->show();
  Picker().setFocus();
  Picker().setCurrentSection(QDateTimeEdit::DaySection);
  QTest::keyClick(&Picker(), Qt::Key_Up);
  EXPECT_EQ(Picker().dateTime(), QDateTime(QDate(2007, 2, 15), QTime(13, 29, 27, 46), Qt::UTC));
  EXPECT_EQ(Edit("Edit5").text(), QStringLiteral("2007年5月19日"));

  Edit("Edit5").clear();
  Get<QToolButton>("SpeedButton1").click();  // the hidden button runs the same computation
  EXPECT_EQ(Edit("Edit5").text(), QStringLiteral("2007年5月19日"));
  EXPECT_TRUE(boxes_.messages.isEmpty());
}

}  // namespace
}  // namespace kelmora
