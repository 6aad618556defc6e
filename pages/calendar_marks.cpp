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

}  // namespace kelmora
