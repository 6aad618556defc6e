#include "win32/pointer_tracker.h"

namespace kelmora::win32 {

PointerChange PointerTracker::moved(HWND window, std::string_view over) {
  if (!tracking_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
    tracking_ = TrackMouseEvent(&track) != FALSE;
  }
  PointerChange change;
  if (over == hovered_) return change;
  change.left = hovered_;
  change.entered = over;
  change.redrawn[0] = hovered_;
  change.redrawn[1] = over;
  hovered_ = over;
  return change;
}

PointerChange PointerTracker::leftWindow() {
  tracking_ = false;
  PointerChange change;
  change.left = hovered_;
  change.redrawn[0] = hovered_;
  hovered_ = {};
  return change;
}

PointerChange PointerTracker::pressed(HWND window, std::string_view over) {
  PointerChange change;
  if (over.empty()) return change;
  pressed_ = over;
  hovered_ = over;
  SetCapture(window);
  change.redrawn[0] = over;
  return change;
}

PointerChange PointerTracker::released(std::string_view over) {
  PointerChange change;
  if (pressed_.empty()) return change;
  const std::string_view pressed = pressed_;
  pressed_ = {};
  ReleaseCapture();
  change.redrawn[0] = pressed;
  if (over == pressed) change.clicked = pressed;
  return change;
}

}  // namespace kelmora::win32
