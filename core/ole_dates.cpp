#include "core/ole_dates.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace kelmora {

namespace {

// 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t kOleEpochFromUnixEpoch = -25'569;

}  // namespace

// Days from and to civil dates count in eras of 400 years (146,097 days),
// each year starting on 1 March so that the leap day is the last of its year
// (Howard Hinnant's days_from_civil and civil_from_days).

std::int64_t dayNumberOf(const CivilDate& date) {
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;                               // 0..399
  const std::int64_t monthFromMarch = (date.month + 9) % 12;                     // 0..11
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;  // 0..365
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const std::int64_t fromUnixEpoch = era * 146'097 + dayOfEra - 719'468;
  return fromUnixEpoch - kOleEpochFromUnixEpoch;
}

CivilDate dateOfDayNumber(std::int64_t dayNumber) {
  const std::int64_t fromMarchOfYearZero = dayNumber + kOleEpochFromUnixEpoch + 719'468;
  const std::int64_t era =
      (fromMarchOfYearZero >= 0 ? fromMarchOfYearZero : fromMarchOfYearZero - 146'096) / 146'097;
  const std::int64_t dayOfEra = fromMarchOfYearZero - era * 146'097;  // 0..146096
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;  // 0..399
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;  // 0..11
  const auto day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const auto month =
      static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return CivilDate{year, month, day};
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
