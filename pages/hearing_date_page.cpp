#include "pages/hearing_date_page.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/official_holidays.h"
#include "core/text_conversions.h"
#include "pages/handler_guard.h"

namespace kelmora {

namespace {

using enum HearingDateControl;

constexpr std::string_view kWeekendReminder = "节假日，记得顺延哦！";
constexpr std::string_view kNationalDayReminder = "国庆节快乐，记得顺延哦！";
constexpr std::string_view kMayDayReminder = "劳动节快乐，记得顺延哦！";
constexpr std::string_view kSaturday = "星期六";
constexpr std::string_view kSunday = "星期日";

// Month and day numbers written one after the other: these fourteen texts
// are exactly 1 to 7 October and 1 to 7 May.
constexpr std::array<std::string_view, 7> kNationalDayWeek = {"101", "102", "103", "104",
                                                              "105", "106", "107"};
constexpr std::array<std::string_view, 7> kMayDayWeek = {"51", "52", "53", "54", "55", "56", "57"};

bool contains(const std::array<std::string_view, 7>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

std::string_view controlName(HearingDateControl control) {
  static constexpr std::string_view kNames[] = {
      "noticeDatePicker",     "noticePeriodEdit", "evidencePeriodEdit",
      "dayAfterEvidenceEdit", "hearingDateEdit",  "weekdayLabel",
      "reminderLabel",        "hearingCalendar",  "holidayNoteLabel",
  };
  return kNames[static_cast<std::size_t>(control)];
}

bool calendarCanShow(std::int64_t dayNumber) {
  return dayNumber >= dayNumberOf(kFirstCalendarDate) &&
         dayNumber <= dayNumberOf(kLastCalendarDate);
}

std::string hearingDateText(const CivilDate& date) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d年%d月%d日", date.year, date.month, date.day);
  return text;
}

std::string officialDayNote(const CivilDate& date) {
  if (!officialCalendarCovers(date.year)) return "该年节假日安排未收录";
  const OfficialDay day = officialDay(date);
  switch (day.kind) {
    case OfficialDayKind::Holiday:
      return std::string(day.holiday) + "假期";
    case OfficialDayKind::WorkingDay:
      return "调休上班日";
    case OfficialDayKind::Ordinary:
      break;
  }
  return {};
}

HearingDatePage::HearingDatePage(HearingDateView& view, Desktop& desktop)
    : view_(view), desktop_(desktop) {}

void HearingDatePage::inputChanged() {
  runGuarded(desktop_, [this] { compute(); });
}

void HearingDatePage::compute() {
  // While a period field is empty (the user is between deleting and typing)
  // nothing is computed and nothing is reported. Only the empty text counts.
  for (const HearingDateControl field :
       {NoticePeriodEdit, EvidencePeriodEdit, DayAfterEvidenceEdit}) {
    if (view_.text(field).empty()) return;
  }
  if (computeHearingDate()) return;
  desktop_.showMessage(kHearingDateFailureMessage);
  // Each set that changes a field computes again at once, nested here, with
  // whatever the other fields hold at that moment. A set that finds the
  // default in place does nothing, so the nesting ends within three levels.
  view_.setText(NoticePeriodEdit, kDefaultNoticePeriod);
  view_.setText(EvidencePeriodEdit, kDefaultEvidencePeriod);
  view_.setText(DayAfterEvidenceEdit, kDefaultDayAfterEvidence);
}

bool HearingDatePage::computeHearingDate() {
  const std::optional<std::int32_t> dayAfterEvidence =
      textToInteger(view_.text(DayAfterEvidenceEdit));
  if (!dayAfterEvidence) return false;
  const std::optional<std::int32_t> evidencePeriod = textToInteger(view_.text(EvidencePeriodEdit));
  if (!evidencePeriod) return false;
  const std::optional<std::int32_t> noticePeriod = textToInteger(view_.text(NoticePeriodEdit));
  if (!noticePeriod) return false;

  // Each sum is a double of its own before the next count is added.
  double hearing = view_.noticeDate();
  hearing = hearing + static_cast<double>(*noticePeriod);
  hearing = hearing + static_cast<double>(*evidencePeriod);
  hearing = hearing + static_cast<double>(*dayAfterEvidence);

  // The calendar keeps the whole day, truncated toward zero. Out of its range
  // it keeps its previous day and nothing else on the page changes.
  const std::optional<std::int64_t> day = oleWholeDay(hearing);
  if (!day || !view_.selectCalendarDay(*day)) return false;

  const CivilDate date = view_.calendarDate();
  view_.setText(HearingDateEdit, hearingDateText(date));
  view_.setText(WeekdayLabel, desktop_.weekdayName(date));

  // Only the Chinese weekday names count as a weekend; the holiday weeks
  // take precedence over it.
  const std::string weekday = view_.text(WeekdayLabel);
  std::string_view reminder = weekday == kSaturday || weekday == kSunday ? kWeekendReminder : "";
  const std::string monthDay = std::to_string(date.month) + std::to_string(date.day);
  if (contains(kNationalDayWeek, monthDay)) {
    reminder = kNationalDayReminder;
  } else if (contains(kMayDayWeek, monthDay)) {
    reminder = kMayDayReminder;
  }
  view_.setText(ReminderLabel, reminder);
  view_.setText(HolidayNoteLabel, officialDayNote(date));
  return true;
}

}  // namespace kelmora
