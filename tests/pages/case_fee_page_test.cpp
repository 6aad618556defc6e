// The rules of the tab "案件受理费", on a fake screen that keeps the toolkit's
// rule for edits, so the resets and their nested evaluations show as they
// happen on screen.
#include "pages/case_fee_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/base_amount_dialog.h"
#include "tests/pages/fake_dialog_view.h"
#include "tests/pages/fake_view.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

KELMORA_ENUM_ALIASES(CaseFeeControl, KELMORA_CASE_FEE_ROLES);
using Lines = std::vector<std::string>;

const std::string kTooLarge = "真有十亿以上的吗?数额过大。";
const std::string kDefaultCaption = "离婚50元 人格权100元";

class CaseFeePageTest : public ::testing::Test {
 protected:
  CaseFeePageTest() {
    hive.writeAmounts(50, 100);
    view.design(BaseAmountsButton, "离婚案件、人格权案");
    view.attach(page);
  }

  // The amount in words and the three fees.
  Lines results() const {
    return {view.text(AmountInWordsLabel), view.text(PropertyFeeButton),
            view.text(DivorceFeeButton), view.text(PersonalityFeeButton)};
  }

  TemporaryHive hive;
  Journal journal;
  FakeView<CaseFeeControl> view{journal};
  FakeDesktop desktop{journal};
  FakeBaseAmountDialogView dialogView{journal};
  BaseAmountDialog dialog{dialogView, dialogView, desktop, hive.registry()};
  CaseFeePage page{view, desktop, hive.registry(), dialog};
};

TEST_F(CaseFeePageTest, EveryChangeOfTheTextEvaluates) {
  const Lines words = {"一元",
                       "一十二元",
                       "一百二十三元",
                       "一千二百三十四元",
                       "一万二千三百四十五元",
                       "一十二万三千四百五十六元"};
  std::string typed;
  for (std::size_t i = 0; i < words.size(); ++i) {
    typed += std::to_string(i + 1);
    view.type(AmountEdit, typed);
    EXPECT_EQ(view.text(AmountInWordsLabel), words[i]) << typed;
  }
  EXPECT_EQ(view.text(BaseAmountsButton), kDefaultCaption);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(CaseFeePageTest, FeesOfTypedAmounts) {
  struct Case {
    std::string amount;
    Lines shown;  // amount in words, property, divorce, personality
  };
  const Case cases[] = {
      {"150000", {"一十五万元", "3300.00", "50.00", "850.00"}},
      {"10000", {"一万元", "50.00", "50.00", "100.00"}},
      {"10000.01", {"一万元零一分", "50.00", "50.00", "100.00"}},
      {"10005", {"一万零五元", "50.13", "50.00", "100.00"}},
      {" 12 ", {"一十二元", "50.00", "50.00", "100.00"}},
      {"1e5", {"一十万元", "2300.00", "50.00", "600.00"}},
      {"300000", {"三十万元", "5800.00", "550.00", "1600.00"}},
  };
  for (const Case& c : cases) {
    view.type(AmountEdit, c.amount);
    EXPECT_EQ(results(), c.shown) << c.amount;
    EXPECT_FALSE(view.visible(HalvedMark)) << c.amount;
  }
}

TEST_F(CaseFeePageTest, HalvedFeesShowTheMarkAndHalveEveryFeeInBothRenderings) {
  struct Case {
    int feeMode, rendering;
    Lines shown;
    bool marked;
  };
  const Case cases[] = {
      {1, 0, {"五千元", "25.00", "25.00", "50.00"}, true},
      {1, 1, {"五千元", "二十五元", "二十五元", "五十元"}, true},
      {0, 1, {"五千元", "五十元", "五十元", "一百元"}, false},
      {0, 0, {"五千元", "50.00", "50.00", "100.00"}, false},
  };
  view.type(AmountEdit, "5000");
  for (const Case& c : cases) {
    view.select(RenderingList, c.rendering);
    view.choose(FeeModeList, c.feeMode);
    EXPECT_EQ(results(), c.shown) << c.feeMode << "/" << c.rendering;
    EXPECT_EQ(view.visible(HalvedMark), c.marked) << c.feeMode << "/" << c.rendering;
  }
  // Exactly half of the fee's double is rendered: 50.125000000000014 / 2.
  view.choose(FeeModeList, 1);
  view.type(AmountEdit, "10005");
  EXPECT_EQ(view.text(PropertyFeeButton), "25.06");
}

// A tenth byte in code page 936 is refused with the tab's message, each time,
// and the results of the last evaluation stay.
TEST_F(CaseFeePageTest, TextsOfTenBytesOrMoreShowTheMessageAndKeepTheResults) {
  struct Case {
    std::string text;
    bool refused;
  };
  const Case cases[] = {
      {"123456789", false}, {"1234567890", true}, {"12345678901", true},      {"一二三四五", true},
      {"1234567元", false}, {"12345678元", true}, {"1234567890123456", true},
  };
  view.type(AmountEdit, "150000");
  for (const Case& c : cases) {
    desktop.messages.clear();
    view.type(AmountEdit, c.text);
    EXPECT_EQ(desktop.messages, c.refused ? Lines{kTooLarge} : Lines{}) << c.text;
    if (c.refused) {
      EXPECT_EQ(view.text(AmountEdit), c.text) << "the text stays as typed";
    }
  }
  view.type(AmountEdit, "123456789");
  const Lines before = results();
  view.type(AmountEdit, "1234567890");
  EXPECT_EQ(results(), before);
}

// What a bad amount does, step by step: the field is set to "0", which fires
// one nested evaluation; that one finds "0", sets nothing and takes the focus.
// A number not above 0 takes the focus once more when the nesting returns.
TEST_F(CaseFeePageTest, ABadAmountBecomesZeroThroughOneNestedEvaluation) {
  const Lines noNumber = {
      "baseAmountsButton = 离婚50元 人格权100元",
      "amountEdit := 0",
      "  baseAmountsButton = 离婚50元 人格权100元",
      "  focus amountEdit",
  };
  Lines notPositive = noNumber;
  notPositive.push_back("focus amountEdit");
  const Lines alreadyZero = {
      "baseAmountsButton = 离婚50元 人格权100元",
      "focus amountEdit",
  };
  struct Case {
    std::string text;
    Lines journal;
  };
  const Case cases[] = {
      {"abc", noNumber},   {"-", noNumber},     {"1,000", noNumber}, {"12元", noNumber},
      {" ", noNumber},     {"1e999", noNumber}, {"1 000", noNumber}, {"１２", noNumber},
      {"0.", notPositive}, {"-5", notPositive}, {".", notPositive},  {"0", alreadyZero},
  };
  view.choose(FeeModeList, 1);
  view.type(AmountEdit, "150000");
  const Lines before = results();
  for (const Case& c : cases) {
    view.type(AmountEdit, "");
    journal.clear();

    view.type(AmountEdit, c.text);

    EXPECT_EQ(journal.entries(), c.journal) << c.text;
    EXPECT_EQ(view.text(AmountEdit), "0") << c.text;
    EXPECT_TRUE(view.hasFocus(AmountEdit)) << c.text;
    EXPECT_EQ(results(), before) << c.text;
    EXPECT_TRUE(view.visible(HalvedMark)) << c.text;
  }
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(desktop.errors.empty());
}

TEST_F(CaseFeePageTest, AnEmptiedFieldKeepsTheResultsAndTakesTheFocus) {
  view.choose(FeeModeList, 1);
  view.type(AmountEdit, "150000");
  const Lines before = results();
  view.clearFocus();
  hive.writeAmounts(120, 300);

  view.type(AmountEdit, "");

  EXPECT_EQ(results(), before);
  EXPECT_TRUE(view.visible(HalvedMark));
  EXPECT_TRUE(view.hasFocus(AmountEdit));
  // The base button is rebuilt even by an evaluation that stops at once.
  EXPECT_EQ(view.text(BaseAmountsButton), "离婚120元 人格权300元");
}

TEST_F(CaseFeePageTest, ClosingAListWithAnEmptyFieldOnlyMovesTheFocus) {
  view.choose(FeeModeList, 1);
  EXPECT_EQ(journal.entries(),
            (Lines{"baseAmountsButton = 离婚50元 人格权100元", "focus amountEdit"}));
  EXPECT_FALSE(view.visible(HalvedMark));
}

TEST_F(CaseFeePageTest, OnlyAClosingListEvaluates) {
  view.type(AmountEdit, "10000");
  journal.clear();
  view.select(FeeModeList, 1);
  view.select(RenderingList, 1);
  EXPECT_TRUE(journal.entries().empty());
  EXPECT_EQ(view.text(PropertyFeeButton), "50.00");

  view.choose(RenderingList, 1);
  EXPECT_EQ(results(), (Lines{"一万元", "二十五元", "二十五元", "五十元"}));
  EXPECT_TRUE(view.visible(HalvedMark));
}

TEST_F(CaseFeePageTest, EveryEvaluationReadsTheBaseAmountsAfresh) {
  view.type(AmountEdit, "250000");
  EXPECT_EQ(results(), (Lines{"二十五万元", "5050.00", "300.00", "1350.00"}));

  hive.writeAmounts(300, 500);
  EXPECT_EQ(view.text(DivorceFeeButton), "300.00") << "no evaluation yet";
  view.choose(RenderingList, 0);
  EXPECT_EQ(results(), (Lines{"二十五万元", "5050.00", "550.00", "1750.00"}));
  EXPECT_EQ(view.text(BaseAmountsButton), "离婚300元 人格权500元");

  hive.writeAmounts(-5, 1000);  // put there by other means: used unchecked
  view.type(AmountEdit, "100");
  EXPECT_EQ(results(), (Lines{"一百元", "50.00", "-5.00", "1000.00"}));
  EXPECT_EQ(view.text(BaseAmountsButton), "离婚-5元 人格权1000元");
}

// A registry failure ends the evaluation before anything else: the error box
// shows it, and neither the field nor the results nor the base button change.
TEST_F(CaseFeePageTest, ARegistryFailureShowsTheErrorAndChangesNothing) {
  struct Case {
    std::string values;
    std::string amount;  // empty: a list is closed instead
    std::string error;
  };
  const Case cases[] = {
      {"\"lihun\"=dword:00000032\n\"renge\"=\"100\"\n", "5", "Invalid data type for 'renge'"},
      {"\"lihun\"=dword:00000032\n\"renge\"=\"100\"\n", "abc", "Invalid data type for 'renge'"},
      {"\"renge\"=dword:00000064\n", "", "Failed to get data for 'lihun'"},
  };
  for (const Case& c : cases) {
    TemporaryHive broken;
    broken.writeBaseAmountKey(c.values);
    Journal journal;
    FakeView<CaseFeeControl> view{journal};
    FakeDesktop desktop{journal};
    CaseFeePage page{view, desktop, broken.registry(), dialog};
    view.design(BaseAmountsButton, "离婚案件、人格权案");
    view.attach(page);

    if (c.amount.empty()) {
      view.choose(FeeModeList, 1);
    } else {
      view.type(AmountEdit, c.amount);
    }

    EXPECT_EQ(journal.entries(), Lines{"error " + c.error}) << c.amount;
    EXPECT_EQ(view.text(AmountEdit), c.amount) << "not reset to 0";
    EXPECT_EQ(view.text(BaseAmountsButton), "离婚案件、人格权案");
  }
}

TEST_F(CaseFeePageTest, TheDecimalSeparatorIsTheLocalesAsItStandsNow) {
  desktop.decimal = ",";
  view.type(AmountEdit, "10005,5");
  EXPECT_EQ(results(), (Lines{"一万零五元五角", "50,14", "50,00", "100,00"}));
  view.type(AmountEdit, "10005.5");
  EXPECT_EQ(view.text(AmountEdit), "0");

  desktop.decimal = "";  // none set: "."
  view.type(AmountEdit, "10005.5");
  EXPECT_EQ(view.text(PropertyFeeButton), "50.14");
}

TEST_F(CaseFeePageTest, TheFirstActivationShowsWhatTheStoreFinds) {
  struct Case {
    const char* name;
    std::string values;  // empty: no key yet
    std::string caption;
    std::string error;
  };
  const Case cases[] = {
      {"first run", "", "离婚50元 人格侵权100元", ""},
      {"stored", "\"lihun\"=dword:00000078\n\"renge\"=dword:0000012c\n", "离婚120元 人格权300元",
       ""},
      // The first run's caption belongs to the run that creates the key, not
      // to the amounts it creates.
      {"a later run with the first run's amounts",
       "\"lihun\"=dword:00000032\n\"renge\"=dword:00000064\n", "离婚50元 人格权100元", ""},
      {"out of range", "\"lihun\"=dword:fffffffb\n\"renge\"=dword:000003e8\n",
       "离婚-5元 人格权1000元", ""},
      {"a string", "\"lihun\"=dword:00000032\n\"renge\"=\"100\"\n", "离婚案件、人格权案",
       "Invalid data type for 'renge'"},
  };
  for (const Case& c : cases) {
    TemporaryHive store;
    if (!c.values.empty()) store.writeBaseAmountKey(c.values);
    Journal journal;
    FakeView<CaseFeeControl> view{journal};
    FakeDesktop desktop{journal};
    CaseFeePage page{view, desktop, store.registry(), dialog};
    view.design(BaseAmountsButton, "离婚案件、人格权案");

    page.showEnsuredBaseAmounts();

    EXPECT_EQ(view.text(BaseAmountsButton), c.caption) << c.name;
    EXPECT_EQ(desktop.errors, c.error.empty() ? Lines{} : Lines{c.error}) << c.name;
  }
}

}  // namespace
}  // namespace kelmora::test
