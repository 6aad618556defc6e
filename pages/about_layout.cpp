// The tab "关于作者": a picture, two thin crossing lines, a white panel with
// the logo and a read-only text about the project (aboutText, filled by its
// page).
#include "pages/layout_fonts.h"
#include "pages/layouts.h"

namespace kelmora {

namespace {

using namespace layout_fonts;
using K = ControlKind;
using C = LayoutColour;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.name = "photo", .kind = K::Picture, .x = 39, .y = 55, .width = 94, .height = 130,
     .text = "photo.jpg", .fit = PictureFit::Stretch},
    {.name = "verticalRule", .kind = K::Line, .x = 155, .y = 24, .width = 1, .height = 217},
    {.name = "horizontalRule", .kind = K::Line, .x = 119, .y = 32, .width = 296, .height = 1},
    {.name = "logoPanel", .kind = K::Panel, .x = 173, .y = 199, .width = 220, .height = 74,
     .background = C::White},
    // The logo is drawn at its own size from the top-left corner; the panel is
    // smaller than the picture and clips it.
    {.name = "logo", .parent = "logoPanel", .kind = K::Picture, .x = 0, .y = 0, .width = 214,
     .height = 65, .text = "logo.jpg", .fit = PictureFit::NaturalSize},
    {.name = "aboutText", .kind = K::TextView, .x = 173, .y = 39, .width = 248, .height = 162,
     .font = song(13), .colour = C::Black, .background = C::ButtonFace},
};
// clang-format on

constexpr PageLayout kLayout{"aboutTab",        456,        288,      song(15, true),
                             PageFrame::Sunken, C::Default, kControls};

// The tab "新办法": the text of the Measures, filling the tab.
// clang-format off
constexpr ControlLayout kLawTextControls[] = {
    {.name = "lawTextView", .kind = K::Document, .x = 0, .y = 0, .width = 456, .height = 288,
     .text = "measures.txt", .font = song(13), .colour = C::Black, .fillsPage = true},
};
// clang-format on

constexpr PageLayout kLawTextLayout{
    "lawTextTab", 456, 288, song(13), PageFrame::None, C::Default, kLawTextControls};

}  // namespace

const PageLayout& aboutLayout() { return kLayout; }
const PageLayout& lawTextLayout() { return kLawTextLayout; }

}  // namespace kelmora
