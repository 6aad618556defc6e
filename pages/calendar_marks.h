// What the generic date controls of both front ends show beyond the date:
// the official calendar's marks on a month calendar's days, and the picker's
// date format with four-digit years.
#pragma once

#include <array>
#include <optional>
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

// A date typed into a picker as clerks type it, "2025/9/3", for a picker
// whose own handling of typed digits cannot follow it (the Windows picker,
// which reads digits into the part it shows selected and ignores separators).
// It reads the characters typed since the picker took the focus, or since a
// key of another kind: digits and separators, the parts in the order of the
// picker's format, or year, month and day where the first part has four
// digits. Once a separator has been typed it names the date as soon
// as the three parts make one within the calendar's range.
class TypedDate {
 public:
  // The order of the parts: that of the first y, M and d of the format.
  explicit TypedDate(std::string_view format);

  // Starts over.
  void reset();
  // A character typed; false for one that is no digit or separator (which
  // starts over too).
  bool type(char32_t c);
  // Whether a separator has been typed: the typing is a date with
  // separators, whose digits the picker must not take itself.
  bool separated() const { return separators_ > 0; }
  // The date typed, once it is whole and within the calendar's range.
  std::optional<CivilDate> date() const;

 private:
  enum Part { kYear, kMonth, kDay };
  std::array<Part, 3> order_{kYear, kMonth, kDay};
  std::array<std::string, 3> digits_;
  int separators_ = 0;
};

}  // namespace kelmora
