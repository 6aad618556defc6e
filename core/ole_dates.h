// OLE Automation dates: a date and time of day held as a double counting days
// from 30 December 1899. The whole part (truncated toward zero) is the day,
// negative before 30 December 1899; the fraction is the time of day, for
// negative values too, so -1.25 is 29 December 1899, 06:00 and not 28 December
// 18:00. Dates are proleptic Gregorian.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora {

inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

enum class Weekday { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// The weekday of a day number (day 0, 30 December 1899, was a Saturday).
Weekday weekdayOf(std::int64_t dayNumber);

// A day number: the count of days from 30 December 1899 (day 0) to the date.
// Dates are of the proleptic Gregorian calendar, valid dates of the years
// -32767 to 32767 (as the C++ calendar types have them).
std::int64_t dayNumberOf(const CivilDate& date);
// The date of a day number within that range.
CivilDate dateOfDayNumber(std::int64_t dayNumber);

// The OLE date value of a day and a time of day in milliseconds since
// midnight (0 .. kMillisecondsPerDay - 1).
double oleDate(std::int64_t dayNumber, std::int64_t millisecondsOfDay);

// The day of an OLE date value: its whole part truncated toward zero. Empty
// for NaN, infinities and values whose whole part does not fit in 64 bits.
std::optional<std::int64_t> oleWholeDay(double value);

// A date and time of day, the time to the nearest millisecond.
struct OleDateTime {
  std::int64_t dayNumber = 0;
  std::int64_t millisecondsOfDay = 0;  // 0 .. kMillisecondsPerDay - 1
  friend bool operator==(const OleDateTime&, const OleDateTime&) = default;
};

// Splits an OLE date value into its day and its time of day rounded to the
// millisecond; a time that rounds up to midnight moves on to the next day.
// Empty where oleWholeDay is.
std::optional<OleDateTime> splitOleDate(double value);

// Dates and weekdays as the court's documents write them, whatever the
// user's locale: "2007年5月18日" (the year in four digits, month and day
// without leading zeros) and "星期五".
std::string chineseDateText(const CivilDate& date);
std::string_view chineseWeekdayName(Weekday weekday);

}  // namespace kelmora
