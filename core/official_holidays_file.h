// The text of a holiday file: the format of resources/official_holidays.txt,
// which the build embeds (cmake/EmbedOfficialHolidays.cmake) and in which an
// administrator may put a machine-wide file with newer years.
//
//   # a comment: any line that starts with '#'
//   # years: 2027-2027        the years the file covers, FIRST <= LAST
//   2027-01-01 休 元旦        a holiday (休) and its name
//   2027-02-07 班 春节        an adjusted working day (班) and the holiday
//                             it makes up for
//
// and blank lines. The text is UTF-8; a byte order mark at its start is
// skipped, and a line may end in CRLF as well as LF. A line is bad when:
//
// - it is neither blank, nor a comment, nor starts with a date YYYY-MM-DD that
//   exists in the Gregorian calendar (2027-02-29 does not) followed by a blank
//   or the line's end (BadDate);
// - the word after the date, behind one blank, is not 休 or 班, or is missing
//   (UnknownKind);
// - no name follows the kind behind one blank (NameMissing), or the name holds
//   a blank, a control character, '"' or '\', or is not well-formed UTF-8
//   (BadName; the build refuses blanks, '"' and '\' as well);
// - its date was on an earlier line, of either kind (DateTwice);
// - it is a day line and no "# years:" line came before it (YearsMissing);
// - its date lies in a year outside the "# years:" line (YearOutsideYears);
// - it starts with "# years:" but is not "# years: FIRST-LAST" with four-digit
//   years and FIRST <= LAST (BadYearsLine), or an earlier line already started
//   so (YearsTwice);
// - it is the "# years:" line and one of its years has no holiday line: a
//   file that names years it holds no days for would empty them
//   (YearWithoutHolidays).
// A text without a "# years:" line and without a day line is bad at line 1
// (YearsMissing). Day lines may come in any order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/official_holidays.h"

namespace kelmora {

enum class OfficialHolidaysFileFault {
  None,
  BadDate,
  UnknownKind,
  NameMissing,
  BadName,
  DateTwice,
  YearsMissing,
  YearOutsideYears,
  BadYearsLine,
  YearsTwice,
  YearWithoutHolidays,
};

struct OfficialHolidaysFileDay {
  CivilDate date;
  OfficialDayKind kind = OfficialDayKind::Holiday;  // Holiday or WorkingDay
  std::string holiday;
  friend bool operator==(const OfficialHolidaysFileDay&, const OfficialHolidaysFileDay&) = default;
};

struct OfficialHolidaysFile {
  // The first bad line, from 1, and what is wrong with it; 0 and None for a
  // valid text.
  int badLine = 0;
  OfficialHolidaysFileFault fault = OfficialHolidaysFileFault::None;
  // The years the file covers: those of its "# years:" line. For a bad text,
  // the years it would have covered: those of its first well-formed
  // "# years:" line wherever it stands, else the years of the day lines whose
  // date exists. Sorted, each once.
  std::vector<int> years;
  // A valid text's days in date order; empty for a bad text.
  std::vector<OfficialHolidaysFileDay> days;

  bool valid() const { return badLine == 0; }
};

// Reads a holiday file's text (of fewer than 2^31 lines).
OfficialHolidaysFile parseOfficialHolidaysFile(std::string_view text);

}  // namespace kelmora
