// The tab "公告开庭日" on Qt: the designed layout, the stored notice date and
// calendar day, the host's wiring of the picker and the three period fields
// to the page, and what Qt adds (the locale's day names and date format, a
// calendar that would clamp a day beyond its range). The sums, texts and
// resets are the page's, tested in tests/pages/hearing_date_page_test.cpp.
#include "pages/hearing_date_page.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QTextCharFormat>
#include <QTime>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/qt/recording_desktop.h"
#include "tests/qt/tab_window.h"

namespace kelmora::test {
namespace {

const std::string kFailure = "填写有误，系统恢复默认值";

// The three period fields as the user sees them at one moment.
struct Periods {
  std::string notice, evidence, dayAfter;
  friend bool operator==(const Periods&, const Periods&) = default;
};

void PrintTo(const Periods& p, std::ostream* out) {
  *out << "{" << p.notice << "|" << p.evidence << "|" << p.dayAfter << "}";
}

class HearingDateTabTest : public ::testing::Test {
 protected:
  HearingDateTabTest() { makeTab(); }

  // A new tab, made under the default locale as it stands.
  void makeTab() {
    window.reset();
    window = std::make_unique<TabWindow<HearingDatePage>>(hearingDateLayout(), desktop, desktop);
  }

  QDateTimeEdit& picker() { return window->child<QDateTimeEdit>("noticeDatePicker"); }
  QCalendarWidget& calendar() { return window->child<QCalendarWidget>("hearingCalendar"); }
  QLineEdit& edit(const char* name) { return window->child<QLineEdit>(name); }
  std::string text(const char* name) { return window->text(name); }
  Periods fields() {
    return {text("noticePeriodEdit"), text("evidencePeriodEdit"), text("dayAfterEvidenceEdit")};
  }

  DefaultLocale chinese{QLocale(QLocale::Chinese, QLocale::China)};
  RecordingDesktop desktop;
  std::unique_ptr<TabWindow<HearingDatePage>> window;
};

TEST_F(HearingDateTabTest, StartsAtTheStoredValuesAndComputesNothingWhenShown) {
  QCoreApplication::processEvents();
  EXPECT_EQ(window->host().objectName(), QStringLiteral("hearingDateTab"));
  EXPECT_EQ(picker().dateTime(), QDateTime(QDate(2007, 2, 14), QTime(13, 29, 27, 46), Qt::UTC));
  EXPECT_EQ(calendar().selectedDate(), QDate(2007, 2, 15));
  EXPECT_EQ(calendar().yearShown(), 2007);
  EXPECT_EQ(calendar().monthShown(), 2);
  EXPECT_EQ(fields(), (Periods{"30", "30", "3"}));
  EXPECT_EQ(text("hearingDateEdit"), "");
  EXPECT_EQ(text("weekdayLabel"), "");
  EXPECT_EQ(text("reminderLabel"), "");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(HearingDateTabTest, ControlsSitWhereTheLayoutPutsThem) {
  struct Place {
    const char* name;
    QRect geometry;
  };
  const Place places[] = {
      {"inputFrame", {10, 4, 437, 71}},
      {"noticeDatePicker", {126, 12, 147, 23}},
      {"noticePeriodEdit", {63, 47, 41, 23}},
      {"evidencePeriodEdit", {184, 47, 41, 23}},
      {"dayAfterEvidenceEdit", {342, 45, 29, 23}},
      {"hearingDateEdit", {77, 83, 127, 21}},
      {"hearingCalendar", {42, 108, 351, 173}},
  };
  for (const Place& p : places) {
    EXPECT_EQ(window->child(p.name).geometry(), p.geometry) << p.name;
  }
  struct Text {
    const char* name;
    QPoint topLeft;
    std::string text;
    int pixels;
    bool bold;
  };
  const Text labels[] = {
      {"noticeDateLabel", {63, 18}, "公告日", 15, false},
      {"noticePeriodLabel", {18, 50}, "公告期", 13, false},
      {"evidencePeriodLabel", {126, 50}, "举证期限", 13, false},
      {"dayAfterEvidenceLabel", {245, 50}, "举证期满后的第", 13, false},
      {"dayUnitLabel", {377, 48}, "天", 15, true},
      {"hearingDateLabel", {18, 85}, "开庭日", 13, true},
      {"weekdayLabel", {210, 85}, "", 13, true},
      {"reminderLabel", {278, 85}, "", 13, false},
  };
  for (const Text& t : labels) {
    const QWidget& label = window->child(t.name);
    EXPECT_EQ(label.pos(), t.topLeft) << t.name;
    EXPECT_EQ(textOf(label), t.text) << t.name;
    EXPECT_EQ(label.font().pixelSize(), t.pixels) << t.name;
    EXPECT_EQ(label.font().bold(), t.bold) << t.name;
    EXPECT_EQ(label.font().family(), QStringLiteral("宋体")) << t.name;
  }
  for (const char* name : {"noticeDatePicker", "noticePeriodEdit", "evidencePeriodEdit",
                           "dayAfterEvidenceEdit", "hearingDateEdit", "hearingCalendar"}) {
    EXPECT_EQ(window->child(name).font().pixelSize(), 15) << name;
    EXPECT_TRUE(window->child(name).font().bold()) << name;
  }
  EXPECT_EQ(textColourOf(window->child("weekdayLabel")), QColor(128, 0, 0));
  EXPECT_EQ(textColourOf(window->child("reminderLabel")), QColor(255, 0, 0));

  EXPECT_TRUE(edit("hearingDateEdit").isReadOnly());
  EXPECT_FALSE(edit("hearingDateEdit").hasFrame());
  EXPECT_TRUE(picker().calendarPopup());
  EXPECT_FALSE(calendar().isEnabled());

  // The inputs and the result come in this order in the focus chain.
  const std::vector<std::string> inputs = {"noticeDatePicker", "noticePeriodEdit",
                                           "evidencePeriodEdit", "dayAfterEvidenceEdit",
                                           "hearingDateEdit"};
  std::vector<std::string> order;
  QWidget& tab = window->host();
  for (QWidget* w = tab.nextInFocusChain(); w != &tab; w = w->nextInFocusChain()) {
    const std::string name = w->objectName().toStdString();
    if (std::find(inputs.begin(), inputs.end(), name) != inputs.end()) order.push_back(name);
  }
  EXPECT_EQ(order, inputs);
}

TEST_F(HearingDateTabTest, ThePickerSteppedWithTheKeyboardKeepsItsTimeAndComputes) {
  picker().setFocus();
  picker().setCurrentSection(QDateTimeEdit::DaySection);
  QTest::keyClick(&picker(), Qt::Key_Up);
  EXPECT_EQ(picker().dateTime(), QDateTime(QDate(2007, 2, 15), QTime(13, 29, 27, 46), Qt::UTC));
  EXPECT_EQ(text("hearingDateEdit"), "2007年4月19日");
  EXPECT_EQ(text("weekdayLabel"), "星期四");
  EXPECT_EQ(text("reminderLabel"), "");
  EXPECT_EQ(calendar().selectedDate(), QDate(2007, 4, 19));
  EXPECT_EQ(calendar().monthShown(), 4);
  EXPECT_TRUE(desktop.messages.empty());
}

// A date typed from the year on, with the separators a clerk types, gives
// that date: a part that fills up moves on by itself, and the separator
// after it does not move on once more.
TEST_F(HearingDateTabTest, ADateTypedWithSeparatorsGivesThatDate) {
  struct Case {
    QString typed;
    QDate date;
  };
  const Case cases[] = {
      {QStringLiteral("2025/9/3"), QDate(2025, 9, 3)},
      {QStringLiteral("2024/12/12"), QDate(2024, 12, 12)},
      {QStringLiteral("2026-1-16"), QDate(2026, 1, 16)},
      {QStringLiteral("2026.10.8"), QDate(2026, 10, 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    picker().setFocus();
    picker().setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&picker(), c.typed);
    EXPECT_EQ(picker().date(), c.date);
  }
  EXPECT_EQ(picker().time(), QTime(13, 29, 27, 46));
}

// From 14 February 2007 with 30, 30 and 3 days; a key typed behind a count
// computes at once, and so does the Backspace that takes it away.
TEST_F(HearingDateTabTest, TypingInAPeriodFieldComputes) {
  struct Case {
    const char* field;
    QString key;
    std::string hearingDate;
  };
  const Case cases[] = {
      {"noticePeriodEdit", QStringLiteral("0"), "2008年1月13日"},
      {"evidencePeriodEdit", QStringLiteral("1"), "2008年1月14日"},
      {"dayAfterEvidenceEdit", QStringLiteral("0"), "2007年5月15日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    typeAtEnd(edit(c.field), c.key);
    EXPECT_EQ(text("hearingDateEdit"), c.hearingDate);
    QTest::keyClick(&edit(c.field), Qt::Key_Backspace);
    EXPECT_EQ(text("hearingDateEdit"), "2007年4月18日");
  }
  EXPECT_EQ(text("weekdayLabel"), "星期三");
  EXPECT_TRUE(desktop.messages.empty());
}

// The official calendar's note on the hearing date wraps in the strip beside
// the calendar, which keeps its place and size whatever the note says; the
// calendar marks the official days of the month it shows.
TEST_F(HearingDateTabTest, TheOfficialCalendarsNoteAndMarksOnTheHearingDate) {
  const QRect strip(395, 112, 60, 169);
  QWidget& note = window->child("holidayNoteLabel");
  EXPECT_EQ(note.geometry(), strip);
  EXPECT_EQ(note.font().pixelSize(), 12);
  EXPECT_EQ(textColourOf(note), QColor(128, 0, 0));

  picker().setDate(QDate(2007, 2, 27));  // 63 days before 1 May 2007
  EXPECT_EQ(text("hearingDateEdit"), "2007年5月1日");
  EXPECT_EQ(textOf(note), "劳动节假期");
  EXPECT_EQ(note.geometry(), strip);

  struct Mark {
    QDate date;
    QColor colour;
    std::string tooltip;
  };
  const Mark marks[] = {
      {QDate(2007, 5, 1), QColor(255, 0, 0), "劳动节"},
      {QDate(2007, 4, 29), QColor(0, 0, 0), "劳动节调休上班"},
  };
  for (const Mark& m : marks) {
    const QTextCharFormat format = calendar().dateTextFormat(m.date);
    EXPECT_EQ(format.foreground().color(), m.colour) << m.tooltip;
    EXPECT_EQ(format.toolTip().toStdString(), m.tooltip);
  }

  picker().setDate(QDate(2007, 2, 14));
  EXPECT_EQ(text("hearingDateEdit"), "2007年4月18日");
  EXPECT_EQ(textOf(note), "");
}

// The picker's value goes to the page with its time of day, 13:29:27: where
// the notice date and the hearing date lie on different sides of 30 December
// 1899, the sum truncates toward that day, a day off the sum of whole days.
TEST_F(HearingDateTabTest, ThePickersTimeOfDayCountsAcrossThirtiethDecember1899) {
  struct Case {
    QDate notice;
    QString noticePeriod;
    std::string hearingDate;
  };
  const Case cases[] = {
      {QDate(1899, 12, 20), QStringLiteral("20"), "1900年1月8日"},
      {QDate(1900, 1, 8), QStringLiteral("-20"), "1899年12月20日"},
  };
  pasteOver(edit("evidencePeriodEdit"), QStringLiteral("0"));
  pasteOver(edit("dayAfterEvidenceEdit"), QStringLiteral("0"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearingDate);
    picker().setDate(c.notice);
    pasteOver(edit("noticePeriodEdit"), c.noticePeriod);
    EXPECT_EQ(text("hearingDateEdit"), c.hearingDate);
  }
  EXPECT_TRUE(desktop.messages.empty());
}

// A bad evidence period while the notice period is not 30: the message, then
// the reset of the notice period computes again through the field's own
// change signal, fails on the evidence period still bad and shows the
// message again; its reset of the evidence period succeeds.
TEST_F(HearingDateTabTest, AFailureShowsTheMessageAndTheResetsComputeNested) {
  pasteOver(edit("noticePeriodEdit"), QStringLiteral("45"));
  std::vector<Periods> seen;
  desktop.whileMessageShown = [&] { seen.push_back(fields()); };

  pasteOver(edit("evidencePeriodEdit"), QStringLiteral(" "));

  EXPECT_EQ(seen, (std::vector<Periods>{{"45", " ", "3"}, {"30", " ", "3"}}));
  EXPECT_EQ(desktop.messages, (std::vector<std::string>{kFailure, kFailure}));
  EXPECT_EQ(fields(), (Periods{"30", "30", "3"}));
  EXPECT_EQ(text("hearingDateEdit"), "2007年4月18日");
  EXPECT_TRUE(desktop.errors.empty());
}

// QCalendarWidget would clamp a day beyond its range to its last day without
// a word; the tab refuses it, and the calendar keeps its day.
TEST_F(HearingDateTabTest, ADayBeyondTheCalendarFailsAndTheCalendarKeepsItsDay) {
  picker().setDate(QDate(2007, 2, 15));
  ASSERT_EQ(calendar().selectedDate(), QDate(2007, 4, 19));

  picker().setDate(QDate(9999, 12, 31));

  EXPECT_EQ(picker().date(), QDate(9999, 12, 31));
  EXPECT_EQ(desktop.messages, std::vector<std::string>{kFailure});
  EXPECT_EQ(calendar().selectedDate(), QDate(2007, 4, 19));
  EXPECT_EQ(text("hearingDateEdit"), "2007年4月19日");
}

struct LocaleCase {
  const char* name;
  QLocale locale;
  std::string weekday;       // of 18 April 2007
  std::string pickerFormat;  // the locale's short date format, its year in four digits
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

class HearingDateLocaleTest : public HearingDateTabTest,
                              public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(HearingDateLocaleTest, TheWeekdayAndThePickersFormatAreTheLocales) {
  const DefaultLocale locale(GetParam().locale);
  makeTab();
  picker().setDate(QDate(2007, 2, 15));
  picker().setDate(QDate(2007, 2, 14));
  EXPECT_EQ(text("hearingDateEdit"), "2007年4月18日");
  EXPECT_EQ(text("weekdayLabel"), GetParam().weekday);
  EXPECT_EQ(picker().displayFormat().toStdString(), GetParam().pickerFormat);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, HearingDateLocaleTest,
    ::testing::Values(LocaleCase{"Chinese", QLocale(QLocale::Chinese, QLocale::China), "星期三",
                                 "yyyy/M/d"},
                      // "M/d/yy" is widened so the picker's years are never ambiguous.
                      LocaleCase{"English", QLocale(QLocale::English, QLocale::UnitedStates),
                                 "Wednesday", "M/d/yyyy"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmora::test
