// The yardstick of the Windows start-up benchmark that draws what the program
// draws at start but has none of its code: the bare window of the main
// window's shape with its tab captions (bare_window.h), a status bar of the
// main window's height, font and panels, and over the first tab a window that
// shows one line of Chinese text in every face, size and weight in which the
// program's start draws text (the header's and the first tab's shown texts,
// the tab row and the status bar, from their layouts). The program's own cost
// is what it takes beyond this. Shown and measured as startup_bench is.
#include <windows.h>

#include <commctrl.h>

#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "bench/windows/bare_window.h"
#include "bench/windows/window_shown_probe.h"

namespace {

using FontKey = std::tuple<std::string_view, int, bool>;

std::vector<HFONT> lineFonts;

// The fonts of a layout's texts shown at start: a hidden control (the "50%"
// watermark) or one without a text yet (a result button, an empty field)
// draws none.
void addFontsOf(const kelmora::PageLayout& layout, std::set<FontKey>& fonts) {
  for (const kelmora::ControlLayout& control : layout.controls) {
    if (control.hidden || control.text.empty()) continue;
    const kelmora::LayoutFont& font = kelmora::fontOf(layout, control);
    fonts.insert({font.family, font.pixels, font.bold});
  }
}

LRESULT CALLBACK linesProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(hwnd, &paint);
  SetBkMode(dc, TRANSPARENT);
  int y = 0;
  for (const HFONT font : lineFonts) {
    const HGDIOBJ old = SelectObject(dc, font);
    constexpr std::wstring_view kLine = L"诉讼费用交纳办法 0123456789";
    TextOutW(dc, 4, y, kLine.data(), static_cast<int>(kLine.size()));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    y += metrics.tmHeight + 2;
    SelectObject(dc, old);
  }
  EndPaint(hwnd, &paint);
  return 0;
}

HWND createFacesWindow() {
  const kelmora::bench::BareWindow bare = kelmora::bench::createBareWindow();
  if (bare.window == nullptr) return nullptr;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const kelmora::MainWindowLayout& layout = kelmora::mainWindowLayout();
  const UINT dpi = GetDpiForSystem();

  std::set<FontKey> fonts;
  addFontsOf(layout.header, fonts);
  addFontsOf(kelmora::layoutOf(layout.tabs.front().screen), fonts);
  fonts.insert({layout.tabRowFont.family, layout.tabRowFont.pixels, layout.tabRowFont.bold});
  fonts.insert({layout.font.family, layout.font.pixels, layout.font.bold});
  for (const auto& [family, pixels, bold] : fonts) {
    lineFonts.push_back(kelmora::bench::bareFont({family, pixels, bold}, dpi));
  }

  RECT client;
  GetClientRect(bare.window, &client);
  const int statusHeight = kelmora::bench::scaled(layout.statusBarHeight, dpi);
  const HWND status = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0,
                                      client.bottom - statusHeight, client.right, statusHeight,
                                      bare.window, nullptr, instance, nullptr);
  SendMessageW(status, WM_SETFONT,
               reinterpret_cast<WPARAM>(kelmora::bench::bareFont(layout.font, dpi)), FALSE);
  std::vector<int> parts;
  int right = 0;
  for (const kelmora::StatusPanelLayout& panel : layout.statusPanels) {
    right += panel.width;
    parts.push_back(panel.width > 0 ? kelmora::bench::scaled(right, dpi) : -1);
  }
  SendMessageW(status, SB_SETPARTS, parts.size(), reinterpret_cast<LPARAM>(parts.data()));
  for (std::size_t i = 0; i < layout.statusPanels.size(); ++i) {
    SendMessageW(
        status, SB_SETTEXTW, i,
        reinterpret_cast<LPARAM>(kelmora::win32::toWide(layout.statusPanels[i].text).c_str()));
  }

  WNDCLASSEXW linesClass{};
  linesClass.cbSize = sizeof linesClass;
  linesClass.lpfnWndProc = &linesProcedure;
  linesClass.hInstance = instance;
  linesClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  linesClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  linesClass.lpszClassName = L"KelmoraBareFaces";
  RegisterClassExW(&linesClass);
  // Where the program's first tab lies: the tab control's display area.
  RECT place;
  GetWindowRect(bare.tabs, &place);
  MapWindowPoints(nullptr, bare.window, reinterpret_cast<POINT*>(&place), 2);
  SendMessageW(bare.tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&place));
  const HWND lines = CreateWindowExW(
      0, linesClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, place.left, place.top,
      place.right - place.left, place.bottom - place.top, bare.window, nullptr, instance, nullptr);
  SetWindowPos(lines, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return bare.window;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int showCommand) {
  return kelmora::bench::runBareWindow(commandLine, showCommand, ICC_TAB_CLASSES | ICC_BAR_CLASSES,
                                       &createFacesWindow);
}
