// The date picker and the month calendar on Qt: made at a layout's designed
// value over the range every calendar of the program offers, and read and set
// as the pages see dates (OLE dates and day numbers).
#pragma once

#include <cstdint>

#include "core/ole_dates.h"
#include "pages/layouts.h"

class QDateTimeEdit;
class QCalendarWidget;
class QWidget;

namespace kelmora {

// A picker with a drop-down calendar, its time of day kept, the locale's
// short date format with the year in four digits.
QDateTimeEdit* makeDatePicker(const ControlLayout& control, QWidget* parent);
double pickerValue(const QDateTimeEdit& picker);

// The month calendar with the official calendar's marks.
QCalendarWidget* makeMonthCalendar(const ControlLayout& control, QWidget* parent);
// False, the calendar keeping its day, for a day outside the range:
// QCalendarWidget would clamp it without a word.
bool selectCalendarDay(QCalendarWidget& calendar, std::int64_t dayNumber);
CivilDate calendarDay(const QCalendarWidget& calendar);

}  // namespace kelmora
