// The base amount dialog "起算基数设定", 318 x 219, in 宋体 15 px. The
// personality-rights edit comes first in the tab order, so the first opening
// starts there.
#include "pages/layout_fonts.h"
#include "pages/layouts.h"

namespace kelmora {

namespace {

using namespace layout_fonts;
using K = ControlKind;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.name = "amountsGroup", .kind = K::GroupBox, .x = 8, .y = 1, .width = 297, .height = 145},
    {.name = "personalityLabel", .parent = "amountsGroup", .kind = K::Label, .x = 32, .y = 88,
     .height = 15, .text = "人格权侵权", .labelFor = "personalityEdit"},
    {.name = "personalityRangeLabel", .parent = "amountsGroup", .kind = K::Label, .x = 38, .y = 104,
     .height = 15, .text = "(100-500)"},
    {.name = "personalityEdit", .parent = "amountsGroup", .kind = K::Edit, .x = 136, .y = 85,
     .width = 89, .height = 23, .text = "100"},
    {.name = "divorceLabel", .parent = "amountsGroup", .kind = K::Label, .x = 38, .y = 35,
     .height = 15, .text = "离婚案件", .labelFor = "divorceEdit"},
    {.name = "divorceRangeLabel", .parent = "amountsGroup", .kind = K::Label, .x = 44, .y = 54,
     .height = 15, .text = "(50-300)"},
    {.name = "divorceEdit", .parent = "amountsGroup", .kind = K::Edit, .x = 136, .y = 32,
     .width = 89, .height = 23, .text = "50"},
    {.name = "confirmButton", .kind = K::Button, .x = 32, .y = 168, .width = 105, .height = 22,
     .text = "确定修改"},
    {.name = "returnButton", .kind = K::Button, .x = 168, .y = 168, .width = 105, .height = 22,
     .text = "返回"},
};
// clang-format on

constexpr PageLayout kLayout{"baseAmountDialog",    318,      219, song(15), PageFrame::None,
                             LayoutColour::Default, kControls};

constexpr WindowLayout kWindow{
    .title = "起算基数设定",
    .x = 366,
    .y = 269,
    .page = kLayout,
    // The close box acts as "返回"; Enter and Esc press no button.
    .closeBoxButton = "returnButton",
    .firstFocus = "personalityEdit",
};

}  // namespace

const PageLayout& baseAmountDialogLayout() { return kLayout; }
const WindowLayout& baseAmountDialogWindow() { return kWindow; }

}  // namespace kelmora
