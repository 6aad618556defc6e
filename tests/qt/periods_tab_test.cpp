// The tab "期限计算" on Qt, driven as the user drives it: a date typed with
// the keys, a period picked from the open list, a click on the answer that
// puts it on the real clipboard, bad input in red. What the tab computes is
// the page's, tested in tests/pages/period_result_test.cpp.
#include <QClipboard>
#include <QGuiApplication>

#include "pages/periods_page.h"
#include "tests/qt/recording_desktop.h"
#include "tests/qt/tab_window.h"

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
  QLineEdit& dateEdit() { return tab.child<QLineEdit>("startDateEdit"); }
  bool shown(const char* name) { return tab.child(name).isVisible(); }

  ScopedOfficialCalendar calendar{OfficialCalendar()};
  RecordingDesktop desktop;
  TabWindow<PeriodsPage> tab{periodsLayout(), desktop, desktop};
};

TEST_F(PeriodsTabTest, TwoServiceDatesTypedGiveTheDayTheJudgmentTakesEffectCopiedByAClick) {
  pickFromOpenList(tab.child<QComboBox>("periodList"),
                   lineOf(ProceduralPeriod::JudgmentTakesEffect));
  EXPECT_EQ(tab.focus(), &dateEdit());
  QTest::keyClicks(&dateEdit(), QStringLiteral("2026-12-16, 2026/12/18"));
  EXPECT_EQ(tab.text("answerButton"), "2027年1月5日");
  EXPECT_EQ(tab.text("weekdayLabel"), "星期二");
  EXPECT_TRUE(shown("answerButton"));
  EXPECT_TRUE(shown("stepsView"));
  EXPECT_EQ(tab.text("errorLabel"), "");

  QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
  QTest::mouseClick(&tab.child("answerButton"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "2027年1月5日");
  QTest::mouseClick(&tab.child("sentenceCopyButton"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), tab.text("sentenceLabel"));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PeriodsTabTest, AnImpossibleDateShowsInRedAndHidesTheAnswer) {
  QTest::keyClicks(&dateEdit(), QStringLiteral("2026-03-02"));
  EXPECT_EQ(tab.text("answerButton"), "2026年3月17日");
  typeAtEnd(dateEdit(), QStringLiteral("9"));  // 2026-03-029: no such day form
  EXPECT_FALSE(tab.text("errorLabel").empty());
  EXPECT_EQ(textColourOf(tab.child("errorLabel")), QColor(Qt::red));
  EXPECT_FALSE(shown("answerButton"));
  EXPECT_FALSE(shown("sentenceCopyButton"));
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(desktop.errors.empty());
}

}  // namespace
}  // namespace kelmora::test
