// What the generic date controls of both front ends show beyond the date:
// the official calendar's marks on a month calendar's days, and the picker's
// date format with four-digit years.
#pragma once

#include <string>
#include <string_view>

#include "core/official_holidays.h"
#include "core/ole_dates.h"
#include "pages/layouts.h"

namespace kelmora {

// How the month calendar marks a day of the official calendar, as Chinese desk
// calendars do: an official holiday's number in red with a small 休, an
// adjusted working day's in black (not in the weekend's red) with a small 班
// in grey, and the holiday's name as the day's hint. An ordinary day has no
// mark.
struct OfficialDayMark {
  OfficialDayKind kind = OfficialDayKind::Ordinary;
  std::string_view mark;  // "休", "班" or empty
  LayoutColour numberColour = LayoutColour::Default;
  LayoutColour markColour = LayoutColour::Default;
  std::string hint;  // "春节", "春节调休上班" or empty
};
OfficialDayMark officialDayMark(const CivilDate& date);
// The size of the small mark in the corner of a day's cell.
inline constexpr LayoutFont kOfficialDayMarkFont{"宋体", 9, false};

// The date format of the notice date picker: the locale's short format with
// every year field in four digits (the picker spans 1601 to 9999, where a
// two-digit year would be ambiguous). Both toolkits write formats with y, M
// and d and quote literal text in single quotes, which is left as it is.
std::string fourDigitYearFormat(std::string_view shortFormat);

// Whether a character typed into a date picker separates the parts of a date
// as clerks type them: "2025/9/3", "2025-9-3", "2025.9.3", in half or full
// width, or "2025年9月3日".
bool isDateSeparator(char32_t c);

}  // namespace kelmora
