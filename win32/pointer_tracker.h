// The pointer over the buttons a page host draws: which one it is over, which
// one the left button went down on, and what that makes of each move, press,
// release and leave (the pointer entering or leaving a button, a click: the
// press and the release on the same button).
#pragma once

#include <windows.h>

#include <string_view>

#include "win32/drawn_items.h"

namespace kelmora::win32 {

struct PointerChange {
  std::string_view left;     // the button the pointer left
  std::string_view entered;  // the button it came over
  std::string_view clicked;  // the button clicked
  std::string_view redrawn[2];
};

class PointerTracker {
 public:
  // The pointer moved over the host's window to a button (empty: none). The
  // first move asks Windows to tell the window when the pointer leaves it.
  PointerChange moved(HWND window, std::string_view over);
  // The pointer left the window (WM_MOUSELEAVE).
  PointerChange leftWindow();
  // The left button went down over a button (empty: none); the window
  // captures the pointer until the release.
  PointerChange pressed(HWND window, std::string_view over);
  PointerChange released(std::string_view over);

  PointerState state() const { return {hovered_, pressed_}; }

 private:
  std::string_view hovered_;
  std::string_view pressed_;
  bool tracking_ = false;
};

}  // namespace kelmora::win32
