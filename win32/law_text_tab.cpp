#include "win32/law_text_tab.h"

#include <richedit.h>

#include "win32/resources.h"

namespace kelmora::win32 {

LawTextTab::LawTextTab(Desktop& desktop, HWND parent, const RECT& place) : Window(desktop) {
  static const HMODULE richEdit = LoadLibraryW(L"Msftedit.dll");
  (void)richEdit;
  create(L"KelmoraLawTextTab", WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"",
         place.left, place.top, place.right - place.left, place.bottom - place.top, parent);
  lawTextView_ = CreateWindowExW(
      WS_EX_CLIENTEDGE, MSFTEDIT_CLASS, L"",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
      0, 0, place.right - place.left, place.bottom - place.top, hwnd(), nullptr,
      GetModuleHandleW(nullptr), nullptr);
  const std::wstring text = measuresText();
  SETTEXTEX settings{ST_DEFAULT, 1200};  // the text is UTF-16
  SendMessageW(lawTextView_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&settings),
               reinterpret_cast<LPARAM>(text.c_str()));
  applyFont();
  // The text opens at its start.
  SendMessageW(lawTextView_, EM_SETSEL, 0, 0);
  SendMessageW(lawTextView_, WM_VSCROLL, SB_TOP, 0);
}

void LawTextTab::applyFont() {
  // 宋体 13 pixels, black, in the GB2312 character set, for the whole text.
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_COLOR | CFM_BOLD;
  format.yHeight = 13 * 1440 / 96;  // twips
  format.bCharSet = GB2312_CHARSET;
  format.crTextColor = RGB(0, 0, 0);
  wcscpy_s(format.szFaceName, L"宋体");
  SendMessageW(lawTextView_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

void LawTextTab::setPlace(const RECT& place) {
  SetWindowPos(hwnd(), nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT LawTextTab::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) {
    SetWindowPos(lawTextView_, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
  }
  return Window::handle(message, wParam, lParam);
}

}  // namespace kelmora::win32
