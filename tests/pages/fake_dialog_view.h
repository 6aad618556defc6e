// The base amount dialog's screen without a toolkit: its modal run calls the
// test's script, which acts as the user while the dialog is open.
#pragma once

#include <functional>

#include "pages/base_amount_dialog.h"
#include "pages/modal_window.h"
#include "tests/pages/fake_view.h"

namespace kelmora::test {

class FakeBaseAmountDialogView final : public FakeView<BaseAmountControl>, public ModalWindow {
 public:
  using FakeView<BaseAmountControl>::FakeView;

  void runModal() override {
    journal().write("dialog opens");
    open_ = true;
    if (whileOpen) whileOpen();
    // A real dialog would wait for the user; the script has acted for them.
    open_ = false;
  }
  void closeModal() override {
    journal().write("dialog closes");
    open_ = false;
  }
  bool isOpen() const { return open_; }

  // What the user does while the dialog is open.
  std::function<void()> whileOpen;

 private:
  bool open_ = false;
};

}  // namespace kelmora::test
