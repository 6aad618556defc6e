#include "core/date_text.h"

#include <array>

namespace kelmora {

namespace {

bool isBlank(unsigned char c) { return c >= 1 && c <= 32; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && isBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Reads 1 to `most` digits from the front of the text.
std::optional<int> readNumber(std::string_view& text, std::size_t most) {
  std::size_t length = 0;
  int value = 0;
  while (length < text.size() && length < most && text[length] >= '0' && text[length] <= '9') {
    value = value * 10 + (text[length] - '0');
    ++length;
  }
  if (length == 0) return std::nullopt;
  if (length < text.size() && text[length] >= '0' && text[length] <= '9') return std::nullopt;
  text.remove_prefix(length);
  return value;
}

bool readPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The separators of a list of dates: ASCII comma, semicolon and blanks, and
// the full-width comma (，), enumeration comma (、) and semicolon (；).
constexpr std::array<std::string_view, 5> kListSeparators = {",", ";", "，", "、", "；"};

std::size_t separatorAt(std::string_view text, std::size_t at) {
  if (isBlank(static_cast<unsigned char>(text[at]))) return 1;
  for (const std::string_view separator : kListSeparators) {
    if (text.substr(at).starts_with(separator)) return separator.size();
  }
  return 0;
}

}  // namespace

DateTextReading readDateText(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return {DateTextStatus::Empty, {}};
  const DateTextReading malformed{DateTextStatus::Malformed, {}};
  const std::optional<int> year = readNumber(text, 4);
  if (!year || *year < 1000) return malformed;
  const bool chinese = readPrefix(text, "年");
  char separator = 0;
  if (!chinese) {
    if (text.empty() || (text[0] != '-' && text[0] != '/' && text[0] != '.')) return malformed;
    separator = text[0];
    text.remove_prefix(1);
  }
  const std::optional<int> month = readNumber(text, 2);
  if (!month) return malformed;
  if (chinese ? !readPrefix(text, "月") : !readPrefix(text, std::string_view(&separator, 1))) {
    return malformed;
  }
  const std::optional<int> day = readNumber(text, 2);
  if (!day) return malformed;
  if (chinese && !readPrefix(text, "日")) readPrefix(text, "号");
  if (!text.empty()) return malformed;
  if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) {
    return {DateTextStatus::Impossible, {}};
  }
  return {DateTextStatus::Valid, {*year, *month, *day}};
}

std::vector<std::string_view> splitDateList(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t separator = separatorAt(text, at);
    if (separator == 0) {
      ++at;
      continue;
    }
    if (at > start) pieces.push_back(text.substr(start, at - start));
    at += separator;
    start = at;
  }
  if (at > start) pieces.push_back(text.substr(start, at - start));
  return pieces;
}

}  // namespace kelmora
