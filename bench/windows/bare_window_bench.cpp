// The yardstick of the Windows start-up benchmark: a bare window as big as
// the program's main window (client 464 x 393 at 293, 192, the same styles and
// title) with a tab control of the same five captions in the same font (宋体,
// 15 pixels, bold) where the program has its tabs, and nothing else; built with
// the program's resources, so it starts with the same manifest (common
// controls 6, DPI awareness). Shown and measured as startup_bench is, with the
// same steps noted.
#include <windows.h>

#include <commctrl.h>

#include "bench/windows/window_shown_probe.h"

namespace {

constexpr int kLeft = 293;
constexpr int kTop = 192;
constexpr int kClientWidth = 464;
constexpr int kClientHeight = 393;
// Where the program's tab control lies: below its header, above its status
// bar.
constexpr int kTabTop = 57;
constexpr int kTabBottomMargin = 19;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr const wchar_t* kCaptions[] = {L"案件受理费", L"申请费", L"公告开庭日", L"新办法",
                                        L"关于作者"};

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

  const UINT dpi = GetDpiForSystem();
  RECT frame{0, 0, scaled(kClientWidth, dpi), scaled(kClientHeight, dpi)};
  AdjustWindowRectExForDpi(&frame, kStyle, FALSE, WS_EX_CONTROLPARENT, dpi);
  const HWND window = CreateWindowExW(
      WS_EX_CONTROLPARENT, windowClass.lpszClassName, L"通用正式版(第四版)", kStyle, kLeft, kTop,
      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;

  RECT client;
  GetClientRect(window, &client);
  const HWND tabs =
      CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                      0, scaled(kTabTop, dpi), client.right,
                      client.bottom - scaled(kTabTop, dpi) - scaled(kTabBottomMargin, dpi), window,
                      nullptr, instance, nullptr);
  for (int i = 0; i < 5; ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(kCaptions[i]);
    SendMessageW(tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  const HFONT font = CreateFontW(-scaled(15, dpi), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                 GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"宋体");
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
