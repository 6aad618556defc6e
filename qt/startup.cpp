#include "qt/startup.h"

#include <QApplication>
#include <QString>

#include "pages/handler_guard.h"
#include "qt/base_amount_dialog_window.h"
#include "qt/font_substitutions.h"
#include "qt/main_window.h"

namespace kelmora {

void prepareApplication() {
  // The name alone: a display name of its own would be appended to every
  // window's caption by the window system integration.
  QApplication::setApplicationName(QStringLiteral("Kelmora"));
  installFontSubstitutions();
}

void runMainWindow(Desktop& desktop, Registry& registry) {
  // The dialog is the main window's, made hidden at start and reused; the
  // tab that owns the base button opens it and applies its result.
  BaseAmountDialogWindow dialogWindow(desktop, registry);
  MainWindow mainWindow(desktop, registry, dialogWindow.dialog());
  dialogWindow.setParent(&mainWindow, dialogWindow.windowFlags());
  // Only closing the main window ends the loop.
  dialogWindow.setAttribute(Qt::WA_QuitOnClose, false);
  mainWindow.show();
  // The main window of a program just started takes the focus; that first
  // activation shows the base amounts.
  mainWindow.activateWindow();
  QApplication::exec();
  dialogWindow.setParent(nullptr);
}

int runStartUp(Desktop& desktop, const std::function<void()>& steps) noexcept {
  runGuarded(desktop, steps);
  return 0;
}

}  // namespace kelmora
