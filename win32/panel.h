// A window that holds one of the designed layouts (pages/layouts.h): it makes
// the layout's controls as child windows of the platform's own classes
// (static texts, edits, drop-down lists, the date picker, the month
// calendar), places and scales them for the window's DPI, and colours them.
// What the layouts draw rather than hold as windows, it draws itself: frames,
// lines, the flat buttons (which lie on the panel like the buttons of a tool
// bar, with the frame under the pointer), and the labels that lie beneath
// them (the "50%" watermark). What happens to its controls it reports to its
// owner, by the controls' role names.
#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pages/layouts.h"
#include "win32/window.h"

namespace kelmora::win32 {

class PanelEvents {
 public:
  virtual ~PanelEvents() = default;
  // WM_COMMAND of a child control with its notification (EN_CHANGE, ...); a
  // drop-down list's closing comes as kListClosed (controls.h).
  virtual void commanded(std::string_view control, UINT notification) {
    (void)control;
    (void)notification;
  }
  // WM_NOTIFY of a child control (DTN_DATETIMECHANGE, ...); control is empty
  // when the sender is none of the panel's controls (its tooltips).
  virtual LRESULT notified(std::string_view control, NMHDR& header) {
    (void)control;
    (void)header;
    return 0;
  }
  // A picture to be drawn (the layout's Picture controls).
  virtual void drawPicture(std::string_view control, const DRAWITEMSTRUCT& item) {
    (void)control;
    (void)item;
  }
  // A flat button clicked, and the pointer entering and leaving it.
  virtual void clicked(std::string_view button) { (void)button; }
  virtual void pointerEntered(std::string_view button) { (void)button; }
  virtual void pointerLeft(std::string_view button) { (void)button; }
};

class Panel : public Window {
 public:
  struct Options {
    // Labels drawn by the panel itself, beneath its buttons.
    std::set<std::string_view> paintedLabels;
    // Buttons drawn flat (a frame only under the pointer) rather than raised.
    bool flatButtons = true;
    // A sunken edge around the panel.
    bool sunkenEdge = true;
  };

  Panel(Desktop& desktop, const PageLayout& layout, PanelEvents& events, Options options);

  // Makes the panel as a child window at (x, y), in unscaled pixels, or as a
  // top-level window whose client area is the layout's size.
  void createChild(HWND parent, int x, int y);
  void createTopLevel(HWND owner, DWORD style, const wchar_t* title, int x, int y);

  // The child window of a control; nullptr for a control the panel draws.
  HWND control(std::string_view name) const;
  // The control of a child window, empty when it is none of the panel's.
  std::string_view nameOf(HWND child) const;

  std::string text(std::string_view name) const;
  void setText(std::string_view name, std::string_view text);
  void setVisible(std::string_view name, bool visible);
  bool isVisible(std::string_view name) const;
  void setTextColour(std::string_view name, COLORREF colour);
  COLORREF textColour(std::string_view name) const;
  void setTooltip(std::string_view name, std::string_view text);
  // Where a drawn button lies, in client pixels.
  RECT buttonRect(std::string_view name) const;
  // The button under the pointer, empty when none.
  std::string_view hoveredButton() const { return hovered_; }

  // Places and sizes everything again, and chooses fonts, for a DPI.
  void applyDpi(UINT dpi);
  UINT dpi() const { return dpi_; }

 protected:
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Item {
    const ControlLayout* layout = nullptr;
    HWND hwnd = nullptr;
    std::wstring text;      // of a drawn item
    std::wstring editText;  // of an edit, as its last change left it
    bool visible = true;
    bool hasColour = false;
    COLORREF colour = 0;
    int offsetX = 0, offsetY = 0;  // of the parent the layout names
  };

  void createControls();
  // The designed place of an item.
  RECT itemRect(const Item& item) const;
  // The place of an item's window: a list's reaches over the open list, and a
  // label that grows with its text is as wide as `text`.
  RECT windowRect(const Item& item, std::wstring_view text) const;
  HFONT fontOf(const Item& item) const;
  void setFont(const Item& item);
  void sizeLabelToText(const Item& item);
  bool growsWithText(const Item& item) const;
  void paint(HDC dc);
  void paintButton(HDC dc, const Item& item) const;
  Item* find(std::string_view name);
  const Item* find(std::string_view name) const;
  Item* buttonAt(POINT point);
  LRESULT colourControl(HDC dc, HWND child, bool edit);
  void makeTooltips();
  void addTool(Item& item);

  const PageLayout& layout_;
  PanelEvents& events_;
  Options options_;
  UINT dpi_ = 96;
  std::vector<Item> items_;
  HWND tooltip_ = nullptr;
  std::map<std::string_view, std::wstring> tooltips_;
  std::string_view hovered_;
  std::string_view pressed_;
  bool tracking_ = false;
};

}  // namespace kelmora::win32
