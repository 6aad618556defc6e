#include "core/ole_dates.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace kelmora {

namespace {

// 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t kOleEpochFromUnixEpoch = -25'569;

}  // namespace

std::int64_t dayNumberOf(const CivilDate& date) {
  using namespace std::chrono;
  const sys_days days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                      day{static_cast<unsigned>(date.day)}};
  return days.time_since_epoch().count() - kOleEpochFromUnixEpoch;
}

CivilDate dateOfDayNumber(std::int64_t dayNumber) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{dayNumber + kOleEpochFromUnixEpoch}}};
  return CivilDate{static_cast<int>(date.year()),
                   static_cast<int>(static_cast<unsigned>(date.month())),
                   static_cast<int>(static_cast<unsigned>(date.day()))};
}

Weekday weekdayOf(std::int64_t dayNumber) {
  // 0 for a Saturday, whatever the sign of the day number.
  const std::int64_t fromSaturday = (dayNumber % 7 + 7) % 7;
  return static_cast<Weekday>((fromSaturday + 5) % 7 + 1);
}

std::string chineseDateText(const CivilDate& date) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d年%d月%d日", date.year, date.month, date.day);
  return text;
}

std::string_view chineseWeekdayName(Weekday weekday) {
  static constexpr std::array<std::string_view, 7> kNames = {"星期一", "星期二", "星期三", "星期四",
                                                             "星期五", "星期六", "星期日"};
  return kNames[static_cast<int>(weekday) - 1];
}

double oleDate(std::int64_t dayNumber, std::int64_t millisecondsOfDay) {
  const double timeOfDay =
      static_cast<double>(millisecondsOfDay) / static_cast<double>(kMillisecondsPerDay);
  const double day = static_cast<double>(dayNumber);
  // Before 30 December 1899 the time of day still counts forward from
  // midnight, so it is written with the day's sign.
  return dayNumber >= 0 ? day + timeOfDay : day - timeOfDay;
}

std::optional<std::int64_t> oleWholeDay(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::trunc(value);
  if (!(whole >= -0x1p63 && whole < 0x1p63)) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

std::optional<OleDateTime> splitOleDate(double value) {
  const std::optional<std::int64_t> day = oleWholeDay(value);
  if (!day) return std::nullopt;
  // Subtracting the whole part is exact; the fraction's sign only tells on
  // which side of 30 December 1899 the day lies.
  const double timeOfDay = std::fabs(value - std::trunc(value));
  std::int64_t milliseconds = std::llround(timeOfDay * static_cast<double>(kMillisecondsPerDay));
  std::int64_t dayNumber = *day;
  if (milliseconds == kMillisecondsPerDay) {
    milliseconds = 0;
    ++dayNumber;
  }
  return OleDateTime{dayNumber, milliseconds};
}

}  // namespace kelmora
