#include "core/ole_dates.h"

#include <cmath>

namespace kelmora {

namespace {

// 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t kOleEpochFromUnixEpoch = -25'569;

// Days from 1 January 1970 in the proleptic Gregorian calendar, counted in
// 400-year eras of 146097 days, each starting on 1 March so that the leap day
// ends the year.
std::int64_t DaysFromUnixEpoch(std::int64_t year, std::int64_t month, std::int64_t day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

}  // namespace

std::int64_t DayNumber(const CivilDate& date) {
  return DaysFromUnixEpoch(date.year, date.month, date.day) - kOleEpochFromUnixEpoch;
}

CivilDate dateOfDayNumber(std::int64_t dayNumber) {
  const std::int64_t shifted = dayNumber + kOleEpochFromUnixEpoch + 719'468;
  const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146'096) / 146'097;
  const std::int64_t dayOfEra = shifted - era * 146'097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return CivilDate{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

double OleDate(std::int64_t dayNumber, std::int64_t millisecondsOfDay) {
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
