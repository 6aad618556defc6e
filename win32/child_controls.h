// The child windows of a page host on Windows: each control that is not drawn
// by the host is a window of the platform's own classes (static texts, edits,
// drop-down lists, the group box, the date picker, the month calendar, the
// rich text), made in its place with its font, so that nothing is laid out
// twice.
#pragma once

#include <windows.h>

#include "pages/desktop.h"
#include "pages/layouts.h"
#include "win32/host_item.h"

namespace kelmora::win32 {

// Makes the item's window as the host's child number `id`; for a drop-down
// list, its stand-in (list_stand_in.h) until makeListWindow makes the list.
void makeChildWindow(HWND host, const PageLayout& layout, HostItem& item, int id, UINT dpi,
                     Desktop& desktop);
// Makes a drop-down list's window in its stand-in's place (also in the tab
// order) and with its selection, and removes the stand-in.
void makeListWindow(HWND host, const PageLayout& layout, HostItem& item, UINT dpi,
                    Desktop& desktop);
// The text of the item a drop-down list shows.
std::wstring selectedItemText(const HostItem& item);
// A list's heading lines (the layout's headingMark) are never picked: a
// selection that lands on one moves on past it, the way it moved, or back
// where there is nothing past it. Keeps the item's last selection.
void keepOffHeadings(HostItem& item);
// Gives the item's window its font, place and size at a DPI.
void placeChildWindow(const PageLayout& layout, const HostItem& item, UINT dpi);
// The text of a window.
std::wstring windowTextOf(HWND window);

}  // namespace kelmora::win32
