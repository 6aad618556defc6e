// The three font families of the layouts and the way the tables write fonts.
#pragma once

#include <string_view>

#include "pages/layouts.h"

namespace kelmora::layout_fonts {

inline constexpr std::string_view kSong = "宋体";
inline constexpr std::string_view kHei = "黑体";
inline constexpr std::string_view kFangSong = "仿宋_GB2312";

constexpr LayoutFont song(int pixels, bool bold = false) { return {kSong, pixels, bold}; }
constexpr LayoutFont hei(int pixels, bool bold = false) { return {kHei, pixels, bold}; }
constexpr LayoutFont fangSong(int pixels, bool bold = false) { return {kFangSong, pixels, bold}; }

}  // namespace kelmora::layout_fonts
