// The tab "新办法": the text of the Measures in a read-only rich edit control
// that fills the tab, wrapping at its width, with a vertical scroll bar.
#pragma once

#include <windows.h>

#include "win32/window.h"

namespace kelmora::win32 {

class LawTextTab final : public Window {
 public:
  LawTextTab(Desktop& desktop, HWND parent, const RECT& place);

  HWND lawTextView() const { return lawTextView_; }
  void setPlace(const RECT& place);

 protected:
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void applyFont();

  HWND lawTextView_ = nullptr;
};

}  // namespace kelmora::win32
