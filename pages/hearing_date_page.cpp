#include "pages/hearing_date_page.h"

namespace kelmora {

HearingDatePage::HearingDatePage(MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent), boxes_(boxes) {
  setObjectName(QStringLiteral("Panel1"));
}

}  // namespace kelmora
