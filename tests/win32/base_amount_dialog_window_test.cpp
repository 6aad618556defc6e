// The base amount dialog on Windows: opened by a click on the base button,
// modal, filled from the store; what "确定修改" stores and refuses; "返回",
// the close box, Enter and Esc.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/case_fee_page.h"
#include "tests/support/temporary_hive.h"
#include "tests/win32/win32_harness.h"

namespace kelmora::test {
namespace {

using Lines = std::vector<std::string>;

class BaseAmountDialogWindowTest : public ::testing::Test {
 protected:
  BaseAmountDialogWindowTest() { hive.writeAmounts(120, 300); }

  // Clicks the base button; `whileOpen` runs inside the dialog's modal loop
  // (from a message posted to it), and the dialog is closed afterwards with
  // "返回" if it is still open.
  bool openFromBaseButton(std::function<void()> whileOpen) {
    bool opened = false;
    pending_ = [&] {
      opened = IsWindowVisible(dialog.hwnd()) && !IsWindowEnabled(host.hwnd());
      if (opened) whileOpen();
      if (dialog.isOpen()) clickButton(screen, "returnButton");
    };
    SetTimer(nullptr, 0, 10, &BaseAmountDialogWindowTest::runPending);
    clickButton(tab.host(), "baseAmountsButton");
    pending_ = nullptr;
    return opened;
  }
  void confirm(const std::string& divorce, const std::string& personality) {
    pasteOver(screen.control("divorceEdit"), divorce);
    pasteOver(screen.control("personalityEdit"), personality);
    clickButton(screen, "confirmButton");
  }
  std::string caption() { return tab.host().text("baseAmountsButton"); }

  static void CALLBACK runPending(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (pending_) pending_();
  }
  static inline std::function<void()> pending_;

  TemporaryHive hive;
  RecordingDesktop desktop;
  HostWindow host{desktop};
  HostedDialog hosted{desktop, hive.registry(), host.hwnd()};
  win32::DialogHost& dialog = hosted.window();
  win32::PageHost& screen = hosted.screen();
  HostedScreen<CaseFeePage> tab{host.hwnd(), caseFeeLayout(), desktop,
                                desktop,     hive.registry(), hosted.dialog()};
};

TEST_F(BaseAmountDialogWindowTest, ItsWindowIsMadeAtTheFirstOpeningInTheDesignedLayoutAndPlace) {
  EXPECT_EQ(dialog.hwnd(), nullptr);
  const bool opened = openFromBaseButton([&] {
    EXPECT_EQ(utf8Text(dialog.hwnd()), "起算基数设定");
    RECT client;
    GetClientRect(dialog.hwnd(), &client);
    EXPECT_EQ(client.right, 318);
    EXPECT_EQ(client.bottom, 219);
    RECT frame;
    GetWindowRect(dialog.hwnd(), &frame);
    EXPECT_EQ(frame.left, 366);
    EXPECT_EQ(frame.top, 269);
    const LONG style = GetWindowLongW(dialog.hwnd(), GWL_STYLE);
    for (const LONG part : {WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_THICKFRAME}) {
      EXPECT_EQ(style & part, part);
    }
    EXPECT_EQ(GetWindow(dialog.hwnd(), GW_OWNER), host.hwnd());
    EXPECT_EQ(screen.text("confirmButton"), "确定修改");
    EXPECT_EQ(screen.text("returnButton"), "返回");
  });
  EXPECT_TRUE(opened);
  // Kept, hidden, for the next opening.
  const HWND made = dialog.hwnd();
  EXPECT_FALSE(IsWindowVisible(made));
  EXPECT_TRUE(openFromBaseButton([&] { EXPECT_EQ(dialog.hwnd(), made); }));
}

TEST_F(BaseAmountDialogWindowTest, OpensModalFilledFromTheStoreWithTheFocusInThePersonalityEdit) {
  const bool opened = openFromBaseButton([&] {
    EXPECT_EQ(utf8Text(screen.control("divorceEdit")), "120");
    EXPECT_EQ(utf8Text(screen.control("personalityEdit")), "300");
    EXPECT_EQ(GetFocus(), screen.control("personalityEdit"));
    // Tab goes to the divorce edit; the buttons take no focus.
    EXPECT_EQ(GetNextDlgTabItem(dialog.hwnd(), screen.control("personalityEdit"), FALSE),
              screen.control("divorceEdit"));
    EXPECT_EQ(GetNextDlgTabItem(dialog.hwnd(), screen.control("divorceEdit"), FALSE),
              screen.control("personalityEdit"));
  });
  EXPECT_TRUE(opened);
  EXPECT_FALSE(IsWindowVisible(dialog.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(host.hwnd()));
  EXPECT_EQ(caption(), "离婚案件、人格权案");
}

TEST_F(BaseAmountDialogWindowTest, EnterEscAndTheCloseBoxStoreNothing) {
  bool stillOpen = false;
  openFromBaseButton([&] {
    pasteOver(screen.control("divorceEdit"), "200");
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
      PostMessageW(screen.control("divorceEdit"), WM_KEYDOWN, key, 0);
      PostMessageW(screen.control("divorceEdit"), WM_KEYUP, key, 0);
    }
    // As the dialog's own loop handles them: the dialog keys first.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(dialog.hwnd(), &message)) DispatchMessageW(&message);
    }
    stillOpen = dialog.isOpen();
    SendMessageW(dialog.hwnd(), WM_CLOSE, 0, 0);  // the close box
    EXPECT_FALSE(dialog.isOpen());
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), (BaseAmounts{120, 300}));
  EXPECT_EQ(caption(), "离婚案件、人格权案");
}

TEST_F(BaseAmountDialogWindowTest, AConfirmedChangeIsStoredAndShownAsTyped) {
  openFromBaseButton([&] {
    confirm(" 80", "$64");
    EXPECT_FALSE(dialog.isOpen());
  });
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), (BaseAmounts{80, 100}));
  EXPECT_EQ(caption(), "离婚 80元 人格权$64元");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(BaseAmountDialogWindowTest, RefusalsKeepTheDialogOpenAndStoreNothing) {
  struct Case {
    std::string divorce, personality, message;
  };
  const Case cases[] = {
      {"abc", "100", "出错，请确认输入的是小写数字。操作被退回。"},
      {"49", "600", "离婚案件收费基数设定高于或低于法定数，操作被退回。"},
      {"80", "501", "人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。"},
      {" ", "100", ""},
  };
  openFromBaseButton([&] {
    for (const Case& c : cases) {
      desktop.messages.clear();
      confirm(c.divorce, c.personality);
      EXPECT_TRUE(dialog.isOpen()) << c.divorce;
      EXPECT_EQ(desktop.messages, c.message.empty() ? Lines{} : Lines{c.message}) << c.divorce;
    }
  });
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), (BaseAmounts{120, 300}));
}

TEST_F(BaseAmountDialogWindowTest, AFailedWriteKeepsItOpenAndTheCaption) {
  openFromBaseButton([&] {
    hive.block();
    confirm("200", "400");
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(desktop.errors, Lines{"Failed to set data for 'lihun'"});
  });
  EXPECT_EQ(caption(), "离婚案件、人格权案");
}

TEST_F(BaseAmountDialogWindowTest, AFailedReadShowsTheErrorAndOpensNothing) {
  hive.writeBaseAmountKey("\"lihun\"=dword:00000078\n");
  EXPECT_FALSE(openFromBaseButton([] {}));
  EXPECT_EQ(desktop.errors, Lines{"Failed to get data for 'renge'"});
  EXPECT_TRUE(IsWindowEnabled(host.hwnd()));
}

}  // namespace
}  // namespace kelmora::test
