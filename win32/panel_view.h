// The View of a page over a Panel: each control is the panel's control of the
// same role name (controlName). An edit is set only when the text differs,
// because an edit reports a change (EN_CHANGE) for every WM_SETTEXT, even of
// the text it already holds; the pages' resets rely on an equal text firing
// nothing.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "pages/view.h"
#include "win32/look.h"
#include "win32/panel.h"

namespace kelmora::win32 {

template <typename Control>
class PanelView : public virtual View<Control> {
 public:
  explicit PanelView(Panel& panel) : panel_(panel) {}

  std::string text(Control control) const override { return panel_.text(controlName(control)); }

  void setText(Control control, std::string_view text) override {
    const std::string_view name = controlName(control);
    if (panel_.text(name) == text) {
      // Equal: an edit would still report a change. A drawn button or label
      // is the same on screen either way.
      return;
    }
    panel_.setText(name, text);
  }

  int selectedIndex(Control control) const override {
    const HWND list = panel_.control(controlName(control));
    return list != nullptr ? static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)) : -1;
  }
  void setVisible(Control control, bool visible) override {
    panel_.setVisible(controlName(control), visible);
  }
  void setFocus(Control control) override {
    if (const HWND window = panel_.control(controlName(control))) SetFocus(window);
  }
  void setTextColour(Control control, TextColour colour) override {
    panel_.setTextColour(controlName(control),
                         colour == TextColour::Red ? kRedColour : kBlackColour);
  }

 protected:
  Panel& panel() const { return panel_; }

 private:
  Panel& panel_;
};

}  // namespace kelmora::win32
