// The result buttons of the two fee tabs: flat buttons whose caption is a
// fee. A click puts the caption on the clipboard; while the pointer is over a
// button, the name of its kind of case turns red.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pages/desktop.h"
#include "pages/handler_guard.h"
#include "pages/view.h"

namespace kelmora {

// The hint of every result button.
inline constexpr char kResultButtonHint[] = "点击此处，自动复制计算结果";

template <typename Control>
struct ResultButton {
  Control button;
  std::vector<Control> caseNames;  // the labels that turn red
};

template <typename Control>
class ResultButtons {
 public:
  ResultButtons(View<Control> view, Desktop& desktop, std::vector<ResultButton<Control>> buttons)
      : view_(view), desktop_(desktop), buttons_(std::move(buttons)) {}

  // Whether the control is one of the result buttons.
  bool holds(Control control) const {
    for (const ResultButton<Control>& row : buttons_) {
      if (row.button == control) return true;
    }
    return false;
  }

  // Copies exactly the caption the button shows. An empty caption copies
  // nothing: the clipboard keeps what it held.
  void clicked(Control button) {
    runGuarded(desktop_, [&] {
      const std::string caption = view_.text(button);
      if (!caption.empty()) desktop_.copyToClipboard(caption);
    });
  }
  // The colour is set outright; no earlier colour is kept.
  void pointerEntered(Control button) { colourCaseNames(button, TextColour::Red); }
  void pointerLeft(Control button) { colourCaseNames(button, TextColour::Black); }

 private:
  void colourCaseNames(Control button, TextColour colour) {
    runGuarded(desktop_, [&] {
      for (const ResultButton<Control>& row : buttons_) {
        if (row.button != button) continue;
        for (const Control label : row.caseNames) view_.setTextColour(label, colour);
      }
    });
  }

  View<Control> view_;
  Desktop& desktop_;
  std::vector<ResultButton<Control>> buttons_;
};

}  // namespace kelmora
