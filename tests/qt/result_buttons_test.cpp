// The result buttons of both fee tabs on Qt: flat buttons with their tooltip,
// real clicks that put the caption on the real clipboard, and the pointer's
// Enter and Leave events that colour the names of the cases, each reported by
// the host to its page.
#include "pages/result_buttons.h"

#include <QEnterEvent>
#include <QToolButton>

#include <string>
#include <vector>

#include "pages/application_fee_page.h"
#include "pages/case_fee_page.h"
#include "tests/qt/recording_desktop.h"
#include "tests/qt/tab_window.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

const char* const kResultButtons[] = {"propertyFeeButton",     "divorceFeeButton",
                                      "personalityFeeButton",  "executionFeeButton",
                                      "preservationFeeButton", "paymentOrderFeeButton"};

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

class ResultButtonsTest : public ::testing::Test {
 protected:
  ResultButtonsTest() { hive.writeAmounts(50, 100); }

  // The button or label of either tab: their role names differ.
  template <typename Widget = QWidget>
  Widget& child(const char* name) {
    if (auto* found = caseFees.host().findChild<Widget*>(QString::fromLatin1(name))) return *found;
    return applicationFees.child<Widget>(name);
  }
  void click(const char* button) { QTest::mouseClick(&child(button), Qt::LeftButton); }

  TemporaryHive hive;
  RecordingDesktop desktop;
  DialogWindow dialogWindow{desktop, hive.registry()};
  TabWindow<CaseFeePage> caseFees{caseFeeLayout(), desktop, desktop, hive.registry(),
                                  dialogWindow.dialog()};
  TabWindow<ApplicationFeePage> applicationFees{applicationFeeLayout(), desktop, desktop};
};

TEST_F(ResultButtonsTest, FlatButtonsWithoutFocusThatTellWhatAClickDoes) {
  for (const char* name : kResultButtons) {
    const auto& button = child<QToolButton>(name);
    EXPECT_EQ(button.toolTip().toStdString(), "点击此处，自动复制计算结果") << name;
    EXPECT_TRUE(button.autoRaise()) << name;
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus) << name;
  }
  EXPECT_EQ(child("baseAmountsButton").toolTip().toStdString(), "点击此处，设置起算基数");
}

TEST_F(ResultButtonsTest, AClickOnAnEmptyCaptionLeavesTheClipboardAlone) {
  QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
  for (const char* name : kResultButtons) {
    click(name);
    EXPECT_EQ(clipboardText(), QStringLiteral("held before")) << name;
  }
}

TEST_F(ResultButtonsTest, AClickCopiesExactlyTheCaptionShown) {
  pasteOver(caseFees.child<QLineEdit>("amountEdit"), QStringLiteral("150000"));
  pasteOver(applicationFees.child<QLineEdit>("amountEdit"), QStringLiteral("5000"));
  struct Case {
    const char* button;
    QString copied;
  };
  const Case cases[] = {
      {"propertyFeeButton", QStringLiteral("3300.00")},
      {"divorceFeeButton", QStringLiteral("50.00")},
      {"personalityFeeButton", QStringLiteral("850.00")},
      {"executionFeeButton", QStringLiteral("50.00")},
      {"preservationFeeButton", QStringLiteral("70.00")},
      {"paymentOrderFeeButton", QStringLiteral("16.67")},
  };
  for (const Case& c : cases) {
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    click(c.button);
    EXPECT_EQ(clipboardText(), c.copied) << c.button;
  }

  // The caption as it stands after the rendering changed.
  pickFromOpenList(caseFees.child<QComboBox>("renderingList"), 1);
  click("personalityFeeButton");
  EXPECT_EQ(clipboardText(), QStringLiteral("八百五十元"));
}

// Enter twice and Leave once: the colour is set outright, not counted.
TEST_F(ResultButtonsTest, EnterAndLeaveEventsTurnTheCaseNamesRedAndBlack) {
  struct Row {
    const char* button;
    std::vector<const char*> caseNames;
  };
  const Row rows[] = {
      {"propertyFeeButton", {"propertyCaseLabel"}},
      {"divorceFeeButton", {"divorceCaseLabel", "divorceCaseNoteLabel"}},
      {"personalityFeeButton", {"personalityCaseLabel", "personalityCaseNoteLabel"}},
      {"executionFeeButton", {"executionCaseLabel"}},
      {"preservationFeeButton", {"preservationCaseLabel"}},
      {"paymentOrderFeeButton", {"paymentOrderCaseLabel"}},
  };
  const QColor red(255, 0, 0);
  const QColor black(0, 0, 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    QWidget& button = child(row.button);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&button, &enter);
    QCoreApplication::sendEvent(&button, &enter);
    for (const Row& other : rows) {
      for (const char* name : other.caseNames) {
        EXPECT_EQ(textColourOf(child(name)), &other == &row ? red : black) << name;
      }
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    for (const char* name : row.caseNames) EXPECT_EQ(textColourOf(child(name)), black) << name;
  }
}

}  // namespace
}  // namespace kelmora::test
