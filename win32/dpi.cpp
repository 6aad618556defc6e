/*
 * Converts the layouts' measures at 96 DPI into device pixels and finds the DPI to convert with.
 * Three user32 functions are looked up by name on first use and their pointers kept for the rest
 * of the run; a caller that finds its pointer null takes an older route. Thus dpiOf falls back to
 * systemDpi, and systemDpi to the screen's device context.
 */
#include "win32/dpi.h"

namespace kelmora::win32 {
namespace {

// The functions of Windows 10 (1607) and later, looked up when first needed so
// that the program has no import Windows 7 and 8.1 lack.
struct PerMonitorFunctions {
  UINT(WINAPI* dpiForSystem)() = nullptr;
  UINT(WINAPI* dpiForWindow)(HWND) = nullptr;
  BOOL(WINAPI* adjustWindowRectForDpi)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
};

template <typename Function>
void lookUp(HMODULE user32, const char* name, Function& function) {
  // A name user32 does not export gives null here, which callers test before calling.
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

const PerMonitorFunctions& perMonitorFunctions() {
  static const PerMonitorFunctions functions = [] {
    PerMonitorFunctions found;
    if (const HMODULE user32 = GetModuleHandleW(L"user32.dll")) {
      lookUp(user32, "GetDpiForSystem", found.dpiForSystem);
      lookUp(user32, "GetDpiForWindow", found.dpiForWindow);
      lookUp(user32, "AdjustWindowRectExForDpi", found.adjustWindowRectForDpi);
    }
    return found;
  }();
  return functions;
}

UINT screenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace

// MulDiv rounds to the nearest whole and multiplies in 64 bits: 15 at 120 DPI is 18.75, so 19.
int scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

UINT systemDpi() {
  const auto& functions = perMonitorFunctions();
  return functions.dpiForSystem != nullptr ? functions.dpiForSystem() : screenDpi();
}

UINT dpiOf(HWND hwnd) {
  const auto& functions = perMonitorFunctions();
  const UINT dpi =
      hwnd != nullptr && functions.dpiForWindow != nullptr ? functions.dpiForWindow(hwnd) : 0;
  // Zero stands for a null window, a missing function or a handle Windows rejects.
  return dpi != 0 ? dpi : systemDpi();
}

void moveToSuggestedPlace(HWND hwnd, LPARAM suggestedPlace) {
  const auto* place = reinterpret_cast<const RECT*>(suggestedPlace);
  SetWindowPos(hwnd, nullptr, place->left, place->top, place->right - place->left,
               place->bottom - place->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE frameSizeFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi) {
  // With the client area at the origin, the adjusted left and top turn negative, so the size must
  // be taken as differences.
  RECT frame{0, 0, clientWidth, clientHeight};
  const auto& functions = perMonitorFunctions();
  if (functions.adjustWindowRectForDpi != nullptr) {
    functions.adjustWindowRectForDpi(&frame, style, FALSE, exStyle, dpi);
  } else {
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  }
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace kelmora::win32
