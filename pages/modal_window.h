// The window of a modal dialog, as its page opens and closes it.
#pragma once

namespace kelmora {

class ModalWindow {
 public:
  virtual ~ModalWindow() = default;
  // Shows the window modally: the other windows take no input until it
  // closes. Returns when it has been closed.
  virtual void runModal() = 0;
  // Closes the window that runModal shows.
  virtual void closeModal() = 0;
};

}  // namespace kelmora
