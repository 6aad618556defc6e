/*
 * Paints the items a host has no windows for, layer by layer into the device context it is given,
 * and skips the hidden ones. Places come from designedRect at the DPI passed in, so no position is
 * kept from one paint to the next. Text painting selects a font, draws, and puts the old font
 * back, which leaves the context as the caller lent it. drawnItemRect tells how far an item
 * reaches, and must agree with what the painting does.
 */
#include "win32/drawn_items.h"

#include <algorithm>

#include "win32/dpi.h"
#include "win32/look.h"
#include "win32/pictures.h"

namespace kelmora::win32 {

namespace {

// DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter. A wrapping label
// stays inside its rectangle; one of a single line is drawn with DT_NOCLIP and may run past it,
// which is why drawnItemRect measures the text.
UINT labelFormat(const ControlLayout& control) {
  return control.wraps ? DT_LEFT | DT_TOP | DT_NOPREFIX | DT_WORDBREAK | DT_EDITCONTROL
                       : DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP;
}

// The item's font; a flat button shows its whole text: one wider than its
// place (a long figure in Chinese numerals) is drawn in a smaller size of it.
LayoutFont fittedFont(const PageLayout& layout, const HostItem& item, const RECT& rect, UINT dpi) {
  LayoutFont font = fontOf(layout, *item.layout);
  if (item.layout->kind == ControlKind::FlatButton) {
    const LONG room = rect.right - rect.left - scaled(kFittedTextMargin, dpi);
    // The text is measured again after each step of one pixel. At kSmallestFittedPixels the loop
    // stops even if the text is still too wide, so a very long text cannot shrink to nothing.
    while (font.pixels > kSmallestFittedPixels &&
           textExtent(fontFor(font, dpi), item.text).cx > room) {
      --font.pixels;
    }
  }
  return font;
}

void paintLabel(HDC dc, const PageLayout& layout, const HostItem& item, UINT dpi) {
  RECT rect = designedRect(item, dpi);
  const LayoutFont font = fittedFont(layout, item, rect, dpi);
  const HGDIOBJ old = SelectObject(dc, fontFor(font, dpi));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, textColourOf(item));
  DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &rect,
            labelFormat(*item.layout));
  SelectObject(dc, old);
}

void paintButton(HDC dc, const PageLayout& layout, const HostItem& item, UINT dpi,
                 const PointerState& pointer) {
  RECT rect = designedRect(item, dpi);
  const bool hovered = pointer.hovered == item.layout->name;
  // A button held down while the pointer has moved off it is drawn as not pressed, and sinks again
  // when the pointer comes back with pointer.pressed still naming it.
  const bool pressed = pointer.pressed == item.layout->name && hovered;
  if (item.layout->kind == ControlKind::Button) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  } else if (pressed) {
    DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
  } else if (hovered) {
    DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
  }
  // A result button without a figure yet has no text to draw, and no font to
  // load for it.
  if (item.text.empty()) return;
  const LayoutFont font = fittedFont(layout, item, rect, dpi);
  const HGDIOBJ old = SelectObject(dc, fontFor(font, dpi));
  SetBkMode(dc, TRANSPARENT);
  if (item.enabled) {
    SetTextColor(dc, textColourOf(item));
  } else {
    // Grey, with the white relief Windows gives a disabled caption.
    RECT relief = rect;
    // The light copy lies one pixel right and down and is drawn first, so the grey text covers all
    // but its rim.
    OffsetRect(&relief, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &relief,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  }
  // The edge is already drawn, so this moves the caption alone and makes it seem to sink with the
  // button.
  if (pressed) OffsetRect(&rect, 1, 1);
  DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

void paintFace(HDC dc, const HostItem& item, UINT dpi) {
  RECT rect = designedRect(item, dpi);
  switch (item.layout->kind) {
    case ControlKind::Frame:
      DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);
      break;
    case ControlKind::Panel:
      FillRect(dc, &rect, brushOf(colourOf(item.layout->background)));
      DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
      break;
    case ControlKind::Line:
      FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      break;
    case ControlKind::Picture:
      drawPicture(dc, item.layout->text, rect, item.layout->fit);
      break;
    // Labels and buttons have their own later passes, and the other kinds are not drawn by the
    // host.
    default:
      break;
  }
}

// A label that has a window paints itself; drawing it here too would put its text down twice.
bool isLabel(const HostItem& item) {
  return item.layout->kind == ControlKind::Label && item.hwnd == nullptr;
}

bool isButton(const HostItem& item) {
  return item.layout->kind == ControlKind::FlatButton || item.layout->kind == ControlKind::Button;
}

}  // namespace

void paintDrawnItems(HDC dc, const RECT& client, const PageLayout& layout, const HostItems& items,
                     UINT dpi, const PointerState& pointer) {
  RECT face = client;
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  if (layout.frame == PageFrame::Sunken) DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT);
  if (layout.frame == PageFrame::Raised) DrawEdge(dc, &face, EDGE_RAISED, BF_RECT);
  // Beneath everything the frames, panels, lines and pictures, then the
  // labels that lie beneath, the other labels, and the buttons over them.
  for (const HostItem& item : items) {
    if (item.visible) paintFace(dc, item, dpi);
  }
  // One pass for the labels beneath, one for the rest. Within a pass the order of the items
  // decides, a later one covering an earlier one.
  for (const bool beneath : {true, false}) {
    for (const HostItem& item : items) {
      if (isLabel(item) && item.visible && item.layout->beneath == beneath) {
        paintLabel(dc, layout, item, dpi);
      }
    }
  }
  for (const HostItem& item : items) {
    if (isButton(item) && item.visible) paintButton(dc, layout, item, dpi, pointer);
  }
}

// The rectangle grows to the text but never shrinks: a label designed 100 pixels wide reaches 130
// if its text measures 130, and stays at 100 if the text measures 60. The plain fontOf is enough,
// since fittedFont reduces flat buttons and not labels.
RECT drawnItemRect(const PageLayout& layout, const HostItem& item, UINT dpi) {
  RECT rect = designedRect(item, dpi);
  if (!isLabel(item) || item.layout->wraps) return rect;
  const SIZE size = textExtent(fontFor(fontOf(layout, *item.layout), dpi), item.text);
  rect.right = std::max<LONG>(rect.right, rect.left + size.cx);
  rect.bottom = std::max<LONG>(rect.bottom, rect.top + size.cy);
  return rect;
}

}  // namespace kelmora::win32
