// The hearing date tab's screen without a toolkit: a notice date picker that
// keeps its time of day and a month calendar of the designed range, at their
// designed values.
#pragma once

#include "pages/hearing_date_page.h"
#include "tests/pages/fake_view.h"

namespace kelmora::test {

class FakeHearingDateView final : public FakeView<HearingDateControl> {
 public:
  using FakeView<HearingDateControl>::FakeView;

  // The user picks a notice date; the picker keeps its time of day.
  void pickNoticeDate(const CivilDate& date) {
    pickDate(HearingDateControl::NoticeDatePicker, date);
  }
  // The day the calendar shows.
  CivilDate calendarDate() const { return selectedDay(HearingDateControl::HearingCalendar); }
};

}  // namespace kelmora::test
