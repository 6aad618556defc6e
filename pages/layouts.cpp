#include "pages/layouts.h"

namespace kelmora {

namespace {

using K = ControlKind;
using C = LayoutColour;

constexpr std::string_view kSong = "宋体";
constexpr std::string_view kHei = "黑体";
constexpr std::string_view kFangSong = "仿宋_GB2312";

constexpr LayoutFont song(int pixels, bool bold = false) { return {kSong, pixels, bold}; }

// The tab "案件受理费". Its own font is 宋体 16 px, which the result buttons take.
constexpr ControlLayout kCaseFee[] = {
    {"resultFrame", "", K::Frame, 10, 104, 432, 168, "", song(16)},
    {"halvedMark", "", K::Label, 174, 115, 201, 133, "50%", song(133), C::InfoBackground},
    {"amountPromptLabel", "", K::Label, 18, 19, 96, 15, "诉讼标的金额", song(15, true), C::Navy},
    {"amountEdit", "", K::Edit, 128, 14, 145, 25, "", song(17, true)},
    {"amountUnitLabel", "", K::Label, 308, 16, 16, 16, "元", {kHei, 16, false}, C::Navy},
    {"amountInWordsLabel", "", K::Label, 128, 45, 0, 15, "", song(15), C::Black},
    {"optionsLabel", "", K::Label, 19, 72, 26, 13, "选项", song(13), C::Navy},
    {"feeModeList", "", K::DropDownList, 51, 69, 76, 21, "全额交纳\n减半交纳", song(13), C::Black,
     C::InfoBackground},
    {"renderingList", "", K::DropDownList, 133, 69, 81, 21, "小写金额\n大写金额", song(13),
     C::Black, C::InfoBackground},
    {"baseAmountsLabel", "", K::Label, 241, 72, 26, 13, "基数", song(13), C::Navy},
    {"baseAmountsButton", "", K::FlatButton, 273, 68, 152, 22, "离婚案件、人格权案", song(13),
     C::Black},
    {"propertyCaseLabel", "", K::Label, 26, 130, 60, 15, "财产案件", song(15), C::Black},
    {"propertyFeeButton", "", K::FlatButton, 114, 120, 301, 34, "", song(16), C::Black},
    {"divorceCaseLabel", "", K::Label, 26, 170, 60, 15, "离婚案件", song(15), C::Black},
    {"divorceCaseNoteLabel", "", K::Label, 26, 188, 66, 13, "(涉及财产)", song(13), C::Black},
    {"divorceFeeButton", "", K::FlatButton, 114, 170, 301, 34, "", song(16), C::Black},
    {"personalityCaseLabel", "", K::Label, 26, 218, 75, 15, "人格权侵权", song(15), C::Black},
    {"personalityCaseNoteLabel", "", K::Label, 32, 235, 60, 15, "损害赔偿", song(15), C::Black},
    {"personalityFeeButton", "", K::FlatButton, 114, 222, 301, 34, "", song(16), C::Black},
};

// The tab "申请费". Its own font is 宋体 15 px bold; every visible control sets its own.
constexpr ControlLayout kApplicationFee[] = {
    {"resultFrame", "", K::Frame, 18, 109, 426, 164, "", song(15, true)},
    {"amountPromptLabel", "", K::Label, 32, 22, 96, 15, "申请标的金额", song(15, true), C::Green},
    {"amountEdit", "", K::Edit, 140, 13, 144, 25, "", song(17, true), C::Black},
    {"amountUnitLabel", "", K::Label, 290, 17, 16, 16, "元", {kHei, 16, false}, C::Green},
    {"amountInWordsLabel", "", K::Label, 140, 43, 0, 15, "", song(15), C::Black},
    {"optionsLabel", "", K::Label, 102, 73, 26, 13, "选项", song(13), C::Black},
    {"renderingList", "", K::DropDownList, 146, 70, 89, 21, "小写金额\n大写金额", song(13),
     C::Black, C::InfoBackground},
    {"executionCaseLabel", "", K::Label, 46, 136, 60, 15, "执行案件", song(15), C::Black},
    {"executionFeeButton", "", K::FlatButton, 129, 128, 300, 34, "", song(16), C::Black},
    {"preservationCaseLabel", "", K::Label, 46, 184, 60, 15, "财产保全", song(15), C::Black},
    {"preservationFeeButton", "", K::FlatButton, 129, 175, 300, 34, "", song(16), C::Black},
    {"paymentOrderCaseLabel", "", K::Label, 50, 230, 45, 15, "支付令", song(15), C::Black},
    {"paymentOrderFeeButton", "", K::FlatButton, 129, 225, 302, 34, "", song(16), C::Black},
};

// The tab "公告开庭日". Its font, 宋体 15 px bold, is the picker's, the fields'
// and the calendar's.
constexpr ControlLayout kHearingDate[] = {
    {"inputFrame", "", K::Frame, 10, 4, 437, 71, "", song(15, true)},
    {"noticeDateLabel", "", K::Label, 63, 18, 0, 15, "公告日", song(15), C::Black},
    {"noticeDatePicker", "", K::DatePicker, 126, 12, 147, 23, "", song(15, true)},
    {"noticePeriodLabel", "", K::Label, 18, 50, 0, 13, "公告期", song(13), C::Black},
    {"noticePeriodEdit", "", K::Edit, 63, 47, 41, 23, "60", song(15, true)},
    {"evidencePeriodLabel", "", K::Label, 126, 50, 0, 13, "举证期限", song(13), C::Black},
    {"evidencePeriodEdit", "", K::Edit, 184, 47, 41, 23, "30", song(15, true)},
    {"dayAfterEvidenceLabel", "", K::Label, 245, 50, 0, 13, "举证期满后的第", song(13), C::Black},
    {"dayAfterEvidenceEdit", "", K::Edit, 342, 45, 29, 23, "3", song(15, true)},
    {"dayUnitLabel", "", K::Label, 377, 48, 0, 15, "天", song(15, true), C::Black},
    {"hearingDateLabel", "", K::Label, 18, 85, 0, 13, "开庭日", song(13, true), C::Black},
    {"hearingDateEdit", "", K::ReadOnlyEdit, 77, 83, 127, 21, "", song(15, true), C::Black,
     C::ButtonFace},
    {"weekdayLabel", "", K::Label, 210, 85, 0, 13, "", song(13, true), C::Maroon},
    {"reminderLabel", "", K::Label, 278, 85, 0, 13, "", song(13), C::Red},
    {"hearingCalendar", "", K::MonthCalendar, 42, 108, 351, 173, "", song(15, true)},
    // The official calendar's note stands in the strip beside the calendar,
    // wrapping, five characters a line.
    {"holidayNoteLabel", "", K::Label, 395, 112, 60, 120, "", song(12), C::Maroon},
};

// The tab "关于作者".
constexpr ControlLayout kAbout[] = {
    {"photo", "", K::Picture, 39, 55, 94, 130, "", {}},
    {"verticalRule", "", K::Line, 155, 24, 1, 217, "", {}},
    {"horizontalRule", "", K::Line, 119, 32, 296, 1, "", {}},
    {"logoPanel", "", K::Panel, 173, 199, 220, 74, "", {}, C::Default, C::White},
    {"logo", "logoPanel", K::Picture, 0, 0, 214, 65, "", {}},
    {"aboutText", "", K::TextView, 173, 39, 248, 162, "", song(13), C::Black, C::ButtonFace},
};

// The base amount dialog, 318 x 219, in 宋体 15 px.
constexpr ControlLayout kBaseAmountDialog[] = {
    {"amountsGroup", "", K::GroupBox, 8, 1, 297, 145, "", song(15)},
    {"divorceLabel", "amountsGroup", K::Label, 38, 35, 0, 15, "离婚案件", song(15)},
    {"divorceRangeLabel", "amountsGroup", K::Label, 44, 54, 0, 15, "(50-300)", song(15)},
    {"divorceEdit", "amountsGroup", K::Edit, 136, 32, 89, 23, "50", song(15)},
    {"personalityLabel", "amountsGroup", K::Label, 32, 88, 0, 15, "人格权侵权", song(15)},
    {"personalityRangeLabel", "amountsGroup", K::Label, 38, 104, 0, 15, "(100-500)", song(15)},
    {"personalityEdit", "amountsGroup", K::Edit, 136, 85, 89, 23, "100", song(15)},
    {"confirmButton", "", K::FlatButton, 32, 168, 105, 22, "确定修改", song(15)},
    {"returnButton", "", K::FlatButton, 168, 168, 105, 22, "返回", song(15)},
};

// The main window's header, 57 pixels high, 宋体 12 px.
constexpr ControlLayout kHeader[] = {
    {"titleEdgeLabel", "", K::Label, 23, 14, 115, 21, "Kelmora", {kFangSong, 21, true}, C::Yellow},
    {"titleLabel", "", K::Label, 22, 14, 115, 21, "Kelmora", {kFangSong, 21, true}, C::Red},
    {"editionLabel", "", K::Label, 144, 20, 113, 13, "2007Ⅳ版（正式版)", song(13), C::Grey},
    {"seriesLabel", "", K::Label, 275, 15, 144, 12, "Kelmora 法院实用工具", song(12), C::Grey},
    {"descriptionEdit", "", K::ReadOnlyEdit, 263, 33, 173, 18, "诉讼费用与公告开庭日计算", song(13),
     C::Maroon, C::ButtonFace},
};

constexpr PageLayout kCaseFeeLayout{"caseFeeTab", 456, 288, song(16), kCaseFee};
constexpr PageLayout kApplicationFeeLayout{"applicationFeeTab", 456, 288, song(15, true),
                                           kApplicationFee};
constexpr PageLayout kHearingDateLayout{"hearingDateTab", 456, 288, song(15, true), kHearingDate};
constexpr PageLayout kAboutLayout{"aboutTab", 456, 288, song(15, true), kAbout};
constexpr PageLayout kBaseAmountDialogLayout{"baseAmountDialog", 318, 219, song(15),
                                             kBaseAmountDialog};
constexpr PageLayout kHeaderLayout{"header", 464, 57, song(12), kHeader};

}  // namespace

const PageLayout& caseFeeLayout() { return kCaseFeeLayout; }
const PageLayout& applicationFeeLayout() { return kApplicationFeeLayout; }
const PageLayout& hearingDateLayout() { return kHearingDateLayout; }
const PageLayout& aboutLayout() { return kAboutLayout; }
const PageLayout& baseAmountDialogLayout() { return kBaseAmountDialogLayout; }
const PageLayout& headerLayout() { return kHeaderLayout; }

const ControlLayout* findControl(const PageLayout& layout, std::string_view name) {
  for (const ControlLayout& control : layout.controls) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

}  // namespace kelmora
