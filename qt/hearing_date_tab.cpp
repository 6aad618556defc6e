#include "qt/hearing_date_tab.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include "qt/widget_look.h"
#include "ui_hearing_date_tab.h"

namespace kelmora {

namespace {

QDate toQDate(const CivilDate& date) { return QDate(date.year, date.month, date.day); }

CivilDate toCivilDate(const QDate& date) {
  return CivilDate{date.year(), date.month(), date.day()};
}

// The picker holds its time to the millisecond; the form's 13:29:27.046 is
// within half a millisecond of the stored value, so no sum of whole days
// truncates to a different day than the stored value would.
QDateTime pickerValueOf(double oleDateValue) {
  const OleDateTime split = splitOleDate(oleDateValue).value();
  return QDateTime(toQDate(dateOfDayNumber(split.dayNumber)),
                   QTime::fromMSecsSinceStartOfDay(static_cast<int>(split.millisecondsOfDay)),
                   Qt::UTC);
}

// The locale's short date format with the year always in four digits: the
// picker spans 1601 to 9999, where a two-digit year would be ambiguous.
QString pickerDisplayFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
  format.replace(twoDigitYear, QStringLiteral("yyyy"));
  return format;
}

}  // namespace

HearingDateTab::HearingDateTab(Desktop& desktop, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::HearingDateTab>()), page_(*this, desktop) {
  ui_->setupUi(this);
  bindControls(*this, HearingDateControl::HolidayNoteLabel);
  applyLook();

  // The stored values go in before any change handler is attached, so
  // nothing computes while the tab is built. Qt's date editor reports no
  // change when it is created or first shown, so the tab stays at these
  // values until the user changes an input.
  QDateTimeEdit& picker = *ui_->noticeDatePicker;
  picker.setTimeSpec(Qt::UTC);  // a wall time: no zone, no daylight saving
  picker.setDateRange(toQDate(kFirstCalendarDate), toQDate(kLastCalendarDate));
  picker.setDisplayFormat(pickerDisplayFormat());
  picker.setDateTime(pickerValueOf(kStoredNoticeDate));
  QCalendarWidget& calendar = *ui_->hearingCalendar;
  calendar.setDateRange(toQDate(kFirstCalendarDate), toQDate(kLastCalendarDate));
  calendar.setSelectedDate(toQDate(dateOfDayNumber(oleWholeDay(kStoredCalendarDate).value())));
  calendar.setFocusPolicy(Qt::NoFocus);

  const auto inputChanged = [this] { page_.inputChanged(); };
  connect(&picker, &QDateTimeEdit::dateTimeChanged, this, inputChanged);
  connect(ui_->noticePeriodEdit, &QLineEdit::textChanged, this, inputChanged);
  connect(ui_->evidencePeriodEdit, &QLineEdit::textChanged, this, inputChanged);
  connect(ui_->dayAfterEvidenceEdit, &QLineEdit::textChanged, this, inputChanged);
}

HearingDateTab::~HearingDateTab() = default;

void HearingDateTab::applyLook() {
  // The form's families and weights; the sizes are in pixels. Controls
  // without a size of their own take the tab's 15 pixels.
  setPixelSize(*this, 15);
  for (QWidget* widget :
       {static_cast<QWidget*>(ui_->noticeDateLabel), static_cast<QWidget*>(ui_->hearingDateEdit)}) {
    setPixelSize(*widget, 15);
  }
  for (QLabel* label :
       {ui_->noticePeriodLabel, ui_->evidencePeriodLabel, ui_->dayAfterEvidenceLabel,
        ui_->hearingDateLabel, ui_->weekdayLabel, ui_->reminderLabel}) {
    setPixelSize(*label, 13);
  }
  setPaletteColour(*this, QPalette::WindowText, kBlack);
  setPaletteColour(*this, QPalette::Text, kBlack);
  setPaletteColour(*ui_->weekdayLabel, QPalette::WindowText, kMaroon);
  setPaletteColour(*ui_->reminderLabel, QPalette::WindowText, kRed);
  setPaletteColour(*ui_->holidayNoteLabel, QPalette::WindowText, kMaroon);
  // The note stands in the narrow strip beside the calendar: five characters
  // a line at 12 pixels.
  setPixelSize(*ui_->holidayNoteLabel, 12);
  ui_->holidayNoteLabel->setTextFormat(Qt::PlainText);
  setPaletteColour(*ui_->hearingDateEdit, QPalette::Base,
                   ui_->hearingDateEdit->palette().color(QPalette::Button));
  for (QLabel* label : {ui_->noticeDateLabel, ui_->noticePeriodLabel, ui_->evidencePeriodLabel,
                        ui_->dayAfterEvidenceLabel, ui_->dayUnitLabel, ui_->hearingDateLabel,
                        ui_->weekdayLabel, ui_->reminderLabel}) {
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
  }
}

double HearingDateTab::noticeDate() const {
  const QDateTime value = ui_->noticeDatePicker->dateTime();
  return oleDate(dayNumberOf(toCivilDate(value.date())), value.time().msecsSinceStartOfDay());
}

bool HearingDateTab::selectCalendarDay(std::int64_t dayNumber) {
  // QCalendarWidget clamps a day outside its range without a word, so the
  // range is checked here: such a day is refused and the calendar keeps its
  // day.
  if (!calendarCanShow(dayNumber)) return false;
  ui_->hearingCalendar->setSelectedDate(toQDate(dateOfDayNumber(dayNumber)));
  return true;
}

CivilDate HearingDateTab::calendarDate() const {
  return toCivilDate(ui_->hearingCalendar->selectedDate());
}

}  // namespace kelmora
