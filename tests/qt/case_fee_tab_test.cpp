// The tab "案件受理费" on Qt, driven as the user drives it: the host's wiring
// of the amount field and the two lists to the page, and what Qt's widgets
// add (the field's length limit, lists that evaluate only when they close,
// the locale's decimal point). The fee rules themselves are the page's,
// tested in tests/pages/case_fee_page_test.cpp.
#include "pages/case_fee_page.h"

#include <ostream>
#include <string>
#include <vector>

#include "tests/qt/recording_desktop.h"
#include "tests/qt/tab_window.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kTooLarge = "真有十亿以上的吗?数额过大。";
const std::string kDesignedCaption = "离婚案件、人格权案";

class CaseFeeTabTest : public ::testing::Test {
 protected:
  CaseFeeTabTest() { hive.writeAmounts(50, 100); }

  // The amount in words and the three fees.
  Lines results() {
    return {tab.text("amountInWordsLabel"), tab.text("propertyFeeButton"),
            tab.text("divorceFeeButton"), tab.text("personalityFeeButton")};
  }
  QLineEdit& amountEdit() { return tab.child<QLineEdit>("amountEdit"); }
  bool halvedMarkShown() { return tab.child("halvedMark").isVisible(); }
  std::string baseCaption() { return tab.text("baseAmountsButton"); }

  TemporaryHive hive;
  RecordingDesktop desktop;
  DialogWindow dialogWindow{desktop, hive.registry()};
  TabWindow<CaseFeePage> tab{caseFeeLayout(), desktop, desktop, hive.registry(),
                             dialogWindow.dialog()};
};

// Every evaluation rebuilds the base button's caption, so the designed
// caption shows that none has run.
TEST_F(CaseFeeTabTest, NothingIsEvaluatedUntilTheFirstChange) {
  tab.host().hide();
  tab.host().show();
  QCoreApplication::processEvents();
  EXPECT_EQ(results(), (Lines{"", "", "", ""}));
  EXPECT_FALSE(halvedMarkShown());
  EXPECT_EQ(baseCaption(), kDesignedCaption);
  EXPECT_EQ(tab.child<QComboBox>("feeModeList").currentIndex(), 0);
  EXPECT_EQ(tab.child<QComboBox>("renderingList").currentIndex(), 0);
}

TEST_F(CaseFeeTabTest, EveryTypedCharacterEvaluates) {
  const Lines words = {"一元", "一十五元", "一百五十元", "一千五百元", "一万五千元", "一十五万元"};
  const QString keys = QStringLiteral("150000");
  for (int i = 0; i < keys.size(); ++i) {
    typeAtEnd(amountEdit(), keys.mid(i, 1));
    EXPECT_EQ(tab.text("amountInWordsLabel"), words[static_cast<std::size_t>(i)])
        << "after " << i + 1 << " characters";
  }
  EXPECT_EQ(results(), (Lines{"一十五万元", "3300.00", "50.00", "850.00"}));
  EXPECT_EQ(baseCaption(), "离婚50元 人格权100元");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(CaseFeeTabTest, TheFieldTakesAtMostTwelveCharacters) {
  pasteOver(amountEdit(), QStringLiteral("1234567890123456"));
  EXPECT_EQ(amountEdit().text().toStdString(), "123456789012");
  EXPECT_EQ(desktop.messages, Lines{kTooLarge});

  // A thirteenth key changes nothing, so nothing is evaluated.
  typeAtEnd(amountEdit(), QStringLiteral("3"));
  EXPECT_EQ(amountEdit().text().toStdString(), "123456789012");
  EXPECT_EQ(desktop.messages, Lines{kTooLarge});
}

// A bad amount is set to "0" through the field itself: its change signal
// evaluates once more, nested, and that evaluation finds "0" and changes
// nothing further. A watcher connected after the tab sees the nested reset
// before the paste that caused it; a reset made later would come after it.
TEST_F(CaseFeeTabTest, ABadAmountBecomesZeroThroughOneNestedChange) {
  struct Case {
    QString pasted;
    Lines changes;  // the texts the field reported, as the watcher sees them
  };
  const Case cases[] = {
      {QStringLiteral("abc"), {"0", "abc"}},
      {QStringLiteral("-5"), {"0", "-5"}},
      {QStringLiteral("0"), {"0"}},
  };
  pickFromOpenList(tab.child<QComboBox>("feeModeList"), 1);
  pasteOver(amountEdit(), QStringLiteral("150000"));
  const Lines before = results();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted.toStdString());
    clearField(amountEdit());
    QWidget& list = tab.child("feeModeList");
    list.setFocus();
    ASSERT_EQ(tab.focus(), &list);
    TextChanges changes(amountEdit());

    pasteOver(amountEdit(), c.pasted);

    EXPECT_EQ(changes.texts(), c.changes);
    EXPECT_EQ(amountEdit().text().toStdString(), "0");
    EXPECT_EQ(tab.focus(), &amountEdit());
    EXPECT_EQ(results(), before);
    EXPECT_TRUE(halvedMarkShown());
  }
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(desktop.errors.empty());
}

struct ListCase {
  const char* list;
  std::string propertyFee;  // with the second item, after the list has closed
  bool halvedMarkShown;     // likewise
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.list; }

class CaseFeeListTest : public CaseFeeTabTest, public ::testing::WithParamInterface<ListCase> {};

// Arrow keys on a closed list change its selection and evaluate nothing; the
// closing of the open list evaluates with the item it shows. Each store
// change below makes an evaluation show on the base button.
TEST_P(CaseFeeListTest, OnlyTheClosingOfTheListEvaluates) {
  auto& list = tab.child<QComboBox>(GetParam().list);
  pasteOver(amountEdit(), QStringLiteral("10000"));
  ASSERT_EQ(tab.text("propertyFeeButton"), "50.00");
  hive.writeAmounts(120, 300);

  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(tab.text("propertyFeeButton"), "50.00");
  EXPECT_FALSE(halvedMarkShown());
  EXPECT_EQ(baseCaption(), "离婚50元 人格权100元");

  openAndEscape(list);
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(tab.text("propertyFeeButton"), GetParam().propertyFee);
  EXPECT_EQ(halvedMarkShown(), GetParam().halvedMarkShown);
  EXPECT_EQ(baseCaption(), "离婚120元 人格权300元");

  // Hiding the tab (another tab chosen) and showing it again closes no list.
  hive.writeAmounts(300, 500);
  tab.host().hide();
  tab.host().show();
  QCoreApplication::processEvents();
  EXPECT_EQ(baseCaption(), "离婚120元 人格权300元");

  pickFromOpenList(list, 0);
  EXPECT_EQ(list.currentIndex(), 0);
  EXPECT_EQ(tab.text("propertyFeeButton"), "50.00");
  EXPECT_FALSE(halvedMarkShown());
  EXPECT_EQ(baseCaption(), "离婚300元 人格权500元");
}

INSTANTIATE_TEST_SUITE_P(Lists, CaseFeeListTest,
                         ::testing::Values(ListCase{"feeModeList", "25.00", true},
                                           ListCase{"renderingList", "五十元", false}),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                           return std::string(info.param.list);
                         });

TEST_F(CaseFeeTabTest, TheDecimalSeparatorFollowsTheLocale) {
  {
    const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    pasteOver(amountEdit(), QStringLiteral("10005,5"));
    EXPECT_EQ(results(), (Lines{"一万零五元五角", "50,14", "50,00", "100,00"}));
    pasteOver(amountEdit(), QStringLiteral("10005.5"));
    EXPECT_EQ(amountEdit().text().toStdString(), "0");
  }
  const DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  pasteOver(amountEdit(), QStringLiteral("10005.5"));
  EXPECT_EQ(results(), (Lines{"一万零五元五角", "50.14", "50.00", "100.00"}));
}

}  // namespace
}  // namespace kelmora::test
