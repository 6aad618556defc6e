// The tab "关于作者": the about page of the Kelmora project, built from the
// designed layout: the photograph stretched to its frame, two thin crossing
// lines, the white panel with the logo drawn at its natural size from the top
// left and clipped, and the read-only text about the project.
#pragma once

// <windows.h> comes before the other Windows headers.
#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "win32/panel.h"

namespace kelmora::win32 {

class AboutTab final : public PanelEvents {
 public:
  AboutTab(Desktop& desktop, HWND parent, int x, int y);
  ~AboutTab() override;

  Panel& panel() { return panel_; }

  // The twelve lines of the text.
  static std::vector<std::string> aboutLines();

 private:
  void drawPicture(std::string_view control, const DRAWITEMSTRUCT& item) override;

  Panel panel_;
  IPicture* photo_ = nullptr;
  IPicture* logo_ = nullptr;
};

}  // namespace kelmora::win32
