#include "qt/law_text_page.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "qt/app_resources.h"

namespace kelmora {

LawTextPage::LawTextPage(QWidget* parent) : QWidget(parent), richEdit1_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("LawTextPage"));
  richEdit1_->setObjectName(QStringLiteral("RichEdit1"));

  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(13);
  richEdit1_->setFont(font);
  QPalette palette = richEdit1_->palette();
  palette.setColor(QPalette::Text, Qt::black);
  richEdit1_->setPalette(palette);

  richEdit1_->setReadOnly(true);
  richEdit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  richEdit1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  richEdit1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  richEdit1_->setPlainText(MeasuresText());

  auto* layout = new QVBoxLayout(this);
  layout->setObjectName(QStringLiteral("LawTextPageLayout"));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(richEdit1_);
}

}  // namespace kelmora
