// Fonts, colours and brushes of the designed layouts on Windows. Fonts are
// made once for each family, size, weight and DPI, with the GB2312 character
// set; brushes once for each colour. Both live until the program ends.
#pragma once

#include <windows.h>

#include <string_view>

#include "pages/layouts.h"

namespace kelmora::win32 {

HFONT fontFor(const LayoutFont& font, UINT dpi);
// The size of a line of text in a font, as the screen draws it.
SIZE textExtent(HFONT font, std::wstring_view text);
// A layout colour; a system colour is the desktop's.
COLORREF colourOf(LayoutColour colour);
HBRUSH brushOf(COLORREF colour);

}  // namespace kelmora::win32
