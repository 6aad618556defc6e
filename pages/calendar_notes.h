// What the date tabs ("公告开庭日", "期限计算") say of the official calendar
// beside a count: why a day rests, and which years of the days they worked
// out have no notice in the data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/official_holidays.h"

namespace kelmora {

// Why a day rests, as the count's lines say it: "春节假期", "春节补休" (a day
// in lieu), "（推定）" behind a holiday of a year without a notice; "星期六",
// "星期日"; empty for a working day.
std::string restText(const RestReason& rest);

// One line for the years, among those of the days, whose notice the data
// lacks: "2027年放假通知未收录：休息日按法定节假日推定（含补休），无调休上班日"
// for years inferred from the statutory holidays, and
// "2003年节假日安排未收录，仅以星期六、星期日为休息日" for the others; none
// where every year is covered.
std::vector<std::string> uncoveredYearLines(const OfficialCalendar& calendar,
                                            const std::vector<std::int64_t>& days);

// Lines joined with '\n'.
std::string joinedLines(const std::vector<std::string>& lines);

}  // namespace kelmora
