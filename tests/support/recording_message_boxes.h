// Stands in for the modal boxes in widget tests: records each text instead of
// blocking, and can run a callback while a "box" is up (as if the user acted
// before pressing OK).
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "qt/message_boxes.h"

namespace kelmora::test {

class RecordingMessageBoxes final : public MessageBoxes {
 public:
  void ShowMessage(const QString& text) override {
    messages.append(text);
    if (onMessage) onMessage(text);
  }
  void ShowError(const QString& message) override {
    errors.append(ErrorBoxText(message));
    if (onError) onError(message);
  }

  QStringList messages;
  QStringList errors;  // as the error box would show them
  std::function<void(const QString&)> onMessage;
  std::function<void(const QString&)> onError;
};

}  // namespace kelmora::test
