#include "qt/startup.h"

#include <QApplication>
#include <QString>

#include "qt/base_amount_dialog_view.h"
#include "qt/font_substitutions.h"
#include "qt/handler_guard.h"
#include "qt/main_window.h"

namespace kelmora {

void PrepareApplication() {
  // The name alone: a display name of its own would be appended to every
  // window's caption by the window system integration.
  QApplication::setApplicationName(QStringLiteral("Kelmora"));
  InstallFontSubstitutions();
}

void RunMainWindow(Registry& registry, MessageBoxes& boxes) {
  MainWindow form1(registry, boxes);
  BaseAmountDialog form2(registry, boxes, form1.BaseButton(), &form1);
  // Only closing the main window ends the loop.
  form2.setAttribute(Qt::WA_QuitOnClose, false);
  form1.show();
  // The main window of a program just started takes the focus; that first
  // activation shows the base amounts.
  form1.activateWindow();
  QApplication::exec();
}

int RunStartUp(MessageBoxes& boxes, const std::function<void()>& steps) noexcept {
  RunGuarded(boxes, steps);
  return 0;
}

}  // namespace kelmora
