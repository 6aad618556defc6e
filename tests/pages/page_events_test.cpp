// Each page decides which of its host's events evaluate, copy or highlight:
// an event of a control the page does not act on does nothing at all, and an
// event by a name the page has no role for goes nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/application_fee_page.h"
#include "pages/base_amount_dialog.h"
#include "pages/case_fee_page.h"
#include "pages/hearing_date_page.h"
#include "tests/pages/fake_dialog_view.h"
#include "tests/pages/fake_hearing_date_view.h"
#include "tests/pages/fake_view.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

struct Row {
  ScreenEvent event;
  std::string role;
  std::string firstEntry;  // what the page did first; empty: nothing
};

std::string eventName(ScreenEvent event) {
  switch (event) {
    case ScreenEvent::Changed:
      return "changed";
    case ScreenEvent::Closed:
      return "closed";
    case ScreenEvent::Selected:
      return "selected";
    case ScreenEvent::Clicked:
      return "clicked";
    case ScreenEvent::PointerEntered:
      return "entered";
    case ScreenEvent::PointerLeft:
      break;
  }
  return "left";
}

void expectRows(ScreenEvents& page, Journal& journal, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    journal.clear();
    page.screenEvent(row.event, row.role);
    const std::string first = journal.entries().empty() ? "" : journal.entries().front();
    EXPECT_EQ(first, row.firstEntry) << eventName(row.event) << " " << row.role;
  }
}

TEST(PageEventsTest, TheCaseFeePage) {
  TemporaryHive hive;
  hive.writeAmounts(50, 100);
  Journal journal;
  FakeDesktop desktop{journal};
  FakeBaseAmountDialogView dialogView{journal};
  BaseAmountDialog dialog{dialogView, dialogView, desktop, hive.registry()};
  FakeView<CaseFeeControl> view{journal};
  CaseFeePage page{view, desktop, hive.registry(), dialog};
  view.attach(page);
  view.type(CaseFeeControl::AmountEdit, "150000");
  const std::string evaluated = "baseAmountsButton = 离婚50元 人格权100元";
  expectRows(page, journal,
             {
                 {ScreenEvent::Changed, "amountEdit", evaluated},
                 {ScreenEvent::Closed, "feeModeList", evaluated},
                 {ScreenEvent::Closed, "renderingList", evaluated},
                 {ScreenEvent::Changed, "feeModeList", ""},
                 // A list moved with the arrow keys while closed says so and
                 // evaluates nothing on the fee tabs.
                 {ScreenEvent::Selected, "feeModeList", ""},
                 {ScreenEvent::Selected, "renderingList", ""},
                 {ScreenEvent::Clicked, "propertyFeeButton", "copy 3300.00"},
                 {ScreenEvent::Clicked, "personalityFeeButton", "copy 850.00"},
                 {ScreenEvent::Clicked, "propertyCaseLabel", ""},
                 {ScreenEvent::Clicked, "baseAmountsButton", "dialog opens"},
                 {ScreenEvent::PointerEntered, "divorceFeeButton", "red divorceCaseLabel"},
                 {ScreenEvent::PointerLeft, "divorceFeeButton", "black divorceCaseLabel"},
                 {ScreenEvent::PointerEntered, "baseAmountsButton", ""},
                 {ScreenEvent::PointerEntered, "amountEdit", ""},
                 {ScreenEvent::Clicked, "amountPromptLabel", ""},
                 {ScreenEvent::Changed, "noSuchControl", ""},
             });
}

TEST(PageEventsTest, TheApplicationFeePage) {
  Journal journal;
  FakeDesktop desktop{journal};
  FakeView<ApplicationFeeControl> view{journal};
  ApplicationFeePage page{view, desktop};
  view.attach(page);
  view.type(ApplicationFeeControl::AmountEdit, "5000");
  const std::string evaluated = "amountInWordsLabel = 五千元";
  expectRows(
      page, journal,
      {
          {ScreenEvent::Changed, "amountEdit", evaluated},
          {ScreenEvent::Closed, "renderingList", evaluated},
          {ScreenEvent::Selected, "renderingList", ""},
          {ScreenEvent::Clicked, "executionFeeButton", "copy 50.00"},
          {ScreenEvent::Clicked, "executionCaseLabel", ""},
          {ScreenEvent::PointerEntered, "paymentOrderFeeButton", "red paymentOrderCaseLabel"},
          {ScreenEvent::PointerLeft, "paymentOrderFeeButton", "black paymentOrderCaseLabel"},
          {ScreenEvent::PointerEntered, "amountInWordsLabel", ""},
      });
}

TEST(PageEventsTest, TheHearingDatePage) {
  Journal journal;
  FakeDesktop desktop{journal};
  FakeHearingDateView view{journal};
  HearingDatePage page{view, desktop};
  view.attach(page);
  const std::string computed = "hearingCalendar = 2007-4-18";
  expectRows(page, journal,
             {
                 {ScreenEvent::Changed, "noticeDatePicker", computed},
                 {ScreenEvent::Changed, "noticePeriodEdit", computed},
                 {ScreenEvent::Changed, "evidencePeriodEdit", computed},
                 {ScreenEvent::Changed, "dayAfterEvidenceEdit", computed},
                 {ScreenEvent::Changed, "hearingDateEdit", ""},
                 {ScreenEvent::Clicked, "hearingCalendar", ""},
                 {ScreenEvent::Closed, "noticePeriodEdit", ""},
             });
}

TEST(PageEventsTest, TheBaseAmountDialog) {
  TemporaryHive hive;
  hive.writeAmounts(120, 300);
  Journal journal;
  FakeDesktop desktop{journal};
  FakeBaseAmountDialogView view{journal};
  BaseAmountDialog dialog{view, view, desktop, hive.registry()};
  view.attach(dialog);
  view.type(BaseAmountControl::DivorceEdit, "80");
  view.type(BaseAmountControl::PersonalityEdit, "200");
  expectRows(dialog, journal,
             {
                 {ScreenEvent::Changed, "divorceEdit", ""},
                 {ScreenEvent::PointerEntered, "confirmButton", ""},
                 {ScreenEvent::Clicked, "returnButton", "dialog closes"},
                 {ScreenEvent::Clicked, "confirmButton", "dialog closes"},
             });
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), (BaseAmounts{80, 200}));
}

}  // namespace
}  // namespace kelmora::test
