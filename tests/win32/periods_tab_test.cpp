// The tab "期限计算" on Windows, driven through its real controls: a period
// picked from the list, dates typed key by key, a click on the painted answer
// that puts it on the real clipboard, bad input in red. What the tab computes
// is the page's, tested in tests/pages/period_result_test.cpp.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "pages/periods_page.h"
#include "tests/win32/win32_harness.h"

namespace kelmora::test {
namespace {

int lineOf(ProceduralPeriod period) {
  const std::span<const PeriodsListLine> lines = periodsList();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].period == period) return static_cast<int>(i);
  }
  return -1;
}

class PeriodsTabTest : public ::testing::Test {
 protected:
  HWND control(const char* name) { return tab.host().control(name); }
  std::string text(const char* name) { return tab.host().text(name); }
  bool shown(const char* name) { return tab.host().isVisible(name); }

  ScopedOfficialCalendar calendar{OfficialCalendar()};
  RecordingDesktop desktop;
  HostWindow host{desktop};
  HostedScreen<PeriodsPage> tab{host.hwnd(), periodsLayout(), desktop, desktop};
};

TEST_F(PeriodsTabTest, TwoServiceDatesTypedGiveTheDayTheJudgmentTakesEffectCopiedByAClick) {
  chooseItem(control("periodList"), lineOf(ProceduralPeriod::JudgmentTakesEffect));
  EXPECT_EQ(GetFocus(), control("startDateEdit"));
  typeText(control("startDateEdit"), "2026-12-16，2026-12-18");
  EXPECT_EQ(text("answerButton"), "2027年1月5日");
  EXPECT_EQ(text("weekdayLabel"), "星期二");
  EXPECT_TRUE(shown("answerButton"));
  EXPECT_EQ(text("errorLabel"), "");

  setClipboardText("held before");
  clickButton(tab.host(), "answerButton");
  EXPECT_EQ(clipboardText(), "2027年1月5日");
  clickButton(tab.host(), "sentenceCopyButton");
  EXPECT_EQ(clipboardText(), text("sentenceLabel"));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PeriodsTabTest, AnImpossibleDateShowsInRedAndHidesTheAnswer) {
  typeText(control("startDateEdit"), "2026-03-02");
  EXPECT_EQ(text("answerButton"), "2026年3月17日");
  pasteOver(control("startDateEdit"), "2026-02-30");
  EXPECT_EQ(text("errorLabel"), "没有“2026-02-30”这一天");
  EXPECT_EQ(tab.host().textColour("errorLabel"), RGB(255, 0, 0));
  EXPECT_FALSE(shown("answerButton"));
  EXPECT_FALSE(shown("sentenceCopyButton"));
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(desktop.errors.empty());
}

}  // namespace
}  // namespace kelmora::test
