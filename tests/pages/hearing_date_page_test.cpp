// The rules of the tab "公告开庭日" on a fake screen: the sums, the texts and
// reminders, and the resets after bad input with their nested runs.
#include "pages/hearing_date_page.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/pages/fake_hearing_date_view.h"
#include "tests/pages/fake_view.h"

namespace kelmora::test {
namespace {

using enum HearingDateControl;
using Lines = std::vector<std::string>;

const std::string kFailure = "填写有误，系统恢复默认值";
const std::string kWeekend = "节假日，记得顺延哦！";
const std::string kNationalDay = "国庆节快乐，记得顺延哦！";
const std::string kMayDay = "劳动节快乐，记得顺延哦！";

// The three period fields as the user sees them at one moment.
struct Periods {
  std::string notice, evidence, dayAfter;
  friend bool operator==(const Periods&, const Periods&) = default;
};

void PrintTo(const Periods& p, std::ostream* os) {
  *os << "{" << p.notice << "|" << p.evidence << "|" << p.dayAfter << "}";
}

const Periods kDefaults{"60", "30", "3"};

class HearingDatePageTest : public ::testing::Test {
 protected:
  HearingDatePageTest() { view.attach(page); }

  Periods fields() const {
    return {view.text(NoticePeriodEdit), view.text(EvidencePeriodEdit),
            view.text(DayAfterEvidenceEdit)};
  }
  // Puts the periods in place without failing on the way: an empty notice
  // period stops every run until it is set last.
  void setPeriods(const Periods& periods) {
    view.type(NoticePeriodEdit, "");
    view.type(EvidencePeriodEdit, periods.evidence);
    view.type(DayAfterEvidenceEdit, periods.dayAfter);
    view.type(NoticePeriodEdit, periods.notice);
  }
  // The date text, weekday and reminder.
  Lines shown() const {
    return {view.text(HearingDateEdit), view.text(WeekdayLabel), view.text(ReminderLabel)};
  }

  Journal journal;
  FakeHearingDateView view{journal};
  FakeDesktop desktop{journal};
  HearingDatePage page{view, desktop};
};

struct Example {
  CivilDate notice;
  Lines shown;  // date text, weekday, reminder
};

void PrintTo(const Example& e, std::ostream* os) {
  *os << e.notice.year << "-" << e.notice.month << "-" << e.notice.day;
}

// Each notice date with 60 + 30 + 3 days.
TEST_F(HearingDatePageTest, HearingDatesWeekdaysAndRemindersUnderTheChineseLocale) {
  const Example examples[] = {
      {{2007, 2, 14}, {"2007年5月18日", "星期五", ""}},
      {{2007, 2, 15}, {"2007年5月19日", "星期六", kWeekend}},
      {{2007, 1, 28}, {"2007年5月1日", "星期二", kMayDay}},
      {{2007, 6, 30}, {"2007年10月1日", "星期一", kNationalDay}},
      {{2007, 7, 5}, {"2007年10月6日", "星期六", kNationalDay}},
      // The last day of each holiday week, and the day after it.
      {{2007, 2, 3}, {"2007年5月7日", "星期一", kMayDay}},
      {{2007, 2, 4}, {"2007年5月8日", "星期二", ""}},
      {{2007, 7, 6}, {"2007年10月7日", "星期日", kNationalDay}},
      {{2007, 7, 7}, {"2007年10月8日", "星期一", ""}},
      {{2011, 2, 4}, {"2011年5月8日", "星期日", kWeekend}},
      {{2010, 1, 28}, {"2010年5月1日", "星期六", kMayDay}},
      {{1601, 1, 1}, {"1601年4月4日", "星期三", ""}},
  };
  for (const Example& e : examples) {
    view.pickNoticeDate(e.notice);
    EXPECT_EQ(shown(), e.shown) << ::testing::PrintToString(e);
    EXPECT_EQ(view.calendarDate(), dateOfDayNumber(dayNumberOf(e.notice) + 93));
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(HearingDatePageTest, OtherLocalesShowTheirWeekdayButOnlyTheHolidayReminders) {
  desktop.chineseWeekdays = false;
  const Example examples[] = {
      {{2007, 2, 15}, {"2007年5月19日", "Saturday", ""}},
      {{2011, 2, 4}, {"2011年5月8日", "Sunday", ""}},
      {{2007, 1, 28}, {"2007年5月1日", "Tuesday", kMayDay}},
      {{2007, 7, 5}, {"2007年10月6日", "Saturday", kNationalDay}},
  };
  for (const Example& e : examples) {
    view.pickNoticeDate(e.notice);
    EXPECT_EQ(shown(), e.shown) << ::testing::PrintToString(e);
  }
}

// Beside the reminder, whose rules stay as they are, the official calendar's
// note on the hearing date (the periods at 0, so the hearing date is the
// notice date).
TEST_F(HearingDatePageTest, TheOfficialCalendarsNoteOnTheHearingDate) {
  struct Case {
    const char* what;
    CivilDate date;
    Lines shown;  // weekday, reminder, note
  };
  const Case cases[] = {
      {"a holiday inside a week", {2024, 2, 14}, {"星期三", "", "春节假期"}},
      {"an adjusted working Sunday", {2024, 2, 4}, {"星期日", kWeekend, "调休上班日"}},
      {"an adjusted working Saturday", {2025, 2, 8}, {"星期六", kWeekend, "调休上班日"}},
      {"National Day on a Saturday", {2024, 10, 5}, {"星期六", kNationalDay, "国庆节假期"}},
      {"a working Saturday in the May Day week", {2023, 5, 6}, {"星期六", kMayDay, "调休上班日"}},
      {"an ordinary weekday", {2024, 3, 12}, {"星期二", "", ""}},
      {"an ordinary weekend", {2024, 3, 16}, {"星期六", kWeekend, ""}},
      {"a year the calendar does not hold", {2027, 3, 10}, {"星期三", "", "该年节假日安排未收录"}},
      {"a year before it", {2003, 1, 1}, {"星期三", "", "该年节假日安排未收录"}},
  };
  setPeriods({"0", "0", "0"});
  for (const Case& c : cases) {
    view.pickNoticeDate(c.date);
    EXPECT_EQ(view.text(HearingDateEdit), hearingDateText(c.date)) << c.what;
    EXPECT_EQ(
        (Lines{view.text(WeekdayLabel), view.text(ReminderLabel), view.text(HolidayNoteLabel)}),
        c.shown)
        << c.what;
  }
  // A failure leaves the note as it was, like every other output, until the
  // reset computes again.
  view.pickNoticeDate({2024, 2, 14});
  std::string noteDuringMessage;
  desktop.whileMessageShown = [&] { noteDuringMessage = view.text(HolidayNoteLabel); };
  view.type(NoticePeriodEdit, "x");
  EXPECT_EQ(noteDuringMessage, "春节假期");
  EXPECT_EQ(view.text(HearingDateEdit), "2024年5月17日");  // 2024-02-14 + 93 days
  EXPECT_EQ(view.text(HolidayNoteLabel), "");
}

// Period texts the conversion accepts, from 14 February 2007, 13:29:27.
TEST_F(HearingDatePageTest, CountsInEveryAcceptedForm) {
  struct Case {
    Periods periods;
    std::string date;
  };
  const Case cases[] = {
      {{"60", "30", "0"}, "2007年5月15日"},         {{"60", "30", "-3"}, "2007年5月12日"},
      {{"-60", "-30", "-3"}, "2006年11月13日"},     {{"60", "30", "$10"}, "2007年5月31日"},
      {{"60", "30", "0x10"}, "2007年5月31日"},      {{"60", "X10", "3"}, "2007年5月4日"},
      {{"60", "30", "$FFFFFFFF"}, "2007年5月14日"}, {{" 9", "+30", "3"}, "2007年3月28日"},
      {{"0", "0", "0"}, "2007年2月14日"},
  };
  for (const Case& c : cases) {
    setPeriods(c.periods);
    EXPECT_EQ(view.text(HearingDateEdit), c.date) << ::testing::PrintToString(c.periods);
    EXPECT_EQ(fields(), c.periods);
  }
  EXPECT_TRUE(desktop.messages.empty());
}

// When the notice date and the result lie on different sides of 30 December
// 1899, the time of day and truncation toward zero give the day nearer to it.
TEST_F(HearingDatePageTest, SumsAcrossThirtiethDecember1899) {
  struct Case {
    CivilDate notice;
    Periods periods;
    std::string date;
  };
  const Case cases[] = {
      {{1899, 12, 20}, {"20", "0", "0"}, "1900年1月8日"},
      {{1900, 1, 8}, {"-20", "0", "0"}, "1899年12月20日"},
      {{1899, 12, 1}, {"10", "0", "0"}, "1899年12月11日"},
      {{1899, 12, 29}, {"1", "0", "0"}, "1899年12月30日"},
  };
  for (const Case& c : cases) {
    view.pickNoticeDate(c.notice);
    setPeriods(c.periods);
    EXPECT_EQ(view.text(HearingDateEdit), c.date);
  }
  EXPECT_TRUE(desktop.messages.empty());
}

// Deleting a field's whole text stops the computation silently; the outputs
// keep the last result until a number is typed again.
TEST_F(HearingDatePageTest, AnEmptyFieldStopsEverythingSilently) {
  for (const HearingDateControl field :
       {NoticePeriodEdit, EvidencePeriodEdit, DayAfterEvidenceEdit}) {
    view.pickNoticeDate({2007, 2, 15});
    view.pickNoticeDate({2007, 2, 14});
    journal.clear();
    view.type(field, "");
    view.pickNoticeDate({2007, 7, 5});  // even a new notice date waits
    EXPECT_TRUE(journal.entries().empty()) << controlName(field);
    EXPECT_EQ(shown(), (Lines{"2007年5月18日", "星期五", ""}));

    view.type(field, "9");
    EXPECT_NE(view.text(HearingDateEdit), "2007年5月18日") << controlName(field);
    setPeriods(kDefaults);
  }
  view.pickNoticeDate({2007, 2, 14});
  view.type(NoticePeriodEdit, "");
  view.type(NoticePeriodEdit, "9");
  EXPECT_EQ(view.text(HearingDateEdit), "2007年3月28日");  // 9 + 30 + 3 days
  EXPECT_TRUE(desktop.messages.empty());
}

struct Failure {
  const char* what;
  CivilDate notice;
  Periods before;                      // in place, computed, before the bad edit
  HearingDateControl field;            // the field the user changes
  std::string text;                    // to this text
  std::vector<Periods> atEachMessage;  // what the fields hold while each message is up
  std::string dateAfter;               // the date text when everything has settled
};

// Each message comes before any reset; each reset that changes a field runs
// the computation again at once with what the other fields still hold.
TEST_F(HearingDatePageTest, BadInputShowsTheMessageAndRestoresTheDefaults) {
  const CivilDate feb14{2007, 2, 14};
  const Failure failures[] = {
      {"letters in the notice period",
       feb14,
       kDefaults,
       NoticePeriodEdit,
       "abc",
       {{"abc", "30", "3"}},
       "2007年5月18日"},
      {"one blank in the evidence period",
       feb14,
       kDefaults,
       EvidencePeriodEdit,
       " ",
       {{"60", " ", "3"}},
       "2007年5月18日"},
      {"bad evidence period while the notice period is not 60",
       feb14,
       {"45", "30", "3"},
       EvidencePeriodEdit,
       " ",
       {{"45", " ", "3"}, {"60", " ", "3"}},
       "2007年5月18日"},
      {"bad day number with both periods changed",
       feb14,
       {"45", "20", "3"},
       DayAfterEvidenceEdit,
       "x",
       {{"45", "20", "x"}, {"60", "20", "x"}, {"60", "30", "x"}},
       "2007年5月18日"},
      {"a lone minus sign",
       feb14,
       kDefaults,
       DayAfterEvidenceEdit,
       "-",
       {{"60", "30", "-"}},
       "2007年5月18日"},
      {"full-width digits",
       feb14,
       kDefaults,
       NoticePeriodEdit,
       "６０",
       {{"６０", "30", "3"}},
       "2007年5月18日"},
      {"a blank after the number",
       feb14,
       kDefaults,
       EvidencePeriodEdit,
       "30 ",
       {{"60", "30 ", "3"}},
       "2007年5月18日"},
      {"beyond 32 bits",
       feb14,
       kDefaults,
       NoticePeriodEdit,
       "2147483648",
       {{"2147483648", "30", "3"}},
       "2007年5月18日"},
      {"an exponent",
       feb14,
       kDefaults,
       NoticePeriodEdit,
       "1e3",
       {{"1e3", "30", "3"}},
       "2007年5月18日"},
      {"the largest count leaves the calendar",
       feb14,
       kDefaults,
       NoticePeriodEdit,
       "2147483647",
       {{"2147483647", "30", "3"}},
       "2007年5月18日"},
      {"the smallest count leaves the calendar",
       feb14,
       kDefaults,
       EvidencePeriodEdit,
       "-2147483648",
       {{"60", "-2147483648", "3"}},
       "2007年5月18日"},
      {"a hexadecimal count leaves the calendar",
       feb14,
       kDefaults,
       DayAfterEvidenceEdit,
       "$7FFFFFFF",
       {{"60", "30", "$7FFFFFFF"}},
       "2007年5月18日"},
      {"before the first day of the calendar",
       {1601, 1, 1},
       kDefaults,
       DayAfterEvidenceEdit,
       "-94",
       {{"60", "30", "-94"}},
       "1601年4月4日"},
      {"every reset fails again at the end of the calendar",
       {9999, 12, 28},
       {"1", "1", "1"},
       DayAfterEvidenceEdit,
       "x",
       {{"1", "1", "x"}, {"60", "1", "x"}, {"60", "30", "x"}, {"60", "30", "3"}},
       "9999年12月31日"},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    setPeriods(f.before);
    view.pickNoticeDate(f.notice);
    const Lines before = shown();
    const CivilDate calendarBefore = view.calendarDate();
    ASSERT_TRUE(desktop.messages.empty());

    std::vector<Periods> seen;
    desktop.whileMessageShown = [&] {
      seen.push_back(fields());
      EXPECT_EQ(shown(), before) << "the outputs are untouched";
      EXPECT_EQ(view.calendarDate(), calendarBefore);
    };
    view.type(f.field, f.text);
    desktop.whileMessageShown = nullptr;

    EXPECT_EQ(seen, f.atEachMessage);
    EXPECT_EQ(desktop.messages, Lines(seen.size(), kFailure));
    EXPECT_EQ(fields(), kDefaults);
    EXPECT_EQ(view.text(HearingDateEdit), f.dateAfter);
    EXPECT_TRUE(desktop.errors.empty());
    desktop.messages.clear();
  }
}

// The nesting as it happens: a bad evidence period while the notice period
// is not at its default shows the message and resets the notice period; that
// runs again, nested, fails on the evidence period still bad, and resets it;
// that run succeeds. The outer resets then find the defaults in place.
TEST_F(HearingDatePageTest, EachResetThatChangesAFieldRunsTheComputationNested) {
  setPeriods({"45", "30", "3"});
  journal.clear();
  view.type(EvidencePeriodEdit, " ");
  EXPECT_EQ(journal.entries(), (Lines{
                                   "message " + kFailure,
                                   "noticePeriodEdit := 60",
                                   "  message " + kFailure,
                                   "  evidencePeriodEdit := 30",
                                   "    hearingCalendar = 2007-5-18",
                                   "    hearingDateEdit = 2007年5月18日",
                                   "    weekdayLabel = 星期五",
                                   "    reminderLabel = ",
                                   "    holidayNoteLabel = ",

                               }));
}

// The largest and smallest counts in all three fields at once: the first run
// fails, each reset fails again until the last one, and the page ends at the
// defaults after three messages.
TEST_F(HearingDatePageTest, ExtremeCountsInEveryFieldEndAtTheDefaults) {
  for (const std::string extreme : {"2147483647", "-2147483647", "-2147483648", "$80000000"}) {
    setPeriods({extreme, extreme, extreme});
    EXPECT_EQ(desktop.messages.size(), 3u) << extreme;
    EXPECT_EQ(fields(), kDefaults) << extreme;
    EXPECT_EQ(view.text(HearingDateEdit), "2007年5月18日") << extreme;
    desktop.messages.clear();
  }
}

// A notice date so late that even the defaults leave the calendar: a change
// of the picker shows the message once; typing a 0 behind the 3 shows it
// twice and puts the 3 back.
TEST_F(HearingDatePageTest, ANoticeDateAtTheEndOfThePickersRange) {
  view.pickNoticeDate({2007, 2, 15});
  view.pickNoticeDate({9999, 12, 31});
  EXPECT_EQ(desktop.messages, Lines{kFailure});
  EXPECT_EQ(view.text(HearingDateEdit), "2007年5月19日");
  EXPECT_EQ(view.calendarDate(), (CivilDate{2007, 5, 19}));

  view.type(DayAfterEvidenceEdit, "30");
  EXPECT_EQ(desktop.messages, (Lines{kFailure, kFailure, kFailure}));
  EXPECT_EQ(fields(), kDefaults);

  // Counting back still reaches the last day the calendar shows.
  desktop.messages.clear();
  setPeriods({"-93", "0", "0"});
  EXPECT_EQ(view.text(HearingDateEdit), "9999年9月29日");
  setPeriods({"0", "0", "0"});
  EXPECT_EQ(shown(), (Lines{"9999年12月31日", "星期五", ""}));
  EXPECT_TRUE(desktop.messages.empty());
}

// The marks of the month calendar on both front ends, as desk calendars mark
// the official calendar.
TEST(OfficialDayMarkTest, HolidaysAndAdjustedWorkingDaysAreMarkedWithTheirHints) {
  struct Case {
    const char* what;
    CivilDate date;
    std::string mark;
    LayoutColour number, markColour;
    std::string hint;
  };
  const Case cases[] = {
      {"a holiday", {2024, 2, 14}, "休", LayoutColour::Red, LayoutColour::Red, "春节"},
      {"an adjusted working Sunday",
       {2024, 2, 4},
       "班",
       LayoutColour::Black,
       LayoutColour::Grey,
       "春节调休上班"},
      {"an ordinary weekday", {2024, 3, 12}, "", LayoutColour::Default, LayoutColour::Default, ""},
      {"an ordinary Saturday", {2024, 3, 16}, "", LayoutColour::Default, LayoutColour::Default, ""},
      {"a year without data", {2003, 1, 1}, "", LayoutColour::Default, LayoutColour::Default, ""},
  };
  for (const Case& c : cases) {
    const OfficialDayMark mark = officialDayMark(c.date);
    EXPECT_EQ(std::string(mark.mark), c.mark) << c.what;
    EXPECT_EQ(mark.numberColour, c.number) << c.what;
    EXPECT_EQ(mark.markColour, c.markColour) << c.what;
    EXPECT_EQ(mark.hint, c.hint) << c.what;
  }
}

// The picker's format on both front ends: every year field in four digits,
// quoted text left alone.
TEST(FourDigitYearFormatTest, EveryYearFieldHasFourDigits) {
  struct Case {
    std::string locale, picker;
  };
  const Case cases[] = {
      {"yyyy/M/d", "yyyy/M/d"},        {"yy/M/d", "yyyy/M/d"},
      {"M/d/yy", "M/d/yyyy"},          {"d.M.y", "d.M.yyyy"},
      {"dd-MMM-yyyyy", "dd-MMM-yyyy"}, {"yyyy'年'M'月'd'日'", "yyyy'年'M'月'd'日'"},
      {"'by' yy", "'by' yyyy"},        {"d MMMM", "d MMMM"},
  };
  for (const Case& c : cases) EXPECT_EQ(fourDigitYearFormat(c.locale), c.picker) << c.locale;
}

}  // namespace
}  // namespace kelmora::test
