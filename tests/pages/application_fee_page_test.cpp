// The rules of the tab "申请费" on a fake screen.
#include "pages/application_fee_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/fake_view.h"

namespace kelmora::test {
namespace {

KELMORA_ENUM_ALIASES(ApplicationFeeControl, KELMORA_APPLICATION_FEE_ROLES);
using Lines = std::vector<std::string>;

const std::string kTooLarge = "真有十亿的吗?数额过大。";

class ApplicationFeePageTest : public ::testing::Test {
 protected:
  ApplicationFeePageTest() { view.attach(page); }

  Lines results() const {
    return {view.text(AmountInWordsLabel), view.text(ExecutionFeeButton),
            view.text(PreservationFeeButton), view.text(PaymentOrderFeeButton)};
  }

  Journal journal;
  FakeView<ApplicationFeeControl> view{journal};
  FakeDesktop desktop{journal};
  ApplicationFeePage page{view, desktop};
};

TEST_F(ApplicationFeePageTest, FeesOfTypedAmountsInBothRenderings) {
  struct Case {
    std::string amount;
    int rendering;
    Lines shown;  // amount in words, execution, preservation, payment order
  };
  const Case cases[] = {
      {"5000", 0, {"五千元", "50.00", "70.00", "16.67"}},
      {"5000", 1, {"五千元", "五十元", "七十元", "一十六元六角七分"}},
      {"10000", 0, {"一万元", "50.00", "120.00", "16.67"}},
      {"100000", 0, {"一十万元", "1400.00", "1020.00", "766.67"}},
      {"895999", 0, {"八十九万五千九百九十九元", "11359.99", "4999.99", "4253.33"}},
      {"896000", 0, {"八十九万六千元", "11360.00", "5000.00", "4253.33"}},
      {"896001", 0, {"八十九万六千零一元", "11360.01", "5000.00", "4253.34"}},
  };
  for (const Case& c : cases) {
    view.select(RenderingList, c.rendering);
    view.type(AmountEdit, c.amount);
    view.choose(RenderingList, c.rendering);
    EXPECT_EQ(results(), c.shown) << c.amount << " in rendering " << c.rendering;
  }
}

TEST_F(ApplicationFeePageTest, TextsOfTenBytesOrMoreShowTheMessageEachTime) {
  view.type(AmountEdit, "123456789");
  const Lines before = results();
  view.type(AmountEdit, "1234567890");
  view.type(AmountEdit, "12345678901");
  const std::string pasted(200, '9');  // the field has no length limit
  view.type(AmountEdit, pasted);
  EXPECT_EQ(desktop.messages, (Lines{kTooLarge, kTooLarge, kTooLarge}));
  EXPECT_EQ(view.text(AmountEdit), pasted);
  EXPECT_EQ(results(), before);
}

TEST_F(ApplicationFeePageTest, ABadAmountBecomesZeroThroughOneNestedEvaluation) {
  // A text that is no number is only set to "0"; a number not above 0 is
  // set to "0" and then takes the focus too.
  const Lines noNumber = {"amountEdit := 0", "  focus amountEdit"};
  const Lines notPositive = {"amountEdit := 0", "  focus amountEdit", "focus amountEdit"};
  struct Case {
    std::string text;
    Lines journal;
  };
  const Case cases[] = {
      {"abc", noNumber},   {"-", noNumber},    {"1,000", noNumber},
      {" ", noNumber},     {"12元", noNumber}, {"-5", notPositive},
      {"0.", notPositive}, {".", notPositive}, {"0", {"focus amountEdit"}},
  };
  view.type(AmountEdit, "100000");
  const Lines before = results();
  for (const Case& c : cases) {
    view.type(AmountEdit, "");
    view.clearFocus();
    journal.clear();

    view.type(AmountEdit, c.text);

    EXPECT_EQ(journal.entries(), c.journal) << c.text;
    EXPECT_EQ(view.text(AmountEdit), "0") << c.text;
    EXPECT_TRUE(view.hasFocus(AmountEdit)) << c.text;
    EXPECT_EQ(results(), before) << c.text;
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ApplicationFeePageTest, OnlyAClosingListEvaluatesAndAnEmptyFieldOnlyTakesTheFocus) {
  view.choose(RenderingList, 1);
  EXPECT_EQ(journal.entries(), Lines{"focus amountEdit"});

  view.choose(RenderingList, 0);
  view.type(AmountEdit, "5000");
  journal.clear();
  view.select(RenderingList, 1);
  EXPECT_TRUE(journal.entries().empty());
  EXPECT_EQ(view.text(ExecutionFeeButton), "50.00");
  view.choose(RenderingList, 1);
  EXPECT_EQ(view.text(ExecutionFeeButton), "五十元");
}

}  // namespace
}  // namespace kelmora::test
