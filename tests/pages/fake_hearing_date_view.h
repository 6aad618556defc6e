// The hearing date tab's screen without a toolkit: a notice date picker that
// keeps its time of day and a month calendar of the designed range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "pages/hearing_date_page.h"
#include "tests/pages/fake_view.h"

namespace kelmora::test {

class FakeHearingDateView final : public FakeView<HearingDateControl>, public HearingDateView {
 public:
  explicit FakeHearingDateView(Journal& journal) : FakeView<HearingDateControl>(journal) {
    using enum HearingDateControl;
    design(NoticePeriodEdit, kDefaultNoticePeriod);
    design(EvidencePeriodEdit, kDefaultEvidencePeriod);
    design(DayAfterEvidenceEdit, kDefaultDayAfterEvidence);
  }

  double noticeDate() const override { return noticeDate_; }
  bool selectCalendarDay(std::int64_t dayNumber) override {
    if (!calendarCanShow(dayNumber)) return false;
    calendarDay_ = dayNumber;
    const CivilDate date = dateOfDayNumber(dayNumber);
    journal().write("hearingCalendar = " + std::to_string(date.year) + "-" +
                    std::to_string(date.month) + "-" + std::to_string(date.day));
    return true;
  }
  CivilDate calendarDate() const override { return dateOfDayNumber(calendarDay_); }

  // The user picks a date; the picker keeps its time of day.
  void pickNoticeDate(const CivilDate& date) {
    const OleDateTime now = splitOleDate(noticeDate_).value();
    const double picked = oleDate(dayNumberOf(date), now.millisecondsOfDay);
    if (picked == noticeDate_) return;  // the same date reports no change
    noticeDate_ = picked;
    changed(HearingDateControl::NoticeDatePicker);
  }

 private:
  double noticeDate_ = kStoredNoticeDate;
  std::int64_t calendarDay_ = oleWholeDay(kStoredCalendarDate).value();
};

}  // namespace kelmora::test
