#include "win32/pictures.h"

#include <ole2.h>
#include <olectl.h>

#include <map>
#include <string>

#include "win32/resources.h"

namespace kelmora::win32 {

namespace {

IPicture* pictureOf(std::string_view name) {
  static std::map<std::string, IPicture*, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  IPicture* picture = loadPicture(name);
  loaded.emplace(std::string(name), picture);
  return picture;
}

// A picture's size in device pixels (IPicture measures in HIMETRIC units).
SIZE pixelsOf(IPicture& picture, HDC dc) {
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture.get_Width(&width);
  picture.get_Height(&height);
  return {MulDiv(width, GetDeviceCaps(dc, LOGPIXELSX), 2540),
          MulDiv(height, GetDeviceCaps(dc, LOGPIXELSY), 2540)};
}

void render(IPicture& picture, HDC dc, const RECT& target) {
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture.get_Width(&width);
  picture.get_Height(&height);
  // The source rectangle is upside down in HIMETRIC, as Render wants it.
  picture.Render(dc, target.left, target.top, target.right - target.left,
                 target.bottom - target.top, 0, height, width, -height, nullptr);
}

}  // namespace

void drawPicture(HDC dc, std::string_view name, const RECT& place, PictureFit fit) {
  IPicture* picture = pictureOf(name);
  if (picture == nullptr) return;
  if (fit == PictureFit::Stretch) {
    render(*picture, dc, place);
    return;
  }
  const SIZE size = pixelsOf(*picture, dc);
  const RECT target{place.left, place.top, place.left + size.cx, place.top + size.cy};
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, place.left, place.top, place.right, place.bottom);
  render(*picture, dc, target);
  RestoreDC(dc, saved);
}

}  // namespace kelmora::win32
