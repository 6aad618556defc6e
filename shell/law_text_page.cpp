#include "shell/law_text_page.h"

namespace kelmora {

LawTextPage::LawTextPage(QWidget* parent) : QWidget(parent) {}

}  // namespace kelmora
