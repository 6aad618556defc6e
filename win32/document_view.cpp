#include "win32/document_view.h"

#include <richedit.h>

#include <string>

#include "win32/look.h"
#include "win32/resources.h"
#include "win32/text.h"

namespace kelmora::win32 {

HWND makeDocumentView(HWND parent, const PageLayout& layout, const ControlLayout& control,
                      const RECT& place, HMENU id) {
  ensureOle();
  static const HMODULE richEdit = LoadLibraryW(L"Msftedit.dll");
  (void)richEdit;
  const HWND view = CreateWindowExW(
      WS_EX_CLIENTEDGE, MSFTEDIT_CLASS, L"",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
      place.left, place.top, place.right - place.left, place.bottom - place.top, parent, id,
      GetModuleHandleW(nullptr), nullptr);
  const std::wstring text = resourceText(control.text);
  SETTEXTEX settings{ST_DEFAULT, 1200};  // the text is UTF-16
  SendMessageW(view, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&settings),
               reinterpret_cast<LPARAM>(text.c_str()));
  setDocumentFont(view, layout, control);
  // The text opens at its start.
  SendMessageW(view, EM_SETSEL, 0, 0);
  SendMessageW(view, WM_VSCROLL, SB_TOP, 0);
  return view;
}

void setDocumentFont(HWND view, const PageLayout& layout, const ControlLayout& control) {
  // One font for the whole text, in the GB2312 character set. Twips at 96
  // DPI: the control scales them to the screen itself.
  const LayoutFont& font = fontOf(layout, control);
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_COLOR | CFM_BOLD;
  format.yHeight = font.pixels * 1440 / 96;
  format.dwEffects = font.bold ? CFE_BOLD : 0;
  format.bCharSet = GB2312_CHARSET;
  format.crTextColor = colourOf(control.colour);
  const std::wstring face = toWide(font.family);
  wcsncpy_s(format.szFaceName, face.c_str(), LF_FACESIZE - 1);
  SendMessageW(view, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

}  // namespace kelmora::win32
