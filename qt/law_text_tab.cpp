#include "qt/law_text_tab.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "qt/app_resources.h"

namespace kelmora {

LawTextTab::LawTextTab(QWidget* parent) : QWidget(parent), lawTextView_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("lawTextTab"));
  lawTextView_->setObjectName(QStringLiteral("lawTextView"));

  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(13);
  lawTextView_->setFont(font);
  QPalette palette = lawTextView_->palette();
  palette.setColor(QPalette::Text, Qt::black);
  lawTextView_->setPalette(palette);

  lawTextView_->setReadOnly(true);
  lawTextView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lawTextView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lawTextView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  lawTextView_->setPlainText(measuresText());

  auto* layout = new QVBoxLayout(this);
  layout->setObjectName(QStringLiteral("lawTextLayout"));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lawTextView_);
}

}  // namespace kelmora
