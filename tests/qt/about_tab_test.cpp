// The tab "关于作者": the panel with the picture, the lines, the logo and the
// text about the Kelmora project.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include "qt/about_page.h"

namespace kelmora {
namespace {

struct Placement {
  const char* name;
  const char* parent;
  QRect geometry;
};

class AboutPagePlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(AboutPagePlacementTest, ChildStandsInItsDesignedPlace) {
  AboutPage page(nullptr);
  EXPECT_EQ(page.objectName().toStdString(), "Panel4");
  auto* widget = page.findChild<QWidget*>(QString::fromLatin1(GetParam().name));
  ASSERT_NE(widget, nullptr) << GetParam().name;
  ASSERT_NE(widget->parentWidget(), nullptr);
  EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), GetParam().parent);
  EXPECT_EQ(widget->geometry(), GetParam().geometry);
}

INSTANTIATE_TEST_SUITE_P(Layout, AboutPagePlacementTest,
                         ::testing::Values(Placement{"Image1", "Panel4", QRect(39, 55, 94, 130)},
                                           Placement{"Shape1", "Panel4", QRect(155, 24, 1, 217)},
                                           Placement{"Shape2", "Panel4", QRect(119, 32, 296, 1)},
                                           Placement{"Panel6", "Panel4", QRect(173, 199, 220, 74)},
                                           Placement{"Image2", "Panel6", QRect(0, 0, 214, 65)},
                                           Placement{"Memo1", "Panel4", QRect(173, 39, 248, 162)}));

TEST(AboutPageTest, PictureIsStretchedAndLogoDrawnAtNaturalSizeFromTheCorner) {
  AboutPage page(nullptr);
  auto* image1 = page.findChild<QLabel*>(QStringLiteral("Image1"));
  auto* image2 = page.findChild<QLabel*>(QStringLiteral("Image2"));
  ASSERT_NE(image1, nullptr);
  ASSERT_NE(image2, nullptr);
  EXPECT_EQ(image1->pixmap().size(), QSize(230, 345));
  EXPECT_TRUE(image1->hasScaledContents());
  EXPECT_EQ(image2->pixmap().size(), QSize(220, 70));
  EXPECT_FALSE(image2->hasScaledContents());
  EXPECT_EQ(image2->alignment(), Qt::AlignLeft | Qt::AlignTop);

  // Drawn: the picture fills Image1; the logo's top-left pixel is white paper,
  // and Panel6 is white.
  page.resize(464, 317);
  const QImage shot = page.grab().toImage();
  EXPECT_NE(shot.pixelColor(39 + 47, 55 + 5), page.palette().color(QPalette::Window));
  EXPECT_GT(shot.pixelColor(173 + 218, 199 + 70).lightness(), 240);
  EXPECT_EQ(shot.pixelColor(155, 100), QColor(Qt::black)) << "Shape1";
  EXPECT_EQ(shot.pixelColor(300, 32), QColor(Qt::black)) << "Shape2";
}

TEST(AboutPageTest, MemoHoldsTwelveLinesAboutTheProjectInTheirSlots) {
  AboutPage page(nullptr);
  auto* memo = page.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  ASSERT_NE(memo, nullptr);
  const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines, AboutPage::aboutLines());
  for (int i = 0; i < 12; ++i) {
    const bool separator = i == 4 || i == 7 || i == 10;
    EXPECT_EQ(lines[i].isEmpty(), separator) << "line " << i + 1;
    // Nothing invented: no e-mail address, messenger number or web address.
    EXPECT_FALSE(lines[i].contains(QLatin1Char('@'))) << "line " << i + 1;
    EXPECT_FALSE(lines[i].contains(QStringLiteral("http"))) << "line " << i + 1;
    EXPECT_FALSE(lines[i].contains(QStringLiteral("www"))) << "line " << i + 1;
    EXPECT_FALSE(lines[i].contains(QRegularExpression(QStringLiteral("\\d{5,}"))))
        << "line " << i + 1;
  }
  EXPECT_TRUE(lines[0].contains(QStringLiteral("Kelmora")));
  EXPECT_TRUE(lines[3].contains(QStringLiteral("40.0.0.0")));
}

TEST(AboutPageTest, MemoLooksAsDesignedAndEveryLineFitsWithoutScrolling) {
  AboutPage page(nullptr);
  auto* memo = page.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo->font().pixelSize(), 13);
  EXPECT_EQ(memo->font().family().toStdString(), "宋体");
  EXPECT_EQ(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Button));
  EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::black));

  page.resize(464, 317);
  page.show();
  QApplication::processEvents();
  const QFontMetrics metrics(memo->font());
  const int margin = 2 * static_cast<int>(memo->document()->documentMargin());
  for (const QString& line : AboutPage::aboutLines()) {
    EXPECT_LE(metrics.horizontalAdvance(line) + margin, memo->viewport()->width())
        << line.toStdString();
  }
  // The last line is still inside the memo, since it has no scroll bar.
  QTextCursor end(memo->document());
  end.movePosition(QTextCursor::End);
  EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height());
}

TEST(AboutPageTest, TypingIntoMemoChangesNothing) {
  AboutPage page(nullptr);
  page.show();
  auto* memo = page.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  ASSERT_NE(memo, nullptr);
  const QString before = memo->toPlainText();
  memo->setFocus();
  memo->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("粘贴"));
  QTest::keyClicks(memo, QStringLiteral("xyz"));
  QTest::keyClick(memo, Qt::Key_Delete);
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  memo->paste();
  memo->cut();
  EXPECT_EQ(memo->toPlainText(), before);
}

}  // namespace
}  // namespace kelmora
