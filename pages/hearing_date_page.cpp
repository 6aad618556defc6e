#include "pages/hearing_date_page.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "core/hearing_date_chain.h"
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

// Civil Procedure Law (2023), Article 85: a period whose last day is a
// statutory rest day ends on the first day after it.
constexpr std::string_view kLegalMove = "依民事诉讼法第八十五条顺延后：";
constexpr std::string_view kChainHeading = "依民事诉讼法第八十五条计算：";

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

std::string weekdayOfDay(const Desktop& desktop, std::int64_t day) {
  return desktop.weekdayName(dateOfDayNumber(day));
}

// "2月18日", or with its year where that is not the year of `from`.
std::string dayTextFrom(std::int64_t day, std::int64_t from) {
  const CivilDate date = dateOfDayNumber(day);
  if (date.year != dateOfDayNumber(from).year) return chineseDateText(date);
  return std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

// What a period's end is: its weekday, and an adjusted working day as such.
std::string endFacts(const Desktop& desktop, const PeriodEnd& end) {
  std::string facts = weekdayOfDay(desktop, end.end);
  if (end.endDay.kind == OfficialDayKind::WorkingDay) facts += "，调休上班日";
  return facts;
}

// "公告期满 2024年2月12日（春节假期）→ 2月18日（星期日，调休上班日）", or for an
// end that stayed "开庭日 2024年2月29日（星期四）".
std::string chainLine(const Desktop& desktop, std::string_view what, const PeriodEnd& end) {
  std::string line = std::string(what) + " " + chineseDateText(dateOfDayNumber(end.reached));
  if (end.moved()) {
    const std::string why = end.rest.kind == RestKind::Holiday
                                ? std::string(end.rest.holiday) + "假期"
                                : weekdayOfDay(desktop, end.reached);
    line += "（" + why + "）→ " + dayTextFrom(end.end, end.reached);
  }
  return line + "（" + endFacts(desktop, end) + "）";
}

}  // namespace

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

HearingDateNotes hearingDateNotes(const OfficialCalendar& calendar, const Desktop& desktop,
                                  std::int64_t hearingDay,
                                  const std::optional<HearingDateChain>& chain) {
  std::vector<std::string> note;
  // The days the notes speak of, for the refused file's years.
  std::vector<std::int64_t> noteDays = {hearingDay};
  std::optional<std::int64_t> movedTo;
  if (calendar.isRestDay(hearingDay)) {
    const std::int64_t next = calendar.nextWorkingDay(hearingDay);
    if (calendarCanShow(next)) {
      movedTo = next;
      noteDays.push_back(next);
      note.push_back("顺延至" + chineseDateText(dateOfDayNumber(next)) + "（" +
                     weekdayOfDay(desktop, next) + "）");
    }
  }

  std::vector<std::string> lines;
  std::vector<std::int64_t> chainDays;
  if (chain) {
    // Where the rest day's move already names the day the law's count gives,
    // a second line would only repeat it.
    const std::int64_t legal = chain->hearing.end;
    if (chain->moved() && legal != hearingDay && movedTo != legal) {
      note.push_back(std::string(kLegalMove) + chineseDateText(dateOfDayNumber(legal)));
    }
    lines.emplace_back(kChainHeading);
    lines.push_back(chainLine(desktop, "公告期满", chain->notice));
    lines.push_back(chainLine(desktop, "举证期满", chain->evidence));
    lines.push_back(chainLine(desktop, "开庭日", chain->hearing));
    for (const PeriodEnd* end : {&chain->notice, &chain->evidence, &chain->hearing}) {
      chainDays.push_back(end->reached);
      chainDays.push_back(end->end);
    }
    std::vector<int> missing;
    for (const std::int64_t day : chainDays) {
      const int year = dateOfDayNumber(day).year;
      if (!calendar.covers(year) &&
          std::find(missing.begin(), missing.end(), year) == missing.end()) {
        missing.push_back(year);
      }
    }
    if (!missing.empty()) {
      std::sort(missing.begin(), missing.end());
      std::string years;
      for (const int year : missing) {
        if (!years.empty()) years += "、";
        years += std::to_string(year) + "年";
      }
      lines.push_back(years + "节假日安排未收录，仅以星期六、星期日为休息日");
    }
  }

  // A refused file that would have covered one of those years, or of the
  // chain's, is named in both.
  noteDays.insert(noteDays.end(), chainDays.begin(), chainDays.end());
  for (const std::int64_t day : noteDays) {
    if (const std::optional<int> line = calendar.refusedFileLine(dateOfDayNumber(day).year)) {
      const std::string refused = "节假日数据文件有误（第" + std::to_string(*line) + "行），已忽略";
      note.push_back(refused);
      if (chain) lines.push_back(refused);
      break;
    }
  }
  return {joinLines(note), joinLines(lines)};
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
  const double noticeDate = view_.dateValue(NoticeDatePicker);
  double hearing = noticeDate;
  hearing = hearing + static_cast<double>(*noticePeriod);
  hearing = hearing + static_cast<double>(*evidencePeriod);
  hearing = hearing + static_cast<double>(*dayAfterEvidence);

  // The calendar keeps the whole day, truncated toward zero. Out of its range
  // it keeps its previous day and nothing else on the page changes.
  const std::optional<std::int64_t> day = oleWholeDay(hearing);
  if (!day || !view_.selectDay(HearingCalendar, *day)) return false;

  const CivilDate date = view_.selectedDay(HearingCalendar);
  view_.setText(HearingDateEdit, chineseDateText(date));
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

  // The chain counts whole days from the day the picker shows; a day of it
  // beyond the calendar leaves the tab without one.
  const OfficialCalendar& calendar = currentOfficialCalendar();
  std::optional<HearingDateChain> chain;
  if (const std::optional<std::int64_t> noticeDay = oleWholeDay(noticeDate)) {
    chain =
        hearingDateChain(calendar, *noticeDay, *noticePeriod, *evidencePeriod, *dayAfterEvidence,
                         dayNumberOf(kFirstCalendarDate), dayNumberOf(kLastCalendarDate));
  }
  const HearingDateNotes notes = hearingDateNotes(calendar, desktop_, dayNumberOf(date), chain);
  // Set only when it changes, so that a run that moves nothing does nothing
  // more than it did before the note was there.
  if (view_.text(LegalNoteLabel) != notes.legalNote) view_.setText(LegalNoteLabel, notes.legalNote);
  view_.setHint(HearingDateEdit, notes.chain);
  return true;
}

}  // namespace kelmora
