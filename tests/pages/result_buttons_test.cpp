// The result buttons of both fee tabs: the copy of exactly the caption shown,
// and the case names that turn red under the pointer.
#include "pages/result_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/application_fee_page.h"
#include "pages/case_fee_page.h"
#include "tests/pages/fake_dialog_view.h"
#include "tests/pages/fake_view.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

using Lines = std::vector<std::string>;
KELMORA_ENUM_ALIASES(CaseFeeControl, KELMORA_CASE_FEE_ROLES);

class ResultButtonsTest : public ::testing::Test {
 protected:
  ResultButtonsTest() {
    hive.writeAmounts(50, 100);
    caseView.attach(caseFees);
    applicationView.attach(applicationFees);
  }

  TemporaryHive hive;
  Journal journal;
  FakeDesktop desktop{journal};
  FakeView<CaseFeeControl> caseView{journal};
  FakeBaseAmountDialogView dialogView{journal};
  BaseAmountDialog dialog{dialogView, dialogView, desktop, hive.registry()};
  CaseFeePage caseFees{caseView, desktop, hive.registry(), dialog};
  FakeView<ApplicationFeeControl> applicationView{journal};
  ApplicationFeePage applicationFees{applicationView, desktop};
};

TEST_F(ResultButtonsTest, AClickCopiesExactlyTheCaptionShownAndAnEmptyOneNothing) {
  caseFees.resultButtons().clicked(PropertyFeeButton);
  EXPECT_EQ(desktop.clipboard, "(what the clipboard held)");

  caseView.type(AmountEdit, "150000");
  applicationView.type(ApplicationFeeControl::AmountEdit, "5000");
  struct Case {
    std::function<void()> click;
    std::string copied;
  };
  const Case cases[] = {
      {[&] { caseFees.resultButtons().clicked(PropertyFeeButton); }, "3300.00"},
      {[&] { caseFees.resultButtons().clicked(DivorceFeeButton); }, "50.00"},
      {[&] { caseFees.resultButtons().clicked(PersonalityFeeButton); }, "850.00"},
      {[&] { applicationFees.resultButtons().clicked(ApplicationFeeControl::ExecutionFeeButton); },
       "50.00"},
      {[&] {
         applicationFees.resultButtons().clicked(ApplicationFeeControl::PreservationFeeButton);
       },
       "70.00"},
      {[&] {
         applicationFees.resultButtons().clicked(ApplicationFeeControl::PaymentOrderFeeButton);
       },
       "16.67"},
  };
  for (const Case& c : cases) {
    c.click();
    EXPECT_EQ(desktop.clipboard, c.copied);
  }

  // After the rendering changes and the page evaluates, the new text is copied.
  caseView.choose(RenderingList, 1);
  caseFees.resultButtons().clicked(PersonalityFeeButton);
  EXPECT_EQ(desktop.clipboard, "八百五十元");
}

TEST_F(ResultButtonsTest, ThePointerOverAButtonTurnsItsCaseNamesRed) {
  struct Case {
    CaseFeeControl button;
    Lines entered, left;
  };
  const Case cases[] = {
      {PropertyFeeButton, {"red propertyCaseLabel"}, {"black propertyCaseLabel"}},
      {DivorceFeeButton,
       {"red divorceCaseLabel", "red divorceCaseNoteLabel"},
       {"black divorceCaseLabel", "black divorceCaseNoteLabel"}},
      {PersonalityFeeButton,
       {"red personalityCaseLabel", "red personalityCaseNoteLabel"},
       {"black personalityCaseLabel", "black personalityCaseNoteLabel"}},
  };
  for (const Case& c : cases) {
    journal.clear();
    caseFees.resultButtons().pointerEntered(c.button);
    EXPECT_EQ(journal.entries(), c.entered);
    journal.clear();
    caseFees.resultButtons().pointerLeft(c.button);
    EXPECT_EQ(journal.entries(), c.left);
  }

  const std::pair<ApplicationFeeControl, std::string> rows[] = {
      {ApplicationFeeControl::ExecutionFeeButton, "executionCaseLabel"},
      {ApplicationFeeControl::PreservationFeeButton, "preservationCaseLabel"},
      {ApplicationFeeControl::PaymentOrderFeeButton, "paymentOrderCaseLabel"},
  };
  for (const auto& [button, label] : rows) {
    journal.clear();
    applicationFees.resultButtons().pointerEntered(button);
    applicationFees.resultButtons().pointerLeft(button);
    EXPECT_EQ(journal.entries(), (Lines{"red " + label, "black " + label}));
  }
}

}  // namespace
}  // namespace kelmora::test
