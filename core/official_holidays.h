// The official calendar of public holidays in mainland China: the holidays
// and the adjusted working days (调休上班) of the State Council's yearly
// notices, for the years the built-in data covers.
#pragma once

#include <string_view>

#include "core/ole_dates.h"

namespace kelmora {

enum class OfficialDayKind {
  Ordinary,    // neither: a weekday works, a weekend rests
  Holiday,     // an official day off (休)
  WorkingDay,  // an adjusted working day (班), usually a Saturday or Sunday
};

struct OfficialDay {
  OfficialDayKind kind = OfficialDayKind::Ordinary;
  // The holiday (春节, 国庆节, ...); for a working day the holiday it makes up
  // for. Empty for an ordinary day.
  std::string_view holiday;
};

// Whether the data holds the notices of the year.
bool officialCalendarCovers(int year);
// The first and last year the data covers.
int firstOfficialCalendarYear();
int lastOfficialCalendarYear();

// What the official calendar says of the date (an ordinary day where the
// year is not covered).
OfficialDay officialDay(const CivilDate& date);

}  // namespace kelmora
