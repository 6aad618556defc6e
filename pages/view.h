// How a page talks to its screen. A page knows its controls by the roles in
// its own enum (CaseFeeControl, ...); each front end maps them to its
// widgets or windows. The page sets texts and lets the toolkit answer: a set
// that changes an edit's text fires the edit's change event, whose handler
// (the page's own, again) runs before the set returns.
#pragma once

#include <string>
#include <string_view>

namespace kelmora {

enum class TextColour { Black, Red };

template <typename Control>
class View {
 public:
  virtual ~View() = default;

  // The text of an edit, or the caption of a label or button.
  virtual std::string text(Control control) const = 0;
  // Sets it. A set that changes an edit's text fires the edit's change event
  // at once, and the change handler runs to its end before the set returns;
  // a set to the text already there fires nothing.
  virtual void setText(Control control, std::string_view text) = 0;
  // The index of the item a drop-down list shows.
  virtual int selectedIndex(Control control) const = 0;
  virtual void setVisible(Control control, bool visible) = 0;
  // Moves the keyboard focus to the control.
  virtual void setFocus(Control control) = 0;
  virtual void setTextColour(Control control, TextColour colour) = 0;
};

}  // namespace kelmora
