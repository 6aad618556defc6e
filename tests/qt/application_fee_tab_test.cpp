// The tab "申请费" driven as the user drives it: typing, pasting, the list.
#include "qt/application_fee_view.h"

#include "tests/qt/fee_page_harness.h"

namespace kelmora::test {
namespace {

const QString kTooLarge = QStringLiteral("真有十亿的吗?数额过大。");

class ApplicationFeePageTest : public ::testing::Test {
 protected:
  PageWindow<ApplicationFeePage> tab;

  QStringList Results() {
    return {tab.text("Label25"), tab.text("SpeedButton4"), tab.text("SpeedButton7"),
            tab.text("SpeedButton8")};
  }
};

TEST_F(ApplicationFeePageTest, NothingIsEvaluatedUntilTheFirstChange) {
  EXPECT_EQ(Results(), QStringList({"", "", "", ""}));
  EXPECT_EQ(tab.evaluations, 0);
}

TEST_F(ApplicationFeePageTest, EveryTypedCharacterEvaluates) {
  const QStringList words = {"一元", "一十二元", "一百二十三元"};
  for (int i = 0; i < words.size(); ++i) {
    tab.Type("Edit7", QString::number(i + 1));
    EXPECT_EQ(tab.text("Label25"), words[i]);
    EXPECT_EQ(tab.evaluations, i + 1);
  }
}

TEST_F(ApplicationFeePageTest, FeesOfTypedAmounts) {
  struct Case {
    QString amount, execution, preservation, paymentOrder;
  };
  const Case cases[] = {
      {"5000", "50.00", "70.00", "16.67"},          {"10000", "50.00", "120.00", "16.67"},
      {"100000", "1400.00", "1020.00", "766.67"},   {"895999", "11359.99", "4999.99", "4253.33"},
      {"896000", "11360.00", "5000.00", "4253.33"}, {"896001", "11360.01", "5000.00", "4253.34"},
  };
  for (const Case& c : cases) {
    tab.PasteOver("Edit7", c.amount);
    EXPECT_EQ(Results().mid(1), QStringList({c.execution, c.preservation, c.paymentOrder}))
        << c.amount.toStdString();
  }
  EXPECT_EQ(tab.text("Label25"), QStringLiteral("八十九万六千零一元"));
}

TEST_F(ApplicationFeePageTest, ChineseRenderingOfFeesWhileTheAmountStaysInWords) {
  tab.PasteOver("Edit7", "5000");
  tab.Choose("ComboBox3", 1);
  EXPECT_EQ(Results(), QStringList({"五千元", "五十元", "七十元", "一十六元六角七分"}));
  tab.Choose("ComboBox3", 0);
  EXPECT_EQ(Results(), QStringList({"五千元", "50.00", "70.00", "16.67"}));
}

TEST_F(ApplicationFeePageTest, ATenthByteShowsTheMessageEachTimeWithoutALengthLimit) {
  tab.Type("Edit7", "123456789");
  const QStringList before = Results();
  tab.Type("Edit7", "0");
  tab.Type("Edit7", "1");
  EXPECT_EQ(tab.boxes().messages, QStringList({kTooLarge, kTooLarge}));
  EXPECT_EQ(Results(), before);

  const QString pasted(200, QChar(u'9'));
  tab.PasteOver("Edit7", pasted);
  EXPECT_EQ(tab.text("Edit7"), pasted);
  EXPECT_EQ(tab.boxes().messages.size(), 3);
  EXPECT_EQ(Results(), before);
}

TEST_F(ApplicationFeePageTest, BadAmountBecomesZeroWithOneNestedEvaluationAndKeepsTheResults) {
  struct Case {
    QString text;
    int evaluations;  // the pasted change, and the reset to "0" when it changes the text
  };
  const Case cases[] = {{"abc", 2}, {"-", 2}, {"1,000", 2}, {" ", 2},
                        {"-5", 2},  {"0", 1}, {"0.", 2},    {"12元", 2}};
  tab.PasteOver("Edit7", "100000");
  const QStringList before = Results();
  for (const Case& c : cases) {
    tab.Clear("Edit7");
    tab.child("ComboBox3").setFocus();
    tab.evaluations = 0;

    tab.PasteOver("Edit7", c.text);

    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(tab.text("Edit7"), QStringLiteral("0"));
    EXPECT_EQ(tab.focus(), &tab.child("Edit7"));
    EXPECT_EQ(tab.evaluations, c.evaluations);
    EXPECT_EQ(Results(), before);
  }
  EXPECT_TRUE(tab.boxes().messages.isEmpty());
}

TEST_F(ApplicationFeePageTest, OnlyTheClosingOfTheListEvaluates) {
  tab.PasteOver("Edit7", "5000");
  auto& list = tab.child<QComboBox>("ComboBox3");
  tab.evaluations = 0;
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(tab.evaluations, 0);
  EXPECT_EQ(tab.text("SpeedButton4"), QStringLiteral("50.00"));

  list.showPopup();
  list.hidePopup();
  QCoreApplication::processEvents();
  EXPECT_EQ(tab.evaluations, 1);
  EXPECT_EQ(tab.text("SpeedButton4"), QStringLiteral("五十元"));
}

TEST_F(ApplicationFeePageTest, ClosingTheListWithAnEmptyFieldOnlyMovesTheFocus) {
  tab.child("ComboBox3").setFocus();
  tab.Choose("ComboBox3", 1);
  EXPECT_EQ(tab.evaluations, 1);
  EXPECT_EQ(tab.focus(), &tab.child("Edit7"));
  EXPECT_EQ(Results(), QStringList({"", "", "", ""}));
}

}  // namespace
}  // namespace kelmora::test
