#include "pages/application_fee_page.h"

namespace kelmora {

ApplicationFeePage::ApplicationFeePage(MessageBoxes& boxes, QLineEdit& clipboardEdit,
                                       QWidget* parent)
    : QWidget(parent), boxes_(boxes), clipboardEdit_(clipboardEdit) {
  setObjectName(QStringLiteral("Panel5"));
}

}  // namespace kelmora
