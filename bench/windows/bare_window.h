// What the two yardsticks of the Windows start-up benchmark share: a bare
// window as big as the program's main window (its client size, place, styles
// and title, from the main window's layout) with a tab control of the same
// captions in the same font where the program has its tabs, built with the
// program's resources (so with its manifest: common controls 6, DPI
// awareness), and fonts made as the program makes them.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "bench/windows/window_shown_probe.h"
#include "pages/main_window_layout.h"
#include "win32/text.h"

namespace kelmora::bench {

constexpr DWORD kBareWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

inline int scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

// A font of a layout, as the program makes it (GB2312 character set).
inline HFONT bareFont(const LayoutFont& font, UINT dpi) {
  return CreateFontW(-scaled(font.pixels, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE,
                     FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     win32::toWide(font.family).c_str());
}

inline LRESULT CALLBACK bareWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

struct BareWindow {
  HWND window = nullptr;
  HWND tabs = nullptr;
};

// The window and its tab control, from the top of the header's height to the
// bottom less the status bar's; nullptr windows when it could not be made.
inline BareWindow createBareWindow() {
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

  const MainWindowLayout& layout = mainWindowLayout();
  const UINT dpi = GetDpiForSystem();
  RECT frame{0, 0, scaled(layout.width, dpi), scaled(layout.height, dpi)};
  AdjustWindowRectExForDpi(&frame, kBareWindowStyle, FALSE, WS_EX_CONTROLPARENT, dpi);
  BareWindow bare;
  bare.window = CreateWindowExW(WS_EX_CONTROLPARENT, windowClass.lpszClassName,
                                win32::toWide(layout.title).c_str(), kBareWindowStyle, layout.x,
                                layout.y, frame.right - frame.left, frame.bottom - frame.top,
                                nullptr, nullptr, instance, nullptr);
  if (bare.window == nullptr) return bare;

  RECT client;
  GetClientRect(bare.window, &client);
  const int top = scaled(layout.header.height, dpi);
  const int bottom = scaled(layout.statusBarHeight, dpi);
  bare.tabs = CreateWindowExW(
      0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, top,
      client.right, client.bottom - top - bottom, bare.window, nullptr, instance, nullptr);
  for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
    std::wstring caption = win32::toWide(layout.tabs[i].caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(bare.tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageW(bare.tabs, WM_SETFONT, reinterpret_cast<WPARAM>(bareFont(layout.tabRowFont, dpi)),
               FALSE);
  return bare;
}

// A yardstick's wWinMain: the common controls of controlClasses, the window
// create() makes, shown as the program shows its main window and watched until
// its first frame is drawn (reported to the file the command line names). The
// process's exit status.
template <typename Create>
int runBareWindow(PWSTR commandLine, int showCommand, DWORD controlClasses, Create create) {
  const long long entered = nowMicroseconds();
  const long long enteredCpu = processCpuMicroseconds();
  const std::wstring reportPath = reportPathFrom(commandLine);
  INITCOMMONCONTROLSEX controls{sizeof controls, controlClasses};
  InitCommonControlsEx(&controls);
  const long long prepared = nowMicroseconds();
  const HWND window = create();
  if (window == nullptr) return 1;
  const long long built = nowMicroseconds();
  WindowShownProbe probe(window);
  probe.mark("main", entered);
  probe.markMainCpu(enteredCpu);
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

}  // namespace kelmora::bench
