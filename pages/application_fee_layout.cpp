// The tab "申请费". Its own font is 宋体 15 px bold; every visible control sets its own.
#include "pages/layout_fonts.h"
#include "pages/layouts.h"
#include "pages/result_buttons.h"

namespace kelmora {

namespace {

using namespace layout_fonts;
using K = ControlKind;
using C = LayoutColour;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.name = "resultFrame", .kind = K::Frame, .x = 18, .y = 109, .width = 426, .height = 164},
    {.name = "amountPromptLabel", .kind = K::Label, .x = 32, .y = 22, .width = 96, .height = 15,
     .text = "申请标的金额", .font = song(15, true), .colour = C::Green, .labelFor = "amountEdit"},
    {.name = "amountEdit", .kind = K::Edit, .x = 140, .y = 13, .width = 144, .height = 25,
     .font = song(17, true), .colour = C::Black},
    {.name = "amountUnitLabel", .kind = K::Label, .x = 290, .y = 17, .width = 16, .height = 16,
     .text = "元", .font = hei(16), .colour = C::Green},
    {.name = "amountInWordsLabel", .kind = K::Label, .x = 140, .y = 43, .width = 0, .height = 15,
     .font = song(15), .colour = C::Black},
    {.name = "optionsLabel", .kind = K::Label, .x = 102, .y = 73, .width = 26, .height = 13,
     .text = "选项", .font = song(13), .colour = C::Black, .labelFor = "renderingList"},
    {.name = "renderingList", .kind = K::DropDownList, .x = 146, .y = 70, .width = 89, .height = 21,
     .text = "小写金额\n大写金额", .font = song(13), .colour = C::Black, .background = C::InfoBackground},
    {.name = "executionCaseLabel", .kind = K::Label, .x = 46, .y = 136, .width = 60, .height = 15,
     .text = "执行案件", .font = song(15), .colour = C::Black},
    {.name = "executionFeeButton", .kind = K::FlatButton, .x = 129, .y = 128, .width = 300,
     .height = 34, .font = song(16), .colour = C::Black, .hint = kResultButtonHint},
    {.name = "preservationCaseLabel", .kind = K::Label, .x = 46, .y = 184, .width = 60,
     .height = 15, .text = "财产保全", .font = song(15), .colour = C::Black},
    {.name = "preservationFeeButton", .kind = K::FlatButton, .x = 129, .y = 175, .width = 300,
     .height = 34, .font = song(16), .colour = C::Black, .hint = kResultButtonHint},
    {.name = "paymentOrderCaseLabel", .kind = K::Label, .x = 50, .y = 230, .width = 45,
     .height = 15, .text = "支付令", .font = song(15), .colour = C::Black},
    {.name = "paymentOrderFeeButton", .kind = K::FlatButton, .x = 129, .y = 225, .width = 302,
     .height = 34, .font = song(16), .colour = C::Black, .hint = kResultButtonHint},
};
// clang-format on

constexpr PageLayout kLayout{"applicationFeeTab", 456,      288,      song(15, true),
                             PageFrame::Sunken,   C::Black, kControls};

}  // namespace

const PageLayout& applicationFeeLayout() { return kLayout; }

}  // namespace kelmora
