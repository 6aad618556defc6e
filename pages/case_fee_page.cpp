#include "pages/case_fee_page.h"

#include <QToolButton>

namespace kelmora {

CaseFeePage::CaseFeePage(Registry& registry, MessageBoxes& boxes, QLineEdit& clipboardEdit,
                         QWidget* parent)
    : QWidget(parent), registry_(registry), boxes_(boxes), clipboardEdit_(clipboardEdit) {
  setObjectName(QStringLiteral("Panel2"));
  baseButton_ = new QToolButton(this);
  baseButton_->setObjectName(QStringLiteral("SpeedButtonjishu"));
}

QToolButton& CaseFeePage::BaseButton() { return *baseButton_; }

}  // namespace kelmora
