// The screen's dots per inch: the layouts are drawn at 96 and scaled to the
// window's monitor. Windows 10 (1607) and later tell each window its own DPI;
// earlier Windows, where those functions are missing, has one DPI for the
// whole screen, and the program still starts there.
#pragma once

#include <windows.h>

namespace kelmora::win32 {

// `pixels` at 96 DPI scaled to `dpi`.
int scaled(int pixels, UINT dpi);

// The DPI the screen had when the program started.
UINT systemDpi();

// The DPI of the monitor the window is on (the system's before Windows 10).
UINT dpiOf(HWND hwnd);

// Moves a window to the place Windows suggests with WM_DPICHANGED (lParam)
// for its new DPI.
void moveToSuggestedPlace(HWND hwnd, LPARAM suggestedPlace);

// The outer size of a window of `style` and `exStyle` without a menu whose
// client area is `clientWidth` x `clientHeight` at `dpi`.
SIZE frameSizeFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace kelmora::win32
