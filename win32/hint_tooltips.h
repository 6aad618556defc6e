// The hints of a page host's controls on Windows: one tooltip window for the
// host, made shortly after the pointer first comes over the host (no one sees
// a hint before that, and a hint waits for the pointer to rest anyway), with a
// tool for each control that has a hint: its own window, or the place the
// host draws it at. Made then rather than at once, it is no part of a start
// with the pointer over the new window (Wine makes an X window of it).
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <set>

#include "win32/host_item.h"

namespace kelmora::win32 {

class HintTooltips {
 public:
  HintTooltips() = default;
  HintTooltips(const HintTooltips&) = delete;
  HintTooltips& operator=(const HintTooltips&) = delete;
  ~HintTooltips();

  // The pointer is over the host or one of its controls (WM_SETCURSOR): the
  // tooltip window is made a moment later (timerFired), if any item has a
  // hint and it is not made yet.
  void pointerCame(HWND host, const HostItems& items);
  // A timer of the host went off (WM_TIMER); false when it is not this one's.
  // Makes the tooltip window and tells it where the pointer rests, so its
  // hint shows as if it had seen the pointer come.
  bool timerFired(HWND host, UINT_PTR timer, HostItems& items, UINT dpi);
  // An item's hint changed (item.hint holds the new one).
  void hintChanged(HWND host, HostItems& items, HostItem& item, UINT dpi);
  // The host's items moved (a new DPI).
  void placesChanged(HWND host, HostItems& items, UINT dpi);

 private:
  // Makes the tooltip window with the tools of every item that has a hint,
  // unless it is made already.
  void make(HWND host, HostItems& items, UINT dpi);
  void addTool(HWND host, HostItems& items, HostItem& item, UINT dpi);
  TTTOOLINFOW toolOf(HWND host, HostItems& items, HostItem& item, UINT dpi) const;

  HWND tooltip_ = nullptr;
  bool timerSet_ = false;
  std::set<UINT_PTR> tools_;
};

}  // namespace kelmora::win32
