// The pictures of the program's resources (JPEG, decoded by the system's
// picture decoder), loaded when first drawn and kept until the program ends.
#pragma once

// <windows.h> comes before the other Windows headers.
#include <windows.h>

#include <string_view>

#include "pages/layouts.h"

namespace kelmora::win32 {

// Draws the picture of the resource `name` into `place` as `fit` says:
// stretched to it, or at its own size from its top-left corner and clipped.
void drawPicture(HDC dc, std::string_view name, const RECT& place, PictureFit fit);

}  // namespace kelmora::win32
