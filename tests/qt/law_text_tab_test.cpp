// The tab "新办法" as the host draws it: the text of the Measures, read-only,
// filling the tab and wrapping at its width.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "pages/layouts.h"
#include "qt/app_resources.h"
#include "qt/page_host.h"
#include "tests/qt/qt_printers.h"
#include "tests/qt/recording_desktop.h"

namespace kelmora::test {
namespace {

QPlainTextEdit* lawTextView(PageHost& tab) {
  return tab.findChild<QPlainTextEdit*>(QStringLiteral("lawTextView"));
}

class LawTextTabTest : public ::testing::Test {
 protected:
  RecordingDesktop desktop;
};

TEST_F(LawTextTabTest, ShowsTheMeasuresLineForLineInTheDesignedLook) {
  PageHost tab(lawTextLayout(), desktop);
  EXPECT_EQ(tab.objectName(), QStringLiteral("lawTextTab"));
  QPlainTextEdit* edit = lawTextView(tab);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(tab.widget("lawTextView"), edit);
  EXPECT_EQ(edit->document()->blockCount(), 344);
  EXPECT_EQ(edit->toPlainText(), resourceText("measures.txt"));
  EXPECT_EQ(edit->document()->firstBlock().text().toStdString(), "  【发布单位】国务院");
  EXPECT_EQ(edit->document()->findBlockByNumber(18).text().toStdString(), "第一章\u3000总则");
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(edit->font().pixelSize(), 13);
  EXPECT_FALSE(edit->font().bold());
  EXPECT_EQ(edit->font().family().toStdString(), "宋体");
  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST_F(LawTextTabTest, FillsTheTabAndWrapsAtItsWidth) {
  QWidget sheet;
  sheet.resize(456, 287);
  auto* tab = new PageHost(lawTextLayout(), desktop, &sheet);
  tab->setGeometry(sheet.rect());
  tab->show();
  sheet.show();
  QPlainTextEdit* edit = lawTextView(*tab);
  ASSERT_NE(edit, nullptr);
  // Below the line on the numbering the Measures cite, to the tab's edges.
  const ControlLayout* view = findControl(lawTextLayout(), "lawTextView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(edit->geometry(), QRect(0, view->y, 456, 287 - view->y));
  auto* note = qobject_cast<QLabel*>(tab->widget("numberingNoteLabel"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->text().contains(QStringLiteral("第五十五条第四款现为第五十七条第四款")));
  EXPECT_TRUE(note->text().contains(QStringLiteral("第一百三十七条现为第一百五十四条")));
  EXPECT_LE(note->geometry().bottom(), view->y) << "the note does not run into the text";

  // Narrower than a line of the text: the long lines wrap instead of scrolling.
  tab->resize(200, 287);
  QApplication::processEvents();
  EXPECT_EQ(edit->size(), QSize(200, 287 - view->y));
  const QTextBlock promulgation = edit->document()->findBlockByNumber(10);
  ASSERT_TRUE(promulgation.text().startsWith(QStringLiteral("\u3000\u3000《诉讼费用交纳办法》")));
  ASSERT_NE(promulgation.layout(), nullptr);
  EXPECT_GT(promulgation.layout()->lineCount(), 1);
  EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(edit->verticalScrollBar()->isVisible());
}

TEST_F(LawTextTabTest, TypingDeletingAndPastingChangeNothing) {
  PageHost tab(lawTextLayout(), desktop);
  tab.resize(456, 287);
  tab.show();
  QPlainTextEdit* edit = lawTextView(tab);
  ASSERT_NE(edit, nullptr);
  const QString before = edit->toPlainText();
  edit->setFocus();
  edit->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("粘贴"));
  QTest::keyClicks(edit, QStringLiteral("abc"));
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  edit->paste();
  edit->cut();
  EXPECT_EQ(edit->toPlainText(), before);
}

}  // namespace
}  // namespace kelmora::test
