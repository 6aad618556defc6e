#include "win32/page_host.h"

#include <richedit.h>

#include <algorithm>

#include <commctrl.h>
#include <windowsx.h>

#include "win32/child_controls.h"
#include "win32/dpi.h"
#include "win32/drawn_items.h"
#include "win32/list_stand_in.h"
#include "win32/look.h"
#include "win32/text.h"

namespace kelmora::win32 {

namespace {

constexpr int kFirstControlId = 100;
// A drop-down list's closing, handed on once the message that closed it has
// been handled: Windows reports CBN_CLOSEUP before or after it sets the
// selection the list closed with, as it happens.
constexpr UINT kListClosed = WM_APP + 1;
// A range asked for while its document was hidden, shown once it is shown.
constexpr UINT kShowPendingRange = WM_APP + 4;

std::wstring withWindowsLineEnds(std::string_view text) {
  std::wstring lines;
  for (const wchar_t c : toWide(text)) {
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

std::string withoutWindowsLineEnds(std::wstring_view text) {
  std::wstring lines;
  for (const wchar_t c : text) {
    if (c != L'\r') lines += c;
  }
  return toUtf8(lines);
}

bool isButton(const ControlLayout& control) {
  return control.kind == ControlKind::FlatButton || control.kind == ControlKind::Button;
}

}  // namespace

PageHost::PageHost(const PageLayout& layout, Desktop& desktop)
    : Window(desktop), layout_(layout), desktop_(desktop) {
  items_.reserve(layout.controls.size());
  for (const ControlLayout& control : layout.controls) {
    HostItem item;
    item.layout = &control;
    if (control.kind != ControlKind::DropDownList) item.text = toWide(control.text);
    item.hint = toWide(control.hint);
    item.visible = !control.hidden;
    item.enabled = !control.disabled;
    item.selected = control.firstItem;
    if (!control.parent.empty()) {
      if (const HostItem* parent = findItem(items_, control.parent)) {
        item.offsetX = parent->offsetX + parent->layout->x;
        item.offsetY = parent->offsetY + parent->layout->y;
      }
    }
    items_.push_back(std::move(item));
  }
}

PageHost::~PageHost() {
  for (const HostItem& item : items_) {
    if (item.layout->kind == ControlKind::MonthCalendar && item.hwnd != nullptr) {
      tearDownMonthCalendar(item.hwnd);
    }
  }
}

void PageHost::create(HWND parent, const RECT& place) {
  dpi_ = dpiOf(parent);
  Window::create(L"KelmoraPage", WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"",
                 place.left, place.top, place.right - place.left, place.bottom - place.top, parent);
  int id = kFirstControlId;
  for (HostItem& item : items_) {
    if (!isDrawn(*item.layout)) makeChildWindow(hwnd(), layout_, item, id, dpi_, desktop_);
    if (item.layout->kind == ControlKind::DatePicker) item.date = datePickerValue(item.hwnd);
    ++id;
    if (item.layout->kind == ControlKind::MonthCalendar) calendarHints_.add(hwnd(), item.hwnd);
  }
  // The page's size came with its creation, before these controls: the ones
  // that fill it are placed now (a page that is resized later places them
  // again).
  placeFillingItems(place.right - place.left, place.bottom - place.top);
  if (pendingRange_) {
    const PendingRange pending = *pendingRange_;
    showRange(pending.role, pending.start, pending.length);
  }
}

HWND PageHost::control(std::string_view role) {
  HostItem* item = findItem(items_, role);
  if (item == nullptr) return nullptr;
  makeList(*item);
  return item->hwnd;
}

HWND PageHost::windowOf(std::string_view role) const {
  const HostItem* item = findItem(items_, role);
  return item != nullptr ? item->hwnd : nullptr;
}

void PageHost::makeList(HostItem& item) {
  if (item.standIn != nullptr) makeListWindow(hwnd(), layout_, item, dpi_, desktop_);
}

HostItem* PageHost::makeList(HWND standIn) {
  for (HostItem& item : items_) {
    if (item.standIn == standIn) {
      makeList(item);
      return &item;
    }
  }
  return nullptr;
}

std::string_view PageHost::nameOf(HWND child) const {
  if (child == nullptr) return {};
  for (const HostItem& item : items_) {
    if (item.hwnd == child) return item.layout->name;
  }
  return {};
}

RECT PageHost::controlRect(std::string_view role) const {
  const HostItem* item = findItem(items_, role);
  return item != nullptr ? designedRect(*item, dpi_) : RECT{};
}

bool PageHost::isVisible(std::string_view role) const {
  const HostItem* item = findItem(items_, role);
  if (item == nullptr) return false;
  if (item->hwnd != nullptr) return IsWindowVisible(item->hwnd) != FALSE;
  if (item->standIn != nullptr) return IsWindowVisible(item->standIn) != FALSE;
  return item->visible;
}

bool PageHost::isEnabled(std::string_view role) const {
  const HostItem* item = findItem(items_, role);
  return item != nullptr && item->enabled;
}

COLORREF PageHost::textColour(std::string_view role) const {
  const HostItem* item = findItem(items_, role);
  return item != nullptr ? textColourOf(*item) : 0;
}

void PageHost::applyDpi(UINT dpi) {
  dpi_ = dpi;
  for (const HostItem& item : items_) {
    if (item.hwnd != nullptr || item.standIn != nullptr) placeChildWindow(layout_, item, dpi_);
  }
  if (hwnd() != nullptr) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    placeFillingItems(client.right, client.bottom);
  }
  hints_.placesChanged(hwnd(), items_, dpi_);
  calendarHints_.placeChanged();
  if (hwnd() != nullptr) InvalidateRect(hwnd(), nullptr, TRUE);
}

// A control that fills the page keeps its designed left and top and reaches
// the page's right and bottom edges.
void PageHost::placeFillingItems(int width, int height) {
  for (const HostItem& item : items_) {
    if (item.layout->fillsPage && item.hwnd != nullptr) {
      const int left = scaled(item.layout->x, dpi_);
      const int top = scaled(item.layout->y, dpi_);
      SetWindowPos(item.hwnd, nullptr, left, top, std::max(width - left, 0),
                   std::max(height - top, 0), SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

void PageHost::invalidate(const HostItem& item) {
  if (hwnd() == nullptr) return;
  if (item.hwnd != nullptr || item.standIn != nullptr) {
    InvalidateRect(item.hwnd != nullptr ? item.hwnd : item.standIn, nullptr, TRUE);
    return;
  }
  const RECT rect = drawnItemRect(layout_, item, dpi_);
  InvalidateRect(hwnd(), &rect, FALSE);
}

std::string PageHost::text(std::string_view role) const {
  const HostItem* item = findItem(items_, role);
  if (item == nullptr || item->layout->kind == ControlKind::DropDownList) return {};
  if (item->hwnd == nullptr) return toUtf8(item->text);
  return withoutWindowsLineEnds(windowTextOf(item->hwnd));
}

void PageHost::setText(std::string_view role, std::string_view text) {
  HostItem* item = findItem(items_, role);
  // An equal text changes nothing; an edit would still report a change for
  // it, and the pages' resets rely on an equal text firing nothing.
  if (item == nullptr || this->text(role) == text) return;
  if (item->hwnd == nullptr) {
    // A drawn item, or a window not made yet: it is made with this text.
    if (hwnd() != nullptr) invalidate(*item);  // where the old text was
    item->text = toWide(text);
    item->editText = item->text;
    if (hwnd() != nullptr) invalidate(*item);
    return;
  }
  SetWindowTextW(item->hwnd, withWindowsLineEnds(text).c_str());
  if (item->layout->kind == ControlKind::Label) placeChildWindow(layout_, *item, dpi_);
}

int PageHost::selectedIndex(std::string_view role) const {
  const HostItem* item = findItem(items_, role);
  if (item == nullptr || item->hwnd == nullptr) return item != nullptr ? item->selected : -1;
  return static_cast<int>(SendMessageW(item->hwnd, CB_GETCURSEL, 0, 0));
}

void PageHost::setSelectedIndex(std::string_view role, int index) {
  HostItem* item = findItem(items_, role);
  if (item == nullptr) return;
  item->selected = index;
  // CB_SETCURSEL sends no notification.
  if (item->hwnd != nullptr) SendMessageW(item->hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void PageHost::setVisible(std::string_view role, bool visible) {
  HostItem* item = findItem(items_, role);
  if (item == nullptr) return;
  item->visible = visible;
  if (item->hwnd != nullptr || item->standIn != nullptr) {
    ShowWindow(item->hwnd != nullptr ? item->hwnd : item->standIn, visible ? SW_SHOWNA : SW_HIDE);
  } else {
    invalidate(*item);
  }
}

void PageHost::setEnabled(std::string_view role, bool enabled) {
  HostItem* item = findItem(items_, role);
  if (item == nullptr || item->enabled == enabled) return;
  item->enabled = enabled;
  if (item->hwnd != nullptr) {
    EnableWindow(item->hwnd, enabled ? TRUE : FALSE);
  } else {
    invalidate(*item);
  }
}

void PageHost::setFocus(std::string_view role) {
  if (const HWND window = control(role)) SetFocus(window);
}

void PageHost::setTextColour(std::string_view role, TextColour colour) {
  HostItem* item = findItem(items_, role);
  if (item == nullptr) return;
  item->colour = colourOf(colour == TextColour::Red ? LayoutColour::Red : LayoutColour::Black);
  invalidate(*item);
}

void PageHost::setHint(std::string_view role, std::string_view hint) {
  HostItem* item = findItem(items_, role);
  if (item == nullptr) return;
  item->hint = toWide(hint);
  hints_.hintChanged(hwnd(), items_, *item, dpi_);
}

double PageHost::dateValue(std::string_view role) const {
  const HWND picker = windowOf(role);
  return picker != nullptr ? datePickerValue(picker) : 0;
}

bool PageHost::selectDay(std::string_view role, std::int64_t dayNumber) {
  const HWND calendar = control(role);
  return calendar != nullptr && selectMonthCalendarDay(calendar, dayNumber);
}

CivilDate PageHost::selectedDay(std::string_view role) const {
  const HWND calendar = windowOf(role);
  return calendar != nullptr ? monthCalendarDay(calendar) : CivilDate{};
}

void PageHost::showRange(std::string_view role, std::size_t start, std::size_t length) {
  if (findItem(items_, role) == nullptr) return;
  const HWND view = windowOf(role);
  // A document not shown yet lays its lines out again when it is shown: the
  // range is scrolled to once more from the message loop, after the window
  // has been shown.
  if (view == nullptr || !IsWindowVisible(view)) {
    pendingRange_ = PendingRange{std::string(role), start, length};
    if (view == nullptr) return;
    PostMessageW(hwnd(), kShowPendingRange, 0, 0);
  } else {
    pendingRange_.reset();
  }
  scrollToRange(view, start, length);
}

void PageHost::scrollToRange(HWND view, std::size_t start, std::size_t length) {
  CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(start + length)};
  SendMessageW(view, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  // The range's first line to the top, or as near as the text's end allows.
  // Lines differ in height (a line of Chinese is taller than one of Latin
  // letters), so a scroll may stop a few pixels short: it is scrolled on
  // until the line is the first, or no further.
  const auto line = SendMessageW(view, EM_EXLINEFROMCHAR, 0, static_cast<LPARAM>(start));
  auto first = SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0);
  for (int tries = 0; tries < 4 && first != line; ++tries) {
    SendMessageW(view, EM_LINESCROLL, 0, line - first);
    const auto now = SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0);
    if (now == first) break;
    first = now;
  }
}

void PageHost::report(ScreenEvent event, std::string_view role) {
  // Every window procedure already runs inside the program's guard.
  if (events_ != nullptr && !role.empty()) events_->screenEvent(event, role);
}

void PageHost::paint() {
  PAINTSTRUCT paintStruct;
  const HDC screen = BeginPaint(hwnd(), &paintStruct);
  RECT client;
  GetClientRect(hwnd(), &client);
  // Drawn off screen first, so the watermark and the buttons never flicker.
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  paintDrawnItems(dc, client, layout_, items_, dpi_, pointer_.state());
  BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(hwnd(), &paintStruct);
}

void PageHost::commanded(HWND child, UINT notification) {
  const std::string_view role = nameOf(child);
  HostItem* item = findItem(items_, role);
  if (item == nullptr) return;
  switch (notification) {
    case CBN_CLOSEUP:
      PostMessageW(hwnd(), kListClosed, 0, reinterpret_cast<LPARAM>(child));
      return;
    case CBN_SELCHANGE:
      // The new item is in place, whether picked or moved to with the keys;
      // a heading is passed over first.
      keepOffHeadings(*item);
      report(ScreenEvent::Selected, role);
      return;
    case EN_CHANGE: {
      if (item->layout->kind != ControlKind::Edit && item->layout->kind != ControlKind::TextEdit) {
        return;
      }
      // An edit reports a change for every WM_SETTEXT, even of the text it
      // holds, and Wine's for a key its length limit refused: only a new
      // text is a change.
      const std::wstring now = windowTextOf(child);
      if (now == item->editText) return;
      item->editText = now;
      report(ScreenEvent::Changed, role);
      return;
    }
    default:
      return;
  }
}

LRESULT PageHost::notified(NMHDR& header) {
  if (calendarHints_.answer(header)) return 0;
  const std::string_view role = nameOf(header.hwndFrom);
  HostItem* item = findItem(items_, role);
  if (item == nullptr || item->layout->kind != ControlKind::DatePicker ||
      header.code != DTN_DATETIMECHANGE) {
    return 0;
  }
  // The picker reports some keys that change nothing; only a new value counts.
  const auto& change = reinterpret_cast<const NMDATETIMECHANGE&>(header);
  if (change.dwFlags != GDT_VALID) return 0;
  const double now = datePickerValue(header.hwndFrom);
  if (now == item->date) return 0;
  item->date = now;
  report(ScreenEvent::Changed, role);
  return 0;
}

std::string_view PageHost::buttonAt(POINT point) const {
  for (const HostItem& item : items_) {
    // A disabled button takes no click, and no hover frame.
    if (!isButton(*item.layout) || !item.visible || !item.enabled) continue;
    const RECT rect = designedRect(item, dpi_);
    if (PtInRect(&rect, point)) return item.layout->name;
  }
  return {};
}

void PageHost::apply(const PointerChange& change) {
  for (const std::string_view redrawn : change.redrawn) {
    if (const HostItem* item = findItem(items_, redrawn)) invalidate(*item);
  }
  if (!change.left.empty()) report(ScreenEvent::PointerLeft, change.left);
  if (!change.entered.empty()) report(ScreenEvent::PointerEntered, change.entered);
  if (!change.clicked.empty()) report(ScreenEvent::Clicked, change.clicked);
}

LRESULT PageHost::colourControl(HDC dc, HWND child, bool edit) {
  const HostItem* item = findItem(items_, nameOf(child));
  if (item == nullptr) {
    // The edit field inside a drop-down list, or another part of a control.
    item = findItem(items_, nameOf(GetParent(child)));
  }
  if (item == nullptr) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  SetTextColor(dc, textColourOf(*item));
  COLORREF background = GetSysColor(edit ? COLOR_WINDOW : COLOR_BTNFACE);
  if (item->layout->background != LayoutColour::Default) {
    background = colourOf(item->layout->background);
  }
  SetBkColor(dc, background);
  return reinterpret_cast<LRESULT>(brushOf(background));
}

LRESULT PageHost::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kShowPendingRange:
      if (pendingRange_) {
        const PendingRange pending = *pendingRange_;
        pendingRange_.reset();
        if (const HWND view = windowOf(pending.role)) {
          scrollToRange(view, pending.start, pending.length);
        }
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      paint();
      return 0;
    case WM_SIZE:
      placeFillingItems(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_COMMAND:
      if (lParam != 0) commanded(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case kListClosed:
      report(ScreenEvent::Closed, nameOf(reinterpret_cast<HWND>(lParam)));
      return 0;
    case kMakeList:
      if (HostItem* item = makeList(reinterpret_cast<HWND>(wParam))) {
        // The stand-in took the focus or the click; the list takes them now.
        if (lParam == kListFocused || lParam == kListClicked) SetFocus(item->hwnd);
        if (lParam == kListClicked) SendMessageW(item->hwnd, CB_SHOWDROPDOWN, TRUE, 0);
      }
      return 0;
    case kDrawListStandIn: {
      const auto standIn = reinterpret_cast<HWND>(lParam);
      for (const HostItem& item : items_) {
        if (item.standIn != standIn) continue;
        drawClosedList(standIn, reinterpret_cast<HDC>(wParam), selectedItemText(item),
                       fontFor(fontOf(layout_, *item.layout), dpi_), textColourOf(item),
                       colourOf(item.layout->background));
      }
      return 0;
    }
    case WM_NOTIFY:
      return notified(*reinterpret_cast<NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
      return colourControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), false);
    case WM_CTLCOLOREDIT:
      return colourControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), true);
    case WM_CTLCOLORLISTBOX: {
      // The open list of a drop-down list, in the tooltip colour as the list.
      const auto dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, colourOf(LayoutColour::Black));
      SetBkColor(dc, colourOf(LayoutColour::InfoBackground));
      return reinterpret_cast<LRESULT>(brushOf(colourOf(LayoutColour::InfoBackground)));
    }
    case WM_SETCURSOR:
      // The pointer is over the host or one of its controls.
      hints_.pointerCame(hwnd(), items_);
      return Window::handle(message, wParam, lParam);
    case WM_TIMER:
      if (hints_.timerFired(hwnd(), wParam, items_, dpi_)) return 0;
      return Window::handle(message, wParam, lParam);
    case WM_MOUSEMOVE:
      apply(pointer_.moved(hwnd(), buttonAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})));
      return 0;
    case WM_MOUSELEAVE:
      apply(pointer_.leftWindow());
      return 0;
    case WM_LBUTTONDOWN:
      apply(pointer_.pressed(hwnd(), buttonAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})));
      return 0;
    case WM_LBUTTONUP:
      apply(pointer_.released(buttonAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})));
      return 0;
    default:
      return Window::handle(message, wParam, lParam);
  }
}

}  // namespace kelmora::win32
