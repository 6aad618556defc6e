// What the tests of the Windows front end share: a shown top-level window to
// hold a tab, a desktop that records its boxes instead of blocking, the
// pumping of messages, and the user's ways of acting on the real controls
// (typing with WM_CHAR, pasting over a field, opening a list and closing it,
// arrow keys, clicks on the drawn buttons, the pointer moved with SendInput).
#pragma once

// <windows.h> comes before the other Windows headers.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pages/base_amount_dialog.h"
#include "pages/layouts.h"
#include "store/registry.h"
#include "win32/dialog_host.h"
#include "win32/page_host.h"
#include "win32/startup.h"
#include "win32/text.h"
#include "win32/win32_desktop.h"
#include "win32/window.h"

namespace kelmora::test {

// Handles the messages waiting in this thread's queue.
inline void pumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Handles messages until the condition holds or about two seconds pass.
inline bool pumpUntil(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    pumpMessages();
  }
  return true;
}

// Records the message box's and the error box's texts instead of showing
// them; the clipboard and the regional settings are the real ones.
class RecordingDesktop final : public win32::Win32Desktop {
 public:
  void showMessage(std::string_view text) override {
    messages.emplace_back(text);
    if (whileMessageShown) whileMessageShown();
  }
  void showError(std::string_view text) override { errors.emplace_back(text); }

  std::vector<std::string> messages;
  std::vector<std::string> errors;
  std::function<void()> whileMessageShown;
};

// Counts the openings of the base amount key: each evaluation of the tab
// "案件受理费" reads the amounts once.
class CountingRegistry final : public Registry {
 public:
  explicit CountingRegistry(Registry& registry) : registry_(registry) {}
  std::unique_ptr<RegistryKey> openKey(std::string_view path) override {
    return registry_.openKey(path);
  }
  std::unique_ptr<RegistryKey> openOrCreateKey(std::string_view path) override {
    ++openings;
    return registry_.openOrCreateKey(path);
  }
  bool createKey(std::string_view path) override { return registry_.createKey(path); }

  int openings = 0;

 private:
  Registry& registry_;
};

// A shown, active top-level window of the tab's size to hold a tab.
class HostWindow final : public win32::Window {
 public:
  explicit HostWindow(Desktop& desktop) : Window(desktop) {
    create(L"KelmoraTestHost", WS_EX_CONTROLPARENT, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
           L"Kelmora test", 40, 40, 480, 320, nullptr);
    SetForegroundWindow(hwnd());
    pumpMessages();
  }
};

// A screen drawn by its host in the host window, with its page over it: the
// page's own arguments follow the screen.
template <typename Page>
class HostedScreen {
 public:
  template <typename... PageArguments>
  HostedScreen(HWND parent, const PageLayout& layout, Desktop& desktop,
               PageArguments&&... pageArguments)
      : host_(layout, desktop),
        made_(make(parent, layout)),
        page_(host_, std::forward<PageArguments>(pageArguments)...) {
    host_.setEvents(&page_);
  }

  win32::PageHost& host() { return host_; }
  Page& page() { return page_; }

 private:
  bool make(HWND parent, const PageLayout& layout) {
    host_.create(parent, RECT{0, 0, layout.width, layout.height});
    return true;
  }

  win32::PageHost host_;
  bool made_;
  Page page_;
};

// The base amount dialog's window with its page, owned by `owner`.
class HostedDialog {
 public:
  HostedDialog(Desktop& desktop, Registry& registry, HWND owner)
      : window_(baseAmountDialogWindow(), desktop),
        dialog_(window_.host(), window_, desktop, registry) {
    window_.setEvents(&dialog_);
    window_.setOwner(owner);
  }

  win32::DialogHost& window() { return window_; }
  win32::PageHost& screen() { return window_.host(); }
  BaseAmountDialog& dialog() { return dialog_; }

 private:
  win32::DialogHost window_;
  BaseAmountDialog dialog_;
};

inline std::wstring windowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

inline std::string utf8Text(HWND window) { return win32::toUtf8(windowText(window)); }

// The stand-ins of the lists not made yet, in the host's tab order.
inline std::vector<HWND> standIns(HWND host) {
  std::vector<HWND> found;
  for (HWND child = GetWindow(host, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (std::wstring_view(name) == L"KelmoraListStandIn") found.push_back(child);
  }
  return found;
}

// Types the characters one by one at the end of the field, as the keyboard
// does.
inline void typeText(HWND edit, const std::string& text) {
  SetFocus(edit);
  const int end = GetWindowTextLengthW(edit);
  SendMessageW(edit, EM_SETSEL, end, end);
  for (const wchar_t c : win32::toWide(text)) SendMessageW(edit, WM_CHAR, c, 1);
  pumpMessages();
}

// Replaces the whole field with a pasted text, as one change.
inline void pasteOver(HWND edit, const std::string& text) {
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(win32::toWide(text).c_str()));
  pumpMessages();
}

// Opens the list, picks an item and closes the list.
inline void chooseItem(HWND list, int index) {
  SetFocus(list);
  SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
  pumpMessages();
  SendMessageW(list, CB_SETCURSEL, index, 0);
  SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
  pumpMessages();
}

// An arrow key on the closed list: the next or the previous item, no closing.
inline void pressArrow(HWND list, WPARAM key) {
  SetFocus(list);
  SendMessageW(list, WM_KEYDOWN, key, 0);
  SendMessageW(list, WM_KEYUP, key, 0);
  pumpMessages();
}
inline void pressDown(HWND list) { pressArrow(list, VK_DOWN); }

// A click of the left button at a point of a window's client area, as the
// mouse sends it.
inline void clickAt(HWND window, POINT point) {
  const LPARAM at = MAKELPARAM(point.x, point.y);
  SendMessageW(window, WM_MOUSEMOVE, 0, at);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(window, WM_LBUTTONUP, 0, at);
  pumpMessages();
}

inline POINT centreOf(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Clicks a button the host draws.
inline void clickButton(win32::PageHost& host, std::string_view name) {
  clickAt(host.hwnd(), centreOf(host.controlRect(name)));
}

// Moves the real pointer to a point of a window's client area (SendInput).
inline void movePointerTo(HWND window, POINT point) {
  ClientToScreen(window, &point);
  const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
  const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(point.x, 65535, width);
  input.mi.dy = MulDiv(point.y, 65535, height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
  pumpUntil([&] {
    POINT now;
    GetCursorPos(&now);
    return now.x == point.x && now.y == point.y;
  });
  pumpMessages();
}

// The text of the tooltip this thread shows, empty when it shows none.
inline std::string shownTooltipText() {
  std::string shown;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        if (std::wstring_view(className) != TOOLTIPS_CLASSW || !IsWindowVisible(window)) {
          return TRUE;
        }
        wchar_t text[256] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = text;
        if (SendMessageW(window, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
          *reinterpret_cast<std::string*>(found) = win32::toUtf8(text);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&shown));
  return shown;
}

// The clipboard's text, empty when it holds none.
inline std::string clipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = win32::toUtf8(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

inline void setClipboardText(const std::string& text) {
  win32::Win32Desktop().copyToClipboard(text);
}

// The common controls and COM, once for the test program.
class FrontEndEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { win32::prepareApplication(); }
};
inline ::testing::Environment* const kFrontEndEnvironment =
    ::testing::AddGlobalTestEnvironment(new FrontEndEnvironment);

}  // namespace kelmora::test
