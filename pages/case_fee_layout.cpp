// The tab "案件受理费". Its own font is 宋体 16 px, which the result buttons take.
#include "pages/case_fee_page.h"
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
    {.name = "resultFrame", .kind = K::Frame, .x = 10, .y = 104, .width = 432, .height = 168},
    // The "50%" watermark lies beneath the fees, in the tooltip background
    // colour, and shows only while the fees are halved.
    {.name = "halvedMark", .kind = K::Label, .x = 174, .y = 115, .width = 201, .height = 133,
     .text = "50%", .font = song(133), .colour = C::InfoBackground, .hidden = true,
     .beneath = true},
    {.name = "amountPromptLabel", .kind = K::Label, .x = 18, .y = 19, .width = 96, .height = 15,
     .text = "诉讼标的金额", .font = song(15, true), .colour = C::Navy, .labelFor = "amountEdit"},
    {.name = "amountEdit", .kind = K::Edit, .x = 128, .y = 14, .width = 145, .height = 25,
     .font = song(17, true), .maxLength = 12},
    {.name = "amountUnitLabel", .kind = K::Label, .x = 308, .y = 16, .width = 16, .height = 16,
     .text = "元", .font = hei(16), .colour = C::Navy},
    {.name = "amountInWordsLabel", .kind = K::Label, .x = 128, .y = 45, .width = 0, .height = 15,
     .font = song(15), .colour = C::Black},
    {.name = "optionsLabel", .kind = K::Label, .x = 19, .y = 72, .width = 26, .height = 13,
     .text = "选项", .font = song(13), .colour = C::Navy, .labelFor = "feeModeList"},
    {.name = "feeModeList", .kind = K::DropDownList, .x = 51, .y = 69, .width = 76, .height = 21,
     .text = kFeeModeLines, .font = song(13), .colour = C::Black, .background = C::InfoBackground},
    {.name = "renderingList", .kind = K::DropDownList, .x = 133, .y = 69, .width = 81, .height = 21,
     .text = "小写金额\n大写金额", .font = song(13), .colour = C::Black, .background = C::InfoBackground},
    {.name = "baseAmountsLabel", .kind = K::Label, .x = 241, .y = 72, .width = 26, .height = 13,
     .text = "基数", .font = song(13), .colour = C::Navy},
    {.name = "baseAmountsButton", .kind = K::FlatButton, .x = 273, .y = 68, .width = 152,
     .height = 22, .text = "离婚案件、人格权案", .font = song(13), .colour = C::Black,
     .hint = kBaseAmountsHint},
    {.name = "propertyCaseLabel", .kind = K::Label, .x = 26, .y = 130, .width = 60, .height = 15,
     .text = "财产案件", .font = song(15), .colour = C::Black},
    {.name = "propertyFeeButton", .kind = K::FlatButton, .x = 114, .y = 120, .width = 301,
     .height = 34, .font = song(16), .colour = C::Black, .hint = kResultButtonHint},
    {.name = "divorceCaseLabel", .kind = K::Label, .x = 26, .y = 170, .width = 60, .height = 15,
     .text = "离婚案件", .font = song(15), .colour = C::Black},
    {.name = "divorceCaseNoteLabel", .kind = K::Label, .x = 26, .y = 188, .width = 66, .height = 13,
     .text = "(涉及财产)", .font = song(13), .colour = C::Black},
    {.name = "divorceFeeButton", .kind = K::FlatButton, .x = 114, .y = 170, .width = 301,
     .height = 34, .font = song(16), .colour = C::Black, .hint = kResultButtonHint},
    {.name = "personalityCaseLabel", .kind = K::Label, .x = 26, .y = 218, .width = 75, .height = 15,
     .text = "人格权侵权", .font = song(15), .colour = C::Black},
    {.name = "personalityCaseNoteLabel", .kind = K::Label, .x = 32, .y = 235, .width = 60,
     .height = 15, .text = "损害赔偿", .font = song(15), .colour = C::Black},
    {.name = "personalityFeeButton", .kind = K::FlatButton, .x = 114, .y = 222, .width = 301,
     .height = 34, .font = song(16), .colour = C::Black, .hint = kResultButtonHint},
};
// clang-format on

constexpr PageLayout kLayout{"caseFeeTab",      456,      288,      song(16),
                             PageFrame::Sunken, C::Black, kControls};

}  // namespace

const PageLayout& caseFeeLayout() { return kLayout; }

}  // namespace kelmora
