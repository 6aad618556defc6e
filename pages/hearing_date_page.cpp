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

HearingDatePage::HearingDatePage(Screen& screen, Desktop& desktop)
    : view_(screen), desktop_(desktop) {}

void HearingDatePage::changed(HearingDateControl control) {
  switch (control) {
    case NoticeDatePicker:
    case NoticePeriodEdit:
    case EvidencePeriodEdit:
    case DayAfterEvidenceEdit:
      inputChanged();
      break;
    default:
      break;
  }
}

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
  double hearing = view_.dateValue(NoticeDatePicker);
  hearing = hearing + static_cast<double>(*noticePeriod);
  hearing = hearing + static_cast<double>(*evidencePeriod);
  hearing = hearing + static_cast<double>(*dayAfterEvidence);

  // The calendar keeps the whole day, truncated toward zero. Out of its range
  // it keeps its previous day and nothing else on the page changes.
  const std::optional<std::int64_t> day = oleWholeDay(hearing);
  if (!day || !view_.selectDay(HearingCalendar, *day)) return false;

  const CivilDate date = view_.selectedDay(HearingCalendar);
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
