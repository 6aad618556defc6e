#include "qt/about_tab.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>

#include "qt/app_resources.h"
#include "version_info.h"

namespace kelmora {

namespace {

// A thin black line: a frame filled with black.
QFrame* makeLine(QWidget* parent, const char* name, const QRect& geometry) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setGeometry(geometry);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, Qt::black);
  line->setPalette(palette);
  line->setAutoFillBackground(true);
  return line;
}

}  // namespace

QStringList AboutTab::aboutLines() {
  return {
      QStringLiteral("Kelmora 项目"),
      QStringLiteral("人民法院诉讼费用计算工具"),
      QStringLiteral("依据《诉讼费用交纳办法》计费"),
      QStringLiteral("版本：%1 %2")
          .arg(QString::fromUtf8(kFileVersion), QString::fromUtf8(kProductVersion)),
      QString(),
      QStringLiteral("关注诉讼费用分毫不差的计算"),
      QStringLiteral("和书记员日常工作的便利"),
      QString(),
      QStringLiteral("问题反馈：请联系本院信息技术部门"),
      QStringLiteral("反馈时请注明版本号和操作步骤"),
      QString(),
      QStringLiteral("欢迎阅读说明：/usr/share/doc/kelmora"),
  };
}

AboutTab::AboutTab(QWidget* parent) : QFrame(parent) {
  registerResources();
  setObjectName(QStringLiteral("aboutTab"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);

  auto* photo = new QLabel(this);
  photo->setObjectName(QStringLiteral("photo"));
  photo->setGeometry(39, 55, 94, 130);
  photo->setScaledContents(true);
  photo->setPixmap(QPixmap(QString::fromLatin1(kPhotoPath)));

  makeLine(this, "verticalRule", QRect(155, 24, 1, 217));
  makeLine(this, "horizontalRule", QRect(119, 32, 296, 1));

  auto* logoPanel = new QFrame(this);
  logoPanel->setObjectName(QStringLiteral("logoPanel"));
  logoPanel->setGeometry(173, 199, 220, 74);
  logoPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  logoPanel->setLineWidth(1);
  QPalette white = logoPanel->palette();
  white.setColor(QPalette::Window, Qt::white);
  logoPanel->setPalette(white);
  logoPanel->setAutoFillBackground(true);

  // The logo is drawn at its natural size from the top-left corner; the frame
  // is smaller than the picture and clips it.
  auto* logo = new QLabel(logoPanel);
  logo->setObjectName(QStringLiteral("logo"));
  logo->setGeometry(0, 0, 214, 65);
  logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  logo->setPixmap(QPixmap(QString::fromLatin1(kLogoPath)));

  auto* aboutText = new QPlainTextEdit(this);
  aboutText->setObjectName(QStringLiteral("aboutText"));
  aboutText->setGeometry(173, 39, 248, 162);
  aboutText->setReadOnly(true);
  aboutText->setFrameShape(QFrame::NoFrame);
  aboutText->setLineWrapMode(QPlainTextEdit::NoWrap);
  aboutText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  aboutText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(13);
  aboutText->setFont(font);
  QPalette textPalette = aboutText->palette();
  textPalette.setColor(QPalette::Base, textPalette.color(QPalette::Button));
  textPalette.setColor(QPalette::Text, Qt::black);
  aboutText->setPalette(textPalette);
  aboutText->setPlainText(aboutLines().join(QLatin1Char('\n')));
}

}  // namespace kelmora
