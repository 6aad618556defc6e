// The yardstick of the Windows start-up benchmark: a bare window as big as
// the program's main window (its client size, place, styles and title, from
// the main window's layout) with a tab control of the same captions in the
// same font where the program has its tabs, and nothing else; built with the
// program's resources, so it starts with the same manifest (common controls
// 6, DPI awareness). Shown and measured as startup_bench is, with the same
// steps noted.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "bench/windows/window_shown_probe.h"
#include "pages/main_window_layout.h"
#include "win32/text.h"

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

int scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

LRESULT CALLBACK bareWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND createBareWindow() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &bareWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"KelmoraBareWindow";
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  RegisterClassExW(&windowClass);

  const kelmora::MainWindowLayout& layout = kelmora::mainWindowLayout();
  const UINT dpi = GetDpiForSystem();
  RECT frame{0, 0, scaled(layout.width, dpi), scaled(layout.height, dpi)};
  AdjustWindowRectExForDpi(&frame, kStyle, FALSE, WS_EX_CONTROLPARENT, dpi);
  const HWND window = CreateWindowExW(
      WS_EX_CONTROLPARENT, windowClass.lpszClassName, kelmora::win32::toWide(layout.title).c_str(),
      kStyle, layout.x, layout.y, frame.right - frame.left, frame.bottom - frame.top, nullptr,
      nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;

  // Where the program's tab control lies: below its header, above its status
  // bar.
  RECT client;
  GetClientRect(window, &client);
  const int top = scaled(layout.header.height, dpi);
  const int bottom = scaled(layout.statusBarHeight, dpi);
  const HWND tabs = CreateWindowExW(
      0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, top,
      client.right, client.bottom - top - bottom, window, nullptr, instance, nullptr);
  for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
    std::wstring caption = kelmora::win32::toWide(layout.tabs[i].caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  const kelmora::LayoutFont& tabRow = layout.tabRowFont;
  const HFONT font = CreateFontW(
      -scaled(tabRow.pixels, dpi), 0, 0, 0, tabRow.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
      GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
      DEFAULT_PITCH | FF_DONTCARE, kelmora::win32::toWide(tabRow.family).c_str());
  SendMessageW(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int showCommand) {
  const long long entered = kelmora::bench::nowMicroseconds();
  const std::wstring reportPath = kelmora::bench::reportPathFrom(commandLine);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  const long long prepared = kelmora::bench::nowMicroseconds();
  const HWND window = createBareWindow();
  if (window == nullptr) return 1;
  const long long built = kelmora::bench::nowMicroseconds();
  kelmora::bench::WindowShownProbe probe(window);
  probe.mark("main", entered);
  probe.mark("prepared", prepared);
  probe.mark("built", built);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  SetForegroundWindow(window);
  probe.mark("show");
  const bool shown = probe.runUntilShown(reportPath);
  DestroyWindow(window);
  return shown ? 0 : 1;
}
