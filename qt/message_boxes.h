// The program's two modal boxes: the message box (the program's own messages)
// and the error box (a failure that ended a handler). Widgets get them by
// reference, so tests can put recorders in their place.
#pragma once

#include <QString>

class QWidget;

namespace kelmora {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Title "Kelmora", no icon, the text and one OK button, centred on the screen.
  virtual void ShowMessage(const QString& text) = 0;
  // Title "Kelmora", error icon, one OK button; the text is ErrorBoxText(message).
  virtual void ShowError(const QString& message) = 0;
};

// The error's message with a full stop added when its last character sorts
// after ".".
QString ErrorBoxText(const QString& message);

class ModalMessageBoxes final : public MessageBoxes {
 public:
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& message) override;
};

}  // namespace kelmora
