// The tab "公告开庭日". Its font, 宋体 15 px bold, is the picker's, the fields'
// and the calendar's.
#include "pages/hearing_date_page.h"
#include "pages/layout_fonts.h"
#include "pages/layouts.h"

namespace kelmora {

namespace {

using namespace layout_fonts;
using K = ControlKind;
using C = LayoutColour;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.name = "inputFrame", .kind = K::Frame, .x = 10, .y = 4, .width = 437, .height = 71},
    {.name = "noticeDateLabel", .kind = K::Label, .x = 63, .y = 18, .height = 15, .text = "公告日",
     .font = song(15), .colour = C::Black, .labelFor = "noticeDatePicker"},
    {.name = "noticeDatePicker", .kind = K::DatePicker, .x = 126, .y = 12, .width = 147,
     .height = 23, .font = song(15, true), .date = kStoredNoticeDate},
    {.name = "noticePeriodLabel", .kind = K::Label, .x = 18, .y = 50, .height = 13, .text = "公告期",
     .font = song(13), .colour = C::Black, .labelFor = "noticePeriodEdit"},
    {.name = "noticePeriodEdit", .kind = K::Edit, .x = 63, .y = 47, .width = 41, .height = 23,
     .text = "60", .font = song(15, true), .hint = "公告期：国内公告送达30日（民事诉讼法第九十五条）；涉外公告送达60日（第二百八十三条）"},
    {.name = "evidencePeriodLabel", .kind = K::Label, .x = 126, .y = 50, .height = 13,
     .text = "举证期限", .font = song(13), .colour = C::Black, .labelFor = "evidencePeriodEdit"},
    {.name = "evidencePeriodEdit", .kind = K::Edit, .x = 184, .y = 47, .width = 41, .height = 23,
     .text = "30", .font = song(15, true), .hint = "举证期限：第一审普通程序案件不少于15日（民事诉讼法解释第九十九条）"},
    {.name = "dayAfterEvidenceLabel", .kind = K::Label, .x = 245, .y = 50, .height = 13,
     .text = "举证期满后的第", .font = song(13), .colour = C::Black, .labelFor = "dayAfterEvidenceEdit"},
    {.name = "dayAfterEvidenceEdit", .kind = K::Edit, .x = 342, .y = 45, .width = 29, .height = 23,
     .text = "3", .font = song(15, true)},
    {.name = "dayUnitLabel", .kind = K::Label, .x = 377, .y = 48, .height = 15, .text = "天",
     .font = song(15, true), .colour = C::Black},
    {.name = "hearingDateLabel", .kind = K::Label, .x = 18, .y = 85, .height = 13, .text = "开庭日",
     .font = song(13, true), .colour = C::Black, .labelFor = "hearingDateEdit"},
    {.name = "hearingDateEdit", .kind = K::ReadOnlyEdit, .x = 77, .y = 83, .width = 127,
     .height = 21, .font = song(15, true), .colour = C::Black, .background = C::ButtonFace},
    {.name = "weekdayLabel", .kind = K::Label, .x = 210, .y = 85, .height = 13,
     .font = song(13, true), .colour = C::Maroon},
    {.name = "reminderLabel", .kind = K::Label, .x = 278, .y = 85, .height = 13, .font = song(13),
     .colour = C::Red},
    {.name = "hearingCalendar", .kind = K::MonthCalendar, .x = 42, .y = 108, .width = 351,
     .height = 173, .font = song(15, true), .disabled = true, .date = kStoredCalendarDate},
    // The official calendar's note stands in the strip beside the calendar,
    // wrapping, five characters a line.
    {.name = "holidayNoteLabel", .kind = K::Label, .x = 395, .y = 112, .width = 60, .height = 120,
     .font = song(12), .colour = C::Maroon, .wraps = true},
    // Below it, in red, where the hearing date moves off a rest day: up to
    // eleven lines of 12 px, from below the third line of the note above (the
    // longest holiday's note, 抗战胜利70周年纪念日假期, takes three) to the
    // foot of the tab.
    {.name = "legalNoteLabel", .kind = K::Label, .x = 395, .y = 150, .width = 60, .height = 136,
     .font = song(12), .colour = C::Red, .wraps = true},
};
// clang-format on

constexpr PageLayout kLayout{"hearingDateTab",  456,      288,      song(15, true),
                             PageFrame::Sunken, C::Black, kControls};

}  // namespace

const PageLayout& hearingDateLayout() { return kLayout; }

}  // namespace kelmora
