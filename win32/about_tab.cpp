/*
 * Fills the about panel and paints its two pictures. The constructor loads both pictures before it
 * creates the panel's window, so a paint request finds the pointers set, and then joins the text
 * lines into one field. Painting picks the picture by control name, and the destructor releases
 * both references.
 */
#include "win32/about_tab.h"

#include "pages/layouts.h"
#include "version_info.h"
#include "win32/resource_ids.h"
#include "win32/resources.h"
#include "win32/text.h"

namespace kelmora::win32 {

namespace {

// A picture's size in device pixels (IPicture measures in HIMETRIC units).
SIZE pixelsOf(IPicture& picture, HDC dc) {
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture.get_Width(&width);
  picture.get_Height(&height);
  // An inch is 2540 HIMETRIC units, so a width of 5080 at 96 dpi gives 5080 * 96 / 2540 = 192
  // pixels.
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

std::vector<std::string> AboutTab::aboutLines() {
  return {
      "Kelmora 项目",
      "人民法院诉讼费用计算工具",
      "依据《诉讼费用交纳办法》计费",
      std::string("版本：") + kFileVersion + " " + kProductVersion,
      "",
      "关注诉讼费用分毫不差的计算",
      "和书记员日常工作的便利",
      "",
      "问题反馈：请联系本院信息技术部门",
      "反馈时请注明版本号和操作步骤",
      "",
      "欢迎阅读说明：安装目录下的 README.md",
  };
}

AboutTab::AboutTab(Desktop& desktop, HWND parent, int x, int y)
    : panel_(desktop, aboutLayout(), *this, {{}, true, true}),
      photo_(loadPicture(KELMORA_PHOTO)),
      logo_(loadPicture(KELMORA_LOGO)) {
  panel_.createChild(parent, x, y);
  std::string text;
  for (const std::string& line : aboutLines()) {
    // The edit control breaks lines at CR LF. Empty entries still give blank lines, because the
    // text is no longer empty after the first entry.
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  SetWindowTextW(panel_.control("aboutText"), toWide(text).c_str());
}

AboutTab::~AboutTab() {
  if (photo_ != nullptr) photo_->Release();
  if (logo_ != nullptr) logo_->Release();
}

void AboutTab::drawPicture(std::string_view control, const DRAWITEMSTRUCT& item) {
  // Filled first, so a null picture leaves a plain background and a small logo no stale pixels
  // around it.
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (control == "photo" && photo_ != nullptr) {
    render(*photo_, item.hDC, item.rcItem);  // stretched to its frame
  } else if (control == "logo" && logo_ != nullptr) {
    // At its natural size from the top-left corner; the frame clips it.
    const SIZE size = pixelsOf(*logo_, item.hDC);
    const RECT target{item.rcItem.left, item.rcItem.top, item.rcItem.left + size.cx,
                      item.rcItem.top + size.cy};
    // The device context is the caller's, so the narrowed clip region is undone after the logo is
    // drawn.
    const int saved = SaveDC(item.hDC);
    IntersectClipRect(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right,
                      item.rcItem.bottom);
    render(*logo_, item.hDC, target);
    RestoreDC(item.hDC, saved);
  }
}

}  // namespace kelmora::win32
