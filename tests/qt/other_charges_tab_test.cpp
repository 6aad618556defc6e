// The tab "其他费用" on Qt, driven as the user drives it: the host's wiring of
// the item list to the page. What the tab computes is the page's, tested in
// tests/pages/other_charges_page_test.cpp.
#include "pages/other_charges_page.h"
#include "tests/pages/other_charges_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include "tests/qt/recording_desktop.h"
#include "tests/qt/tab_window.h"

namespace kelmora::test {
namespace {

class OtherChargesTabTest : public ::testing::Test {
 protected:
  QComboBox& itemList() { return tab.child<QComboBox>("itemList"); }
  bool shown(const char* name) { return tab.child(name).isVisible(); }

  RecordingDesktop desktop;
  TabWindow<OtherChargesPage> tab{otherChargesLayout(), desktop, desktop};
};

// The arrow keys on the closed item list: each item they reach shows its own
// fields and result at once (the fee tabs' lists wait for their closing), and
// the focus stays in the list for the next key.
TEST_F(OtherChargesTabTest, ArrowKeysOnTheClosedItemListShowEachItemsFields) {
  QComboBox& list = itemList();
  list.setFocus();
  ASSERT_EQ(list.currentIndex(), lineOf(OtherFeeItem::PropertyCase));
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentIndex(), lineOf(OtherFeeItem::PropertyCase) + 1);
  EXPECT_FALSE(shown("firstAmountEdit")) << "a fee within a range needs no amount";
  EXPECT_EQ(tab.text("rangeLabel").rfind("50元至300元", 0), 0u) << tab.text("rangeLabel");
  EXPECT_EQ(tab.focus(), &list);

  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_TRUE(shown("firstAmountEdit"));
  EXPECT_EQ(tab.text("firstAmountLabel"), "诉讼请求金额");
  EXPECT_EQ(tab.text("rangeLabel"), "");
  EXPECT_EQ(tab.text("errorLabel"), "请输入诉讼请求金额");
  EXPECT_EQ(tab.focus(), &list);

  // A group's heading is passed over, both ways, and never shown as chosen.
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.currentIndex(), lineOf(OtherFeeItem::PropertyCase));
  list.setCurrentIndex(lineOf(OtherFeeItem::JurisdictionObjection));
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentIndex(), lineOf(OtherFeeItem::ExecutionWithoutAmount));
  EXPECT_EQ(tab.text("basisLabel"), "《诉讼费用交纳办法》第十四条第（一）项第1目");
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.currentIndex(), lineOf(OtherFeeItem::JurisdictionObjection));
}

// An item picked from the open list: its fields, and the typing goes on in
// the first of them still empty.
TEST_F(OtherChargesTabTest, AnItemPickedFromTheOpenListTakesTheTypingToItsFirstEmptyField) {
  pickFromOpenList(itemList(), lineOf(OtherFeeItem::Shares));
  EXPECT_EQ(tab.text("firstAmountLabel"), "诉讼请求金额");
  EXPECT_EQ(tab.text("secondAmountLabel"), "判决支持金额");
  EXPECT_EQ(tab.focus(), &tab.child("firstAmountEdit"));
  QTest::keyClicks(&tab.child<QLineEdit>("firstAmountEdit"), QStringLiteral("150000"));
  QTest::keyClicks(&tab.child<QLineEdit>("secondAmountEdit"), QStringLiteral("100000"));
  EXPECT_EQ(tab.text("judgmentLabel"), "案件受理费3300元，由原告负担1100元，被告负担2200元。");
}

// The costs paragraph typed as a clerk types it, full-width digits of a
// Chinese input method included, and copied with one click.
TEST_F(OtherChargesTabTest, TheCostsParagraphTypedAndCopied) {
  pickFromOpenList(itemList(), lineOf(OtherFeeItem::Shares));
  EXPECT_TRUE(shown("preservationFeeEdit"));
  EXPECT_TRUE(shown("outcomeList"));
  // What a Chinese input method in full-width mode commits.
  QLineEdit& claim = tab.child<QLineEdit>("firstAmountEdit");
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("１５００００"));
  QApplication::sendEvent(&claim, &commit);
  ASSERT_EQ(claim.text(), QStringLiteral("１５００００"));
  QTest::keyClicks(&tab.child<QLineEdit>("secondAmountEdit"), QStringLiteral("150000"));
  QTest::keyClicks(&tab.child<QLineEdit>("preservationFeeEdit"), QStringLiteral("1520"));
  QTest::keyClicks(&tab.child<QLineEdit>("noticeFeeEdit"), QStringLiteral("600"));
  const std::string paragraph = "案件受理费3300元、财产保全费1520元、公告费600元，由被告负担。";
  EXPECT_EQ(tab.text("judgmentLabel"), paragraph);
  QTest::mouseClick(&tab.child("judgmentCopyButton"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), paragraph);
}

// A long figure in Chinese numerals is shown whole: the button draws it in a
// smaller size of its font; a short one keeps the designed size.
TEST_F(OtherChargesTabTest, ALongFigureInWordsIsShownWhole) {
  tab.child<QComboBox>("renderingList").setCurrentIndex(1);
  auto& figure = tab.child<QToolButton>("firstFigureButton");
  QTest::keyClicks(&tab.child<QLineEdit>("firstAmountEdit"), QStringLiteral("150000"));
  EXPECT_EQ(figure.text(), QStringLiteral("三千三百元"));
  EXPECT_EQ(figure.font().pixelSize(), 16);
  tab.child<QLineEdit>("firstAmountEdit").setText(QStringLiteral("123456789012.34"));
  EXPECT_EQ(figure.text(), QStringLiteral("六亿一千七百三十二万五千七百四十五元零六分"));
  EXPECT_LT(figure.font().pixelSize(), 16);
  EXPECT_LE(QFontMetrics(figure.font()).horizontalAdvance(figure.text()), figure.width());
}

// The working of a new amount is read from its top, wherever the last one
// was scrolled to.
TEST_F(OtherChargesTabTest, TheWorkingOfANewAmountStartsAtItsTop) {
  auto& working = tab.child<QPlainTextEdit>("workingView");
  QTest::keyClicks(&tab.child<QLineEdit>("firstAmountEdit"), QStringLiteral("123456789012"));
  QApplication::processEvents();
  QScrollBar& bar = *working.verticalScrollBar();
  ASSERT_GT(bar.maximum(), 0) << "eleven lines scroll";
  bar.setValue(bar.maximum());
  QTest::keyClick(&tab.child<QLineEdit>("firstAmountEdit"), Qt::Key_Backspace);
  QApplication::processEvents();
  EXPECT_EQ(bar.value(), 0);
  EXPECT_TRUE(working.toPlainText().startsWith(QStringLiteral("不超过1万元：50元")));
}

}  // namespace
}  // namespace kelmora::test
