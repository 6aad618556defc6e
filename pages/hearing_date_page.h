// The tab "公告开庭日": the hearing date after service by public notice. The
// notice date plus the notice period, the evidence period and the chosen day
// after it gives the hearing date, its weekday and a reminder when that day
// falls on a weekend or in the May Day or National Day week. Every change of
// the four inputs computes again; there is no other state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ole_dates.h"
#include "pages/desktop.h"
#include "pages/view.h"

namespace kelmora {

enum class HearingDateControl {
  NoticeDatePicker,      // 公告日
  NoticePeriodEdit,      // 公告期, in days
  EvidencePeriodEdit,    // 举证期限, in days
  DayAfterEvidenceEdit,  // the N in 举证期满后的第 N 天
  HearingDateEdit,       // read-only
  WeekdayLabel,
  ReminderLabel,
  HearingCalendar,   // disabled: it only shows the hearing date
  HolidayNoteLabel,  // what the official calendar says of the hearing date
};
std::string_view controlName(HearingDateControl control);

class HearingDateView : public virtual View<HearingDateControl> {
 public:
  // The notice date picker's value as an OLE date, its time of day included.
  virtual double noticeDate() const = 0;
  // Gives the month calendar a day: it shows that day's month with the day
  // selected. False, the calendar keeping its previous day, when it cannot
  // show the day (every calendar refuses a day outside calendarCanShow).
  virtual bool selectCalendarDay(std::int64_t dayNumber) = 0;
  // The day the calendar shows selected.
  virtual CivilDate calendarDate() const = 0;
};

class HearingDatePage {
 public:
  HearingDatePage(HearingDateView& view, Desktop& desktop);

  // The hearing date computation, the change handler of the picker and of
  // the three period fields. On bad input, or a date beyond the calendar, it
  // shows the message and puts the fields back to "60", "30" and "3"; each
  // reset that changes a field computes again at once, nested.
  void inputChanged();

 private:
  void compute();
  bool computeHearingDate();

  HearingDateView& view_;
  Desktop& desktop_;
};

// What the form stores: the notice date 14 February 2007, 13:29:27, and the
// calendar at 15 February 2007; and the periods' designed texts.
inline constexpr double kStoredNoticeDate = 39127.562118588;
inline constexpr double kStoredCalendarDate = 39128.0063112963;
inline constexpr char kDefaultNoticePeriod[] = "60";
inline constexpr char kDefaultEvidencePeriod[] = "30";
inline constexpr char kDefaultDayAfterEvidence[] = "3";

// The days the month calendar can show; the notice date picker offers the
// same days.
inline constexpr CivilDate kFirstCalendarDate{1601, 1, 1};
inline constexpr CivilDate kLastCalendarDate{9999, 12, 31};
bool calendarCanShow(std::int64_t dayNumber);

// "2007年5月18日": the year in four digits, month and day without leading zeros.
std::string hearingDateText(const CivilDate& date);

// The note of the official calendar on a hearing date: the holiday's name and
// 假期 on an official holiday ("春节假期"), "调休上班日" on an adjusted working
// day, "该年节假日安排未收录" in a year the built-in calendar does not cover,
// and nothing on any other day.
std::string officialDayNote(const CivilDate& date);

inline constexpr char kHearingDateFailureMessage[] = "填写有误，系统恢复默认值";

}  // namespace kelmora
