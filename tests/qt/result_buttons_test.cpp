// The result buttons of both fee tabs: the copy to the clipboard through the
// hidden Edit1, and the case names turning red under the pointer.
#include "qt/result_buttons.h"

#include <QEnterEvent>

#include "qt/application_fee_view.h"
#include "qt/case_fee_view.h"
#include "tests/qt/fee_page_harness.h"

namespace kelmora::test {
namespace {

QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

QColor TextColour(QWidget& label) { return label.palette().color(QPalette::WindowText); }

class ResultButtonsTest : public ::testing::Test {
 protected:
  PageHive hive;
  PageWindow<CaseFeePage> caseFees{hive.registry()};
  PageWindow<ApplicationFeePage> applicationFees;

  void Click(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton); }
  QWidget& Button(const char* name) {
    QWidget* found = caseFees.page().findChild<QToolButton*>(QString::fromLatin1(name));
    if (!found) found = &applicationFees.child<QToolButton>(name);
    return *found;
  }
};

TEST_F(ResultButtonsTest, AClickBeforeAnyFeeLeavesTheClipboardAlone) {
  Clipboard().setText(QStringLiteral("held before"));
  for (const char* name : {"SpeedButton3", "SpeedButton5", "SpeedButton6", "SpeedButton4",
                           "SpeedButton7", "SpeedButton8"}) {
    Click(Button(name));
    EXPECT_EQ(Clipboard().text(), QStringLiteral("held before")) << name;
  }
}

TEST_F(ResultButtonsTest, AClickCopiesExactlyTheShownCaption) {
  caseFees.PasteOver("edtBd", "150000");
  applicationFees.PasteOver("Edit7", "5000");
  struct Case {
    const char* button;
    QString copied;
  };
  const Case cases[] = {{"SpeedButton3", "3300.00"}, {"SpeedButton5", "50.00"},
                        {"SpeedButton6", "850.00"},  {"SpeedButton4", "50.00"},
                        {"SpeedButton7", "70.00"},   {"SpeedButton8", "16.67"}};
  for (const Case& c : cases) {
    Clipboard().setText(QStringLiteral("held before"));
    Click(Button(c.button));
    EXPECT_EQ(Clipboard().text(), c.copied) << c.button;
  }
  EXPECT_EQ(applicationFees.edit1().text(), QStringLiteral("16.67"));
}

TEST_F(ResultButtonsTest, TheCopyFollowsTheRenderingAndTheLastClick) {
  caseFees.PasteOver("edtBd", "123456.78");
  Click(Button("SpeedButton5"));
  Click(Button("SpeedButton3"));
  EXPECT_EQ(Clipboard().text(), QStringLiteral("2769.14"));

  caseFees.Choose("ComboBox2", 1);
  Click(Button("SpeedButton3"));
  EXPECT_EQ(Clipboard().text(), QStringLiteral("二千七百六十九元一角四分"));
  EXPECT_EQ(Clipboard().text(), caseFees.text("SpeedButton3"));
}

struct HoverRow {
  const char* button;
  QStringList labels;
};

// Moves the pointer over each button of a tab in turn, then off them all: the
// labels of the button under the pointer are red, all others black.
template <typename Page>
void CheckHover(PageWindow<Page>& tab, const std::vector<HoverRow>& rows) {
  for (const HoverRow& row : rows) {
    SCOPED_TRACE(row.button);
    auto& button = tab.template child<QToolButton>(row.button);
    EXPECT_EQ(button.toolTip(), kResultButtonHint);
    QTest::mouseMove(&button, button.rect().center());
    QCoreApplication::processEvents();
    for (const HoverRow& other : rows) {
      for (const QString& label : other.labels) {
        EXPECT_EQ(TextColour(tab.template child<QLabel>(label.toLatin1().constData())),
                  &other == &row ? QColor(255, 0, 0) : QColor(0, 0, 0))
            << label.toStdString();
      }
    }
  }
  QTest::mouseMove(&tab.page(), QPoint(5, 5));
  QCoreApplication::processEvents();
  for (const HoverRow& row : rows) {
    for (const QString& label : row.labels) {
      EXPECT_EQ(TextColour(tab.template child<QLabel>(label.toLatin1().constData())),
                QColor(0, 0, 0))
          << label.toStdString();
    }
  }
}

// One window at a time: the pointer of the offscreen platform stays with the
// window it entered first.
TEST(ResultButtonHover, CaseNamesOfTheCaseAcceptanceTab) {
  PageHive hive;
  PageWindow<CaseFeePage> tab(hive.registry());
  CheckHover(tab, {{"SpeedButton3", {"label"}},
                   {"SpeedButton5", {"Label7", "Label6"}},
                   {"SpeedButton6", {"Label33", "Label4"}}});
}

TEST(ResultButtonHover, CaseNamesOfTheApplicationTab) {
  PageWindow<ApplicationFeePage> tab;
  CheckHover(tab, {{"SpeedButton4", {"Label18"}},
                   {"SpeedButton7", {"Label20"}},
                   {"SpeedButton8", {"Label21"}}});
}

TEST_F(ResultButtonsTest, EnterAndLeaveEventsSetTheColourOutright) {
  auto& button = caseFees.child<QToolButton>("SpeedButton5");
  auto& name = caseFees.child<QLabel>("Label7");
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&button, &enter);
  QCoreApplication::sendEvent(&button, &enter);
  EXPECT_EQ(TextColour(name), QColor(255, 0, 0));
  QCoreApplication::sendEvent(&button, &leave);
  EXPECT_EQ(TextColour(name), QColor(0, 0, 0));
}

}  // namespace
}  // namespace kelmora::test
