#include "core/ole_dates.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace kelmora {
namespace {

constexpr std::int64_t kHour = 3'600'000;

struct KnownDay {
  CivilDate date;
  std::int64_t dayNumber;
};

// Day numbers that other OLE date users agree on, on both sides of the epoch
// and across the century and leap-year rules.
TEST(OleDatesTest, DayNumbersOfKnownDates) {
  const KnownDay cases[] = {
      {{100, 1, 1}, -657'434}, {{1601, 1, 1}, -109'205},    {{1899, 12, 20}, -10},
      {{1899, 12, 29}, -1},    {{1899, 12, 30}, 0},         {{1899, 12, 31}, 1},
      {{1900, 1, 1}, 2},       {{1900, 2, 28}, 60},         {{1900, 3, 1}, 61},
      {{2000, 2, 29}, 36'585}, {{2000, 3, 1}, 36'586},      {{2007, 2, 14}, 39'127},
      {{2007, 5, 18}, 39'220}, {{9999, 12, 31}, 2'958'465},
  };
  for (const KnownDay& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
    EXPECT_EQ(dayNumberOf(c.date), c.dayNumber);
    EXPECT_EQ(dateOfDayNumber(c.dayNumber), c.date);
  }
}

// Walks every day from 1 January 100 to 1 January 10000 and checks that each
// date follows the one before it by the calendar's own rules.
TEST(OleDatesTest, ConsecutiveDayNumbersAreConsecutiveDates) {
  auto isLeap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  auto daysIn = [&](int y, int m) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
  };
  CivilDate expected{100, 1, 1};
  for (std::int64_t n = -657'434; n <= 2'958'466; ++n) {
    const CivilDate got = dateOfDayNumber(n);
    ASSERT_EQ(got, expected) << "day number " << n;
    ASSERT_EQ(dayNumberOf(got), n);
    if (++expected.day > daysIn(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
}

struct Moment {
  double value;
  std::int64_t dayNumber;
  std::int64_t millisecondsOfDay;
};

// Before 30 December 1899 the fraction still counts forward from midnight:
// -1.25 is 29 December 1899, 06:00.
TEST(OleDatesTest, SplitKeepsTheTimeOfDayForwardOnBothSidesOfTheEpoch) {
  const Moment cases[] = {
      {-1.25, -1, 6 * kHour},
      {-1.0, -1, 0},
      {-0.5, 0, 12 * kHour},  // truncated toward zero: still 30 December 1899
      {0.0, 0, 0},
      {1.5, 1, 12 * kHour},
      {-10.75, -10, 18 * kHour},
      {-109'205.5, -109'205, 12 * kHour},
      {39'127.562118588, 39'127, 48'567'046},  // 14 February 2007, 13:29:27.046
      {2'958'465.999999, 2'958'465, 86'399'914},
      {2.9999999999, 3, 0},   // rounds up to the next midnight
      {-0.9999999999, 1, 0},  // 30 December 23:59:59.99999 rounds to 31 December
      {-1.9999999999, 0, 0},
  };
  for (const Moment& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    const std::optional<OleDateTime> split = splitOleDate(c.value);
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->dayNumber, c.dayNumber);
    EXPECT_EQ(split->millisecondsOfDay, c.millisecondsOfDay);
  }
}

TEST(OleDatesTest, OleDateWritesTheTimeOfDayWithTheSignOfTheDay) {
  const Moment cases[] = {
      {-1.25, -1, 6 * kHour},   {0.25, 0, 6 * kHour},      {1.75, 1, 18 * kHour},
      {-10.5, -10, 12 * kHour}, {-109'205.0, -109'205, 0},
  };
  for (const Moment& c : cases) {
    EXPECT_EQ(oleDate(c.dayNumber, c.millisecondsOfDay), c.value) << c.dayNumber;
  }
  for (const std::int64_t day : {std::int64_t{-109'205}, std::int64_t{-10}, std::int64_t{-1},
                                 std::int64_t{0}, std::int64_t{39'127}, std::int64_t{2'958'465}}) {
    for (const std::int64_t ms :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{48'567'046}, kMillisecondsPerDay - 1}) {
      const std::optional<OleDateTime> back = splitOleDate(oleDate(day, ms));
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(*back, (OleDateTime{day, ms})) << day << " " << ms;
    }
  }
}

// A notice date of 20 December 1899 with 20 days: the sum crosses the epoch,
// and truncation toward zero gives 8 January 1900, not 9 January.
TEST(OleDatesTest, SumAcrossTheEpochTruncatesTowardZero) {
  const double notice = oleDate(dayNumberOf({1899, 12, 20}), 48'567'046);
  const std::optional<std::int64_t> day = oleWholeDay(notice + 20.0);
  ASSERT_TRUE(day.has_value());
  EXPECT_EQ(dateOfDayNumber(*day), (CivilDate{1900, 1, 8}));
}

TEST(OleDatesTest, WholeDayRefusesWhatIsNoDayAtAll) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const double value :
       {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 0x1p63, -0x1p64, 1e300, -1e300}) {
    EXPECT_FALSE(oleWholeDay(value).has_value()) << value;
    EXPECT_FALSE(splitOleDate(value).has_value()) << value;
  }
  EXPECT_EQ(oleWholeDay(-0x1p63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(oleWholeDay(6'442'489'068.5), 6'442'489'068);
  EXPECT_EQ(oleWholeDay(-6'442'411'814.25), -6'442'411'814);
}

}  // namespace
}  // namespace kelmora
