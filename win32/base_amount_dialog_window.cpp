#include "win32/base_amount_dialog_window.h"
#include <cstdlib>

#include "pages/layouts.h"

namespace kelmora::win32 {

namespace {

using enum BaseAmountControl;

// The designed place of the dialog on the screen.
constexpr int kLeft = 366;
constexpr int kTop = 269;

}  // namespace

BaseAmountDialogWindow::BaseAmountDialogWindow(Desktop& desktop, Registry& registry, HWND owner)
    : Panel(desktop, baseAmountDialogLayout(), *this, {{}, false, false}),
      PanelView<BaseAmountControl>(static_cast<Panel&>(*this)),
      dialog_(*this, desktop, registry),
      owner_(owner) {}

void BaseAmountDialogWindow::make() {
  if (hwnd() != nullptr) return;
  // A resizable frame with the system menu, minimise and maximise boxes.
  if (getenv("NODLG") == nullptr) {
    createTopLevel(owner_, WS_OVERLAPPEDWINDOW, L"起算基数设定", kLeft, kTop);
    // The personality-rights edit comes before the divorce edit in the tab
    // order, so the first opening starts there.
    const HWND divorce = control(controlName(DivorceEdit));
    const HWND personality = control(controlName(PersonalityEdit));
    SetWindowPos(personality, GetWindow(divorce, GW_HWNDPREV), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    lastFocus_ = personality;
  }
}

void BaseAmountDialogWindow::setText(BaseAmountControl control, std::string_view text) {
  make();
  PanelView::setText(control, text);
}

void BaseAmountDialogWindow::setVisible(BaseAmountControl control, bool visible) {
  make();
  PanelView::setVisible(control, visible);
}

void BaseAmountDialogWindow::setFocus(BaseAmountControl control) {
  make();
  PanelView::setFocus(control);
}

void BaseAmountDialogWindow::setTextColour(BaseAmountControl control, TextColour colour) {
  make();
  PanelView::setTextColour(control, colour);
}

void BaseAmountDialogWindow::runModal() {
  make();
  open_ = true;
  if (owner_ != nullptr) EnableWindow(owner_, FALSE);
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  SetFocus(lastFocus_);
  MSG message;
  while (open_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab moves between the edits; Enter and Esc have no button to press.
    if (!IsDialogMessageW(hwnd(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  if (open_) {
    // The loop ended by WM_QUIT: hand it on to the main loop.
    open_ = false;
    PostQuitMessage(static_cast<int>(message.wParam));
  }
}

void BaseAmountDialogWindow::closeModal() {
  const HWND focus = GetFocus();
  if (focus != nullptr && IsChild(hwnd(), focus)) lastFocus_ = focus;
  open_ = false;
  // The main window takes the activation back before the dialog hides, so no
  // other program's window comes between.
  if (owner_ != nullptr) EnableWindow(owner_, TRUE);
  ShowWindow(hwnd(), SW_HIDE);
}

void BaseAmountDialogWindow::clicked(std::string_view button) {
  if (button == controlName(ConfirmButton)) dialog_.confirmClicked();
  if (button == controlName(ReturnButton)) dialog_.returnClicked();
}

LRESULT BaseAmountDialogWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    // The close box acts as "返回".
    if (open_) dialog_.returnClicked();
    return 0;
  }
  return Panel::handle(message, wParam, lParam);
}

}  // namespace kelmora::win32
