// The tab "公告开庭日": the hearing date after service by public notice. The
// notice date plus the notice period, the evidence period and the chosen day
// after it gives the hearing date, its weekday and a reminder when that day
// falls on a weekend or in the May Day or National Day week. Beside it the
// official calendar's notes: what the notices make of that day, where it
// moves when it is a rest day, and where the hearing falls when each period's
// end is moved off rest days as the Civil Procedure Law counts periods, with
// the chain of those ends as the hearing date's hint. Every change of the
// four inputs computes again; there is no other state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/hearing_date_chain.h"
#include "core/official_holidays.h"
#include "core/ole_dates.h"
#include "pages/desktop.h"
#include "pages/layouts.h"
#include "pages/page_events.h"
#include "pages/roles.h"
#include "pages/view.h"

namespace kelmora {

// clang-format off
#define KELMORA_HEARING_DATE_ROLES(X)                                                   \
  X(NoticeDatePicker, "noticeDatePicker")         /* 公告日 */                          \
  X(NoticePeriodEdit, "noticePeriodEdit")         /* 公告期, in days */                 \
  X(EvidencePeriodEdit, "evidencePeriodEdit")     /* 举证期限, in days */               \
  X(DayAfterEvidenceEdit, "dayAfterEvidenceEdit") /* the N in 举证期满后的第 N 天 */     \
  X(HearingDateEdit, "hearingDateEdit")           /* read-only */                       \
  X(WeekdayLabel, "weekdayLabel")                                                       \
  X(ReminderLabel, "reminderLabel")                                                     \
  X(HearingCalendar, "hearingCalendar")           /* disabled: it only shows the date */ \
  X(HolidayNoteLabel, "holidayNoteLabel")         /* the official calendar's note */     \
  X(LegalNoteLabel, "legalNoteLabel")             /* the moves off rest days */
// clang-format on
KELMORA_DECLARE_ROLES(HearingDateControl, KELMORA_HEARING_DATE_ROLES)

class HearingDatePage final : public Page<HearingDateControl> {
 public:
  HearingDatePage(Screen& screen, Desktop& desktop);

  // A change of the picker or of one of the three period fields computes.
  void changed(HearingDateControl control) override;

  // The hearing date computation. On bad input, or a date beyond the
  // calendar, it shows the message and puts the fields back to "60", "30"
  // and "3"; each reset that changes a field computes again at once, nested.
  void inputChanged();

 private:
  void compute();
  bool computeHearingDate();

  View<HearingDateControl> view_;
  Desktop& desktop_;
};

// What the form stores: the notice date 14 February 2007, 13:29:27, and the
// calendar at 15 February 2007; and the periods' designed texts.
inline constexpr double kStoredNoticeDate = 39127.562118588;
inline constexpr double kStoredCalendarDate = 39128.0063112963;
inline constexpr char kDefaultNoticePeriod[] = "60";
inline constexpr char kDefaultEvidencePeriod[] = "30";
inline constexpr char kDefaultDayAfterEvidence[] = "3";

// The note of the official calendar on a hearing date: the holiday's name and
// 假期 on an official holiday ("春节假期"), "调休上班日" on an adjusted working
// day, "该年节假日安排未收录" in a year the built-in calendar does not cover,
// and nothing on any other day.
std::string officialDayNote(const CivilDate& date);

// What the tab says below that note and in the hearing date's hint.
struct HearingDateNotes {
  // One line for each that holds, in this order:
  // - the hearing date is a rest day (an official holiday, or a Saturday or
  //   Sunday that is no adjusted working day): the working day it moves to,
  //   "顺延至2024年2月19日（星期一）";
  // - the hearing date counted with each period's end moved off rest days
  //   lies after the plain sum and is not that working day:
  //   "依民事诉讼法第八十五条顺延后：2024年3月18日";
  // - a holiday file was refused that would have covered the year of one of
  //   the days the tab works out: "节假日数据文件有误（第3行），已忽略".
  std::string legalNote;
  // The three ends of the chain, each with its weekday and, where it moved,
  // the day it reached and why; a line for years without data and one for a
  // refused file. Empty without a chain.
  std::string chain;
};
// The notes on the hearing date shown (the day number of the plain sum as the
// calendar keeps it) with the chain worked out from the same inputs, if any.
// Weekday names are the desktop's.
HearingDateNotes hearingDateNotes(const OfficialCalendar& calendar, const Desktop& desktop,
                                  std::int64_t hearingDay,
                                  const std::optional<HearingDateChain>& chain);

inline constexpr char kHearingDateFailureMessage[] = "填写有误，系统恢复默认值";

}  // namespace kelmora
