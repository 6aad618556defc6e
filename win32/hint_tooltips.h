// The hints of a page host's controls on Windows: one tooltip window for the
// host, made when the pointer first comes over the host (no one sees a hint
// before that), with a tool for each control that has a hint: its own window,
// or the place the host draws it at.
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

  // Makes the tooltip window with the tools of every item that has a hint,
  // unless it is made already.
  void make(HWND host, HostItems& items, UINT dpi);
  // An item's hint changed (item.hint holds the new one).
  void hintChanged(HWND host, HostItems& items, HostItem& item, UINT dpi);
  // The host's items moved (a new DPI).
  void placesChanged(HWND host, HostItems& items, UINT dpi);

 private:
  void addTool(HWND host, HostItems& items, HostItem& item, UINT dpi);
  TTTOOLINFOW toolOf(HWND host, HostItems& items, HostItem& item, UINT dpi) const;

  HWND tooltip_ = nullptr;
  std::set<UINT_PTR> tools_;
};

}  // namespace kelmora::win32
