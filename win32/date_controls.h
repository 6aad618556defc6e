// The date picker and the month calendar on Windows: set up at a layout's
// designed value over the range every calendar of the program offers, and
// read and set as the pages see dates (OLE dates and day numbers). The month
// calendar carries the official calendar's marks, painted over its own
// drawing, and the holiday's name as the hint of a marked day.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "core/ole_dates.h"
#include "pages/desktop.h"
#include "pages/layouts.h"

namespace kelmora::win32 {

// The picker's range (to the last millisecond of the last day: it keeps a
// time of day), its format (the locale's short date with the year in four
// digits) and its designed value; a picker reports no value set this way.
void setUpDatePicker(HWND picker, const ControlLayout& control);
double datePickerValue(HWND picker);

// The calendar's range and designed day, and its marks, painted inside the
// program's guard.
void setUpMonthCalendar(HWND calendar, const ControlLayout& control, Desktop& desktop);
void tearDownMonthCalendar(HWND calendar);
bool selectMonthCalendarDay(HWND calendar, std::int64_t dayNumber);
CivilDate monthCalendarDay(HWND calendar);

// The hints of the marked days: a tooltip over the calendar's place in the
// host (a disabled calendar leaves the pointer's moves to its parent), whose
// text is asked for when shown.
class CalendarMarkHints {
 public:
  CalendarMarkHints() = default;
  CalendarMarkHints(const CalendarMarkHints&) = delete;
  CalendarMarkHints& operator=(const CalendarMarkHints&) = delete;
  ~CalendarMarkHints();

  void add(HWND host, HWND calendar);
  // Answers the tooltip's TTN_GETDISPINFOW; false for another sender.
  bool answer(NMHDR& header);
  void placeChanged();

 private:
  HWND host_ = nullptr;
  HWND calendar_ = nullptr;
  HWND tooltip_ = nullptr;
  std::wstring text_;
};

}  // namespace kelmora::win32
