// What a page host on Windows draws itself rather than holding as windows:
// its face and edge, frames, panels, lines, pictures, the labels that caption
// no input, and the buttons (flat ones with a frame only under the pointer,
// raised ones), beneath-lying labels first. Everything is drawn into one
// memory bitmap, so the watermark and the buttons never flicker.
#pragma once

#include <windows.h>

#include <string_view>

#include "pages/layouts.h"
#include "win32/host_item.h"

namespace kelmora::win32 {

// The button under the pointer and the one pressed, by role name.
struct PointerState {
  std::string_view hovered;
  std::string_view pressed;
};

void paintDrawnItems(HDC dc, const RECT& client, const PageLayout& layout, const HostItems& items,
                     UINT dpi, const PointerState& pointer);

// The place a drawn item covers on the screen at its text: a drawn label of
// one line reaches as far as its text does.
RECT drawnItemRect(const PageLayout& layout, const HostItem& item, UINT dpi);

}  // namespace kelmora::win32
