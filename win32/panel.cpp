#include "win32/panel.h"

#include <commctrl.h>
#include <windowsx.h>

#include "win32/controls.h"
#include "win32/dpi.h"
#include "win32/look.h"
#include "win32/text.h"

namespace kelmora::win32 {

namespace {

constexpr int kFirstControlId = 100;
constexpr UINT kDeferredCommand = WM_APP + 1;
// The drop-down lists' own height is the designed one; their open list below
// it takes this many more pixels.
constexpr int kListHeight = 120;

std::wstring windowTextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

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

}  // namespace

Panel::Panel(Desktop& desktop, const PageLayout& layout, PanelEvents& events, Options options)
    : Window(desktop), layout_(layout), events_(events), options_(std::move(options)) {}

void Panel::createChild(HWND parent, int x, int y) {
  dpi_ = dpiOf(parent);
  create(L"KelmoraPanel", WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"",
         scaled(x, dpi_), scaled(y, dpi_), scaled(layout_.width, dpi_),
         scaled(layout_.height, dpi_), parent);
  createControls();
}

void Panel::createTopLevel(HWND owner, DWORD style, const wchar_t* title, int x, int y) {
  dpi_ = systemDpi();
  const SIZE frame = frameSizeFor(scaled(layout_.width, dpi_), scaled(layout_.height, dpi_), style,
                                  WS_EX_CONTROLPARENT, dpi_);
  create(L"KelmoraDialog", WS_EX_CONTROLPARENT, style | WS_CLIPCHILDREN, title, x, y, frame.cx,
         frame.cy, owner);
  createControls();
}

void Panel::createControls() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  items_.reserve(layout_.controls.size());
  int index = 0;
  for (const ControlLayout& control : layout_.controls) {
    Item item;
    item.layout = &control;
    item.text = toWide(control.text);
    if (!control.parent.empty()) {
      if (const Item* parent = find(control.parent)) {
        item.offsetX = parent->offsetX + parent->layout->x;
        item.offsetY = parent->offsetY + parent->layout->y;
      }
    }
    const wchar_t* windowClass = nullptr;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    std::wstring text = item.text;
    switch (control.kind) {
      case ControlKind::Label:
        if (options_.paintedLabels.count(control.name) == 0) {
          windowClass = WC_STATICW;
          style |= SS_LEFT | SS_NOPREFIX;
        }
        break;
      case ControlKind::Edit:
        windowClass = WC_EDITW;
        style |= ES_AUTOHSCROLL | WS_TABSTOP;
        exStyle = WS_EX_CLIENTEDGE;
        break;
      case ControlKind::ReadOnlyEdit:
        windowClass = WC_EDITW;
        style |= ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP;
        break;
      case ControlKind::DropDownList:
        windowClass = WC_COMBOBOXW;
        style |= CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
        text.clear();
        break;
      case ControlKind::GroupBox:
        windowClass = WC_BUTTONW;
        style |= BS_GROUPBOX;
        exStyle = WS_EX_TRANSPARENT;
        break;
      case ControlKind::DatePicker:
        windowClass = DATETIMEPICK_CLASSW;
        style |= DTS_SHORTDATECENTURYFORMAT | WS_TABSTOP;
        break;
      case ControlKind::MonthCalendar:
        windowClass = MONTHCAL_CLASSW;
        break;
      case ControlKind::TextView:
        windowClass = WC_EDITW;
        style |= ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL;
        break;
      case ControlKind::Picture:
        windowClass = WC_STATICW;
        style |= SS_OWNERDRAW;
        break;
      case ControlKind::FlatButton:
      case ControlKind::Frame:
      case ControlKind::Line:
      case ControlKind::Panel:
        break;
    }
    if (windowClass != nullptr) {
      // Each control is made in its place, then given its font, so that
      // nothing is laid out twice.
      const RECT rect = windowRect(item, text);
      item.hwnd =
          CreateWindowExW(exStyle, windowClass, text.c_str(), style, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top, hwnd(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index)),
                          instance, nullptr);
      item.editText = text;
      setFont(item);
      if (control.kind == ControlKind::DropDownList) {
        for (const std::wstring& line : linesOf(control.text)) {
          SendMessageW(item.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        }
      }
    }
    items_.push_back(std::move(item));
    ++index;
  }
}

RECT Panel::itemRect(const Item& item) const {
  const ControlLayout& control = *item.layout;
  const int x = scaled(item.offsetX + control.x, dpi_);
  const int y = scaled(item.offsetY + control.y, dpi_);
  return RECT{x, y, x + scaled(control.width, dpi_), y + scaled(control.height, dpi_)};
}

RECT Panel::windowRect(const Item& item, std::wstring_view text) const {
  RECT rect = itemRect(item);
  if (item.layout->kind == ControlKind::DropDownList) {
    // The window of a drop-down list reaches down over the open list.
    rect.bottom += scaled(kListHeight, dpi_);
  } else if (growsWithText(item)) {
    // A label of designed width keeps at least that width.
    const SIZE size = textExtent(fontOf(item), text);
    rect.right = rect.left + std::max<LONG>(size.cx, rect.right - rect.left);
    rect.bottom = rect.top + std::max<LONG>(size.cy, rect.bottom - rect.top);
  }
  return rect;
}

HFONT Panel::fontOf(const Item& item) const {
  const ControlLayout& control = *item.layout;
  return fontFor(control.font.family.empty() ? layout_.font : control.font, dpi_);
}

void Panel::setFont(const Item& item) {
  SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(item)), FALSE);
  if (item.layout->kind == ControlKind::DropDownList) {
    // The height of the closed list is its selection field's, set as an item
    // height.
    const RECT rect = itemRect(item);
    SendMessageW(item.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                 rect.bottom - rect.top - scaled(6, dpi_));
  }
}

void Panel::applyDpi(UINT dpi) {
  dpi_ = dpi;
  for (Item& item : items_) {
    if (item.hwnd == nullptr) continue;
    setFont(item);
    const RECT rect = windowRect(item, windowTextOf(item.hwnd));
    SetWindowPos(item.hwnd, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].layout->kind != ControlKind::FlatButton ||
        !tooltips_.count(items_[i].layout->name)) {
      continue;
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd();
    tool.uId = i;
    tool.rect = itemRect(items_[i]);
    if (tooltip_ != nullptr)
      SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  if (hwnd() != nullptr) InvalidateRect(hwnd(), nullptr, TRUE);
}

void Panel::sizeLabelToText(const Item& item) {
  const RECT rect = windowRect(item, windowTextOf(item.hwnd));
  SetWindowPos(item.hwnd, nullptr, rect.left, rect.top, rect.right - rect.left,
               rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Panel::growsWithText(const Item& item) const {
  // A label of one line is as wide as its text in the font at hand (the
  // designed widths are those of the text in the designed fonts); a label of
  // several lines wraps within its designed place.
  const ControlLayout& control = *item.layout;
  const LayoutFont& font = control.font.family.empty() ? layout_.font : control.font;
  return control.kind == ControlKind::Label && options_.paintedLabels.count(control.name) == 0 &&
         (control.width == 0 || control.height < 2 * font.pixels);
}

HWND Panel::control(std::string_view name) const {
  const Item* item = find(name);
  return item != nullptr ? item->hwnd : nullptr;
}

std::string_view Panel::nameOf(HWND child) const {
  for (const Item& item : items_) {
    if (item.hwnd == child) return item.layout->name;
  }
  return {};
}

Panel::Item* Panel::find(std::string_view name) {
  for (Item& item : items_) {
    if (item.layout->name == name) return &item;
  }
  return nullptr;
}

const Panel::Item* Panel::find(std::string_view name) const {
  for (const Item& item : items_) {
    if (item.layout->name == name) return &item;
  }
  return nullptr;
}

std::string Panel::text(std::string_view name) const {
  const Item* item = find(name);
  if (item == nullptr) return {};
  if (item->hwnd == nullptr) return toUtf8(item->text);
  return toUtf8(windowTextOf(item->hwnd));
}

void Panel::setText(std::string_view name, std::string_view text) {
  Item* item = find(name);
  if (item == nullptr) return;
  if (item->hwnd == nullptr) {
    item->text = toWide(text);
    const RECT rect = itemRect(*item);
    InvalidateRect(hwnd(), &rect, TRUE);
    return;
  }
  SetWindowTextW(item->hwnd, toWide(text).c_str());
  if (growsWithText(*item)) sizeLabelToText(*item);
}

void Panel::setVisible(std::string_view name, bool visible) {
  Item* item = find(name);
  if (item == nullptr) return;
  item->visible = visible;
  if (item->hwnd != nullptr) {
    ShowWindow(item->hwnd, visible ? SW_SHOWNA : SW_HIDE);
  } else {
    const RECT rect = itemRect(*item);
    InvalidateRect(hwnd(), &rect, TRUE);
  }
}

bool Panel::isVisible(std::string_view name) const {
  const Item* item = find(name);
  if (item == nullptr) return false;
  return item->hwnd != nullptr ? IsWindowVisible(item->hwnd) != FALSE : item->visible;
}

void Panel::setTextColour(std::string_view name, COLORREF colour) {
  Item* item = find(name);
  if (item == nullptr) return;
  item->hasColour = true;
  item->colour = colour;
  if (item->hwnd != nullptr) {
    InvalidateRect(item->hwnd, nullptr, TRUE);
  } else {
    const RECT rect = itemRect(*item);
    InvalidateRect(hwnd(), &rect, TRUE);
  }
}

COLORREF Panel::textColour(std::string_view name) const {
  const Item* item = find(name);
  if (item == nullptr) return 0;
  return item->hasColour ? item->colour : colourOf(item->layout->colour);
}

void Panel::setTooltip(std::string_view name, std::string_view text) {
  Item* item = find(name);
  if (item == nullptr) return;
  tooltips_[item->layout->name] = toWide(text);
  if (tooltip_ != nullptr) addTool(*item);
}

void Panel::makeTooltips() {
  // The tooltip window is made when the pointer first comes over the panel,
  // not with the panel: no one sees a tooltip before that.
  if (tooltip_ != nullptr || tooltips_.empty()) return;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  for (Item& item : items_) {
    if (tooltips_.count(item.layout->name) != 0) addTool(item);
  }
}

void Panel::addTool(Item& item) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = hwnd();
  if (item.hwnd != nullptr) {
    tool.uFlags |= TTF_IDISHWND;
    tool.uId = reinterpret_cast<UINT_PTR>(item.hwnd);
  } else {
    tool.uId = static_cast<UINT_PTR>(&item - items_.data());
    tool.rect = itemRect(item);
  }
  tool.lpszText = tooltips_[item.layout->name].data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

RECT Panel::buttonRect(std::string_view name) const {
  const Item* item = find(name);
  return item != nullptr ? itemRect(*item) : RECT{};
}

Panel::Item* Panel::buttonAt(POINT point) {
  for (Item& item : items_) {
    if (item.layout->kind != ControlKind::FlatButton || !item.visible) continue;
    const RECT rect = itemRect(item);
    if (PtInRect(&rect, point)) return &item;
  }
  return nullptr;
}

void Panel::paintButton(HDC dc, const Item& item) const {
  RECT rect = itemRect(item);
  const bool hovered = hovered_ == item.layout->name;
  const bool pressed = pressed_ == item.layout->name && hovered;
  if (!options_.flatButtons) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  } else if (pressed) {
    DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
  } else if (hovered) {
    DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
  }
  const LayoutFont& font = item.layout->font.family.empty() ? layout_.font : item.layout->font;
  const HGDIOBJ old = SelectObject(dc, fontFor(font, dpi_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, item.hasColour ? item.colour : colourOf(item.layout->colour));
  if (pressed) OffsetRect(&rect, 1, 1);
  DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

void Panel::paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (options_.sunkenEdge) DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
  // Beneath everything the frames and panels, then the drawn labels, then
  // the buttons over them.
  for (const Item& item : items_) {
    RECT rect = itemRect(item);
    switch (item.layout->kind) {
      case ControlKind::Frame:
        DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);
        break;
      case ControlKind::Panel:
        FillRect(dc, &rect, brushOf(colourOf(item.layout->background)));
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        break;
      case ControlKind::Line:
        FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        break;
      default:
        break;
    }
  }
  for (const Item& item : items_) {
    if (item.layout->kind != ControlKind::Label || item.hwnd != nullptr || !item.visible) continue;
    RECT rect = itemRect(item);
    const LayoutFont& font = item.layout->font.family.empty() ? layout_.font : item.layout->font;
    const HGDIOBJ old = SelectObject(dc, fontFor(font, dpi_));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, item.hasColour ? item.colour : colourOf(item.layout->colour));
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &rect,
              DT_LEFT | DT_TOP | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, old);
  }
  for (const Item& item : items_) {
    if (item.layout->kind == ControlKind::FlatButton && item.visible) paintButton(dc, item);
  }
}

LRESULT Panel::colourControl(HDC dc, HWND child, bool edit) {
  std::string_view name = nameOf(child);
  const Item* item = name.empty() ? nullptr : find(name);
  if (item == nullptr) {
    // The edit field inside a drop-down list, or another part of a control.
    name = nameOf(GetParent(child));
    item = name.empty() ? nullptr : find(name);
  }
  if (item == nullptr) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  SetTextColor(dc, item->hasColour ? item->colour : colourOf(item->layout->colour));
  COLORREF background = GetSysColor(edit ? COLOR_WINDOW : COLOR_BTNFACE);
  if (item->layout->background != LayoutColour::Default) {
    background = colourOf(item->layout->background);
  }
  SetBkColor(dc, background);
  return reinterpret_cast<LRESULT>(brushOf(background));
}

LRESULT Panel::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paintStruct;
      const HDC screen = BeginPaint(hwnd(), &paintStruct);
      RECT client;
      GetClientRect(hwnd(), &client);
      // Drawn off screen first, so the watermark and the buttons never flicker.
      const HDC dc = CreateCompatibleDC(screen);
      const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
      const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
      paint(dc);
      BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
      SelectObject(dc, oldBitmap);
      DeleteObject(bitmap);
      DeleteDC(dc);
      EndPaint(hwnd(), &paintStruct);
      return 0;
    }
    case WM_COMMAND: {
      const std::string_view name = nameOf(reinterpret_cast<HWND>(lParam));
      if (name.empty()) return 0;
      if (HIWORD(wParam) == CBN_CLOSEUP) {
        PostMessageW(hwnd(), kDeferredCommand, LOWORD(wParam), lParam);
        return 0;
      }
      if (HIWORD(wParam) == EN_CHANGE) {
        // An edit reports a change for every WM_SETTEXT, even of the text it
        // holds, and Wine's for a key its length limit refused: only a new
        // text is a change.
        Item* item = find(name);
        const std::wstring now = windowTextOf(item->hwnd);
        if (now == item->editText) return 0;
        item->editText = now;
      }
      events_.commanded(name, HIWORD(wParam));
      return 0;
    }
    case kDeferredCommand: {
      const std::string_view name = nameOf(reinterpret_cast<HWND>(lParam));
      if (!name.empty()) events_.commanded(name, kListClosed);
      return 0;
    }
    case WM_NOTIFY: {
      auto& header = *reinterpret_cast<NMHDR*>(lParam);
      return events_.notified(nameOf(header.hwndFrom), header);
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const std::string_view name = nameOf(item.hwndItem);
      if (!name.empty()) events_.drawPicture(name, item);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      return colourControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), false);
    case WM_CTLCOLOREDIT:
      return colourControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), true);
    case WM_CTLCOLORLISTBOX: {
      // The open list of a drop-down list, in the tooltip colour as the list.
      const auto dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, kBlackColour);
      SetBkColor(dc, GetSysColor(COLOR_INFOBK));
      return reinterpret_cast<LRESULT>(brushOf(GetSysColor(COLOR_INFOBK)));
    }
    case WM_SETCURSOR:
      // Comes before the move it belongs to, for the panel and its controls,
      // so the tooltips made here see that move.
      makeTooltips();
      return Window::handle(message, wParam, lParam);
    case WM_MOUSEMOVE: {
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const Item* over = buttonAt(point);
      const std::string_view now = over != nullptr ? over->layout->name : std::string_view();
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      if (now != hovered_) {
        const std::string_view left = hovered_;
        hovered_ = now;
        if (const Item* old = find(left)) {
          const RECT rect = itemRect(*old);
          InvalidateRect(hwnd(), &rect, FALSE);
          events_.pointerLeft(left);
        }
        if (over != nullptr) {
          const RECT rect = itemRect(*over);
          InvalidateRect(hwnd(), &rect, FALSE);
          events_.pointerEntered(now);
        }
      }
      return 0;
    }
    case WM_MOUSELEAVE: {
      tracking_ = false;
      const std::string_view left = hovered_;
      hovered_ = {};
      if (const Item* old = find(left)) {
        const RECT rect = itemRect(*old);
        InvalidateRect(hwnd(), &rect, FALSE);
        events_.pointerLeft(left);
      }
      return 0;
    }
    case WM_LBUTTONDOWN: {
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (const Item* button = buttonAt(point)) {
        pressed_ = button->layout->name;
        hovered_ = pressed_;
        SetCapture(hwnd());
        const RECT rect = itemRect(*button);
        InvalidateRect(hwnd(), &rect, FALSE);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      const std::string_view pressed = pressed_;
      if (pressed.empty()) return 0;
      pressed_ = {};
      ReleaseCapture();
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const Item* button = buttonAt(point);
      if (const Item* item = find(pressed)) {
        const RECT rect = itemRect(*item);
        InvalidateRect(hwnd(), &rect, FALSE);
      }
      if (button != nullptr && button->layout->name == pressed) events_.clicked(pressed);
      return 0;
    }
    case WM_DPICHANGED: {
      // A top-level panel moved to a monitor of another DPI.
      moveToSuggestedPlace(hwnd(), lParam);
      applyDpi(HIWORD(wParam));
      return 0;
    }
    default:
      return Window::handle(message, wParam, lParam);
  }
}

}  // namespace kelmora::win32
