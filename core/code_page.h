// The platform's converter to code page 936 (GBK), one character at a time:
// iconv on Linux, the Windows API on Windows.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelmora {

// The bytes one well-formed character (code, and its UTF-8 bytes) takes in
// code page 936; 0 when the code page cannot hold it. Where no converter can
// be had, a character beyond ASCII is taken to be Chinese: 2.
std::size_t codePage936Bytes(char32_t code, std::string_view utf8);

}  // namespace kelmora
