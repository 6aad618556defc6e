/*
 * Looks up a host's items by role and answers what painting and tooltips ask of one: whether the
 * host draws it, where it lies and its text colour.
 */
#include "win32/host_item.h"

#include "win32/dpi.h"
#include "win32/look.h"

namespace kelmora::win32 {

// The first match wins, and null means no such role. The pointer is good while items is not
// resized.
HostItem* findItem(HostItems& items, std::string_view role) {
  for (HostItem& item : items) {
    if (item.layout->name == role) return &item;
  }
  return nullptr;
}

const HostItem* findItem(const HostItems& items, std::string_view role) {
  for (const HostItem& item : items) {
    if (item.layout->name == role) return &item;
  }
  return nullptr;
}

bool isDrawn(const ControlLayout& control) {
  switch (control.kind) {
    case ControlKind::Frame:
    case ControlKind::Panel:
    case ControlKind::Line:
    case ControlKind::FlatButton:
    case ControlKind::Button:
    case ControlKind::Picture:
      return true;
    case ControlKind::Label:
      return control.labelFor.empty();
    default:
      return false;
  }
}

RECT designedRect(const HostItem& item, UINT dpi) {
  const ControlLayout& control = *item.layout;
  // Position and size are rounded separately, so equal widths stay equal anywhere. At 120 DPI, x
  // 10 and width 15 give 13 and 19, a right edge of 32, where scaling 25 would give 31.
  const int x = scaled(item.offsetX + control.x, dpi);
  const int y = scaled(item.offsetY + control.y, dpi);
  return RECT{x, y, x + scaled(control.width, dpi), y + scaled(control.height, dpi)};
}

COLORREF textColourOf(const HostItem& item) {
  return item.colour ? *item.colour : colourOf(item.layout->colour);
}

}  // namespace kelmora::win32
