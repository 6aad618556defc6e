// The main window as the user meets it: its frame, header, tabs and status bar,
// the focus at start, and the first activation that shows the base amounts.
#include "qt/main_window.h"

#include <memory>
#include <ostream>

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "qt/base_amount_dialog_view.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

const QString kDesignedBaseCaption = QStringLiteral("离婚案件、人格权案");

class MainWindowTest : public ::testing::Test {
 protected:
  void Make() { window = std::make_unique<MainWindow>(hive.registry(), boxes); }
  void ShowAndActivate() {
    if (!window) Make();
    window->show();
    Activate(*window);
  }
  static void Activate(QWidget& widget) {
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
  }
  template <typename Widget = QWidget>
  Widget& Child(const char* name) {
    auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no child ") + name);
    return *found;
  }

  TemporaryHive hive;
  RecordingMessageBoxes boxes;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, FrameIsAsDesigned) {
  Make();
  EXPECT_EQ(window->objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("通用正式版(第四版)"));
  EXPECT_EQ(window->size(), QSize(464, 393));
  EXPECT_EQ(window->pos(), QPoint(293, 192));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_NE(window->minimumSize(), window->maximumSize()) << "the frame is resizable";
}

TEST_F(MainWindowTest, TabsComeInTheirOrderAndTheFirstIsShown) {
  Make();
  const QTabWidget& tabs = Child<QTabWidget>("PageControl1");
  const QStringList names = {"TabSheet1", "TabSheet5", "TabSheet2", "TabSheet8", "TabSheet3"};
  const QStringList captions = {"案件受理费", "申请费", "公告开庭日", "新办法", "关于作者"};
  ASSERT_EQ(tabs.count(), 5);
  for (int i = 0; i < tabs.count(); ++i) {
    EXPECT_EQ(tabs.widget(i)->objectName(), names[i]);
    EXPECT_EQ(tabs.tabText(i), captions[i]);
  }
  EXPECT_EQ(tabs.currentWidget()->objectName(), QStringLiteral("TabSheet1"));
}

TEST_F(MainWindowTest, EachTabShowsItsPageWhenSelected) {
  ShowAndActivate();
  QTabWidget& tabs = Child<QTabWidget>("PageControl1");
  const char* const pages[] = {"Panel2", "Panel5", "Panel1", "RichEdit1", "Panel4"};
  // Back to the first tab at the end, and once more round: nothing is built twice.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < tabs.count(); ++i) {
      tabs.tabBar()->setCurrentIndex(i);
      const auto found = tabs.widget(i)->findChildren<QWidget*>(QString::fromLatin1(pages[i]));
      ASSERT_EQ(found.size(), 1) << pages[i];
      EXPECT_TRUE(found.front()->isVisible()) << pages[i];
      EXPECT_EQ(found.front()->window(), window.get());
    }
  }
  tabs.tabBar()->setCurrentIndex(0);
  EXPECT_TRUE(boxes.errors.isEmpty());
  EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(MainWindowTest, HeaderAndStatusBarHoldTheirTexts) {
  Make();
  EXPECT_EQ(Child<QLabel>("Label15").text(), QStringLiteral("Kelmora"));
  EXPECT_EQ(Child<QLabel>("Label16").text(), QStringLiteral("Kelmora"));
  EXPECT_EQ(Child<QLabel>("Label17").text(), QStringLiteral("2007Ⅳ版（正式版)"));
  EXPECT_FALSE(Child<QLabel>("Label23").text().isEmpty());
  EXPECT_EQ(Child<QLineEdit>("Edit1").text(), QStringLiteral("Edit1"));
  EXPECT_TRUE(Child<QLineEdit>("Edit6").isReadOnly());
  EXPECT_FALSE(Child<QLineEdit>("Edit6").hasFrame());

  EXPECT_EQ(Child<QLabel>("StatusBar1Panel1").text(), QStringLiteral("  科技服务审判"));
  EXPECT_EQ(Child<QLabel>("StatusBar1Panel2").text(), QStringLiteral("采用07年4月1日新办法"));
  EXPECT_FALSE(Child<QLabel>("StatusBar1Panel3").text().isEmpty());

  ShowAndActivate();
  EXPECT_FALSE(Child<QLineEdit>("Edit1").isVisible()) << "the clipboard buffer is never seen";
  EXPECT_EQ(&window->ClipboardEdit(), &Child<QLineEdit>("Edit1"));
  // The red title lies over its yellow copy, one pixel to the left.
  const QLabel& red = Child<QLabel>("Label15");
  const QLabel& yellow = Child<QLabel>("Label16");
  EXPECT_EQ(yellow.geometry().topLeft() - red.geometry().topLeft(), QPoint(1, 0));
  const QObjectList& header = Child("Panel3").children();
  EXPECT_GT(header.indexOf(const_cast<QLabel*>(&red)),
            header.indexOf(const_cast<QLabel*>(&yellow)));
}

TEST_F(MainWindowTest, FontsAndColoursAreAsDesigned) {
  Make();
  struct Expected {
    const char* name;
    int pixels;
    bool bold;
    const char* family;  // the installed family the layout's family resolves to
  };
  const Expected table[] = {
      {"Form1", 11, false, "AR PL UMing CN"},     {"Panel3", 12, false, "AR PL UMing CN"},
      {"Label15", 21, true, "AR PL UKai CN"},     {"Label16", 21, true, "AR PL UKai CN"},
      {"Label17", 13, false, "AR PL UMing CN"},   {"Label23", 12, false, "AR PL UMing CN"},
      {"Edit6", 13, false, "AR PL UMing CN"},     {"PageControl1", 15, true, "AR PL UMing CN"},
      {"TabSheet1", 16, false, "AR PL UMing CN"}, {"StatusBar1", 11, false, "AR PL UMing CN"},
  };
  for (const Expected& expected : table) {
    const QWidget& widget = expected.name == std::string("Form1") ? *window : Child(expected.name);
    const QFontInfo info(widget.font());
    EXPECT_EQ(info.pixelSize(), expected.pixels) << expected.name;
    EXPECT_EQ(info.bold(), expected.bold) << expected.name;
    EXPECT_EQ(info.family(), QString::fromLatin1(expected.family)) << expected.name;
  }
  EXPECT_EQ(Child("PageControl1").findChild<QTabBar*>()->font().pixelSize(), 15);

  EXPECT_EQ(Child("Label15").palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(Child("Label16").palette().color(QPalette::WindowText), QColor(Qt::yellow));
  EXPECT_EQ(Child("Label17").palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(Child("Edit6").palette().color(QPalette::Text), QColor(0x80, 0x00, 0x00));
  EXPECT_EQ(window->palette().color(QPalette::Window), window->palette().color(QPalette::Button));
  EXPECT_EQ(Child("Edit6").palette().color(QPalette::Base),
            window->palette().color(QPalette::Button));
}

TEST_F(MainWindowTest, HeaderAndStatusBarKeepTheirHeightsWhenResized) {
  ShowAndActivate();
  QWidget& header = Child("Panel3");
  QWidget& status = Child("StatusBar1");
  QWidget& pages = Child("PageControl1");
  QWidget& lastPanel = Child("StatusBar1Panel3");
  EXPECT_EQ(header.height(), 57);
  EXPECT_EQ(status.height(), 19);
  EXPECT_EQ(pages.geometry(), QRect(0, 57, 464, 393 - 57 - 19));
  EXPECT_EQ(Child("StatusBar1Panel1").width(), 100);
  EXPECT_EQ(Child("StatusBar1Panel2").width(), 150);
  const int lastPanelWidth = lastPanel.width();

  window->resize(700, 520);
  QApplication::processEvents();
  EXPECT_EQ(header.geometry(), QRect(0, 0, 700, 57));
  EXPECT_EQ(status.geometry(), QRect(0, 520 - 19, 700, 19));
  EXPECT_EQ(pages.geometry(), QRect(0, 57, 700, 520 - 57 - 19));
  EXPECT_EQ(lastPanel.width(), lastPanelWidth + 700 - 464);
}

TEST_F(MainWindowTest, StartsWithTheFirstItemOfEachListAndFocusOnTheTabRow) {
  ShowAndActivate();
  for (const char* name : {"ComboBox1", "ComboBox2"}) {
    EXPECT_EQ(Child<QComboBox>(name).currentIndex(), 0) << name;
  }
  EXPECT_EQ(QApplication::focusWidget(), Child<QTabWidget>("PageControl1").tabBar());
  // The tab "申请费" is built when first selected, with its list at the first item.
  Child<QTabWidget>("PageControl1").setCurrentWidget(&Child("TabSheet5"));
  EXPECT_EQ(Child<QComboBox>("ComboBox3").currentIndex(), 0);
}

// Tabs round from the tab row until it comes back; the widgets passed on the way.
QList<QWidget*> tabRound(QWidget* tabRow) {
  tabRow->setFocus(Qt::TabFocusReason);
  QList<QWidget*> visited;
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    if (focus == tabRow) break;
    visited.append(focus);
  }
  return visited;
}

TEST_F(MainWindowTest, TabbingRunsThroughThePageControlBeforeTheHeader) {
  ShowAndActivate();
  QTabWidget& tabs = Child<QTabWidget>("PageControl1");
  // Each tab's own widgets come before the header, also on the tabs that are
  // built when first selected.
  for (const char* sheet : {"TabSheet1", "TabSheet5", "TabSheet2", "TabSheet1"}) {
    tabs.setCurrentWidget(&Child(sheet));
    const QList<QWidget*> visited = tabRound(tabs.tabBar());
    ASSERT_GE(visited.size(), 2) << sheet;
    EXPECT_EQ(visited.back(), &Child("Edit6")) << sheet << ": the header comes last";
    for (QWidget* widget : visited.mid(0, visited.size() - 1)) {
      EXPECT_TRUE(Child(sheet).isAncestorOf(widget))
          << sheet << " " << widget->objectName().toStdString();
    }
    if (sheet == std::string("TabSheet1")) {
      EXPECT_EQ(visited.first()->objectName(), QStringLiteral("edtBd"));
    }
  }
}

struct ActivationCase {
  const char* what;
  void (*prepare)(TemporaryHive&);
  const char* caption;
  QStringList errors;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ActivationCase& activationCase, std::ostream* out) {
  *out << activationCase.what;
}

class FirstActivationTest : public MainWindowTest,
                            public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(FirstActivationTest, ShowsTheBaseAmountsOrOneError) {
  GetParam().prepare(hive);
  Make();
  EXPECT_EQ(window->BaseButton().text(), kDesignedBaseCaption) << "nothing runs before activation";
  // The error box takes the activation away and gives it back, as a real box
  // would; that must not run the handler again.
  boxes.onError = [this](const QString&) {
    QWidget box;
    box.show();
    Activate(box);
    Activate(*window);
  };
  ShowAndActivate();
  EXPECT_TRUE(window->HasBeenActivated());
  EXPECT_EQ(window->BaseButton().text(), QString::fromUtf8(GetParam().caption));
  EXPECT_EQ(boxes.errors, GetParam().errors);
  EXPECT_TRUE(boxes.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Hives, FirstActivationTest,
    ::testing::Values(
        ActivationCase{"FirstRun", [](TemporaryHive&) {}, "离婚50元 人格侵权100元", {}},
        ActivationCase{"Stored",
                       [](TemporaryHive& h) { h.writeAmounts(120, 300); },
                       "离婚120元 人格权300元",
                       {}},
        ActivationCase{"OutOfRange",
                       [](TemporaryHive& h) { h.writeAmounts(-5, 1000); },
                       "离婚-5元 人格权1000元",
                       {}},
        ActivationCase{"StringValue",
                       [](TemporaryHive& h) {
                         h.writeBaseAmountKey("\"lihun\"=dword:00000032\r\n\"renge\"=\"100\"");
                       },
                       "离婚案件、人格权案",
                       {"Invalid data type for 'renge'"}},
        ActivationCase{"NoWayToCreate",
                       [](TemporaryHive& h) { h.block(); },
                       "离婚案件、人格权案",
                       {"Failed to create key \\Software\\Microsoft\\jishu."}}),
    [](const ::testing::TestParamInfo<ActivationCase>& info) { return info.param.what; });

TEST_F(MainWindowTest, FirstRunStoresTheDefaultsAndTheNextStartReadsThem) {
  ShowAndActivate();
  EXPECT_EQ(window->BaseButton().text(), QStringLiteral("离婚50元 人格侵权100元"));
  window.reset();

  ShowAndActivate();
  EXPECT_EQ(window->BaseButton().text(), QStringLiteral("离婚50元 人格权100元"));
  EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(MainWindowTest, LaterActivationsDoNotReadTheStoreAgain) {
  hive.writeAmounts(120, 300);
  ShowAndActivate();
  ASSERT_EQ(window->BaseButton().text(), QStringLiteral("离婚120元 人格权300元"));

  hive.writeAmounts(300, 500);
  QWidget other;
  other.show();
  Activate(other);
  Activate(*window);
  EXPECT_EQ(window->BaseButton().text(), QStringLiteral("离婚120元 人格权300元"));
  EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(MainWindowTest, ClosingTheBaseAmountDialogKeepsTheCaptionItSet) {
  hive.writeAmounts(120, 300);
  ShowAndActivate();
  BaseAmountDialog dialog(hive.registry(), boxes, window->BaseButton(), window.get());
  bool confirmed = false;
  QTimer::singleShot(0, &dialog, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.DivorceEdit().setText(QStringLiteral(" 80"));
    QTest::mouseClick(&dialog.ConfirmButton(), Qt::LeftButton);
    confirmed = !dialog.isVisible();
  });
  QTest::mouseClick(&window->BaseButton(), Qt::LeftButton);
  ASSERT_TRUE(confirmed);
  // The window system hands the activation back to the main window.
  Activate(*window);
  // The typed text with its blank, not the stored numbers a new activation
  // would show.
  EXPECT_EQ(window->BaseButton().text(), QStringLiteral("离婚 80元 人格权300元"));
  EXPECT_TRUE(boxes.errors.isEmpty());
}

}  // namespace
}  // namespace kelmora::test
