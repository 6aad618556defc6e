#include "shell/about_page.h"

namespace kelmora {

AboutPage::AboutPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel4"));
}

}  // namespace kelmora
