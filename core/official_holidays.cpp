#include "core/official_holidays.h"

#include <algorithm>

#include "core/official_holidays_table.h"

namespace kelmora {

bool officialCalendarCovers(int year) {
  return year >= official_holidays::kFirstYear && year <= official_holidays::kLastYear;
}

int firstOfficialCalendarYear() { return official_holidays::kFirstYear; }

int lastOfficialCalendarYear() { return official_holidays::kLastYear; }

OfficialDay officialDay(const CivilDate& date) {
  using official_holidays::TableDay;
  const std::int32_t key = date.year * 10000 + date.month * 100 + date.day;
  const TableDay* begin = official_holidays::kDays;
  const TableDay* end = begin + official_holidays::kDayCount;
  const TableDay* found = std::lower_bound(
      begin, end, key, [](const TableDay& day, std::int32_t wanted) { return day.date < wanted; });
  if (found == end || found->date != key) return {};
  return {found->kind, found->name};
}

}  // namespace kelmora
