#include "core/official_holidays.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/official_holidays_table.h"

namespace kelmora {
namespace {

struct DayCase {
  const char* what;
  CivilDate date;
  OfficialDayKind kind;
  std::string holiday;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << c.what; }

class OfficialDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(OfficialDayTest, TellsWhatTheNoticesSayOfTheDate) {
  const DayCase& c = GetParam();
  const OfficialDay day = officialDay(c.date);
  EXPECT_EQ(day.kind, c.kind);
  EXPECT_EQ(std::string(day.holiday), c.holiday);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, OfficialDayTest,
    ::testing::Values(
        DayCase{"SpringFestivalOnAWednesday", {2024, 2, 14}, OfficialDayKind::Holiday, "春节"},
        DayCase{
            "WorkingSundayBeforeSpringFestival", {2024, 2, 4}, OfficialDayKind::WorkingDay, "春节"},
        DayCase{"WorkingSaturdayAfterSpringFestival",
                {2025, 2, 8},
                OfficialDayKind::WorkingDay,
                "春节"},
        DayCase{"NationalDayOnASaturday", {2024, 10, 5}, OfficialDayKind::Holiday, "国庆节"},
        DayCase{
            "WorkingSundayBeforeNationalDay", {2024, 9, 29}, OfficialDayKind::WorkingDay, "国庆节"},
        DayCase{"NewYearsDayOfTheFirstYear", {2004, 1, 1}, OfficialDayKind::Holiday, "元旦"},
        DayCase{"MidAutumnOfTheLastYear", {2026, 9, 25}, OfficialDayKind::Holiday, "中秋节"},
        DayCase{"QingmingOnItsDay", {2024, 4, 4}, OfficialDayKind::Holiday, "清明节"},
        DayCase{"OrdinaryTuesday", {2024, 3, 12}, OfficialDayKind::Ordinary, ""},
        DayCase{"OrdinarySaturday", {2024, 3, 16}, OfficialDayKind::Ordinary, ""},
        DayCase{"YearAfterTheData", {2027, 1, 1}, OfficialDayKind::Ordinary, ""},
        DayCase{"YearBeforeTheData", {2003, 10, 1}, OfficialDayKind::Ordinary, ""}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return info.param.what; });

TEST(OfficialCalendarTest, CoversTheYearsOfTheData) {
  EXPECT_EQ(firstOfficialCalendarYear(), 2004);
  EXPECT_EQ(lastOfficialCalendarYear(), 2026);
  EXPECT_FALSE(officialCalendarCovers(2003));
  EXPECT_TRUE(officialCalendarCovers(2004));
  EXPECT_TRUE(officialCalendarCovers(2026));
  EXPECT_FALSE(officialCalendarCovers(2027));
}

// The lookup searches the table by date, so the table must be strictly in
// date order, and every date in it a real one within the covered years.
TEST(OfficialCalendarTest, TheTableIsInDateOrderAndHoldsOnlyRealDates) {
  using official_holidays::kDayCount;
  using official_holidays::kDays;
  ASSERT_GT(kDayCount, 0u);
  for (std::size_t i = 0; i < kDayCount; ++i) {
    const CivilDate date{kDays[i].date / 10000, kDays[i].date / 100 % 100, kDays[i].date % 100};
    EXPECT_EQ(dateOfDayNumber(dayNumberOf(date)), date) << kDays[i].date;
    EXPECT_TRUE(officialCalendarCovers(date.year)) << kDays[i].date;
    if (i > 0) {
      EXPECT_LT(kDays[i - 1].date, kDays[i].date) << kDays[i].date;
    }
  }
}

}  // namespace
}  // namespace kelmora
