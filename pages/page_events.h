// What happens to a screen's controls, as its host reports it. A host only
// translates its toolkit's notifications into these few events, by role name;
// the page decides which of them evaluate, copy or highlight.
#pragma once

#include <optional>
#include <string_view>

#include "pages/roles.h"

namespace kelmora {

enum class ScreenEvent {
  Changed,   // an edit holds a new text (a set to the same text is none), a picker a new value
  Closed,    // a drop-down list's open list closed, the picked item in place
  Selected,  // a drop-down list shows another item: picked, or moved to with the keys
  Clicked,   // a button was clicked
  PointerEntered,  // the pointer came over a button
  PointerLeft,     // the pointer left it
};

class ScreenEvents {
 public:
  virtual ~ScreenEvents() = default;
  virtual void screenEvent(ScreenEvent event, std::string_view role) = 0;
};

// The one entry of a page whose controls are the roles of Control: each event
// goes to the handler of its kind with the control's role; an event of a
// control the page has no role for goes nowhere.
template <typename Control>
class Page : public ScreenEvents {
 public:
  void screenEvent(ScreenEvent event, std::string_view role) final {
    const std::optional<Control> control = roleNamed<Control>(role);
    if (!control) return;
    switch (event) {
      case ScreenEvent::Changed:
        changed(*control);
        break;
      case ScreenEvent::Closed:
        closed(*control);
        break;
      case ScreenEvent::Selected:
        selected(*control);
        break;
      case ScreenEvent::Clicked:
        clicked(*control);
        break;
      case ScreenEvent::PointerEntered:
        pointerEntered(*control);
        break;
      case ScreenEvent::PointerLeft:
        pointerLeft(*control);
        break;
    }
  }

  virtual void changed(Control control) { (void)control; }
  virtual void closed(Control control) { (void)control; }
  virtual void selected(Control control) { (void)control; }
  virtual void clicked(Control control) { (void)control; }
  virtual void pointerEntered(Control control) { (void)control; }
  virtual void pointerLeft(Control control) { (void)control; }
};

}  // namespace kelmora
