#include "qt/hearing_date_view.h"

#include <cstdint>
#include <optional>
#include <string>

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <QToolButton>

#include "core/ole_dates.h"
#include "core/text_conversions.h"
#include "qt/handler_guard.h"
#include "qt/message_boxes.h"
#include "qt/widget_look.h"
#include "ui_hearing_date_view.h"

namespace kelmora {

namespace {

// The values the form stores: the notice date 14 February 2007, 13:29:27
// and the calendar at 15 February 2007.
constexpr double kStoredNoticeDate = 39127.562118588;
constexpr double kStoredCalendarDate = 39128.0063112963;

const QString kDefaultNoticePeriod = QStringLiteral("60");
const QString kDefaultEvidencePeriod = QStringLiteral("30");
const QString kDefaultDayAfterEvidence = QStringLiteral("3");

const QString kFailureMessage = QStringLiteral("填写有误，系统恢复默认值");
const QString kWeekendReminder = QStringLiteral("节假日，记得顺延哦！");
const QString kNationalDayReminder = QStringLiteral("国庆节快乐，记得顺延哦！");
const QString kMayDayReminder = QStringLiteral("劳动节快乐，记得顺延哦！");
const QString kSaturday = QStringLiteral("星期六");
const QString kSunday = QStringLiteral("星期日");

// Month and day numbers written one after the other: these fourteen texts
// are exactly 1 to 7 October and 1 to 7 May.
const QStringList kNationalDayWeek = {
    QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("104"),
    QStringLiteral("105"), QStringLiteral("106"), QStringLiteral("107")};
const QStringList kMayDayWeek = {QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"),
                                 QStringLiteral("54"), QStringLiteral("55"), QStringLiteral("56"),
                                 QStringLiteral("57")};

// The days the month calendar can show; the picker offers the same days.
constexpr CivilDate kFirstCalendarDate{1601, 1, 1};
constexpr CivilDate kLastCalendarDate{9999, 12, 31};

QDate ToQDate(const CivilDate& date) { return QDate(date.year, date.month, date.day); }

CivilDate ToCivilDate(const QDate& date) {
  return CivilDate{date.year(), date.month(), date.day()};
}

// The picker's value as an OLE date, its time of day included. The picker
// holds its time to the millisecond; the form's 13:29:27.046 is within half a
// millisecond of the stored value, so no sum of whole days truncates to a
// different day than the stored value would.
double PickerOleDate(const QDateTime& value) {
  return oleDate(dayNumberOf(ToCivilDate(value.date())), value.time().msecsSinceStartOfDay());
}

QDateTime PickerValueOf(double oleDate) {
  const OleDateTime split = splitOleDate(oleDate).value();
  return QDateTime(ToQDate(dateOfDayNumber(split.dayNumber)),
                   QTime::fromMSecsSinceStartOfDay(static_cast<int>(split.millisecondsOfDay)),
                   Qt::UTC);
}

// The calendar keeps the whole-day part, truncated toward zero; it cannot
// take a value whose day lies outside its range or that is no day at all.
std::optional<QDate> CalendarDayOf(double oleDate) {
  const std::optional<std::int64_t> day = oleWholeDay(oleDate);
  if (!day || *day < dayNumberOf(kFirstCalendarDate) || *day > dayNumberOf(kLastCalendarDate)) {
    return std::nullopt;
  }
  return ToQDate(dateOfDayNumber(*day));
}

// The locale's short date format with the year always in four digits: the
// picker spans 1601 to 9999, where a two-digit year would be ambiguous.
QString PickerDisplayFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
  format.replace(twoDigitYear, QStringLiteral("yyyy"));
  return format;
}

QString HearingDateText(const QDate& date) {
  return QStringLiteral("%1年%2月%3日")
      .arg(date.year(), 4, 10, QLatin1Char('0'))
      .arg(date.month())
      .arg(date.day());
}

std::optional<std::int32_t> PeriodOf(const QLineEdit& field) {
  return textToInteger(field.text().toStdString());
}

// A field set to the text it already holds reports no change, so a reset
// that finds the default in place starts no further computation.
void SetFieldText(QLineEdit& field, const QString& text) {
  if (field.text() != text) field.setText(text);
}

void SetLabelText(QLabel& label, const QString& text) {
  label.setText(text);
  label.adjustSize();  // the label grows with its text
}

}  // namespace

HearingDatePage::HearingDatePage(MessageBoxes& boxes, QWidget* parent)
    : QFrame(parent), boxes_(boxes), ui_(std::make_unique<Ui::HearingDatePageForm>()) {
  ui_->setupUi(this);

  // The form's families and weights; the sizes are in pixels. Controls
  // without a size of their own take the page's 15 pixels.
  SetPixelSize(*this, 15);
  for (QWidget* widget : {static_cast<QWidget*>(ui_->Label3), static_cast<QWidget*>(ui_->Edit5)}) {
    SetPixelSize(*widget, 15);
  }
  for (QLabel* label :
       {ui_->Label5, ui_->Label8, ui_->Label9, ui_->Label11, ui_->Label13, ui_->Label14}) {
    SetPixelSize(*label, 13);
  }
  SetPaletteColour(*this, QPalette::WindowText, kBlack);
  SetPaletteColour(*this, QPalette::Text, kBlack);
  SetPaletteColour(*ui_->Label13, QPalette::WindowText, kMaroon);
  SetPaletteColour(*ui_->Label14, QPalette::WindowText, kRed);
  SetPaletteColour(*ui_->Edit5, QPalette::Base, ui_->Edit5->palette().color(QPalette::Button));
  for (QLabel* label : {ui_->Label3, ui_->Label5, ui_->Label8, ui_->Label9, ui_->Label10,
                        ui_->Label11, ui_->Label13, ui_->Label14}) {
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
  }
  ui_->SpeedButton1->hide();

  // The stored values go in before any change handler is attached, so
  // nothing computes while the page is built. Qt's date editor reports no
  // change when it is created or first shown, so the page stays at these
  // values until the user changes an input.
  ui_->DateTimePicker1->setTimeSpec(Qt::UTC);  // a wall time: no zone, no daylight saving
  ui_->DateTimePicker1->setDateRange(ToQDate(kFirstCalendarDate), ToQDate(kLastCalendarDate));
  ui_->DateTimePicker1->setDisplayFormat(PickerDisplayFormat());
  ui_->DateTimePicker1->setDateTime(PickerValueOf(kStoredNoticeDate));
  ui_->GGdate->setDateRange(ToQDate(kFirstCalendarDate), ToQDate(kLastCalendarDate));
  ui_->GGdate->setSelectedDate(CalendarDayOf(kStoredCalendarDate).value());
  ui_->GGdate->setFocusPolicy(Qt::NoFocus);

  connect(ui_->DateTimePicker1, &QDateTimeEdit::dateTimeChanged, this,
          &HearingDatePage::InputChanged);
  connect(ui_->Edit2, &QLineEdit::textChanged, this, &HearingDatePage::InputChanged);
  connect(ui_->Edit3, &QLineEdit::textChanged, this, &HearingDatePage::InputChanged);
  connect(ui_->Edit4, &QLineEdit::textChanged, this, &HearingDatePage::InputChanged);
  connect(ui_->SpeedButton1, &QToolButton::clicked, this, &HearingDatePage::InputChanged);
}

HearingDatePage::~HearingDatePage() = default;

void HearingDatePage::InputChanged() {
  RunGuarded(boxes_, [this] { SpeedButton1Click(); });
}

void HearingDatePage::SpeedButton1Click() {
  // While a period field is empty (the user is between deleting and typing)
  // nothing is computed and nothing is reported. Only the empty text counts.
  for (const QLineEdit* field : {ui_->Edit2, ui_->Edit3, ui_->Edit4}) {
    if (field->text().isEmpty()) return;
  }
  if (ComputeHearingDate()) return;
  boxes_.ShowMessage(kFailureMessage);
  RestoreDefaultPeriods();
}

bool HearingDatePage::ComputeHearingDate() {
  const std::optional<std::int32_t> dayAfterEvidence = PeriodOf(*ui_->Edit4);
  if (!dayAfterEvidence) return false;
  const std::optional<std::int32_t> evidencePeriod = PeriodOf(*ui_->Edit3);
  if (!evidencePeriod) return false;
  const std::optional<std::int32_t> noticePeriod = PeriodOf(*ui_->Edit2);
  if (!noticePeriod) return false;

  // Each sum is a double of its own before the next count is added.
  double hearing = PickerOleDate(ui_->DateTimePicker1->dateTime());
  hearing = hearing + static_cast<double>(*noticePeriod);
  hearing = hearing + static_cast<double>(*evidencePeriod);
  hearing = hearing + static_cast<double>(*dayAfterEvidence);

  // Out of the calendar's range the calendar keeps its previous date and
  // nothing else on the page changes.
  const std::optional<QDate> calendarDay = CalendarDayOf(hearing);
  if (!calendarDay) return false;
  ui_->GGdate->setSelectedDate(*calendarDay);

  const QDate date = ui_->GGdate->selectedDate();
  ui_->Edit5->setText(HearingDateText(date));
  SetLabelText(*ui_->Label13, QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat));

  // Only the Chinese weekday names count as a weekend; the holiday weeks
  // take precedence over it.
  const QString weekday = ui_->Label13->text();
  QString reminder = weekday == kSaturday || weekday == kSunday ? kWeekendReminder : QString();
  const QString monthDay = QString::number(date.month()) + QString::number(date.day());
  if (kNationalDayWeek.contains(monthDay)) {
    reminder = kNationalDayReminder;
  } else if (kMayDayWeek.contains(monthDay)) {
    reminder = kMayDayReminder;
  }
  SetLabelText(*ui_->Label14, reminder);
  return true;
}

void HearingDatePage::RestoreDefaultPeriods() {
  // Each set that changes a field computes again at once, nested here, with
  // whatever the other fields hold at that moment. A set that finds the
  // default in place does nothing, so the nesting ends within three levels.
  SetFieldText(*ui_->Edit2, kDefaultNoticePeriod);
  SetFieldText(*ui_->Edit3, kDefaultEvidencePeriod);
  SetFieldText(*ui_->Edit4, kDefaultDayAfterEvidence);
}

}  // namespace kelmora
