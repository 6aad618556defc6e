#include "win32/look.h"

#include <map>
#include <string>
#include <tuple>

#include "win32/text.h"

namespace kelmora::win32 {

HFONT fontFor(const LayoutFont& font, UINT dpi) {
  static std::map<std::tuple<std::string, int, bool, UINT>, HFONT> fonts;
  const auto key = std::make_tuple(std::string(font.family), font.pixels, font.bold, dpi);
  if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
  const std::wstring family = toWide(font.family.empty() ? "宋体" : font.family);
  // A negative height is the height of the characters, as a pixel size is.
  const HFONT made = CreateFontW(-MulDiv(font.pixels, static_cast<int>(dpi), 96), 0, 0, 0,
                                 font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str());
  fonts.emplace(key, made);
  return made;
}

SIZE textExtent(HFONT font, std::wstring_view text) {
  // One memory DC of the screen's kind serves every measurement.
  static const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return size;
}

COLORREF colourOf(LayoutColour colour) {
  const ColourValue value = colourValue(colour);
  switch (value.system) {
    case SystemColour::WindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case SystemColour::ButtonFace:
      return GetSysColor(COLOR_BTNFACE);
    case SystemColour::InfoBackground:
      return GetSysColor(COLOR_INFOBK);
    case SystemColour::None:
      break;
  }
  return RGB(value.red, value.green, value.blue);
}

HBRUSH brushOf(COLORREF colour) {
  static std::map<COLORREF, HBRUSH> brushes;
  if (const auto found = brushes.find(colour); found != brushes.end()) return found->second;
  const HBRUSH made = CreateSolidBrush(colour);
  brushes.emplace(colour, made);
  return made;
}

}  // namespace kelmora::win32
