// The hearing date tab on Windows: the picker keeping its time of day, the
// month calendar as the place the hearing date is shown (and refused), the
// periods typed into the real edits, and a reset with its message count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/official_holidays.h"
#include "pages/hearing_date_page.h"
#include "tests/win32/win32_harness.h"

namespace kelmora::test {
namespace {

using Lines = std::vector<std::string>;

class HearingDateTabTest : public ::testing::Test {
 protected:
  HWND control(const char* name) { return tab.host().control(name); }
  std::string text(const char* name) { return tab.host().text(name); }
  CivilDate calendarDate() { return tab.host().selectedDay("hearingCalendar"); }

  // Picks a date in the picker as its drop-down calendar does: a new date,
  // reported with DTN_DATETIMECHANGE.
  void pickDate(const CivilDate& date) {
    const HWND picker = control("noticeDatePicker");
    SYSTEMTIME time{};
    SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
    time.wYear = static_cast<WORD>(date.year);
    time.wMonth = static_cast<WORD>(date.month);
    time.wDay = static_cast<WORD>(date.day);
    SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
    NMDATETIMECHANGE change{};
    change.nmhdr.hwndFrom = picker;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(picker));
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.dwFlags = GDT_VALID;
    change.st = time;
    SendMessageW(GetParent(picker), WM_NOTIFY, change.nmhdr.idFrom,
                 reinterpret_cast<LPARAM>(&change));
    pumpMessages();
  }
  Lines periods() {
    return {utf8Text(control("noticePeriodEdit")), utf8Text(control("evidencePeriodEdit")),
            utf8Text(control("dayAfterEvidenceEdit"))};
  }

  RecordingDesktop desktop;
  HostWindow host{desktop};
  HostedScreen<HearingDatePage> tab{host.hwnd(), hearingDateLayout(), desktop, desktop};
};

TEST_F(HearingDateTabTest, StartsAtTheStoredValuesAndComputesNothing) {
  SYSTEMTIME time{};
  SendMessageW(control("noticeDatePicker"), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  EXPECT_EQ((std::vector<int>{time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                              time.wSecond, time.wMilliseconds}),
            (std::vector<int>{2007, 2, 14, 13, 29, 27, 46}));
  EXPECT_EQ(calendarDate(), (CivilDate{2007, 2, 15}));
  EXPECT_FALSE(IsWindowEnabled(control("hearingCalendar")));
  EXPECT_EQ(periods(), (Lines{"30", "30", "3"}));
  EXPECT_EQ(text("hearingDateEdit"), "");
  EXPECT_EQ(text("weekdayLabel"), "");
}

// The worked examples through the picker; the weekday in the user's locale.
TEST_F(HearingDateTabTest, PickedDatesGiveTheHearingDateInTheCalendar) {
  struct Example {
    CivilDate notice;
    std::string date;
    std::string reminder;
  };
  const Example examples[] = {
      {{2007, 2, 14}, "2007年5月18日", ""},
      {{2007, 1, 28}, "2007年5月1日", "劳动节快乐，记得顺延哦！"},
      {{2007, 7, 5}, "2007年10月6日", "国庆节快乐，记得顺延哦！"},
  };
  pasteOver(control("noticePeriodEdit"), "60");
  pickDate({2000, 1, 1});
  for (const Example& e : examples) {
    pickDate(e.notice);
    EXPECT_EQ(text("hearingDateEdit"), e.date);
    EXPECT_EQ(text("weekdayLabel"), desktop.weekdayName(calendarDate()));
    EXPECT_EQ(text("reminderLabel"), e.reminder);
    EXPECT_EQ(calendarDate(), dateOfDayNumber(dayNumberOf(e.notice) + 93));
  }
  // The picker keeps its time of day through the picks.
  SYSTEMTIME time{};
  SendMessageW(control("noticeDatePicker"), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  EXPECT_EQ(time.wHour * 3600 + time.wMinute * 60 + time.wSecond, 13 * 3600 + 29 * 60 + 27);
  EXPECT_TRUE(desktop.messages.empty());
}

// A date typed into the picker with the separators a clerk types gives that
// date, its time of day kept, and computes: the picker alone would read the
// digits into the part it shows and ignore the separators.
TEST_F(HearingDateTabTest, ADateTypedWithSeparatorsGivesThatDate) {
  struct Case {
    std::string typed;
    CivilDate date;
    std::string hearingDate;  // 30 + 30 + 3 days on
  };
  const Case cases[] = {
      {"2025/9/3", {2025, 9, 3}, "2025年11月5日"},
      {"2024-12-12", {2024, 12, 12}, "2025年2月13日"},
      {"2026.1.16", {2026, 1, 16}, "2026年3月20日"},
  };
  const HWND picker = control("noticeDatePicker");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetFocus(nullptr);
    SetFocus(picker);
    for (const char ch : c.typed) SendMessageW(picker, WM_CHAR, static_cast<WPARAM>(ch), 1);
    pumpMessages();
    SYSTEMTIME time{};
    SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
    EXPECT_EQ((CivilDate{time.wYear, time.wMonth, time.wDay}), c.date);
    EXPECT_EQ(time.wHour * 3600 + time.wMinute * 60 + time.wSecond, 13 * 3600 + 29 * 60 + 27);
    EXPECT_EQ(text("hearingDateEdit"), c.hearingDate);
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(HearingDateTabTest, TypedPeriodsComputeAndTheOfficialCalendarsNoteShows) {
  typeText(control("noticePeriodEdit"), "");  // to the end of "30"
  SendMessageW(control("noticePeriodEdit"), WM_CHAR, VK_BACK, 1);
  pumpMessages();
  EXPECT_EQ(text("hearingDateEdit"), "2007年3月22日");  // 3 + 30 + 3 days
  SendMessageW(control("noticePeriodEdit"), WM_CHAR, VK_BACK, 1);
  pumpMessages();
  EXPECT_EQ(text("hearingDateEdit"), "2007年3月22日") << "an empty field computes nothing";
  EXPECT_TRUE(desktop.messages.empty());
  typeText(control("noticePeriodEdit"), "5");
  pasteOver(control("evidencePeriodEdit"), "0");
  pasteOver(control("dayAfterEvidenceEdit"), "0");
  // 14 February 2007 + 5 days: 19 February, a day of the Spring Festival.
  EXPECT_EQ(text("hearingDateEdit"), "2007年2月19日");
  EXPECT_EQ(text("holidayNoteLabel"), "春节假期");
  pasteOver(control("noticePeriodEdit"), "3");
  EXPECT_EQ(text("holidayNoteLabel"), "调休上班日");
}

// A bad evidence period while the notice period is not 30: the message, the
// notice period reset (which computes again, nested, and fails again), then
// the evidence period reset; two messages, ending at the defaults.
TEST_F(HearingDateTabTest, ABadPeriodShowsTheMessageAndTheResetsComputeAgain) {
  pasteOver(control("noticePeriodEdit"), "45");
  std::vector<Lines> seen;
  desktop.whileMessageShown = [&] { seen.push_back(periods()); };
  pasteOver(control("evidencePeriodEdit"), " ");
  EXPECT_EQ(seen, (std::vector<Lines>{{"45", " ", "3"}, {"30", " ", "3"}}));
  EXPECT_EQ(desktop.messages, Lines(2, "填写有误，系统恢复默认值"));
  EXPECT_EQ(periods(), (Lines{"30", "30", "3"}));
  EXPECT_EQ(text("hearingDateEdit"), "2007年4月18日");
}

// The calendar cannot show a day past 31 December 9999: the computation
// fails and the calendar keeps its day. (The notice date is the 30th: Wine's
// picker does not take the last day of its range with a time of day.)
TEST_F(HearingDateTabTest, ADayBeyondTheCalendarFails) {
  pickDate({9999, 12, 30});
  EXPECT_EQ(desktop.messages, Lines{"填写有误，系统恢复默认值"});
  EXPECT_EQ(calendarDate(), (CivilDate{2007, 2, 15}));
  EXPECT_FALSE(tab.host().selectDay("hearingCalendar", dayNumberOf({10000, 1, 1})));
}

}  // namespace
}  // namespace kelmora::test
