#include "pages/calendar_marks.h"

namespace kelmora {

OfficialDayMark officialDayMark(const CivilDate& date) {
  const OfficialDay day = officialDay(date);
  OfficialDayMark mark;
  mark.kind = day.kind;
  switch (day.kind) {
    case OfficialDayKind::Holiday:
      mark.mark = "休";
      mark.numberColour = LayoutColour::Red;
      mark.markColour = LayoutColour::Red;
      mark.hint = std::string(day.holiday);
      break;
    case OfficialDayKind::WorkingDay:
      mark.mark = "班";
      mark.numberColour = LayoutColour::Black;
      mark.markColour = LayoutColour::Grey;
      mark.hint = std::string(day.holiday) + "调休上班";
      break;
    case OfficialDayKind::Ordinary:
      break;
  }
  return mark;
}

std::string fourDigitYearFormat(std::string_view shortFormat) {
  std::string format;
  bool quoted = false;
  for (std::size_t i = 0; i < shortFormat.size();) {
    const char c = shortFormat[i];
    if (c == '\'') {
      quoted = !quoted;
      format += c;
      ++i;
    } else if (c == 'y' && !quoted) {
      while (i < shortFormat.size() && shortFormat[i] == 'y') ++i;
      format += "yyyy";
    } else {
      format += c;
      ++i;
    }
  }
  return format;
}

bool isDateSeparator(char32_t c) {
  switch (c) {
    case U'/':
    case U'-':
    case U'.':
    case U'／':
    case U'－':
    case U'．':
    case U'年':
    case U'月':
    case U' ':
      return true;
    default:
      return false;
  }
}

TypedDate::TypedDate(std::string_view format) {
  std::size_t next = 0;
  bool seen[3] = {false, false, false};
  bool quoted = false;
  for (const char c : format) {
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    const int part = c == 'y' ? kYear : c == 'M' ? kMonth : c == 'd' ? kDay : -1;
    if (part < 0 || seen[part] || next >= order_.size()) continue;
    seen[part] = true;
    order_[next++] = static_cast<Part>(part);
  }
  if (next != order_.size()) order_ = {kYear, kMonth, kDay};
}

void TypedDate::reset() {
  digits_ = {};
  separators_ = 0;
}

bool TypedDate::type(char32_t c) {
  if (c >= U'0' && c <= U'9') {
    if (separators_ > 2) return true;  // behind the day: ignored
    std::string& part = digits_[static_cast<std::size_t>(separators_)];
    if (part.size() < 4) part += static_cast<char>(c);
    return true;
  }
  if (isDateSeparator(c)) {
    // A separator before any digit of its part moves nothing.
    if (separators_ < 3 && !digits_[static_cast<std::size_t>(separators_)].empty()) ++separators_;
    return true;
  }
  reset();
  return false;
}

std::optional<CivilDate> TypedDate::date() const {
  if (separators_ < 2) return std::nullopt;
  // A first part of four digits is the year, whatever the format: the date
  // is then typed year, month, day.
  const std::array<Part, 3> order =
      digits_[0].size() == 4 ? std::array<Part, 3>{kYear, kMonth, kDay} : order_;
  int values[3] = {0, 0, 0};
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (digits_[i].empty()) return std::nullopt;
    values[order[i]] = std::stoi(digits_[i]);
  }
  const CivilDate date{values[kYear], values[kMonth], values[kDay]};
  if (date.year < kFirstCalendarDate.year || date.year > kLastCalendarDate.year || date.month < 1 ||
      date.month > 12 || date.day < 1 || date.day > 31 ||
      dateOfDayNumber(dayNumberOf(date)) != date) {
    return std::nullopt;
  }
  return date;
}

}  // namespace kelmora
