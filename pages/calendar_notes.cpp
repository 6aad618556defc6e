#include "pages/calendar_notes.h"

#include <algorithm>

#include "core/ole_dates.h"

namespace kelmora {

namespace {

// "2027年、2028年".
std::string yearList(const std::vector<int>& years) {
  std::string text;
  for (const int year : years) {
    if (!text.empty()) text += "、";
    text += std::to_string(year) + "年";
  }
  return text;
}

}  // namespace

std::string restText(const RestReason& rest) {
  switch (rest.kind) {
    case RestKind::Holiday:
      return std::string(rest.holiday) + (rest.inLieu ? "补休" : "假期") +
             (rest.inferred ? "（推定）" : "");
    case RestKind::Saturday:
      return "星期六";
    case RestKind::Sunday:
      return "星期日";
    case RestKind::None:
      break;
  }
  return {};
}

std::vector<std::string> uncoveredYearLines(const OfficialCalendar& calendar,
                                            const std::vector<std::int64_t>& days) {
  std::vector<int> inferred, weekendsOnly;
  for (const std::int64_t day : days) {
    const int year = dateOfDayNumber(day).year;
    if (calendar.covers(year)) continue;
    std::vector<int>& list = calendar.infers(year) ? inferred : weekendsOnly;
    if (std::find(list.begin(), list.end(), year) == list.end()) list.push_back(year);
  }
  std::sort(inferred.begin(), inferred.end());
  std::sort(weekendsOnly.begin(), weekendsOnly.end());
  std::vector<std::string> lines;
  if (!inferred.empty()) {
    lines.push_back(yearList(inferred) +
                    "放假通知未收录：休息日按法定节假日推定（含补休），无调休上班日");
  }
  if (!weekendsOnly.empty()) {
    lines.push_back(yearList(weekendsOnly) + "节假日安排未收录，仅以星期六、星期日为休息日");
  }
  return lines;
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace kelmora
