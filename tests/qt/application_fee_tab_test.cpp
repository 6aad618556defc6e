// The tab "申请费" on Qt, driven as the user drives it: the host's wiring of
// the amount field and the list to the page, and what Qt's widgets add (a field
// without a length limit, a list that evaluates only when it closes). The fee
// rules themselves are the page's, tested in
// tests/pages/application_fee_page_test.cpp.
#include "pages/application_fee_page.h"

#include <string>
#include <vector>

#include "tests/qt/recording_desktop.h"
#include "tests/qt/tab_window.h"

namespace kelmora::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kTooLarge = "真有十亿的吗?数额过大。";

class ApplicationFeeTabTest : public ::testing::Test {
 protected:
  // The amount in words and the three fees.
  Lines results() {
    return {tab.text("amountInWordsLabel"), tab.text("executionFeeButton"),
            tab.text("preservationFeeButton"), tab.text("paymentOrderFeeButton")};
  }
  QLineEdit& amountEdit() { return tab.child<QLineEdit>("amountEdit"); }
  QComboBox& renderingList() { return tab.child<QComboBox>("renderingList"); }

  RecordingDesktop desktop;
  TabWindow<ApplicationFeePage> tab{applicationFeeLayout(), desktop, desktop};
};

TEST_F(ApplicationFeeTabTest, NothingIsEvaluatedUntilTheFirstChange) {
  tab.host().hide();
  tab.host().show();
  QCoreApplication::processEvents();
  EXPECT_EQ(results(), (Lines{"", "", "", ""}));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ApplicationFeeTabTest, EveryTypedCharacterEvaluates) {
  const Lines words = {"五元", "五十元", "五百元", "五千元"};
  const QString keys = QStringLiteral("5000");
  for (int i = 0; i < keys.size(); ++i) {
    typeAtEnd(amountEdit(), keys.mid(i, 1));
    EXPECT_EQ(tab.text("amountInWordsLabel"), words[static_cast<std::size_t>(i)])
        << "after " << i + 1 << " characters";
  }
  EXPECT_EQ(results(), (Lines{"五千元", "50.00", "70.00", "16.67"}));
}

TEST_F(ApplicationFeeTabTest, TheFieldHasNoLengthLimit) {
  pasteOver(amountEdit(), QStringLiteral("5000"));
  const Lines before = results();
  const QString pasted(200, QChar(u'9'));
  pasteOver(amountEdit(), pasted);
  EXPECT_EQ(amountEdit().text(), pasted);
  EXPECT_EQ(desktop.messages, Lines{kTooLarge});
  EXPECT_EQ(results(), before);
}

// A bad amount is set to "0" through the field itself: its change signal
// evaluates once more, nested, and that evaluation finds "0" and changes
// nothing further. A watcher connected after the tab sees the nested reset
// before the paste that caused it; a reset made later would come after it.
TEST_F(ApplicationFeeTabTest, ABadAmountBecomesZeroThroughOneNestedChange) {
  struct Case {
    QString pasted;
    Lines changes;  // the texts the field reported, as the watcher sees them
  };
  const Case cases[] = {
      {QStringLiteral("1,000"), {"0", "1,000"}},
      {QStringLiteral("0."), {"0", "0."}},
      {QStringLiteral("0"), {"0"}},
  };
  pasteOver(amountEdit(), QStringLiteral("100000"));
  const Lines before = results();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted.toStdString());
    clearField(amountEdit());
    renderingList().setFocus();
    ASSERT_EQ(tab.focus(), &renderingList());
    TextChanges changes(amountEdit());

    pasteOver(amountEdit(), c.pasted);

    EXPECT_EQ(changes.texts(), c.changes);
    EXPECT_EQ(amountEdit().text().toStdString(), "0");
    EXPECT_EQ(tab.focus(), &amountEdit());
    EXPECT_EQ(results(), before);
  }
  EXPECT_TRUE(desktop.messages.empty());
}

// Arrow keys on the closed list change its selection and evaluate nothing;
// the closing of the open list evaluates with the item it shows.
TEST_F(ApplicationFeeTabTest, OnlyTheClosingOfTheListEvaluates) {
  QComboBox& list = renderingList();
  pasteOver(amountEdit(), QStringLiteral("5000"));
  list.setFocus();

  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(results(), (Lines{"五千元", "50.00", "70.00", "16.67"}));

  openAndEscape(list);
  EXPECT_EQ(results(), (Lines{"五千元", "五十元", "七十元", "一十六元六角七分"}));

  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.currentIndex(), 0);
  // Hiding the tab (another tab chosen) and showing it again closes no list.
  tab.host().hide();
  tab.host().show();
  QCoreApplication::processEvents();
  EXPECT_EQ(tab.text("executionFeeButton"), "五十元");

  pickFromOpenList(list, 0);
  EXPECT_EQ(results(), (Lines{"五千元", "50.00", "70.00", "16.67"}));
}

}  // namespace
}  // namespace kelmora::test
