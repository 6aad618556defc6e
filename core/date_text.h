// A date as a clerk types it: "2026-12-16", "2026/12/16", "2026.12.16" or
// "2026年12月16日", the month and day with or without a leading zero, blanks
// around it allowed.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/ole_dates.h"

namespace kelmora {

enum class DateTextStatus {
  Valid,
  Empty,       // nothing but blanks
  Malformed,   // not a date of those forms
  Impossible,  // of those forms, but no such day (2026-02-30)
};

struct DateTextReading {
  DateTextStatus status = DateTextStatus::Empty;
  CivilDate date;  // for Valid
};

DateTextReading readDateText(std::string_view text);

// Several dates in one text, separated by commas, enumeration commas,
// semicolons or blanks ("2026-12-16，2026-12-18"); each piece as read alone,
// the pieces in their order. No piece for a text of blanks and separators.
std::vector<std::string_view> splitDateList(std::string_view text);

}  // namespace kelmora
