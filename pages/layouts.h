// The designed layouts of the tabs, the dialog and the main window's header,
// as data: each control's role name, kind, place and size (pixels at 96
// DPI), designed text, font and colours. The Windows front end builds its
// windows from these tables; the Qt front end's .ui files and code must
// agree with them (its tests compare the two).
#pragma once

#include <span>
#include <string_view>

namespace kelmora {

enum class ControlKind {
  Panel,          // a sunken panel that fills its tab
  Frame,          // a bevel frame, drawn only
  GroupBox,       // a frame without caption holding other controls
  Label,          // a static text
  Edit,           // a one-line text field
  ReadOnlyEdit,   // a one-line text field without border that can be selected, not edited
  DropDownList,   // a drop-down list without typing
  FlatButton,     // a flat button whose frame shows under the pointer
  DatePicker,     // a date picker with a drop-down calendar
  MonthCalendar,  // a month calendar
  TextView,       // a read-only multi-line text
  Picture,        // a picture
  Line,           // a thin black line
};

enum class LayoutColour {
  Default,  // the toolkit's own (window text, or the control's background)
  Black,
  Navy,
  Green,
  Maroon,
  Red,
  Grey,
  Yellow,
  White,
  ButtonFace,      // the colour of dialog faces
  InfoBackground,  // the colour of tooltip backgrounds
};

struct LayoutFont {
  std::string_view family;  // 宋体, 黑体 or 仿宋_GB2312, all with the GB2312 character set
  int pixels = 0;
  bool bold = false;
};

// A label whose width is 0 is sized to its text.
struct ControlLayout {
  std::string_view name;    // the control's role name
  std::string_view parent;  // empty: the page itself
  ControlKind kind;
  int x, y, width, height;
  std::string_view text;  // the designed text or caption; items of a list, one a line
  LayoutFont font;
  LayoutColour colour = LayoutColour::Default;      // of the text
  LayoutColour background = LayoutColour::Default;  // of the control
};

struct PageLayout {
  std::string_view name;                    // the page's role name
  int width, height;                        // of the page at the designed window size
  LayoutFont font;                          // for controls without a font of their own
  std::span<const ControlLayout> controls;  // in the order of creation and tabbing
};

const PageLayout& caseFeeLayout();
const PageLayout& applicationFeeLayout();
const PageLayout& hearingDateLayout();
const PageLayout& aboutLayout();
const PageLayout& baseAmountDialogLayout();
const PageLayout& headerLayout();

// The control of the layout with that role name; nullptr when there is none.
const ControlLayout* findControl(const PageLayout& layout, std::string_view name);

}  // namespace kelmora
