// The real desktop of the Qt front end with its two modal boxes replaced: each
// box records its text instead of blocking, and can run a callback while it is
// "up" (as if the user acted before pressing OK). The clipboard, the decimal
// symbol and the day names stay QtDesktop's own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qt/qt_desktop.h"

namespace kelmora::test {

class RecordingDesktop final : public QtDesktop {
 public:
  void showMessage(std::string_view text) override {
    messages.emplace_back(text);
    if (whileMessageShown) whileMessageShown();
  }
  void showError(std::string_view text) override {
    errors.emplace_back(text);
    if (whileErrorShown) whileErrorShown();
  }

  std::vector<std::string> messages;
  std::vector<std::string> errors;  // as the error box shows them
  std::function<void()> whileMessageShown;
  std::function<void()> whileErrorShown;
};

}  // namespace kelmora::test
