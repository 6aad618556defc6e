// A read-only rich text of the program's resources on Windows (the system's
// RichEdit), wrapping at its width with a vertical scroll bar, in one font
// and colour, opened at its start.
#pragma once

#include <windows.h>

#include "pages/layouts.h"

namespace kelmora::win32 {

HWND makeDocumentView(HWND parent, const PageLayout& layout, const ControlLayout& control,
                      const RECT& place, HMENU id);
// The font of the whole text.
void setDocumentFont(HWND view, const PageLayout& layout, const ControlLayout& control);

}  // namespace kelmora::win32
