// The one guard around every event handler: no exception ever reaches Qt's
// event loop. A failure that ends a handler is shown in the error box and the
// loop goes on.
#pragma once

#include <exception>
#include <utility>

#include <QString>

#include "qt/message_boxes.h"

namespace kelmora {

template <typename Handler>
void RunGuarded(MessageBoxes& boxes, Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    boxes.ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    boxes.ShowError(QStringLiteral("Unknown error"));
  }
}

}  // namespace kelmora
