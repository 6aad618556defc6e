#include "win32/list_stand_in.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <string_view>

#include "win32/look.h"

namespace kelmora::win32 {

namespace {

constexpr wchar_t kClassName[] = L"KelmoraListStandIn";

LRESULT CALLBACK standInProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND host = GetParent(window);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      SendMessageW(host, kDrawListStandIn, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(window));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFOCUS:
      PostMessageW(host, kMakeList, reinterpret_cast<WPARAM>(window), kListFocused);
      return 0;
    case WM_LBUTTONDOWN:
      PostMessageW(host, kMakeList, reinterpret_cast<WPARAM>(window), kListClicked);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

HWND makeListStandIn(HWND host, const RECT& place, HMENU id) {
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &standInProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass);
  }();
  (void)registered;
  return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left,
                         place.top, place.right - place.left, place.bottom - place.top, host, id,
                         GetModuleHandleW(nullptr), nullptr);
}

void drawClosedList(HWND standIn, HDC dc, std::wstring_view text, HFONT font, COLORREF textColour,
                    COLORREF background) {
  RECT rect;
  GetClientRect(standIn, &rect);
  RECT button = rect;
  RECT field = rect;
  const HTHEME theme = IsAppThemed() ? OpenThemeData(standIn, L"COMBOBOX") : nullptr;
  if (theme != nullptr) {
    // As the system draws a themed drop-down list: the whole face, then the
    // drop-down button inside its border.
    DrawThemeBackground(theme, dc, 0, CBXS_NORMAL, &rect, nullptr);
    InflateRect(&field, -2, -2);
    button = field;
    button.left = button.right - GetSystemMetrics(SM_CXVSCROLL);
    DrawThemeBackground(theme, dc, CP_DROPDOWNBUTTON, CBXS_NORMAL, &button, nullptr);
    field.right = button.left;
    OffsetRect(&field, 0, 1);  // the system's text stands a pixel below the middle
    CloseThemeData(theme);
  } else {
    DrawEdge(dc, &field, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    button = field;
    button.left = button.right - GetSystemMetrics(SM_CXVSCROLL);
    DrawFrameControl(dc, &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
    field.right = button.left;
    FillRect(dc, &field, brushOf(background));
  }
  InflateRect(&field, -2, 0);
  const HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, textColour);
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &field,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

}  // namespace kelmora::win32
