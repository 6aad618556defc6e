#include "win32/win32_desktop.h"

#include <cstring>

#include "win32/text.h"

namespace kelmora::win32 {

namespace {

constexpr wchar_t kApplicationTitle[] = L"Kelmora";

HHOOK centringHook = nullptr;

// Moves the message box that is about to be activated to the middle of the
// screen it is on (MessageBoxW itself centres on its owner).
LRESULT CALLBACK centreMessageBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wParam);
    wchar_t className[16] = {};
    GetClassNameW(box, className, 16);
    if (std::wcscmp(className, L"#32770") == 0) {
      RECT frame;
      GetWindowRect(box, &frame);
      MONITORINFO monitor{};
      monitor.cbSize = sizeof monitor;
      GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
      const RECT& work = monitor.rcWork;
      const int width = frame.right - frame.left;
      const int height = frame.bottom - frame.top;
      SetWindowPos(box, nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      UnhookWindowsHookEx(centringHook);
      centringHook = nullptr;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The window that is active now, if it is one of this thread's: a message
// shown while the dialog is open belongs to the dialog.
HWND activeOwner(HWND fallback) {
  const HWND active = GetActiveWindow();
  return active != nullptr ? active : fallback;
}

}  // namespace

void Win32Desktop::showMessage(std::string_view text) {
  centringHook = SetWindowsHookExW(WH_CBT, &centreMessageBox, nullptr, GetCurrentThreadId());
  MessageBoxW(activeOwner(owner_), toWide(text).c_str(), kApplicationTitle, MB_OK);
  if (centringHook != nullptr) {
    UnhookWindowsHookEx(centringHook);
    centringHook = nullptr;
  }
}

void Win32Desktop::showError(std::string_view text) {
  MessageBoxW(activeOwner(owner_), toWide(text).c_str(), kApplicationTitle, MB_OK | MB_ICONERROR);
}

void Win32Desktop::copyToClipboard(std::string_view text) {
  const std::wstring wide = toWide(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner_)) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  CloseClipboard();
}

std::string Win32Desktop::decimalSymbol() const {
  wchar_t symbol[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) == 0) return {};
  return toUtf8(symbol);
}

std::string Win32Desktop::weekdayName(const CivilDate& date) const {
  SYSTEMTIME day{};
  day.wYear = static_cast<WORD>(date.year);
  day.wMonth = static_cast<WORD>(date.month);
  day.wDay = static_cast<WORD>(date.day);
  wchar_t name[64] = {};
  if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &day, L"dddd", name, 64, nullptr) == 0) {
    return {};
  }
  return toUtf8(name);
}

}  // namespace kelmora::win32
