// The program's texts are UTF-8; the Windows API's are UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace kelmora::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

}  // namespace kelmora::win32
