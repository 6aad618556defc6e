// The table the build makes from resources/official_holidays.txt (see
// cmake/EmbedOfficialHolidays.cmake), sorted by date.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/official_holidays.h"

namespace kelmora::official_holidays {

struct TableDay {
  std::int32_t date;  // YYYYMMDD
  OfficialDayKind kind;
  const char* name;
};

extern const int kFirstYear;
extern const int kLastYear;
extern const TableDay kDays[];
extern const std::size_t kDayCount;

}  // namespace kelmora::official_holidays
