#include "core/official_holidays.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>

#include "core/official_holidays_file.h"
#include "core/official_holidays_table.h"

namespace kelmora {

namespace {

std::int32_t keyOf(const CivilDate& date) {
  return date.year * 10000 + date.month * 100 + date.day;
}

struct Entry {
  std::int32_t date;  // YYYYMMDD
  OfficialDayKind kind;
  std::string_view name;
  bool inLieu = false;  // an inferred day in lieu
};

const Entry* findEntry(const std::vector<Entry>& days, std::int32_t key) {
  const auto found =
      std::lower_bound(days.begin(), days.end(), key,
                       [](const Entry& entry, std::int32_t wanted) { return entry.date < wanted; });
  if (found == days.end() || found->date != key) return nullptr;
  return &*found;
}

bool isWeekend(std::int64_t dayNumber) {
  const Weekday weekday = weekdayOf(dayNumber);
  return weekday == Weekday::Saturday || weekday == Weekday::Sunday;
}

// The statutory days of the table and their days in lieu: for each holiday
// (a run of days of one name), one day for each of its days that falls on a
// Saturday or Sunday or on a day an earlier holiday already holds, on the
// first days after the holiday that are neither weekends nor holidays.
std::vector<Entry> inferredDays() {
  std::vector<Entry> statutory;
  for (std::size_t i = 0; i < statutory_holidays::kDayCount; ++i) {
    const official_holidays::TableDay& day = statutory_holidays::kDays[i];
    statutory.push_back({day.date, day.kind, day.name});
  }
  std::stable_sort(statutory.begin(), statutory.end(),
                   [](const Entry& a, const Entry& b) { return a.date < b.date; });
  const auto dayOf = [](std::int32_t key) {
    return dayNumberOf({key / 10000, key / 100 % 100, key % 100});
  };
  std::set<std::int64_t> taken;
  for (const Entry& entry : statutory) taken.insert(dayOf(entry.date));
  const auto isTaken = [&](std::int64_t day) { return taken.count(day) != 0; };

  // The runs, each a holiday: its name, first and last day.
  struct Run {
    std::string_view name;
    std::vector<std::int64_t> days;
  };
  std::vector<Run> runs;
  for (const Entry& entry : statutory) {
    const std::int64_t day = dayOf(entry.date);
    // A holiday's run is one of the last few (two holidays may share a day).
    auto run = std::find_if(runs.rbegin(), runs.rend(), [&](const Run& r) {
      return r.name == entry.name && r.days.back() + 1 == day;
    });
    if (run == runs.rend()) {
      runs.push_back({entry.name, {day}});
    } else {
      run->days.push_back(day);
    }
  }
  std::sort(runs.begin(), runs.end(),
            [](const Run& a, const Run& b) { return a.days.front() < b.days.front(); });

  std::vector<Entry> days = statutory;
  std::set<std::int64_t> held;  // days an earlier run holds
  for (const Run& run : runs) {
    int owed = 0;
    for (const std::int64_t day : run.days) {
      if (isWeekend(day) || held.count(day) != 0) ++owed;
    }
    held.insert(run.days.begin(), run.days.end());
    for (std::int64_t day = run.days.back() + 1; owed > 0; ++day) {
      if (isWeekend(day) || isTaken(day)) continue;
      const CivilDate date = dateOfDayNumber(day);
      days.push_back({date.year * 10000 + date.month * 100 + date.day, OfficialDayKind::Holiday,
                      run.name, true});
      taken.insert(day);
      --owed;
    }
  }
  std::stable_sort(days.begin(), days.end(),
                   [](const Entry& a, const Entry& b) { return a.date < b.date; });
  return days;
}

}  // namespace

struct OfficialCalendar::Data {
  std::vector<Entry> days;  // in date order
  std::vector<int> years;   // covered, in order
  // The days from 1 January of the first covered year to 31 December of the
  // last: only there can a date be an official one.
  std::int64_t firstDay = 0;
  std::int64_t lastDay = -1;
  // The names a file brought; a deque never moves what it holds, so the
  // entries' views stay put.
  std::deque<std::string> fileNames;
  OfficialHolidaysFileState file;

  void setYears(std::vector<int> covered) {
    years = std::move(covered);
    if (years.empty()) return;
    firstDay = dayNumberOf({years.front(), 1, 1});
    lastDay = dayNumberOf({years.back(), 12, 31});
  }
};

namespace {

std::vector<Entry> builtInDays() {
  std::vector<Entry> days;
  days.reserve(official_holidays::kDayCount);
  for (std::size_t i = 0; i < official_holidays::kDayCount; ++i) {
    const official_holidays::TableDay& day = official_holidays::kDays[i];
    days.push_back({day.date, day.kind, day.name});
  }
  return days;
}

std::vector<int> builtInYears() {
  std::vector<int> years;
  for (int year = official_holidays::kFirstYear; year <= official_holidays::kLastYear; ++year) {
    years.push_back(year);
  }
  return years;
}

bool holds(const std::vector<int>& sortedYears, int year) {
  return std::binary_search(sortedYears.begin(), sortedYears.end(), year);
}

}  // namespace

bool OfficialHolidaysFileState::covers(int year) const { return holds(years, year); }

OfficialCalendar::OfficialCalendar() {
  static const std::shared_ptr<const Data> builtIn = [] {
    auto data = std::make_shared<Data>();
    data->days = builtInDays();
    data->setYears(builtInYears());
    return data;
  }();
  data_ = builtIn;
}

OfficialCalendar::OfficialCalendar(const OfficialHolidaysFile& file) {
  auto data = std::make_shared<Data>();
  const OfficialCalendar builtIn;
  if (!file.valid()) {
    // The built-in entries name static texts, so a copy of them is whole.
    *data = *builtIn.data_;
    data->file = {OfficialHolidaysFileStatus::Refused, file.badLine, file.years};
    data_ = std::move(data);
    return;
  }
  data->file = {OfficialHolidaysFileStatus::Used, 0, file.years};
  // The built-in days of the years the file does not cover, and the file's.
  for (const Entry& entry : builtIn.data_->days) {
    if (!holds(file.years, entry.date / 10000)) data->days.push_back(entry);
  }
  for (const OfficialHolidaysFileDay& day : file.days) {
    auto name = std::find(data->fileNames.begin(), data->fileNames.end(), day.holiday);
    if (name == data->fileNames.end()) {
      data->fileNames.push_back(day.holiday);
      name = data->fileNames.end() - 1;
    }
    data->days.push_back({keyOf(day.date), day.kind, *name});
  }
  std::sort(data->days.begin(), data->days.end(),
            [](const Entry& a, const Entry& b) { return a.date < b.date; });
  std::vector<int> years = builtIn.data_->years;
  years.insert(years.end(), file.years.begin(), file.years.end());
  std::sort(years.begin(), years.end());
  years.erase(std::unique(years.begin(), years.end()), years.end());
  data->setYears(std::move(years));
  data_ = std::move(data);
}

OfficialCalendar OfficialCalendar::withUnreadableFile() {
  const OfficialCalendar builtIn;
  auto data = std::make_shared<Data>(*builtIn.data_);
  data->file.status = OfficialHolidaysFileStatus::Unreadable;
  return OfficialCalendar(std::move(data));
}

bool OfficialCalendar::covers(int year) const { return holds(data_->years, year); }

bool OfficialCalendar::infers(int year) const {
  return year > firstYear() && year >= statutory_holidays::kFirstYear &&
         year <= statutory_holidays::kLastYear && !covers(year);
}

int OfficialCalendar::firstYear() const { return data_->years.front(); }

int OfficialCalendar::lastYear() const { return data_->years.back(); }

OfficialDay OfficialCalendar::day(const CivilDate& date) const {
  if (covers(date.year)) {
    const Entry* entry = findEntry(data_->days, keyOf(date));
    if (!entry) return {};
    return {entry->kind, entry->name};
  }
  if (infers(date.year)) {
    // Worked out when first asked, not at start.
    static const std::vector<Entry> inferred = inferredDays();
    const Entry* entry = findEntry(inferred, keyOf(date));
    if (!entry) return {};
    return {entry->kind, entry->name, true, entry->inLieu};
  }
  return {};
}

RestReason OfficialCalendar::restOn(std::int64_t dayNumber) const {
  static const std::int64_t lastInferredDay = dayNumberOf({statutory_holidays::kLastYear, 12, 31});
  if (dayNumber >= data_->firstDay && dayNumber <= std::max(data_->lastDay, lastInferredDay)) {
    const OfficialDay official = day(dateOfDayNumber(dayNumber));
    if (official.kind == OfficialDayKind::Holiday) {
      return {RestKind::Holiday, official.holiday, official.inferred, official.inLieu};
    }
    if (official.kind == OfficialDayKind::WorkingDay) return {};
  }
  switch (weekdayOf(dayNumber)) {
    case Weekday::Saturday:
      return {RestKind::Saturday, {}};
    case Weekday::Sunday:
      return {RestKind::Sunday, {}};
    default:
      return {};
  }
}

std::int64_t OfficialCalendar::nextWorkingDay(std::int64_t dayNumber) const {
  while (isRestDay(dayNumber)) ++dayNumber;
  return dayNumber;
}

const OfficialHolidaysFileState& OfficialCalendar::fileState() const { return data_->file; }

std::optional<int> OfficialCalendar::refusedFileLine(int year) const {
  const OfficialHolidaysFileState& file = data_->file;
  if (file.status != OfficialHolidaysFileStatus::Refused || !file.covers(year)) return std::nullopt;
  return file.badLine;
}

namespace {

OfficialCalendar& current() {
  static OfficialCalendar calendar;
  return calendar;
}

}  // namespace

const OfficialCalendar& currentOfficialCalendar() { return current(); }

void installOfficialCalendar(OfficialCalendar calendar) { current() = std::move(calendar); }

ScopedOfficialCalendar::ScopedOfficialCalendar(OfficialCalendar calendar)
    : previous_(currentOfficialCalendar()) {
  installOfficialCalendar(std::move(calendar));
}

ScopedOfficialCalendar::~ScopedOfficialCalendar() { installOfficialCalendar(previous_); }

bool officialCalendarCovers(int year) { return currentOfficialCalendar().covers(year); }

int firstOfficialCalendarYear() { return currentOfficialCalendar().firstYear(); }

int lastOfficialCalendarYear() { return currentOfficialCalendar().lastYear(); }

OfficialDay officialDay(const CivilDate& date) { return currentOfficialCalendar().day(date); }

}  // namespace kelmora
