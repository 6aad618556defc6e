// The base amount dialog on Windows ("起算基数设定"): a window built from the
// designed layout, shown modally over the main window, and the wiring of its
// buttons to the dialog's behaviour (pages/base_amount_dialog.h). Its window
// is made when it is first filled or opened, not at start-up, and then kept,
// hidden, for every later opening.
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
  // The window the dialog belongs to and disables while it is open; set
  // before the dialog is first opened.
  void setOwner(HWND owner) { owner_ = owner; }
  bool isOpen() const { return open_; }

  // The view makes the window before it first changes it.
  void setText(BaseAmountControl control, std::string_view text) override;
  void setVisible(BaseAmountControl control, bool visible) override;
  void setFocus(BaseAmountControl control) override;
  void setTextColour(BaseAmountControl control, TextColour colour) override;
  void runModal() override;
  void closeModal() override;

 protected:
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void clicked(std::string_view button) override;
  // Makes the window, hidden, unless it exists.
  void make();

  BaseAmountDialog dialog_;
  HWND owner_;
  HWND lastFocus_ = nullptr;
  bool open_ = false;
};

}  // namespace kelmora::win32
