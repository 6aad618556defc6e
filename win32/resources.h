// The files built into the program as resources: the text of the Measures
// and the about page's two JPEG pictures.
#pragma once

// <windows.h> comes before the other Windows headers.
#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include <string>
#include <string_view>

namespace kelmora::win32 {

// The bytes of an RCDATA resource; empty when there is none.
std::string_view resourceBytes(int id);

// The text of the Measures, one line per line; the final line break of the
// file is not part of the text. In the line ends of the platform (CR LF).
std::wstring measuresText();

// A picture resource decoded (JPEG through the system's picture decoder);
// null when it cannot be decoded. The caller releases it.
IPicture* loadPicture(int id);

}  // namespace kelmora::win32
