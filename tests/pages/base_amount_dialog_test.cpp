// The base amount dialog as the tab "案件受理费" opens it: filled from the
// store, what "确定修改" accepts and refuses, and the ways of leaving it.
#include "pages/base_amount_dialog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pages/case_fee_page.h"
#include "tests/pages/fake_dialog_view.h"
#include "tests/pages/fake_view.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

KELMORA_ENUM_ALIASES(BaseAmountControl, KELMORA_BASE_AMOUNT_ROLES);
using Lines = std::vector<std::string>;

const std::string kDesignedCaption = "离婚案件、人格权案";

class BaseAmountDialogTest : public ::testing::Test {
 protected:
  BaseAmountDialogTest() {
    hive.writeAmounts(120, 300);
    caseView.design(CaseFeeControl::BaseAmountsButton, kDesignedCaption);
  }

  // Clicks the base button; `whileOpen` acts while the dialog is open.
  void openFromBaseButton(std::function<void()> whileOpen) {
    dialogView.whileOpen = std::move(whileOpen);
    caseFees.baseAmountsClicked();
  }
  void confirm(const std::string& divorce, const std::string& personality) {
    dialogView.type(DivorceEdit, divorce);
    dialogView.type(PersonalityEdit, personality);
    dialog.confirmClicked();
  }
  std::string caption() const { return caseView.text(CaseFeeControl::BaseAmountsButton); }

  TemporaryHive hive;
  Journal journal;
  FakeDesktop desktop{journal};
  FakeBaseAmountDialogView dialogView{journal};
  BaseAmountDialog dialog{dialogView, dialogView, desktop, hive.registry()};
  FakeView<CaseFeeControl> caseView{journal};
  CaseFeePage caseFees{caseView, desktop, hive.registry(), dialog};
};

TEST_F(BaseAmountDialogTest, EveryOpeningIsFilledFromTheStore) {
  dialogView.design(DivorceEdit, "typed before");
  openFromBaseButton([&] {
    EXPECT_EQ(dialogView.text(DivorceEdit), "120");
    EXPECT_EQ(dialogView.text(PersonalityEdit), "300");
    dialogView.type(DivorceEdit, "200");
    dialog.returnClicked();
    EXPECT_FALSE(dialogView.isOpen());
  });
  hive.writeAmounts(-5, 1000);
  openFromBaseButton([&] {
    EXPECT_EQ(dialogView.text(DivorceEdit), "-5");
    EXPECT_EQ(dialogView.text(PersonalityEdit), "1000");
  });
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), (BaseAmounts{-5, 1000})) << "nothing stored";
  EXPECT_EQ(caption(), kDesignedCaption);
}

TEST_F(BaseAmountDialogTest, AFailedReadShowsTheErrorAndOpensNothing) {
  hive.writeBaseAmountKey("\"lihun\"=dword:00000078\n");
  openFromBaseButton([] { ADD_FAILURE() << "the dialog opened"; });
  EXPECT_EQ(journal.entries(), Lines{"error Failed to get data for 'renge'"});
}

TEST_F(BaseAmountDialogTest, AFailedWriteKeepsTheDialogOpenAndTheCaption) {
  openFromBaseButton([&] {
    hive.block();
    confirm("200", "400");
    EXPECT_TRUE(dialogView.isOpen());
    EXPECT_EQ(desktop.errors, Lines{"Failed to set data for 'lihun'"});
  });
  EXPECT_EQ(caption(), kDesignedCaption);
}

struct ConfirmCase {
  const char* name;
  std::string divorce, personality;
  std::string message;  // empty: none
  bool accepted;        // stored, closed and shown on the base button as typed
  BaseAmounts stored;   // the store afterwards; it held 120 and 300
};

void PrintTo(const ConfirmCase& c, std::ostream* os) {
  *os << c.name << ": divorce \"" << c.divorce << "\", personality \"" << c.personality << "\"";
}

class ConfirmTest : public BaseAmountDialogTest,
                    public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmTest, ChecksInOrderAndStoresOnlyWhatPasses) {
  const ConfirmCase& c = GetParam();
  bool closed = false;
  openFromBaseButton([&] {
    confirm(c.divorce, c.personality);
    closed = !dialogView.isOpen();
    if (!closed) {
      EXPECT_EQ(dialogView.text(DivorceEdit), c.divorce) << "texts stay as typed";
    }
  });
  EXPECT_EQ(closed, c.accepted);
  EXPECT_EQ(desktop.messages, c.message.empty() ? Lines{} : Lines{c.message});
  EXPECT_TRUE(desktop.errors.empty());
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), c.stored);
  EXPECT_EQ(caption(), c.accepted ? "离婚" + c.divorce + "元 人格权" + c.personality + "元"
                                  : kDesignedCaption);
}

const BaseAmounts kBefore{120, 300};

INSTANTIATE_TEST_SUITE_P(
    Inputs, ConfirmTest,
    ::testing::Values(
        // Both ends of both ranges pass; the caption shows the texts as typed.
        ConfirmCase{"BothLowerEnds", "50", "100", "", true, {50, 100}},
        ConfirmCase{"BothUpperEnds", "300", "500", "", true, {300, 500}},
        ConfirmCase{"LeadingBlankAndDollarHexadecimal", " 80", "$64", "", true, {80, 100}},
        ConfirmCase{"PrefixedHexadecimal", "0x12C", "+0X1F4", "", true, {300, 500}},
        // An empty or blank edit is no input: nothing at all happens.
        ConfirmCase{"EmptyDivorce", "", "100", "", false, kBefore},
        ConfirmCase{"BlankDivorce", " \t", "100", "", false, kBefore},
        ConfirmCase{"EmptyPersonality", "80", "", "", false, kBefore},
        ConfirmCase{"LettersBesideABlankPersonality", "abc", " ", "", false, kBefore},
        // Texts that are not integers as typed.
        ConfirmCase{"LettersInDivorce", "abc", "100", kNotAnIntegerMessage, false, kBefore},
        ConfirmCase{"DecimalDivorce", "8.5", "100", kNotAnIntegerMessage, false, kBefore},
        ConfirmCase{"TrailingBlankInDivorce", "80 ", "100", kNotAnIntegerMessage, false, kBefore},
        ConfirmCase{"TrailingBlankInPersonality", "80", "100 ", kNotAnIntegerMessage, false,
                    kBefore},
        ConfirmCase{"ChineseNumeralsInPersonality", "80", "一百", kNotAnIntegerMessage, false,
                    kBefore},
        ConfirmCase{"DivorceBeyond32Bits", "2147483648", "100", kNotAnIntegerMessage, false,
                    kBefore},
        // The divorce range is checked first, and alone when it fails.
        ConfirmCase{"DivorceBelowItsRange", "49", "100", kDivorceOutOfRangeMessage, false, kBefore},
        ConfirmCase{"DivorceAboveItsRange", "301", "100", kDivorceOutOfRangeMessage, false,
                    kBefore},
        ConfirmCase{"BothOutOfRangeShowOnlyTheDivorceMessage", "40", "600",
                    kDivorceOutOfRangeMessage, false, kBefore},
        ConfirmCase{"NegativeDivorce", "-50", "100", kDivorceOutOfRangeMessage, false, kBefore},
        ConfirmCase{"PersonalityBelowItsRange", "80", "99", kPersonalityOutOfRangeMessage, false,
                    kBefore},
        ConfirmCase{"PersonalityAboveItsRange", "80", "501", kPersonalityOutOfRangeMessage, false,
                    kBefore}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelmora::test
