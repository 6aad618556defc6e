// The one guard around every event handler of both front ends: a failure
// that ends a handler is shown in the error box and the program goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "pages/desktop.h"

namespace kelmora {

// The error box's text: the message with a full stop added when its last
// character sorts after ".".
std::string errorBoxText(std::string_view message);

template <typename Handler>
void runGuarded(Desktop& desktop, Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    desktop.showError(errorBoxText(error.what()));
  } catch (...) {
    desktop.showError(errorBoxText("Unknown error"));
  }
}

}  // namespace kelmora
