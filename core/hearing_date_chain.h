// The hearing date after service by public notice, with its periods counted
// as the Civil Procedure Law counts them (Article 85): a period whose last
// day is a statutory rest day ends on the first working day after it. The
// notice period is a period, so service by notice is made on the day it
// ends, moved so, and the evidence period runs from that day; the evidence
// period is moved the same way, and the hearing comes the chosen number of
// days after its end, on the next working day where that is a rest day.
//
// Beside it stands the plain sum (the notice day plus the three counts, with
// nothing moved). Counts are taken as they are, zero and negative ones too.
// The days are whole days (day numbers); the page's own sum of OLE dates
// lies one day nearer 30 December 1899 when the notice date and the sum lie
// on either side of it, so whether anything moved is best asked of moved().
#pragma once

#include <cstdint>
#include <optional>

#include "core/official_holidays.h"
#include "core/period_count.h"

namespace kelmora {

struct HearingDateChain {
  std::int64_t plainSum = 0;  // the notice day plus the three counts
  PeriodEnd notice;    // 公告期满: notice day + notice period; its end is the day of service
  PeriodEnd evidence;  // 举证期满: day of service + evidence period
  PeriodEnd hearing;   // 开庭日: end of the evidence period + the day number

  // Whether any of the three ends moved; then hearing.end lies after plainSum.
  bool moved() const { return notice.moved() || evidence.moved() || hearing.moved(); }
};

// The chain from the notice day, with the calendar's rest days. Empty when
// one of its days (each reached day, each end, the plain sum) lies outside
// firstDay .. lastDay, the days the caller can show, which must lie within
// the years -32000 to 32000.
std::optional<HearingDateChain> hearingDateChain(const OfficialCalendar& calendar,
                                                 std::int64_t noticeDay, std::int32_t noticePeriod,
                                                 std::int32_t evidencePeriod,
                                                 std::int32_t dayAfterEvidence,
                                                 std::int64_t firstDay, std::int64_t lastDay);

}  // namespace kelmora
