#include "qt/date_controls.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLocale>
#include <QTime>

#include "pages/calendar_marks.h"
#include "qt/official_calendar_widget.h"
#include "qt/widget_look.h"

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

}  // namespace

QDateTimeEdit* makeDatePicker(const ControlLayout& control, QWidget* parent) {
  auto* picker = new QDateTimeEdit(parent);
  picker->setCalendarPopup(true);
  picker->setTimeSpec(Qt::UTC);  // a wall time: no zone, no daylight saving
  picker->setDateRange(toQDate(kFirstCalendarDate), toQDate(kLastCalendarDate));
  picker->setDisplayFormat(
      qString(fourDigitYearFormat(QLocale().dateFormat(QLocale::ShortFormat).toStdString())));
  // Qt's date editor reports no change when it is given its value before a
  // handler is attached, or when it is first shown.
  picker->setDateTime(pickerValueOf(control.date));
  return picker;
}

double pickerValue(const QDateTimeEdit& picker) {
  const QDateTime value = picker.dateTime();
  return oleDate(dayNumberOf(toCivilDate(value.date())), value.time().msecsSinceStartOfDay());
}

QCalendarWidget* makeMonthCalendar(const ControlLayout& control, QWidget* parent) {
  auto* calendar = new OfficialCalendarWidget(parent);
  calendar->setDateRange(toQDate(kFirstCalendarDate), toQDate(kLastCalendarDate));
  calendar->setSelectedDate(toQDate(dateOfDayNumber(oleWholeDay(control.date).value())));
  return calendar;
}

bool selectCalendarDay(QCalendarWidget& calendar, std::int64_t dayNumber) {
  if (!calendarCanShow(dayNumber)) return false;
  calendar.setSelectedDate(toQDate(dateOfDayNumber(dayNumber)));
  return true;
}

CivilDate calendarDay(const QCalendarWidget& calendar) {
  return toCivilDate(calendar.selectedDate());
}

}  // namespace kelmora
