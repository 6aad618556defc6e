/*
 * Joins a date picker and a disabled month calendar to the page object that decides what they
 * show. The constructor builds the panel, puts in ranges and stored values, then adds the
 * calendar's subclass and tooltip. Input arrives in commanded and notified, which pass real
 * changes on to page_.inputChanged; the page is given this object as its view, through which the
 * picker is read and the calendar's day set. officialDay feeds both the marks painted after the
 * calendar's own drawing and the tooltip's text. shownNoticeDate_ remembers the last picker value,
 * so that repeated reports can be dropped.
 */
#include "win32/hearing_date_tab.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/official_holidays.h"
#include "pages/handler_guard.h"
#include "pages/layouts.h"
#include "win32/dpi.h"
#include "win32/look.h"
#include "win32/text.h"

namespace kelmora::win32 {

namespace {

using enum HearingDateControl;

constexpr UINT_PTR kCalendarTool = 1;

// Splits a count of milliseconds since midnight into clock fields: 86,399,999 becomes
// 23:59:59.999. The day of the week is left at zero, so it must not be relied on in the result.
SYSTEMTIME systemTimeOf(const CivilDate& date, std::int64_t millisecondsOfDay = 0) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date.year);
  time.wMonth = static_cast<WORD>(date.month);
  time.wDay = static_cast<WORD>(date.day);
  time.wHour = static_cast<WORD>(millisecondsOfDay / 3'600'000);
  time.wMinute = static_cast<WORD>(millisecondsOfDay / 60'000 % 60);
  time.wSecond = static_cast<WORD>(millisecondsOfDay / 1000 % 60);
  time.wMilliseconds = static_cast<WORD>(millisecondsOfDay % 1000);
  return time;
}

CivilDate civilDateOf(const SYSTEMTIME& time) { return {time.wYear, time.wMonth, time.wDay}; }

// wDayOfWeek is left out on purpose: systemTimeOf leaves it zero, while a value from the picker
// may carry it, and the same moment would then seem to differ.
bool sameMoment(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
         a.wMinute == b.wMinute && a.wSecond == b.wSecond && a.wMilliseconds == b.wMilliseconds;
}

// The locale's short date format with the year always in four digits: the
// picker spans 1601 to 9999, where a two-digit year would be ambiguous.
std::wstring pickerFormat() {
  wchar_t format[80] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, format, 80) == 0) {
    return L"yyyy/M/d";
  }
  std::wstring widened;
  const std::wstring text = format;
  for (std::size_t i = 0; i < text.size();) {
    // A whole run of y is replaced at once, so "yy/M/d" and "yyyy/M/d" both come out as
    // "yyyy/M/d". Other characters, separators among them, are copied unchanged.
    if (text[i] == L'y') {
      std::size_t run = i;
      while (run < text.size() && text[run] == L'y') ++run;
      widened += L"yyyy";
      i = run;
    } else {
      widened += text[i++];
    }
  }
  return widened;
}

// One day and the rectangle it fills, in the calendar's client coordinates.
struct DayCell {
  SYSTEMTIME date;
  RECT place;
};

// The day cells the month calendar shows: from MCM_GETCALENDARGRIDINFO where
// the control answers it, otherwise found by hit-testing its area point by
// point (Wine's month calendar does not answer it).
std::vector<DayCell> dayCells(HWND calendar) {
  std::vector<DayCell> cells;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 7; ++column) {
      MCGRIDINFO cell{};
      cell.cbSize = sizeof cell;
      cell.dwPart = MCGIP_CALENDARCELL;
      cell.dwFlags = MCGIF_DATE | MCGIF_RECT;
      cell.iRow = static_cast<DWORD>(row);
      cell.iCol = static_cast<DWORD>(column);
      if (!SendMessageW(calendar, MCM_GETCALENDARGRIDINFO, 0, reinterpret_cast<LPARAM>(&cell))) {
        // This leaves the column loop only, and the next row is still tried. A control that does
        // not know the message thus refuses six times, cells stays empty, and the search by
        // hit-testing below takes over.
        break;
      }
      cells.push_back({cell.stStart, cell.rc});
    }
  }
  if (!cells.empty()) return cells;
  // Rows along a vertical line, columns along a horizontal one, then the
  // day of each cell's middle.
  RECT client;
  // A client rectangle starts at 0, 0, so right and bottom serve below as the lengths of the two
  // lines.
  GetClientRect(calendar, &client);
  const auto dayAt = [calendar](int x, int y, SYSTEMTIME& day) {
    MCHITTESTINFO hit{};
    hit.cbSize = sizeof hit;
    hit.pt = {x, y};
    const UINT part =
        static_cast<UINT>(SendMessageW(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    day = hit.st;
    // MCHT_CALENDARDATE is made of several bits, some shared with other parts of the calendar.
    // Comparing with the whole mask matters: a test for non-zero would also accept the weekday
    // headings.
    return (part & MCHT_CALENDARDATE) == MCHT_CALENDARDATE;
  };
  const auto sameDay = [](const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
  };
  // The runs of one day along a line: [start, end) positions.
  const auto runs = [&](int length, const std::function<bool(int, SYSTEMTIME&)>& at) {
    std::vector<std::pair<int, int>> found;
    int start = -1;
    SYSTEMTIME previous{};
    // The loop goes one step past the end, where isDay is false without a hit test, so that a run
    // touching the edge is closed too. With length 6, one day at 1 and 2 and another at 3 to 5,
    // step 3 closes [1, 3) and opens the next run, and step 6 closes [3, 6).
    for (int i = 0; i <= length; ++i) {
      SYSTEMTIME day{};
      const bool isDay = i < length && at(i, day);
      if (start >= 0 && (!isDay || !sameDay(day, previous))) {
        found.emplace_back(start, i);
        start = -1;
      }
      if (isDay && start < 0) {
        start = i;
        previous = day;
      }
    }
    return found;
  };
  // Going down the middle column, the day changes from week to week, so each run is the height of
  // one row. Headings give no day and split off by themselves.
  const auto rows =
      runs(client.bottom, [&](int y, SYSTEMTIME& day) { return dayAt(client.right / 2, y, day); });
  if (rows.empty()) return cells;
  const int rowMiddle = (rows.front().first + rows.front().second) / 2;
  // The same search across the middle of the first row gives the widths of the columns; the grid
  // is regular, so they hold for the other rows.
  const auto columns =
      runs(client.right, [&](int x, SYSTEMTIME& day) { return dayAt(x, rowMiddle, day); });
  for (const auto& [top, bottom] : rows) {
    for (const auto& [left, right] : columns) {
      SYSTEMTIME day{};
      // The day is asked for again at the middle of the cell, and a place that shows no day there
      // adds no cell.
      if (dayAt((left + right) / 2, (top + bottom) / 2, day)) {
        cells.push_back({day, RECT{left, top, right, bottom}});
      }
    }
  }
  return cells;
}

// Paints the official calendar's marks over the month calendar's own
// drawing: an official holiday's number in red with a small 休, an adjusted
// working day's with a small 班.
void paintMarks(HWND calendar) {
  SYSTEMTIME selected{};
  SendMessageW(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&selected));
  // The control's own WM_PAINT handling is over and its update region is valid again, so
  // BeginPaint would clip everything away. GetDC allows drawing on the whole client area.
  const HDC dc = GetDC(calendar);
  // The calendar's own font, so that a repainted number matches its neighbours. It belongs to the
  // control and is not deleted here.
  const auto font = reinterpret_cast<HFONT>(SendMessageW(calendar, WM_GETFONT, 0, 0));
  const UINT dpi = dpiOf(calendar);
  SetBkMode(dc, TRANSPARENT);
  for (DayCell& cell : dayCells(calendar)) {
    const OfficialDay day = officialDay(civilDateOf(cell.date));
    if (day.kind == OfficialDayKind::Ordinary) continue;
    const bool holiday = day.kind == OfficialDayKind::Holiday;
    const bool isSelected = cell.date.wYear == selected.wYear &&
                            cell.date.wMonth == selected.wMonth && cell.date.wDay == selected.wDay;
    // The selected day keeps the number and highlight the control drew, and so does an adjusted
    // working day; those get just the small character in the corner.
    if (holiday && !isSelected) {
      // The control's digits are covered first, or they would show around the red ones.
      FillRect(dc, &cell.place, GetSysColorBrush(COLOR_WINDOW));
      const HGDIOBJ old = SelectObject(dc, font);
      SetTextColor(dc, kRedColour);
      const std::wstring number = std::to_wstring(cell.date.wDay);
      DrawTextW(dc, number.c_str(), static_cast<int>(number.size()), &cell.place,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      SelectObject(dc, old);
    }
    const HGDIOBJ old = SelectObject(dc, fontFor({"宋体", 9, false}, dpi));
    SetTextColor(dc, holiday ? kRedColour : RGB(128, 128, 128));
    DrawTextW(dc, holiday ? L"休" : L"班", 1, &cell.place, DT_RIGHT | DT_TOP | DT_SINGLELINE);
    SelectObject(dc, old);
  }
  ReleaseDC(calendar, dc);
}

// The month calendar's window procedure, with the marks after its painting;
// the marks are painted inside the program's guard (the desktop is the
// subclass's data).
LRESULT CALLBACK markOfficialDays(HWND calendar, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR desktop) {
  // The control must paint first, since its drawing would otherwise cover the marks. Its result is
  // passed back unchanged for every message.
  const LRESULT result = DefSubclassProc(calendar, message, wParam, lParam);
  if (message == WM_PAINT) {
    runGuarded(*reinterpret_cast<Desktop*>(desktop), [calendar] { paintMarks(calendar); });
  }
  return result;
}

}  // namespace

// Members are built in the order of their declaration, so panel_ is complete when page_ receives
// this object as its view. PanelView is a base and comes before both: it is handed panel_ before
// that is constructed, and must not use it in its own constructor.
HearingDateTab::HearingDateTab(Desktop& desktop, HWND parent, int x, int y)
    : PanelView<HearingDateControl>(panel_),
      panel_(desktop, hearingDateLayout(), *this, {{}, true, true}),
      page_(*this, desktop) {
  panel_.createChild(parent, x, y);
  // The stored values go in before the change handlers can run: the picker
  // does not report values set by the program.
  const HWND picker = panel_.control(controlName(NoticeDatePicker));
  // The last day to its last millisecond: the picker keeps a time of day.
  SYSTEMTIME range[2] = {systemTimeOf(kFirstCalendarDate),
                         systemTimeOf(kLastCalendarDate, 86'400'000 - 1)};
  SendMessageW(picker, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
  SendMessageW(picker, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(pickerFormat().c_str()));
  const OleDateTime stored = splitOleDate(kStoredNoticeDate).value();
  // Remembered as well as sent to the picker, so that a later report of this same value does not
  // count as a change.
  shownNoticeDate_ = systemTimeOf(dateOfDayNumber(stored.dayNumber), stored.millisecondsOfDay);
  SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&shownNoticeDate_));

  const HWND calendar = panel_.control(controlName(HearingCalendar));
  SendMessageW(calendar, MCM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
  const SYSTEMTIME storedCalendar =
      systemTimeOf(dateOfDayNumber(oleWholeDay(kStoredCalendarDate).value()));
  SendMessageW(calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&storedCalendar));
  // Disabled, the calendar takes no clicks or keys, and its selection moves through
  // selectCalendarDay alone.
  EnableWindow(calendar, FALSE);
  // The subclass keeps a plain pointer to desktop, which must therefore live until the destructor
  // removes the subclass. Removal needs the same procedure and the same id, 0.
  SetWindowSubclass(calendar, &markOfficialDays, 0, reinterpret_cast<DWORD_PTR>(&desktop));
  addCalendarTooltip();
}

// This body runs before panel_ is destroyed, while the calendar can still be looked up. With the
// subclass gone, messages sent during the panel's end no longer reach markOfficialDays.
HearingDateTab::~HearingDateTab() {
  if (const HWND calendar = panel_.control(controlName(HearingCalendar))) {
    RemoveWindowSubclass(calendar, &markOfficialDays, 0);
  }
  if (calendarTooltip_ != nullptr) DestroyWindow(calendarTooltip_);
}

void HearingDateTab::addCalendarTooltip() {
  // The calendar is disabled, so the pointer's moves over it reach the panel:
  // the tooltip watches the panel over the calendar's place.
  calendarTooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                     WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, panel_.hwnd(),
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // The tooltip subclasses the panel and sees its mouse messages itself, so the panel need not
  // relay them.
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = panel_.hwnd();
  tool.uId = kCalendarTool;
  GetWindowRect(panel_.control(controlName(HearingCalendar)), &tool.rect);
  // A RECT is two points in a row, hence the count of 2. The tool's rectangle must be in the
  // panel's client coordinates, while GetWindowRect gives screen ones.
  MapWindowPoints(nullptr, panel_.hwnd(), reinterpret_cast<POINT*>(&tool.rect), 2);
  // The text depends on the day under the pointer, so it is not given here: the tooltip asks for
  // it with TTN_GETDISPINFOW, answered in notified.
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(calendarTooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Acts on changed text in the three edits that the result depends on; notifications from other
// controls are let through without effect.
void HearingDateTab::commanded(std::string_view control, UINT notification) {
  if (notification != EN_CHANGE) return;
  if (control == controlName(NoticePeriodEdit) || control == controlName(EvidencePeriodEdit) ||
      control == controlName(DayAfterEvidenceEdit)) {
    page_.inputChanged();
  }
}

LRESULT HearingDateTab::notified(std::string_view control, NMHDR& header) {
  if (control == controlName(NoticeDatePicker) && header.code == DTN_DATETIMECHANGE) {
    // The picker reports some keys that change nothing; only a new value counts.
    const auto& change = reinterpret_cast<const NMDATETIMECHANGE&>(header);
    if (change.dwFlags == GDT_VALID && !sameMoment(change.st, shownNoticeDate_)) {
      // Stored before the page is told, so a repeated report arriving during inputChanged already
      // compares as equal.
      shownNoticeDate_ = change.st;
      page_.inputChanged();
    }
    return 0;
  }
  if (header.hwndFrom == calendarTooltip_ && header.code == TTN_GETDISPINFOW) {
    auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
    const HWND calendar = panel_.control(controlName(HearingCalendar));
    MCHITTESTINFO hit{};
    hit.cbSize = sizeof hit;
    // The notification carries no position, so the pointer is read afresh and brought into the
    // calendar's coordinates for the hit test.
    GetCursorPos(&hit.pt);
    ScreenToClient(calendar, &hit.pt);
    // The tooltip gets a pointer into this string, which is a member so that it outlives the call.
    // On an ordinary day, or between the cells, it stays empty and no tip shows.
    tooltipText_.clear();
    if ((SendMessageW(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) &
         MCHT_CALENDARDATE) == MCHT_CALENDARDATE) {
      const OfficialDay day = officialDay(civilDateOf(hit.st));
      if (day.kind == OfficialDayKind::Holiday) tooltipText_ = toWide(day.holiday);
      if (day.kind == OfficialDayKind::WorkingDay) {
        tooltipText_ = toWide(day.holiday) + L"调休上班";
      }
    }
    info.lpszText = tooltipText_.data();
    return 0;
  }
  return 0;
}

// Includes the time of day the picker keeps. At 09:30:15.250 the sum is ((9 * 60 + 30) * 60 + 15)
// * 1000 + 250 = 34,215,250 milliseconds; the largest, 86,399,999, fits an int easily.
double HearingDateTab::noticeDate() const {
  SYSTEMTIME time{};
  SendMessageW(panel_.control(controlName(NoticeDatePicker)), DTM_GETSYSTEMTIME, 0,
               reinterpret_cast<LPARAM>(&time));
  const std::int64_t milliseconds =
      ((time.wHour * 60 + time.wMinute) * 60 + time.wSecond) * 1000 + time.wMilliseconds;
  return oleDate(dayNumberOf(civilDateOf(time)), milliseconds);
}

// False means the selection is unchanged, either because calendarCanShow turned the day down or
// because the control refused it.
bool HearingDateTab::selectCalendarDay(std::int64_t dayNumber) {
  if (!calendarCanShow(dayNumber)) return false;
  const SYSTEMTIME day = systemTimeOf(dateOfDayNumber(dayNumber));
  const HWND calendar = panel_.control(controlName(HearingCalendar));
  return SendMessageW(calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&day)) != 0;
}

// Read from the control and not from a copy: the day last accepted by selectCalendarDay, or the
// stored one set in the constructor.
CivilDate HearingDateTab::calendarDate() const {
  SYSTEMTIME day{};
  SendMessageW(panel_.control(controlName(HearingCalendar)), MCM_GETCURSEL, 0,
               reinterpret_cast<LPARAM>(&day));
  return civilDateOf(day);
}

}  // namespace kelmora::win32
