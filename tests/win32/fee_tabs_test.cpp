// The two fee tabs on Windows, driven through their real controls: typing,
// pasting, the lists, the drawn result buttons with their copy and hover,
// and the one Windows trap the resets rely on (an edit reports a change for
// every WM_SETTEXT, even of the text it holds).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pages/application_fee_page.h"
#include "pages/base_amount_dialog.h"
#include "pages/case_fee_page.h"
#include "tests/support/temporary_hive.h"
#include "tests/win32/win32_harness.h"

namespace kelmora::test {
namespace {

using Lines = std::vector<std::string>;

// Sets a text twice into a plain edit control and counts the changes it
// reports to its parent.
int changesReportedBySettingTwice(const wchar_t* text) {
  static int changes = 0;
  changes = 0;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) ++changes;
    return DefWindowProcW(window, message, wParam, lParam);
  };
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"KelmoraEditChangeCounter";
  RegisterClassW(&windowClass);
  const HWND parent = CreateWindowExW(0, L"KelmoraEditChangeCounter", L"", WS_POPUP, 0, 0, 100, 40,
                                      nullptr, nullptr, windowClass.hInstance, nullptr);
  const HWND edit = CreateWindowExW(0, WC_EDITW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent,
                                    nullptr, windowClass.hInstance, nullptr);
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  DestroyWindow(parent);
  return changes;
}

class CaseFeeTabTest : public ::testing::Test {
 protected:
  CaseFeeTabTest() { hive.writeAmounts(50, 100); }

  HWND control(const char* name) { return tab.host().control(name); }
  std::string text(const char* name) { return tab.host().text(name); }
  Lines results() {
    return {text("amountInWordsLabel"), text("propertyFeeButton"), text("divorceFeeButton"),
            text("personalityFeeButton")};
  }

  TemporaryHive hive;
  CountingRegistry registry{hive.registry()};
  RecordingDesktop desktop;
  HostWindow host{desktop};
  HostedDialog dialog{desktop, registry, host.hwnd()};
  HostedScreen<CaseFeePage> tab{host.hwnd(), caseFeeLayout(), desktop,
                                desktop,     registry,        dialog.dialog()};
};

TEST_F(CaseFeeTabTest, NothingIsEvaluatedBeforeTheFirstChange) {
  EXPECT_EQ(results(), (Lines{"", "", "", ""}));
  EXPECT_EQ(text("baseAmountsButton"), "离婚案件、人格权案");
  EXPECT_FALSE(tab.host().isVisible("halvedMark"));
  EXPECT_EQ(registry.openings, 0);
  for (const char* list : {"feeModeList", "renderingList"}) {
    EXPECT_EQ(SendMessageW(control(list), CB_GETCURSEL, 0, 0), 0) << list;
  }
}

TEST_F(CaseFeeTabTest, EveryTypedCharacterEvaluates) {
  const Lines words = {"一元", "一十五元", "一百五十元", "一千五百元", "一万五千元", "一十五万元"};
  const std::string digits = "150000";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    typeText(control("amountEdit"), digits.substr(i, 1));
    EXPECT_EQ(text("amountInWordsLabel"), words[i]);
    EXPECT_EQ(registry.openings, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(results(), (Lines{"一十五万元", "3300.00", "50.00", "850.00"}));
  EXPECT_EQ(text("baseAmountsButton"), "离婚50元 人格权100元");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(CaseFeeTabTest, TheFieldTakesTwelveCharactersAndATenthShowsTheMessage) {
  typeText(control("amountEdit"), "123456789");
  const Lines before = results();
  typeText(control("amountEdit"), "012345");
  EXPECT_EQ(utf8Text(control("amountEdit")), "123456789012");
  EXPECT_EQ(desktop.messages, Lines(3, "真有十亿以上的吗?数额过大。"));
  EXPECT_EQ(results(), before);
}

// An edit control reports a change for every WM_SETTEXT, even of the text it
// holds. The tab sets the field only when its text differs (and takes only a
// new text for a change), so a bad amount runs the evaluation exactly once
// more, nested, and the nesting ends there.
TEST_F(CaseFeeTabTest, ABadAmountBecomesZeroThroughOneNestedEvaluation) {
  const HWND edit = control("amountEdit");
  // The trap itself, in this environment's edit control.
  EXPECT_EQ(changesReportedBySettingTwice(L"7"), 2) << "an equal text reports a change too";
  pasteOver(edit, "7");
  const int openingsBefore = registry.openings;
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"7"));
  EXPECT_EQ(registry.openings, openingsBefore) << "and the tab takes it for none";

  struct Case {
    std::string text;
    int evaluations;  // the paste's, and the nested one of the reset to "0"
  };
  const Case cases[] = {{"abc", 2}, {"-5", 2}, {"1,000", 2}, {"0", 1}};
  pasteOver(edit, "150000");
  const Lines before = results();
  for (const Case& c : cases) {
    pasteOver(edit, "");
    SetFocus(control("renderingList"));
    registry.openings = 0;
    pasteOver(edit, c.text);
    EXPECT_EQ(utf8Text(edit), "0") << c.text;
    EXPECT_EQ(registry.openings, c.evaluations) << c.text;
    EXPECT_EQ(GetFocus(), edit) << c.text;
    EXPECT_EQ(results(), before) << c.text;
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(CaseFeeTabTest, HalvedFeesShowTheWatermarkDrawnBeneathTheResults) {
  pasteOver(control("amountEdit"), "10000");
  chooseItem(control("feeModeList"), 1);
  EXPECT_TRUE(tab.host().isVisible("halvedMark"));
  EXPECT_EQ(results(), (Lines{"一万元", "25.00", "25.00", "50.00"}));
  EXPECT_EQ(tab.host().textColour("halvedMark"), GetSysColor(COLOR_INFOBK));

  // The watermark's colour shows on screen inside its place, where no
  // control covers it.
  UpdateWindow(tab.host().hwnd());
  const HDC dc = GetDC(tab.host().hwnd());
  int marked = 0;
  for (int x = 180; x < 370; x += 2) {
    for (int y = 160; y < 170; ++y) marked += GetPixel(dc, x, y) == GetSysColor(COLOR_INFOBK);
  }
  ReleaseDC(tab.host().hwnd(), dc);
  EXPECT_GT(marked, 0);

  chooseItem(control("feeModeList"), 0);
  EXPECT_FALSE(tab.host().isVisible("halvedMark"));
  EXPECT_EQ(results(), (Lines{"一万元", "50.00", "50.00", "100.00"}));
}

// The lists evaluate when they close, not when arrow keys change the
// selection of a closed list.
TEST_F(CaseFeeTabTest, OnlyTheClosingOfAListEvaluates) {
  pasteOver(control("amountEdit"), "5000");
  for (const char* list : {"feeModeList", "renderingList"}) {
    SCOPED_TRACE(list);
    chooseItem(control("feeModeList"), 0);
    chooseItem(control("renderingList"), 0);
    registry.openings = 0;
    pressDown(control(list));
    EXPECT_EQ(SendMessageW(control(list), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(registry.openings, 0);
    EXPECT_EQ(text("propertyFeeButton"), "50.00");

    chooseItem(control(list), 1);
    EXPECT_EQ(registry.openings, 1);
  }
  EXPECT_EQ(results(), (Lines{"五千元", "五十元", "五十元", "一百元"}));
}

TEST_F(CaseFeeTabTest, AClickCopiesTheCaptionAndThePointerTurnsTheCaseNamesRed) {
  setClipboardText("held before");
  clickButton(tab.host(), "propertyFeeButton");
  EXPECT_EQ(clipboardText(), "held before") << "an empty caption copies nothing";

  pasteOver(control("amountEdit"), "150000");
  const std::pair<const char*, const char*> buttons[] = {{"propertyFeeButton", "3300.00"},
                                                         {"divorceFeeButton", "50.00"},
                                                         {"personalityFeeButton", "850.00"}};
  for (const auto& [button, copied] : buttons) {
    clickButton(tab.host(), button);
    EXPECT_EQ(clipboardText(), copied) << button;
  }

  struct Row {
    const char* button;
    std::vector<const char*> names;
  };
  const Row rows[] = {
      {"propertyFeeButton", {"propertyCaseLabel"}},
      {"divorceFeeButton", {"divorceCaseLabel", "divorceCaseNoteLabel"}},
      {"personalityFeeButton", {"personalityCaseLabel", "personalityCaseNoteLabel"}}};
  for (const Row& row : rows) {
    movePointerTo(tab.host().hwnd(), centreOf(tab.host().controlRect(row.button)));
    EXPECT_EQ(tab.host().hoveredButton(), row.button);
    for (const char* name : row.names) {
      EXPECT_EQ(tab.host().textColour(name), RGB(255, 0, 0)) << row.button << " " << name;
    }
    movePointerTo(tab.host().hwnd(), POINT{5, 5});
    for (const char* name : row.names) {
      EXPECT_EQ(tab.host().textColour(name), RGB(0, 0, 0)) << row.button << " " << name;
    }
  }
}

// The lists' windows are made when first needed; until then a stand-in in
// each list's place and tab order is drawn as the closed list.
TEST_F(CaseFeeTabTest, AListIsMadeByItsFirstClickOrFocus) {
  ASSERT_EQ(standIns(tab.host().hwnd()).size(), 2u) << "no list made at the start";
  // A click on the first stand-in opens the list made in its place.
  const HWND first = standIns(tab.host().hwnd()).front();
  RECT place;
  GetWindowRect(first, &place);
  MapWindowPoints(nullptr, tab.host().hwnd(), reinterpret_cast<POINT*>(&place), 2);
  clickAt(first, POINT{5, 5});
  ASSERT_EQ(standIns(tab.host().hwnd()).size(), 1u);
  const HWND feeMode = control("feeModeList");
  EXPECT_TRUE(SendMessageW(feeMode, CB_GETDROPPEDSTATE, 0, 0)) << "the click opened it";
  EXPECT_EQ(GetFocus(), feeMode);
  RECT made;
  GetWindowRect(feeMode, &made);
  MapWindowPoints(nullptr, tab.host().hwnd(), reinterpret_cast<POINT*>(&made), 2);
  EXPECT_EQ(made.left, place.left);
  EXPECT_EQ(made.top, place.top);
  SendMessageW(feeMode, CB_SHOWDROPDOWN, FALSE, 0);
  pumpMessages();
  // The Tab key reaches the other list in its place in the tab order.
  SetFocus(feeMode);
  const HWND next = GetNextDlgTabItem(host.hwnd(), feeMode, FALSE);
  SetFocus(next);  // as the Tab key does
  pumpMessages();
  EXPECT_TRUE(standIns(tab.host().hwnd()).empty());
  EXPECT_EQ(GetFocus(), control("renderingList"));
  EXPECT_EQ(SendMessageW(control("renderingList"), CB_GETCURSEL, 0, 0), 0);
}

// A real click on an item of the dropped list: the list closes with the
// clicked item in place, however Windows orders its notifications.
TEST_F(CaseFeeTabTest, AnItemClickedInTheDroppedListIsTheOneEvaluated) {
  pasteOver(control("amountEdit"), "10000");
  const HWND list = control("feeModeList");
  SetFocus(list);
  SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
  pumpMessages();
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(list, &info));
  RECT item{};
  SendMessageW(info.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  movePointerTo(info.hwndList, centreOf(item));
  INPUT press[2] = {};
  press[0].type = press[1].type = INPUT_MOUSE;
  press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, press, sizeof(INPUT));
  pumpUntil([&] { return !SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0); });
  pumpMessages();
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(results(), (Lines{"一万元", "25.00", "25.00", "50.00"}));
  EXPECT_TRUE(tab.host().isVisible("halvedMark"));

  // Windows itself may report the closing before the clicked item is set
  // (Wine sets it first): the order of a click back to the first item so.
  const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID(list));
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(id, CBN_CLOSEUP),
               reinterpret_cast<LPARAM>(list));
  SendMessageW(list, CB_SETCURSEL, 0, 0);
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  pumpMessages();
  EXPECT_EQ(results(), (Lines{"一万元", "50.00", "50.00", "100.00"}));
  EXPECT_FALSE(tab.host().isVisible("halvedMark"));
}

// The pointer leaving the whole tab from over a button (WM_MOUSELEAVE, not a
// move inside it) puts the case names back in black.
TEST_F(CaseFeeTabTest, ThePointerLeavingTheTabPutsTheNamesBack) {
  movePointerTo(tab.host().hwnd(), centreOf(tab.host().controlRect("divorceFeeButton")));
  EXPECT_EQ(tab.host().textColour("divorceCaseLabel"), RGB(255, 0, 0));
  RECT window;
  GetWindowRect(host.hwnd(), &window);
  POINT outside{window.right + 40, window.bottom + 40};
  ScreenToClient(tab.host().hwnd(), &outside);
  movePointerTo(tab.host().hwnd(), outside);
  pumpUntil([&] { return tab.host().hoveredButton().empty(); });
  EXPECT_EQ(tab.host().hoveredButton(), "");
  for (const char* name : {"divorceCaseLabel", "divorceCaseNoteLabel"}) {
    EXPECT_EQ(tab.host().textColour(name), RGB(0, 0, 0)) << name;
  }
}

TEST_F(CaseFeeTabTest, TheDrawnButtonsShowTheirHintsUnderThePointer) {
  const std::pair<const char*, const char*> hints[] = {
      {"divorceFeeButton", "点击此处，自动复制计算结果"},
      {"baseAmountsButton", "点击此处，设置起算基数"}};
  for (const auto& [button, hint] : hints) {
    movePointerTo(tab.host().hwnd(), POINT{5, 5});
    pumpUntil([] { return shownTooltipText().empty(); });
    movePointerTo(tab.host().hwnd(), centreOf(tab.host().controlRect(button)));
    pumpUntil([] { return !shownTooltipText().empty(); });
    EXPECT_EQ(shownTooltipText(), hint) << button;
  }
}

TEST_F(CaseFeeTabTest, TheDecimalSeparatorIsTheUsersRegionalSetting) {
  pasteOver(control("amountEdit"), "10005.5");
  const std::string separator = desktop.decimalSymbol();
  if (separator == ".") {
    EXPECT_EQ(text("propertyFeeButton"), "50.14");
  } else {
    EXPECT_EQ(utf8Text(control("amountEdit")), "0");
  }
}

class ApplicationFeeTabTest : public ::testing::Test {
 protected:
  HWND control(const char* name) { return tab.host().control(name); }
  std::string text(const char* name) { return tab.host().text(name); }

  RecordingDesktop desktop;
  HostWindow host{desktop};
  HostedScreen<ApplicationFeePage> tab{host.hwnd(), applicationFeeLayout(), desktop, desktop};
};

TEST_F(ApplicationFeeTabTest, TypingTheListAndTheCopy) {
  typeText(control("amountEdit"), "895999");
  EXPECT_EQ(text("amountInWordsLabel"), "八十九万五千九百九十九元");
  EXPECT_EQ(text("preservationFeeButton"), "4999.99");
  pressDown(control("renderingList"));
  EXPECT_EQ(text("executionFeeButton"), "11359.99") << "a closed list evaluates nothing";
  chooseItem(control("renderingList"), 1);
  EXPECT_EQ(text("executionFeeButton"), "一万一千三百五十九元九角九分");
  clickButton(tab.host(), "paymentOrderFeeButton");
  EXPECT_EQ(clipboardText(), text("paymentOrderFeeButton"));

  // No length limit: every character from the tenth on shows the message.
  typeText(control("amountEdit"), "12345");
  EXPECT_EQ(utf8Text(control("amountEdit")), "89599912345");
  EXPECT_EQ(desktop.messages, Lines(2, "真有十亿的吗?数额过大。"));
  // A bad amount, set to "0" once; "0" itself sets nothing more.
  pasteOver(control("amountEdit"), "abc");
  EXPECT_EQ(utf8Text(control("amountEdit")), "0");
  EXPECT_EQ(GetFocus(), control("amountEdit"));
  pasteOver(control("amountEdit"), "0");
  EXPECT_EQ(utf8Text(control("amountEdit")), "0");
}

}  // namespace
}  // namespace kelmora::test
