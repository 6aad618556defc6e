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

// Makes the item's window as the host's child number `id`.
void makeChildWindow(HWND host, const PageLayout& layout, HostItem& item, int id, UINT dpi,
                     Desktop& desktop);
// Gives the item's window its font, place and size at a DPI.
void placeChildWindow(const PageLayout& layout, const HostItem& item, UINT dpi);
// The text of a window.
std::wstring windowTextOf(HWND window);

}  // namespace kelmora::win32
