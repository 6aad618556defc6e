// The tab "案件受理费" driven as the user drives it: typing, pasting, lists.
#include "qt/case_fee_view.h"

#include <QLocale>

#include "tests/qt/fee_page_harness.h"

namespace kelmora::test {
namespace {

const QString kTooLarge = QStringLiteral("真有十亿以上的吗?数额过大。");

class CaseFeePageTest : public ::testing::Test {
 protected:
  PageHive hive;
  PageWindow<CaseFeePage> tab{hive.registry()};

  QStringList Results() {
    return {tab.text("Label24"), tab.text("SpeedButton3"), tab.text("SpeedButton5"),
            tab.text("SpeedButton6")};
  }
  bool Watermark() { return tab.child("Label26").isVisible(); }
};

TEST_F(CaseFeePageTest, NothingIsEvaluatedUntilTheFirstChange) {
  EXPECT_EQ(Results(), QStringList({"", "", "", ""}));
  EXPECT_FALSE(Watermark());
  EXPECT_EQ(tab.text("SpeedButtonjishu"), QStringLiteral("离婚案件、人格权案"));
  EXPECT_EQ(tab.evaluations, 0);
}

TEST_F(CaseFeePageTest, EveryTypedCharacterEvaluates) {
  const QStringList words = {"一元",
                             "一十二元",
                             "一百二十三元",
                             "一千二百三十四元",
                             "一万二千三百四十五元",
                             "一十二万三千四百五十六元",
                             "一百二十三万四千五百六十七元",
                             "一千二百三十四万五千六百七十八元",
                             "一亿二千三百四十五万六千七百八十九元"};
  for (int i = 0; i < words.size(); ++i) {
    tab.Type("edtBd", QString::number(i + 1));
    EXPECT_EQ(tab.text("Label24"), words[i]) << "after " << i + 1 << " characters";
    EXPECT_EQ(tab.evaluations, i + 1);
  }
  EXPECT_EQ(tab.text("SpeedButtonjishu"), QStringLiteral("离婚50元 人格权100元"));
  EXPECT_TRUE(tab.boxes().messages.isEmpty());
}

TEST_F(CaseFeePageTest, ATenthByteShowsTheMessageEachTimeAndKeepsTheResults) {
  tab.Type("edtBd", "123456789");
  const QStringList before = Results();
  ASSERT_FALSE(before[1].isEmpty());

  tab.Type("edtBd", "0");
  EXPECT_EQ(tab.boxes().messages, QStringList({kTooLarge}));
  tab.Type("edtBd", "1");
  EXPECT_EQ(tab.boxes().messages, QStringList({kTooLarge, kTooLarge}));
  EXPECT_EQ(tab.text("edtBd"), QStringLiteral("12345678901"));
  EXPECT_EQ(Results(), before);
  EXPECT_TRUE(tab.boxes().errors.isEmpty());
}

TEST_F(CaseFeePageTest, LengthIsCountedInCodePageBytes) {
  struct Case {
    QString text;
    bool refused;
  };
  const Case cases[] = {
      {"123456789", false}, {"1234567890", true}, {"一二三四五", true},
      {"1234567元", false}, {"12345678元", true}, {"1234567890123456", true},
  };
  for (const Case& c : cases) {
    tab.boxes().messages.clear();
    tab.PasteOver("edtBd", c.text);
    EXPECT_EQ(tab.boxes().messages.size(), c.refused ? 1 : 0) << c.text.toStdString();
  }
  // The field takes at most 12 characters.
  EXPECT_EQ(tab.text("edtBd"), QStringLiteral("123456789012"));
}

TEST_F(CaseFeePageTest, FeesOfTypedAmounts) {
  struct Case {
    QString amount, words, property, divorce, personality;
  };
  const Case cases[] = {
      {"150000", "一十五万元", "3300.00", "50.00", "850.00"},
      {"10000", "一万元", "50.00", "50.00", "100.00"},
      {"10000.01", "一万元零一分", "50.00", "50.00", "100.00"},
      {"10005", "一万零五元", "50.13", "50.00", "100.00"},
      {" 12 ", "一十二元", "50.00", "50.00", "100.00"},
      {"1e5", "一十万元", "2300.00", "50.00", "600.00"},
      {"300000", "三十万元", "5800.00", "550.00", "1600.00"},
  };
  for (const Case& c : cases) {
    tab.PasteOver("edtBd", c.amount);
    EXPECT_EQ(Results(), QStringList({c.words, c.property, c.divorce, c.personality}))
        << c.amount.toStdString();
    EXPECT_FALSE(Watermark());
  }
}

TEST_F(CaseFeePageTest, HalvedFeesShowTheWatermarkAndHalveEveryFee) {
  tab.Choose("ComboBox1", 1);
  tab.PasteOver("edtBd", "10000");
  EXPECT_TRUE(Watermark());
  EXPECT_EQ(Results(), QStringList({"一万元", "25.00", "25.00", "50.00"}));

  tab.Choose("ComboBox1", 0);
  EXPECT_FALSE(Watermark());
  EXPECT_EQ(Results(), QStringList({"一万元", "50.00", "50.00", "100.00"}));
}

TEST_F(CaseFeePageTest, ChineseRenderingOfFeesWhileTheAmountStaysInWords) {
  tab.PasteOver("edtBd", "5000");
  tab.Choose("ComboBox2", 1);
  EXPECT_EQ(Results(), QStringList({"五千元", "五十元", "五十元", "一百元"}));
  tab.Choose("ComboBox1", 1);
  EXPECT_EQ(Results(), QStringList({"五千元", "二十五元", "二十五元", "五十元"}));
}

TEST_F(CaseFeePageTest, BadAmountBecomesZeroWithOneNestedEvaluationAndKeepsTheResults) {
  struct Case {
    QString text;
    int evaluations;  // the pasted change, and the reset to "0" when it changes the text
  };
  const Case cases[] = {{"abc", 2}, {"-", 2},     {"1,000", 2}, {"12元", 2},
                        {"0", 1},   {"0.", 2},    {"-5", 2},    {".", 2},
                        {" ", 2},   {"1e999", 2}, {"1 000", 2}, {"１２", 2}};
  tab.Choose("ComboBox1", 1);
  tab.PasteOver("edtBd", "150000");
  const QStringList before = Results();
  for (const Case& c : cases) {
    tab.Clear("edtBd");
    tab.child("ComboBox1").setFocus();
    ASSERT_EQ(tab.focus(), &tab.child("ComboBox1"));
    tab.evaluations = 0;

    tab.PasteOver("edtBd", c.text);

    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(tab.text("edtBd"), QStringLiteral("0"));
    EXPECT_EQ(tab.focus(), &tab.child("edtBd"));
    EXPECT_EQ(tab.evaluations, c.evaluations);
    EXPECT_EQ(Results(), before);
    EXPECT_TRUE(Watermark());
  }
  EXPECT_TRUE(tab.boxes().messages.isEmpty());
  EXPECT_TRUE(tab.boxes().errors.isEmpty());
}

TEST_F(CaseFeePageTest, EmptiedFieldKeepsTheResultsAndTakesTheFocus) {
  tab.Choose("ComboBox1", 1);
  tab.PasteOver("edtBd", "150000");
  const QStringList before = Results();
  tab.child("ComboBox2").setFocus();
  hive.write("\"lihun\"=dword:00000078\r\n\"renge\"=dword:0000012c");

  tab.Clear("edtBd");

  EXPECT_EQ(Results(), before);
  EXPECT_TRUE(Watermark());
  EXPECT_EQ(tab.focus(), &tab.child("edtBd"));
  // The base button is rebuilt even by an evaluation that stops at once.
  EXPECT_EQ(tab.text("SpeedButtonjishu"), QStringLiteral("离婚120元 人格权300元"));
}

TEST_F(CaseFeePageTest, EveryEvaluationReadsTheBaseAmountsAfresh) {
  tab.PasteOver("edtBd", "250000");
  EXPECT_EQ(Results(), QStringList({"二十五万元", "5050.00", "300.00", "1350.00"}));

  hive.write("\"lihun\"=dword:0000012c\r\n\"renge\"=dword:000001f4");
  EXPECT_EQ(tab.text("SpeedButton5"), QStringLiteral("300.00"));  // no evaluation yet
  tab.Choose("ComboBox2", 0);
  EXPECT_EQ(Results(), QStringList({"二十五万元", "5050.00", "550.00", "1750.00"}));
  EXPECT_EQ(tab.text("SpeedButtonjishu"), QStringLiteral("离婚300元 人格权500元"));
}

TEST_F(CaseFeePageTest, RegistryFailureShowsTheErrorAndStopsBeforeAnythingElse) {
  struct Case {
    QByteArray values;
    QString amount, error;
  };
  const Case cases[] = {
      {"\"lihun\"=dword:00000032\r\n\"renge\"=\"100\"", "5", "Invalid data type for 'renge'"},
      {"\"lihun\"=dword:00000032\r\n\"renge\"=\"100\"", "abc", "Invalid data type for 'renge'"},
      {"\"renge\"=dword:00000064", "", "Failed to get data for 'lihun'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount.toStdString());
    PageHive broken(c.values);
    PageWindow<CaseFeePage> page(broken.registry());
    page.child("ComboBox2").setFocus();

    if (c.amount.isEmpty()) {
      page.Choose("ComboBox1", 1);
    } else {
      page.PasteOver("edtBd", c.amount);
    }

    EXPECT_EQ(page.boxes().errors, QStringList({c.error}));
    EXPECT_EQ(page.evaluations, 1);
    EXPECT_EQ(page.text("edtBd"), c.amount);  // not reset to "0"
    EXPECT_EQ(page.focus(), &page.child("ComboBox2"));
    EXPECT_EQ(page.text("Label24"), QString());
    EXPECT_EQ(page.text("SpeedButton3"), QString());
    EXPECT_FALSE(page.child("Label26").isVisible());
    EXPECT_EQ(page.text("SpeedButtonjishu"), QStringLiteral("离婚案件、人格权案"));
  }
}

TEST_F(CaseFeePageTest, OnlyTheClosingOfAListEvaluates) {
  tab.PasteOver("edtBd", "10000");
  auto& list = tab.child<QComboBox>("ComboBox1");
  list.setFocus();
  tab.evaluations = 0;

  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(tab.evaluations, 0);
  EXPECT_EQ(tab.text("SpeedButton3"), QStringLiteral("50.00"));
  EXPECT_FALSE(Watermark());

  list.showPopup();
  QTest::keyClick(list.view(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(tab.evaluations, 1);
  EXPECT_EQ(tab.text("SpeedButton3"), QStringLiteral("25.00"));
  EXPECT_TRUE(Watermark());

  // Hiding the tab (another tab chosen) closes no list.
  tab.page().hide();
  tab.page().show();
  QCoreApplication::processEvents();
  EXPECT_EQ(tab.evaluations, 1);
}

TEST_F(CaseFeePageTest, PickingAnItemInTheOpenListEvaluatesWithThatItem) {
  tab.PasteOver("edtBd", "5000");
  auto& list = tab.child<QComboBox>("ComboBox2");
  list.showPopup();
  QTest::keyClick(list.view(), Qt::Key_Down);
  QTest::keyClick(list.view(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(tab.text("SpeedButton3"), QStringLiteral("五十元"));
}

TEST_F(CaseFeePageTest, ClosingAListWithAnEmptyFieldOnlyMovesTheFocus) {
  tab.child("ComboBox2").setFocus();
  tab.Choose("ComboBox1", 1);
  EXPECT_EQ(tab.evaluations, 1);
  EXPECT_EQ(tab.focus(), &tab.child("edtBd"));
  EXPECT_FALSE(Watermark());
  EXPECT_EQ(Results(), QStringList({"", "", "", ""}));
  EXPECT_EQ(tab.text("SpeedButtonjishu"), QStringLiteral("离婚50元 人格权100元"));
}

TEST_F(CaseFeePageTest, TheDecimalSeparatorFollowsTheLocale) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&tab.page(), &change);

  tab.PasteOver("edtBd", "10005,5");
  EXPECT_EQ(Results(), QStringList({"一万零五元五角", "50,14", "50,00", "100,00"}));
  tab.PasteOver("edtBd", "10005.5");
  EXPECT_EQ(tab.text("edtBd"), QStringLiteral("0"));

  QLocale::setDefault(saved);
  QCoreApplication::sendEvent(&tab.page(), &change);
  tab.PasteOver("edtBd", "10005.5");
  EXPECT_EQ(tab.text("SpeedButton3"), QStringLiteral("50.14"));
}

}  // namespace
}  // namespace kelmora::test
