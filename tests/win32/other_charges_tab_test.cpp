// The tab "其他费用" on Windows, driven through its real controls: the host's
// wiring of the item list to the page. What the tab computes is the page's,
// tested in tests/pages/other_charges_page_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "pages/other_charges_page.h"
#include "tests/pages/other_charges_lines.h"
#include "tests/win32/win32_harness.h"

namespace kelmora::test {
namespace {

class OtherChargesTabTest : public ::testing::Test {
 protected:
  HWND control(const char* name) { return tab.host().control(name); }
  std::string text(const char* name) { return tab.host().text(name); }
  bool shown(const char* name) { return tab.host().isVisible(name); }

  RecordingDesktop desktop;
  HostWindow host{desktop};
  HostedScreen<OtherChargesPage> tab{host.hwnd(), otherChargesLayout(), desktop, desktop};
};

// The arrow keys on the closed item list (CBN_SELCHANGE without a closing):
// each item they reach shows its own fields and result at once, and the
// focus stays in the list for the next key.
TEST_F(OtherChargesTabTest, ArrowKeysOnTheClosedItemListShowEachItemsFields) {
  const HWND list = control("itemList");
  ASSERT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), lineOf(OtherFeeItem::PropertyCase));
  pressArrow(list, VK_DOWN);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), lineOf(OtherFeeItem::PropertyCase) + 1);
  EXPECT_FALSE(shown("firstAmountEdit")) << "a fee within a range needs no amount";
  EXPECT_EQ(text("rangeLabel").rfind("50元至300元", 0), 0u) << text("rangeLabel");
  EXPECT_EQ(GetFocus(), list);

  pressArrow(list, VK_UP);
  EXPECT_TRUE(shown("firstAmountEdit"));
  EXPECT_EQ(text("firstAmountLabel"), "诉讼请求金额");
  EXPECT_EQ(text("rangeLabel"), "");
  EXPECT_EQ(text("errorLabel"), "请输入诉讼请求金额");
  EXPECT_EQ(GetFocus(), list);

  // A group's heading is passed over, both ways, and never shown as chosen.
  pressArrow(list, VK_UP);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), lineOf(OtherFeeItem::PropertyCase));
  chooseItem(list, lineOf(OtherFeeItem::JurisdictionObjection));
  pressArrow(list, VK_DOWN);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), lineOf(OtherFeeItem::ExecutionWithoutAmount));
  EXPECT_EQ(text("basisLabel"), "《诉讼费用交纳办法》第十四条第（一）项第1目");
  pressArrow(list, VK_UP);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), lineOf(OtherFeeItem::JurisdictionObjection));
}

// The costs paragraph typed into the real edits, and copied with one click.
TEST_F(OtherChargesTabTest, TheCostsParagraphTypedAndCopied) {
  chooseItem(control("itemList"), lineOf(OtherFeeItem::Shares));
  EXPECT_TRUE(shown("preservationFeeEdit"));
  typeText(control("firstAmountEdit"), "150000");
  typeText(control("secondAmountEdit"), "150000");
  typeText(control("preservationFeeEdit"), "1520");
  typeText(control("noticeFeeEdit"), "600");
  EXPECT_EQ(text("judgmentLabel"), "案件受理费3300元、财产保全费1520元、公告费600元，由被告负担。");
}

// An item picked from the open list: its fields, the typing in the first of
// them still empty, and the sentence for the judgment.
TEST_F(OtherChargesTabTest, AnItemPickedFromTheOpenListTakesTheTypingToItsFirstEmptyField) {
  chooseItem(control("itemList"), lineOf(OtherFeeItem::Shares));
  EXPECT_EQ(text("secondAmountLabel"), "判决支持金额");
  EXPECT_EQ(GetFocus(), control("firstAmountEdit"));
  typeText(control("firstAmountEdit"), "150000");
  typeText(control("secondAmountEdit"), "100000");
  EXPECT_EQ(text("judgmentLabel"), "案件受理费3300元，由原告负担1100元，被告负担2200元。");
}

}  // namespace
}  // namespace kelmora::test
