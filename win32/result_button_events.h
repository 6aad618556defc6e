// The panel events of a fee tab's result buttons on Windows: the buttons the
// panel draws report their clicks and the pointer by role name, and these
// pass them on to the page's result buttons (pages/result_buttons.h).
#pragma once

#include <string_view>

#include "pages/result_buttons.h"
#include "win32/panel.h"

namespace kelmora::win32 {

template <typename Control>
class ResultButtonEvents : public PanelEvents {
 protected:
  // The page's result buttons, of the tab that derives from this.
  virtual ResultButtons<Control>& resultButtons() = 0;

  // Gives each result button of the panel its hint.
  void addResultButtonHints(Panel& panel) {
    for (const ResultButton<Control>& row : resultButtons().buttons()) {
      panel.setTooltip(controlName(row.button), kResultButtonHint);
    }
  }

  void clicked(std::string_view button) override {
    if (const auto result = resultButtons().named(button)) resultButtons().clicked(*result);
  }
  void pointerEntered(std::string_view button) override {
    if (const auto result = resultButtons().named(button)) resultButtons().pointerEntered(*result);
  }
  void pointerLeft(std::string_view button) override {
    if (const auto result = resultButtons().named(button)) resultButtons().pointerLeft(*result);
  }
};

}  // namespace kelmora::win32
