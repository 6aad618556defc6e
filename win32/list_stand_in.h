// A drop-down list before its window is made. The system's drop-down list
// brings a pop-up list window of its own, which costs more at start-up than
// the rest of a tab; so a page host first puts a small stand-in window in the
// list's place and in its tab order, which it draws as the closed list, and
// makes the real list when the list is first needed: the focus (by the Tab key
// too) or a click reaching the stand-in, or the program asking for the list.
#pragma once

#include <windows.h>

#include <string_view>

namespace kelmora::win32 {

// What a stand-in posts to its host (its parent) when its list is needed:
// wParam is the stand-in, lParam a ListNeed.
inline constexpr UINT kMakeList = WM_APP + 2;
// What a stand-in sends its host to be drawn: wParam is the HDC, lParam the
// stand-in.
inline constexpr UINT kDrawListStandIn = WM_APP + 3;

enum ListNeed : LPARAM { kListFocused = 1, kListClicked = 2 };

// Makes the stand-in of a list at `place` (the closed list's), with the list's
// child id.
HWND makeListStandIn(HWND host, const RECT& place, HMENU id);

// Draws a closed drop-down list: its field with `text` in `font`, in the
// colours `text` and `background`, and its arrow button; themed where the
// desktop draws lists with a theme.
void drawClosedList(HWND standIn, HDC dc, std::wstring_view text, HFONT font, COLORREF textColour,
                    COLORREF background);

}  // namespace kelmora::win32
