#include "win32/child_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "win32/date_controls.h"
#include "win32/document_view.h"
#include "win32/dpi.h"
#include "win32/list_stand_in.h"
#include "win32/look.h"
#include "win32/text.h"

namespace kelmora::win32 {

namespace {

// The drop-down lists' own height is the designed one; their open list below
// it takes this many more pixels.
constexpr int kListHeight = 120;

std::vector<std::wstring> linesOf(std::string_view text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(toWide(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

struct WindowKind {
  const wchar_t* windowClass = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
};

WindowKind windowKindOf(const ControlLayout& control) {
  switch (control.kind) {
    case ControlKind::Label:
      return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::Edit:
      return {WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::ReadOnlyEdit:
      return {WC_EDITW, ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP, 0};
    case ControlKind::DropDownList:
      return {WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::GroupBox:
      return {WC_BUTTONW, BS_GROUPBOX, WS_EX_TRANSPARENT};
    case ControlKind::DatePicker:
      return {DATETIMEPICK_CLASSW, DTS_SHORTDATECENTURYFORMAT | WS_TABSTOP, 0};
    case ControlKind::MonthCalendar:
      return {MONTHCAL_CLASSW, 0, 0};
    case ControlKind::TextView:
      return {WC_EDITW, ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, 0};
    case ControlKind::TextEdit:
      // Enter a new line, Tab to the next control (tabMovesOn below); long
      // lines scroll sideways, or wrap at its width where the layout says so.
      return {
          WC_EDITW,
          ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
          WS_EX_CLIENTEDGE};
    default:
      return {};
  }
}

// A field of several lines takes Enter for a new line, but Tab moves on to
// the next control as in every other field (a multi-line edit asks the
// dialog manager for every key).
LRESULT CALLBACK tabMovesOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR) {
  LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  if (message == WM_GETDLGCODE && lParam != 0) {
    const MSG& key = *reinterpret_cast<const MSG*>(lParam);
    if (key.message == WM_KEYDOWN && key.wParam == VK_TAB) {
      result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
  }
  return result;
}

// A label of one line is as wide as its text in the font at hand (the
// designed widths are those of the text in the designed fonts).
bool growsWithText(const ControlLayout& control) {
  return control.kind == ControlKind::Label && !control.wraps;
}

HFONT fontOfItem(const PageLayout& layout, const HostItem& item, UINT dpi) {
  return fontFor(fontOf(layout, *item.layout), dpi);
}

// The place of an item's window: a list's reaches over the open list, and a
// label that grows with its text is as wide as `text`.
RECT windowRect(const PageLayout& layout, const HostItem& item, std::wstring_view text, UINT dpi) {
  RECT rect = designedRect(item, dpi);
  if (item.layout->kind == ControlKind::DropDownList) {
    rect.bottom += scaled(kListHeight, dpi);
  } else if (growsWithText(*item.layout)) {
    const SIZE size = textExtent(fontOfItem(layout, item, dpi), text);
    rect.right = rect.left + std::max<LONG>(size.cx, rect.right - rect.left);
    rect.bottom = rect.top + std::max<LONG>(size.cy, rect.bottom - rect.top);
  }
  return rect;
}

// A closed drop-down list is its selection field, of the item height the host
// sets, and the borders the control adds around it, which it does not scale
// with the DPI.
constexpr int kClosedListBorders = 6;

int listItemHeight(const HostItem& item, UINT dpi) {
  const RECT rect = designedRect(item, dpi);
  return rect.bottom - rect.top - scaled(kClosedListBorders, dpi);
}

// The place of a closed list, where its stand-in lies until the list is made.
RECT closedListRect(const HostItem& item, UINT dpi) {
  RECT rect = designedRect(item, dpi);
  rect.bottom = rect.top + listItemHeight(item, dpi) + kClosedListBorders;
  return rect;
}

void setFont(const PageLayout& layout, const HostItem& item, UINT dpi) {
  if (item.layout->kind == ControlKind::Document) {
    setDocumentFont(item.hwnd, layout, *item.layout);
    return;
  }
  SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontOfItem(layout, item, dpi)),
               FALSE);
  if (item.layout->kind == ControlKind::DropDownList) {
    // The height of the closed list is its selection field's, set as an item
    // height.
    SendMessageW(item.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), listItemHeight(item, dpi));
  }
}

}  // namespace

std::wstring windowTextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void makeChildWindow(HWND host, const PageLayout& layout, HostItem& item, int id, UINT dpi,
                     Desktop& desktop) {
  const ControlLayout& control = *item.layout;
  item.id = id;
  const HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  if (control.kind == ControlKind::DropDownList && item.standIn == nullptr) {
    item.standIn = makeListStandIn(host, closedListRect(item, dpi), menu);
    if (!item.visible) ShowWindow(item.standIn, SW_HIDE);
    return;
  }
  if (control.kind == ControlKind::Document) {
    RECT client;
    GetClientRect(host, &client);
    item.hwnd = makeDocumentView(host, layout, control, client, menu);
    return;
  }
  const WindowKind kind = windowKindOf(control);
  if (kind.windowClass == nullptr) return;
  std::wstring text;
  for (const wchar_t c : item.text) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  DWORD style = WS_CHILD | kind.style;
  // A text view or field wraps its lines at its width where the layout says
  // so.
  if ((control.kind == ControlKind::TextView || control.kind == ControlKind::TextEdit) &&
      control.wraps) {
    style &= ~DWORD{ES_AUTOHSCROLL};
  }
  if (control.scrolls) style |= WS_VSCROLL | ES_AUTOVSCROLL;
  if (item.visible) style |= WS_VISIBLE;
  if (control.disabled || !item.enabled) style |= WS_DISABLED;
  const RECT rect = windowRect(layout, item, text, dpi);
  // An edit lays its text out as soon as it has it, in the font it has then:
  // it is given its text once it has its own font, not in the system font
  // first. The host takes no change from that (the item has no window yet).
  const bool textAfterFont = kind.windowClass == std::wstring_view(WC_EDITW) && !text.empty();
  const HWND window =
      CreateWindowExW(kind.exStyle, kind.windowClass, textAfterFont ? L"" : text.c_str(), style,
                      rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, host,
                      menu, GetModuleHandleW(nullptr), nullptr);
  item.hwnd = window;
  setFont(layout, item, dpi);
  if (textAfterFont) {
    item.hwnd = nullptr;
    SetWindowTextW(window, text.c_str());
    item.hwnd = window;
  }
  item.editText = windowTextOf(item.hwnd);
  switch (control.kind) {
    case ControlKind::Edit:
      if (control.maxLength > 0) SendMessageW(item.hwnd, EM_LIMITTEXT, control.maxLength, 0);
      break;
    case ControlKind::TextEdit:
      // Not the edit's own 32,767 characters: a pasted text is taken whole.
      SendMessageW(item.hwnd, EM_LIMITTEXT, 0, 0);
      SetWindowSubclass(item.hwnd, &tabMovesOn, 0, 0);
      break;
    case ControlKind::DropDownList:
      for (const std::wstring& line : linesOf(control.text)) {
        SendMessageW(item.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
      }
      SendMessageW(item.hwnd, CB_SETCURSEL, item.selected, 0);
      break;
    case ControlKind::DatePicker:
      setUpDatePicker(item.hwnd, control);
      break;
    case ControlKind::MonthCalendar:
      setUpMonthCalendar(item.hwnd, control, desktop);
      break;
    default:
      break;
  }
}

void makeListWindow(HWND host, const PageLayout& layout, HostItem& item, UINT dpi,
                    Desktop& desktop) {
  if (item.hwnd != nullptr || item.standIn == nullptr) return;
  const HWND standIn = item.standIn;
  const bool focused = GetFocus() == standIn;
  makeChildWindow(host, layout, item, item.id, dpi, desktop);
  SetWindowPos(item.hwnd, standIn, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  item.standIn = nullptr;
  if (focused) SetFocus(item.hwnd);
  DestroyWindow(standIn);
}

std::wstring selectedItemText(const HostItem& item) {
  const std::vector<std::wstring> items = linesOf(item.layout->text);
  if (item.selected < 0 || static_cast<std::size_t>(item.selected) >= items.size()) return {};
  return items[static_cast<std::size_t>(item.selected)];
}

void keepOffHeadings(HostItem& item) {
  const int now = static_cast<int>(SendMessageW(item.hwnd, CB_GETCURSEL, 0, 0));
  const std::wstring mark = toWide(item.layout->headingMark);
  const std::vector<std::wstring> lines = linesOf(item.layout->text);
  const int count = static_cast<int>(lines.size());
  const auto isHeading = [&](int line) {
    return !mark.empty() && lines[static_cast<std::size_t>(line)].starts_with(mark);
  };
  int chosen = now;
  if (now >= 0 && now < count && isHeading(now)) {
    const int step = now < item.selected ? -1 : 1;
    for (const int direction : {step, -step}) {
      int line = now;
      while (line >= 0 && line < count && isHeading(line)) line += direction;
      if (line >= 0 && line < count) {
        chosen = line;
        break;
      }
    }
    if (chosen != now) SendMessageW(item.hwnd, CB_SETCURSEL, chosen, 0);
  }
  item.selected = chosen;
}

void placeChildWindow(const PageLayout& layout, const HostItem& item, UINT dpi) {
  if (item.standIn != nullptr) {
    const RECT rect = closedListRect(item, dpi);
    SetWindowPos(item.standIn, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  setFont(layout, item, dpi);
  if (item.layout->fillsPage) return;  // the host sizes it to its client area
  const RECT rect = windowRect(layout, item, windowTextOf(item.hwnd), dpi);
  SetWindowPos(item.hwnd, nullptr, rect.left, rect.top, rect.right - rect.left,
               rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kelmora::win32
