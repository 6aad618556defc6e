/*
 * Puts off making a tooltip window until the pointer arrives, then keeps its tools in step with
 * the items. pointerCame starts a timer, and timerFired stops it, makes the window with its tools
 * and replays the pointer's position. Until then hintChanged and placesChanged have nothing to do,
 * because make reads the hints and places as they are at that moment. tools_ holds the ids already
 * registered, which tells adding a tool from updating one.
 */
#include "win32/hint_tooltips.h"

#include <commctrl.h>

#include <algorithm>

namespace kelmora::win32 {

namespace {

// The timer that makes the tooltip window, and how long after the pointer
// came (the tooltip's own wait before a hint is 500 ms).
constexpr UINT_PTR kMakeTimer = 0x4b48;
constexpr UINT kMakeDelayMs = 100;

bool anyHint(const HostItems& items) {
  return std::any_of(items.begin(), items.end(),
                     [](const HostItem& item) { return !item.hint.empty(); });
}

}  // namespace

HintTooltips::~HintTooltips() {
  if (tooltip_ != nullptr) DestroyWindow(tooltip_);
}

// A control with a window is known by its handle, a drawn one by its index in items. So item must
// be an element of items, and the order of items must not change once tools exist, or an id would
// point to another control's hint.
TTTOOLINFOW HintTooltips::toolOf(HWND host, HostItems& items, HostItem& item, UINT dpi) const {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = host;
  if (item.hwnd != nullptr) {
    tool.uFlags |= TTF_IDISHWND;
    tool.uId = reinterpret_cast<UINT_PTR>(item.hwnd);
  } else {
    tool.uId = static_cast<UINT_PTR>(&item - items.data());
    tool.rect = designedRect(item, dpi);
  }
  tool.lpszText = item.hint.data();
  return tool;
}

void HintTooltips::pointerCame(HWND host, const HostItems& items) {
  // This is called again and again as the pointer moves, and setting the timer anew each time
  // would keep putting it off. If SetTimer fails, timerSet_ stays false and the next call tries
  // again.
  if (tooltip_ != nullptr || timerSet_) return;
  if (anyHint(items)) timerSet_ = SetTimer(host, kMakeTimer, kMakeDelayMs, nullptr) != 0;
}

bool HintTooltips::timerFired(HWND host, UINT_PTR timer, HostItems& items, UINT dpi) {
  if (timer != kMakeTimer) return false;
  // A Windows timer repeats until it is killed; one firing is enough.
  KillTimer(host, kMakeTimer);
  timerSet_ = false;
  make(host, items, dpi);
  // The window may be absent even now: the hints can have been cleared during the wait, or its
  // creation can have failed.
  if (tooltip_ == nullptr) return true;
  // The tooltip learns of the pointer from its moves; one that rests where it
  // came is handed to it as a move there.
  POINT pointer;
  if (!GetCursorPos(&pointer)) return true;
  const HWND under = WindowFromPoint(pointer);
  // During the delay the pointer may have gone to a window outside the host, where no hint of this
  // host belongs.
  if (under != host && !IsChild(host, under)) return true;
  POINT client = pointer;
  ScreenToClient(under, &client);
  MSG move{};
  move.hwnd = under;
  move.message = WM_MOUSEMOVE;
  move.lParam = MAKELPARAM(client.x, client.y);
  move.time = static_cast<DWORD>(GetMessageTime());
  move.pt = pointer;
  SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
  return true;
}

void HintTooltips::make(HWND host, HostItems& items, UINT dpi) {
  if (tooltip_ != nullptr) return;
  if (!anyHint(items)) return;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, host, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
  // A long hint wraps at a width that reads well.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, MulDiv(400, static_cast<int>(dpi), 96));
  for (HostItem& item : items) {
    if (!item.hint.empty()) addTool(host, items, item, dpi);
  }
}

void HintTooltips::addTool(HWND host, HostItems& items, HostItem& item, UINT dpi) {
  TTTOOLINFOW tool = toolOf(host, items, item, dpi);
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  tools_.insert(tool.uId);
}

// An emptied hint loses its tool, a first hint gains one, and a changed hint has its text
// replaced. An item that was empty and stays so changes nothing, as erasing an absent id has no
// effect.
void HintTooltips::hintChanged(HWND host, HostItems& items, HostItem& item, UINT dpi) {
  if (tooltip_ == nullptr) return;  // every hint is taken when the window is made
  TTTOOLINFOW tool = toolOf(host, items, item, dpi);
  const bool hadTool = tools_.count(tool.uId) != 0;
  if (item.hint.empty()) {
    if (hadTool) SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    tools_.erase(tool.uId);
  } else if (!hadTool) {
    addTool(host, items, item, dpi);
  } else {
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void HintTooltips::placesChanged(HWND host, HostItems& items, UINT dpi) {
  if (tooltip_ == nullptr) return;
  // The width follows the DPI: 400 at 96 becomes 600 at 144.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, MulDiv(400, static_cast<int>(dpi), 96));
  for (HostItem& item : items) {
    // A tool tied to a window follows that window, so new rectangles are needed for drawn items
    // alone.
    if (item.hint.empty() || item.hwnd != nullptr) continue;
    TTTOOLINFOW tool = toolOf(host, items, item, dpi);
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace kelmora::win32
