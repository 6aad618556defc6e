// The desktop services on Windows: the real message box and error box (closed
// by a timer that finds them), the clipboard, the regional settings.
#include <gtest/gtest.h>

#include <string>

#include "tests/win32/win32_harness.h"
#include "win32/win32_desktop.h"

namespace kelmora::test {
namespace {

struct SeenBox {
  std::string title, text;
  bool hasIcon = false;
  RECT frame{};
};

SeenBox seen;

BOOL CALLBACK findBox(HWND window, LPARAM) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  seen.title = utf8Text(window);
  seen.text = utf8Text(GetDlgItem(window, 0xFFFF));
  EnumChildWindows(
      window,
      [](HWND child, LPARAM) -> BOOL {
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
            SendMessageW(child, STM_GETICON, 0, 0) != 0) {
          seen.hasIcon = true;
        }
        return TRUE;
      },
      0);
  GetWindowRect(window, &seen.frame);
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return FALSE;
}

void CALLBACK closeBox(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  EnumThreadWindows(GetCurrentThreadId(), &findBox, 0);
}

TEST(Win32DesktopTest, TheMessageBoxIsCentredWithoutAnIconAndTheErrorBoxHasOne) {
  win32::Win32Desktop desktop;
  seen = {};
  SetTimer(nullptr, 0, 50, &closeBox);
  desktop.showMessage("真有十亿的吗?数额过大。");
  EXPECT_EQ(seen.title, "Kelmora");
  EXPECT_EQ(seen.text, "真有十亿的吗?数额过大。");
  EXPECT_FALSE(seen.hasIcon);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_NEAR((seen.frame.left + seen.frame.right) / 2, screenWidth / 2, 2);
  EXPECT_NEAR((seen.frame.top + seen.frame.bottom) / 2, screenHeight / 2, 40);

  seen = {};
  SetTimer(nullptr, 0, 50, &closeBox);
  desktop.showError("Failed to create key \\Software\\Microsoft\\jishu.");
  EXPECT_EQ(seen.title, "Kelmora");
  EXPECT_EQ(seen.text, "Failed to create key \\Software\\Microsoft\\jishu.");
  EXPECT_TRUE(seen.hasIcon);
}

TEST(Win32DesktopTest, TheClipboardGetsExactlyTheTextAsUnicode) {
  win32::Win32Desktop desktop;
  for (const std::string text : {"3300.00", "一万一千三百五十九元九角九分"}) {
    desktop.copyToClipboard(text);
    EXPECT_EQ(clipboardText(), text);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  }
}

TEST(Win32DesktopTest, TheRegionalSettingsAreThoseOfTheUser) {
  win32::Win32Desktop desktop;
  wchar_t symbol[8] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
  EXPECT_EQ(desktop.decimalSymbol(), win32::toUtf8(symbol));
  // 18 May 2007 was a Friday; the name is the locale's.
  wchar_t friday[32] = {};
  SYSTEMTIME day{};
  day.wYear = 2007;
  day.wMonth = 5;
  day.wDay = 18;
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &day, L"dddd", friday, 32, nullptr);
  EXPECT_EQ(desktop.weekdayName({2007, 5, 18}), win32::toUtf8(friday));
  EXPECT_FALSE(desktop.weekdayName({2007, 5, 18}).empty());
}

}  // namespace
}  // namespace kelmora::test
