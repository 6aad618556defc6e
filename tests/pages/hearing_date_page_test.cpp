// The rules of the tab "公告开庭日" on a fake screen: the sums, the texts and
// reminders, and the resets after bad input with their nested runs.
#include "pages/hearing_date_page.h"
#include "pages/calendar_marks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/official_holidays.h"
#include "core/official_holidays_file.h"
#include "pages/layouts.h"
#include "store/machine_official_holidays.h"
#include "tests/pages/fake_hearing_date_view.h"
#include "tests/pages/fake_view.h"

namespace kelmora::test {
namespace {

using enum HearingDateControl;
using Lines = std::vector<std::string>;

#ifdef _WIN32
const NativePath kMissingFile = L"C:\\nonexistent\\kelmora\\official_holidays.txt";
#else
const NativePath kMissingFile = "/nonexistent/kelmora/official_holidays.txt";
#endif

const std::string kFailure = "填写有误，系统恢复默认值";
const std::string kWeekend = "节假日，记得顺延哦！";
const std::string kNationalDay = "国庆节快乐，记得顺延哦！";
const std::string kMayDay = "劳动节快乐，记得顺延哦！";
const std::string kLegalMove = "依民事诉讼法第八十五条顺延后：";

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
    EXPECT_EQ(view.text(HearingDateEdit), chineseDateText(c.date)) << c.what;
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
                                   "    legalNoteLabel = " + kLegalMove + "2007年5月21日",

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

// The note below the official calendar's on a rest day: the working day the
// hearing date moves to. The periods are 0, so the hearing date is the notice
// date and counting the periods moves it to that same day, which needs no
// line of its own.
TEST_F(HearingDatePageTest, ARestDayNamesTheWorkingDayItMovesTo) {
  struct Case {
    const char* what;
    CivilDate date;
    std::string holidayNote, legalNote;
  };
  const Case cases[] = {
      {"a holiday, to an adjusted working Sunday",
       {2024, 2, 14},
       "春节假期",
       "顺延至2024年2月18日（星期日）"},
      {"a holiday on a Saturday", {2024, 2, 10}, "春节假期", "顺延至2024年2月18日（星期日）"},
      {"an adjusted working Sunday stays", {2024, 2, 4}, "调休上班日", ""},
      {"an adjusted working Saturday stays", {2025, 2, 8}, "调休上班日", ""},
      {"an ordinary Saturday", {2024, 3, 16}, "", "顺延至2024年3月18日（星期一）"},
      {"an ordinary Sunday", {2024, 3, 17}, "", "顺延至2024年3月18日（星期一）"},
      {"an ordinary weekday", {2024, 3, 12}, "", ""},
      {"the first day of the National Day week",
       {2024, 10, 1},
       "国庆节假期",
       "顺延至2024年10月8日（星期二）"},
      {"the year's last Sunday, before New Year's Day",
       {2023, 12, 31},
       "",
       "顺延至2024年1月2日（星期二）"},
      {"New Year's Day, to the working Sunday after it",
       {2026, 1, 1},
       "元旦假期",
       "顺延至2026年1月4日（星期日）"},
      {"the last Saturday the data covers", {2026, 12, 26}, "", "顺延至2026年12月28日（星期一）"},
      {"a Saturday of a year without data",
       {2027, 1, 2},
       "该年节假日安排未收录",
       "顺延至2027年1月4日（星期一）"},
      {"1 January of a year without data is a working Friday",
       {2027, 1, 1},
       "该年节假日安排未收录",
       ""},
      {"a Sunday of a year before the data",
       {2003, 1, 5},
       "该年节假日安排未收录",
       "顺延至2003年1月6日（星期一）"},
  };
  setPeriods({"0", "0", "0"});
  for (const Case& c : cases) {
    view.pickNoticeDate(c.date);
    EXPECT_EQ(view.text(HearingDateEdit), chineseDateText(c.date)) << c.what;
    EXPECT_EQ((Lines{view.text(HolidayNoteLabel), view.text(LegalNoteLabel)}),
              (Lines{c.holidayNote, c.legalNote}))
        << c.what;
  }
  // The weekday is the desktop's, in any locale.
  desktop.chineseWeekdays = false;
  view.pickNoticeDate({2024, 3, 16});
  EXPECT_EQ(view.text(LegalNoteLabel), "顺延至2024年3月18日（Monday）");
  EXPECT_TRUE(desktop.messages.empty());
}

const std::string kChainHeading = "依民事诉讼法第八十五条计算：\n";

// Each period's end moved off rest days as the law counts periods: the note
// names the hearing date so counted where it is not the plain sum, and the
// hearing date's hint shows the chain.
TEST_F(HearingDatePageTest, TheChainOfThePeriodsEndsAndWhereTheHearingFalls) {
  struct Case {
    const char* what;
    CivilDate notice;
    Periods periods;
    std::string hearingDate;  // the plain sum
    std::string legalNote;
    std::string chain;  // below its heading; empty: no chain
  };
  const Case cases[] = {
      {"the evidence period ends on a Saturday",
       {2024, 1, 10},
       {"30", "15", "3"},
       "2024年2月27日",
       "依民事诉讼法第八十五条顺延后：2024年2月29日",
       "公告期满 2024年2月9日（星期五）\n"
       "举证期满 2024年2月24日（星期六）→ 2月26日（星期一）\n"
       "开庭日 2024年2月29日（星期四）"},
      {"service moved through the Spring Festival to a working Sunday",
       {2024, 1, 13},
       {"30", "15", "3"},
       "2024年3月1日",
       "依民事诉讼法第八十五条顺延后：2024年3月7日",
       "公告期满 2024年2月12日（春节假期）→ 2月18日（星期日，调休上班日）\n"
       "举证期满 2024年3月4日（星期一）\n"
       "开庭日 2024年3月7日（星期四）"},
      {"a Saturday hearing that the chain moves further",
       {2024, 1, 13},
       {"30", "15", "4"},
       "2024年3月2日",
       "顺延至2024年3月4日（星期一）\n依民事诉讼法第八十五条顺延后：2024年3月8日",
       "公告期满 2024年2月12日（春节假期）→ 2月18日（星期日，调休上班日）\n"
       "举证期满 2024年3月4日（星期一）\n"
       "开庭日 2024年3月8日（星期五）"},
      {"only the hearing's Sunday moves",
       {2024, 3, 1},
       {"60", "30", "3"},
       "2024年6月2日",
       "顺延至2024年6月3日（星期一）",
       "公告期满 2024年4月30日（星期二）\n"
       "举证期满 2024年5月30日（星期四）\n"
       "开庭日 2024年6月2日（星期日）→ 6月3日（星期一）"},
      {"nothing moves",
       {2024, 3, 1},
       {"60", "30", "1"},
       "2024年5月31日",
       "",
       "公告期满 2024年4月30日（星期二）\n"
       "举证期满 2024年5月30日（星期四）\n"
       "开庭日 2024年5月31日（星期五）"},
      {"a hearing on an adjusted working Saturday stays",
       {2025, 11, 28},
       {"60", "15", "3"},
       "2026年2月14日",
       "",
       "公告期满 2026年1月27日（星期二）\n"
       "举证期满 2026年2月11日（星期三）\n"
       "开庭日 2026年2月14日（星期六，调休上班日）"},
      {"negative counts back into the National Day week",
       {2024, 10, 20},
       {"-15", "-1", "1"},
       "2024年10月5日",
       "顺延至2024年10月8日（星期二）\n依民事诉讼法第八十五条顺延后：2024年10月9日",
       "公告期满 2024年10月5日（国庆节假期）→ 10月8日（星期二）\n"
       "举证期满 2024年10月7日（国庆节假期）→ 10月8日（星期二）\n"
       "开庭日 2024年10月9日（星期三）"},
      {"the evidence period ends on the year's last Sunday",
       {2023, 11, 1},
       {"30", "30", "3"},
       "2024年1月3日",
       "依民事诉讼法第八十五条顺延后：2024年1月5日",
       "公告期满 2023年12月1日（星期五）\n"
       "举证期满 2023年12月31日（星期日）→ 2024年1月2日（星期二）\n"
       "开庭日 2024年1月5日（星期五）"},
      {"into a year without data, where only weekends rest",
       {2026, 12, 3},
       {"30", "0", "3"},
       "2027年1月5日",
       "依民事诉讼法第八十五条顺延后：2027年1月7日",
       "公告期满 2027年1月2日（星期六）→ 1月4日（星期一）\n"
       "举证期满 2027年1月4日（星期一）\n"
       "开庭日 2027年1月7日（星期四）\n"
       "2027年节假日安排未收录，仅以星期六、星期日为休息日"},
      {"the notice period ends beyond the calendar: no chain",
       {9999, 12, 1},
       {"100", "-100", "0"},
       "9999年12月1日",
       "",
       ""},
  };
  for (const Case& c : cases) {
    setPeriods(c.periods);
    view.pickNoticeDate(c.notice);
    EXPECT_EQ(view.text(HearingDateEdit), c.hearingDate) << c.what;
    EXPECT_EQ(view.text(LegalNoteLabel), c.legalNote) << c.what;
    EXPECT_EQ(view.hint(HearingDateEdit), c.chain.empty() ? "" : kChainHeading + c.chain) << c.what;
  }
  EXPECT_TRUE(desktop.messages.empty());
}

// The note is set only when its text changes, so a run that moves nothing
// does what it did before the note was there.
TEST_F(HearingDatePageTest, TheLegalNoteIsSetOnlyWhenItsTextChanges) {
  setPeriods({"0", "0", "0"});
  view.pickNoticeDate({2024, 3, 12});
  struct Step {
    CivilDate date;
    Lines journal;
  };
  const Step steps[] = {
      {{2024, 3, 16},
       {"hearingCalendar = 2024-3-16", "hearingDateEdit = 2024年3月16日", "weekdayLabel = 星期六",
        "reminderLabel = " + kWeekend,
        "holidayNoteLabel = ", "legalNoteLabel = 顺延至2024年3月18日（星期一）"}},
      {{2024, 3, 17},
       {"hearingCalendar = 2024-3-17", "hearingDateEdit = 2024年3月17日", "weekdayLabel = 星期日",
        "reminderLabel = " + kWeekend, "holidayNoteLabel = "}},
      {{2024, 3, 18},
       {"hearingCalendar = 2024-3-18", "hearingDateEdit = 2024年3月18日", "weekdayLabel = 星期一",
        "reminderLabel = ", "holidayNoteLabel = ", "legalNoteLabel = "}},
  };
  for (const Step& step : steps) {
    journal.clear();
    view.pickNoticeDate(step.date);
    EXPECT_EQ(journal.entries(), step.journal) << chineseDateText(step.date);
  }
}

// A failure leaves the note and the chain as they were, like every other
// output, until the reset computes again.
TEST_F(HearingDatePageTest, AFailureLeavesTheLegalNoteAndTheChainUntilTheResetComputes) {
  setPeriods({"30", "15", "3"});
  view.pickNoticeDate({2024, 1, 10});
  const Lines before = {view.text(LegalNoteLabel), view.hint(HearingDateEdit)};
  ASSERT_EQ(before[0], "依民事诉讼法第八十五条顺延后：2024年2月29日");
  std::vector<Lines> seen;
  desktop.whileMessageShown = [&] {
    seen.push_back({view.text(LegalNoteLabel), view.hint(HearingDateEdit)});
  };
  view.type(EvidencePeriodEdit, "x");
  EXPECT_EQ(seen, (std::vector<Lines>{before, before}));
  // 60 + 30 + 3 days: service on Monday 11 March (10 March was a Sunday), the
  // evidence period to Wednesday 10 April, the hearing on Saturday 13 April
  // moved to Monday 15 April.
  EXPECT_EQ(view.text(HearingDateEdit), "2024年4月12日");
  EXPECT_EQ(view.text(LegalNoteLabel), "依民事诉讼法第八十五条顺延后：2024年4月15日");
  EXPECT_EQ(view.hint(HearingDateEdit), kChainHeading +
                                            "公告期满 2024年3月10日（星期日）→ 3月11日（星期一）\n"
                                            "举证期满 2024年4月10日（星期三）\n"
                                            "开庭日 2024年4月13日（星期六）→ 4月15日（星期一）");
}

// The machine's holiday file, read at start, as the tab shows it (the periods
// at 0, so the hearing date is the notice date): a valid file adds years or
// replaces them whole; a refused one leaves the built-in data and says so on
// the days of the years it would have covered; a missing one says nothing.
TEST_F(HearingDatePageTest, TheMachinesHolidayFile) {
  const auto withFile = [](std::string_view text) {
    return OfficialCalendar(parseOfficialHolidaysFile(text));
  };
  const std::string added2027 =
      "# years: 2027-2027\n"
      "2027-01-01 休 元旦\n2027-01-02 休 元旦\n2027-01-03 休 元旦\n"
      "2027-02-06 班 春节\n2027-02-08 休 春节\n";
  const std::string replaced2024 = "# years: 2024-2024\n2024-10-01 休 国庆节\n";
  struct Case {
    const char* what;
    OfficialCalendar calendar;
    CivilDate date;
    std::string holidayNote, legalNote;
  };
  const Case cases[] = {
      {"no file: a year without data",
       OfficialCalendar(),
       {2027, 1, 1},
       "该年节假日安排未收录",
       ""},
      {"a missing file, the same",
       readOfficialCalendar(kMissingFile),
       {2027, 1, 1},
       "该年节假日安排未收录",
       ""},
      {"a file that could not be read, the same",
       OfficialCalendar::withUnreadableFile(),
       {2027, 1, 1},
       "该年节假日安排未收录",
       ""},
      {"an added year's holiday",
       withFile(added2027),
       {2027, 1, 1},
       "元旦假期",
       "顺延至2027年1月4日（星期一）"},
      {"an added year's working Saturday", withFile(added2027), {2027, 2, 6}, "调休上班日", ""},
      {"an added year's Sunday before a holiday",
       withFile(added2027),
       {2027, 2, 7},
       "",
       "顺延至2027年2月9日（星期二）"},
      {"a built-in year beside the added one",
       withFile(added2027),
       {2024, 2, 14},
       "春节假期",
       "顺延至2024年2月18日（星期日）"},
      {"a replaced year loses the built-in holidays",
       withFile(replaced2024),
       {2024, 2, 14},
       "",
       ""},
      {"and the built-in working Sunday",
       withFile(replaced2024),
       {2024, 2, 4},
       "",
       "顺延至2024年2月5日（星期一）"},
      {"and has the file's",
       withFile(replaced2024),
       {2024, 10, 1},
       "国庆节假期",
       "顺延至2024年10月2日（星期三）"},
      {"the years it does not name stay", withFile(replaced2024), {2025, 2, 8}, "调休上班日", ""},
  };
  setPeriods({"0", "0", "0"});
  for (const Case& c : cases) {
    const ScopedOfficialCalendar installed(c.calendar);
    view.pickNoticeDate({2007, 2, 14});
    view.pickNoticeDate(c.date);
    EXPECT_EQ((Lines{view.text(HolidayNoteLabel), view.text(LegalNoteLabel)}),
              (Lines{c.holidayNote, c.legalNote}))
        << c.what;
  }
  EXPECT_TRUE(desktop.messages.empty());
}

// A refused file, whatever its first bad line: the days of the years it would
// have covered say which line; the built-in data stands.
TEST_F(HearingDatePageTest, ARefusedHolidayFileNamesItsFirstBadLine) {
  struct Case {
    const char* what;
    std::string text;
    CivilDate date;
    std::string holidayNote, legalNote;
  };
  // A valid head: the year and a holiday of it.
  const std::string head = "# years: 2027-2027\n2027-01-01 休 元旦\n";
  const std::string onlyBuiltIn = "该年节假日安排未收录";
  const Case cases[] = {
      {"a date that does not exist",
       head + "2027-02-30 休 春节\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第3行），已忽略"},
      {"neither 休 nor 班",
       head + "2027-02-06 假 春节\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第3行），已忽略"},
      {"no name",
       head + "2027-02-06 休\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第3行），已忽略"},
      {"a name with a blank",
       head + "2027-02-06 休 春 节\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第3行），已忽略"},
      {"a date twice",
       head + "2027-01-01 班 元旦\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第3行），已忽略"},
      {"no years line",
       "# holidays\n2027-01-01 休 元旦\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第2行），已忽略"},
      {"a day outside its years",
       head + "2028-01-01 休 元旦\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第3行），已忽略"},
      {"a years line of two-digit years",
       "# years: 27-27\n2027-01-01 休 元旦\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第1行），已忽略"},
      {"two years lines",
       head + "# years: 2027-2027\n",
       {2027, 1, 1},
       onlyBuiltIn,
       "节假日数据文件有误（第3行），已忽略"},
      {"a year without holidays, on a Saturday of it",
       "# years: 2027-2028\n2027-01-01 休 元旦\n",
       {2028, 1, 1},
       onlyBuiltIn,
       "顺延至2028年1月3日（星期一）\n节假日数据文件有误（第1行），已忽略"},
      {"a refused file over a built-in year",
       "# years: 2024-2024\n2024-10-01 休 国庆节\n2024-10-01 班 国庆节\n",
       {2024, 2, 14},
       "春节假期",
       "顺延至2024年2月18日（星期日）\n节假日数据文件有误（第3行），已忽略"},
      {"a day of a year it would not have covered",
       head + "2027-02-06 休\n",
       {2025, 2, 8},
       "调休上班日",
       ""},
  };
  setPeriods({"0", "0", "0"});
  for (const Case& c : cases) {
    const ScopedOfficialCalendar installed{OfficialCalendar(parseOfficialHolidaysFile(c.text))};
    view.pickNoticeDate({2007, 2, 14});
    view.pickNoticeDate(c.date);
    EXPECT_EQ((Lines{view.text(HolidayNoteLabel), view.text(LegalNoteLabel)}),
              (Lines{c.holidayNote, c.legalNote}))
        << c.what;
  }
  // The chain says so too where one of its days lies in such a year.
  const ScopedOfficialCalendar installed{
      OfficialCalendar(parseOfficialHolidaysFile(head + "2027-02-06 休\n"))};
  setPeriods({"30", "0", "3"});
  view.pickNoticeDate({2026, 12, 3});
  EXPECT_EQ(view.text(LegalNoteLabel),
            "依民事诉讼法第八十五条顺延后：2027年1月7日\n节假日数据文件有误（第3行），已忽略");
  const std::string chain = view.hint(HearingDateEdit);
  EXPECT_EQ(chain.substr(chain.rfind('\n') + 1), "节假日数据文件有误（第3行），已忽略");
}

// The hints of the period fields, which the screen shows from the layout, name
// the articles their usual counts come from.
TEST_F(HearingDatePageTest, ThePeriodFieldsHintsNameTheirArticles) {
  struct Case {
    HearingDateControl field;
    std::string hint;
  };
  const Case cases[] = {
      {NoticePeriodEdit,
       "公告期：国内公告送达30日（民事诉讼法第九十五条）；涉外公告送达60日（第二百八十三条）"},
      {EvidencePeriodEdit, "举证期限：第一审普通程序案件不少于15日（民事诉讼法解释第九十九条）"},
      {DayAfterEvidenceEdit, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(view.hint(c.field), c.hint) << controlName(c.field);
    EXPECT_EQ(std::string(findControl(hearingDateLayout(), controlName(c.field))->hint), c.hint);
  }
  // A computation changes only the hearing date's hint.
  view.pickNoticeDate({2024, 1, 10});
  for (const Case& c : cases) EXPECT_EQ(view.hint(c.field), c.hint) << controlName(c.field);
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
