#include "pages/layouts.h"

namespace kelmora {

ColourValue colourValue(LayoutColour colour) {
  switch (colour) {
    case LayoutColour::Black:
      return {0, 0, 0};
    case LayoutColour::Navy:
      return {0, 0, 128};
    case LayoutColour::Green:
      return {0, 128, 0};
    case LayoutColour::Maroon:
      return {128, 0, 0};
    case LayoutColour::Red:
      return {255, 0, 0};
    case LayoutColour::Grey:
      return {128, 128, 128};
    case LayoutColour::Yellow:
      return {255, 255, 0};
    case LayoutColour::White:
      return {255, 255, 255};
    case LayoutColour::ButtonFace:
      return {240, 240, 240, SystemColour::ButtonFace};
    case LayoutColour::InfoBackground:
      return {255, 255, 225, SystemColour::InfoBackground};
    case LayoutColour::Default:
      break;
  }
  return {0, 0, 0, SystemColour::WindowText};
}

bool calendarCanShow(std::int64_t dayNumber) {
  return dayNumber >= dayNumberOf(kFirstCalendarDate) &&
         dayNumber <= dayNumberOf(kLastCalendarDate);
}

const ControlLayout* findControl(const PageLayout& layout, std::string_view name) {
  for (const ControlLayout& control : layout.controls) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

const LayoutFont& fontOf(const PageLayout& layout, const ControlLayout& control) {
  return control.font.family.empty() ? layout.font : control.font;
}

}  // namespace kelmora
