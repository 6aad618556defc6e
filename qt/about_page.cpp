#include "qt/about_page.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>

#include "qt/app_resources.h"
#include "version_info.h"

namespace kelmora {

namespace {

// A thin black line: a frame filled with black.
QFrame* MakeLine(QWidget* parent, const char* name, const QRect& geometry) {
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

QStringList AboutPage::MemoLines() {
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

AboutPage::AboutPage(QWidget* parent) : QFrame(parent) {
  RegisterResources();
  setObjectName(QStringLiteral("Panel4"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);

  auto* image1 = new QLabel(this);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setGeometry(39, 55, 94, 130);
  image1->setScaledContents(true);
  image1->setPixmap(QPixmap(QString::fromLatin1(kPhotoPath)));

  MakeLine(this, "Shape1", QRect(155, 24, 1, 217));
  MakeLine(this, "Shape2", QRect(119, 32, 296, 1));

  auto* panel6 = new QFrame(this);
  panel6->setObjectName(QStringLiteral("Panel6"));
  panel6->setGeometry(173, 199, 220, 74);
  panel6->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel6->setLineWidth(1);
  QPalette white = panel6->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel6->setPalette(white);
  panel6->setAutoFillBackground(true);

  // The logo is drawn at its natural size from the top-left corner; the frame
  // is smaller than the picture and clips it.
  auto* image2 = new QLabel(panel6);
  image2->setObjectName(QStringLiteral("Image2"));
  image2->setGeometry(0, 0, 214, 65);
  image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image2->setPixmap(QPixmap(QString::fromLatin1(kLogoPath)));

  auto* memo1 = new QPlainTextEdit(this);
  memo1->setObjectName(QStringLiteral("Memo1"));
  memo1->setGeometry(173, 39, 248, 162);
  memo1->setReadOnly(true);
  memo1->setFrameShape(QFrame::NoFrame);
  memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(13);
  memo1->setFont(font);
  QPalette memoPalette = memo1->palette();
  memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
  memoPalette.setColor(QPalette::Text, Qt::black);
  memo1->setPalette(memoPalette);
  memo1->setPlainText(MemoLines().join(QLatin1Char('\n')));
}

}  // namespace kelmora
