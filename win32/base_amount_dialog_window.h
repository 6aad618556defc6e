// The base amount dialog on Windows ("起算基数设定"): a window built from the
// designed layout, shown modally over the main window, and the wiring of its
// buttons to the dialog's behaviour (pages/base_amount_dialog.h). It is made
// once, hidden, and reused for every opening.
#pragma once

#include <windows.h>

#include "pages/base_amount_dialog.h"
#include "win32/panel.h"
#include "win32/panel_view.h"

namespace kelmora::win32 {

class BaseAmountDialogWindow final : public PanelEvents,
                                     public Panel,
                                     public PanelView<BaseAmountControl>,
                                     public BaseAmountDialogView {
 public:
  BaseAmountDialogWindow(Desktop& desktop, Registry& registry, HWND owner);

  using Panel::text;
  using PanelView<BaseAmountControl>::text;

  BaseAmountDialog& dialog() { return dialog_; }
  // The window the dialog disables while it is open.
  void setOwner(HWND owner) { owner_ = owner; }
  bool isOpen() const { return open_; }

  void runModal() override;
  void closeModal() override;

 protected:
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void clicked(std::string_view button) override;

  BaseAmountDialog dialog_;
  HWND owner_;
  HWND lastFocus_ = nullptr;
  bool open_ = false;
};

}  // namespace kelmora::win32
