// The base amount dialog on Qt: its window as the dialog host draws it, the
// real click on the base button that opens it modally, the keys it ignores,
// its close box and the host's wiring of its two buttons to the dialog's
// page. What "确定修改" accepts and refuses is the dialog's rule, tested in
// tests/pages/base_amount_dialog_test.cpp.
#include "qt/dialog_host.h"

#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "pages/case_fee_page.h"
#include "store/base_amount_store.h"
#include "tests/qt/recording_desktop.h"
#include "tests/qt/tab_window.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

const std::string kDesignedCaption = "离婚案件、人格权案";

class BaseAmountDialogWindowTest : public ::testing::Test {
 protected:
  BaseAmountDialogWindowTest() { hive.writeAmounts(120, 300); }

  // Clicks the base button; `whileOpen` runs inside the dialog's modal loop,
  // and the dialog is closed with 返回 afterwards if it is still open.
  // Whether the dialog opened.
  bool openFromBaseButton(const std::function<void()>& whileOpen) {
    bool opened = false;
    QTimer::singleShot(0, &dialog, [&] {
      opened = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
      if (!opened) return;
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
      whileOpen();
      if (dialog.isVisible()) QTest::mouseClick(&button("returnButton"), Qt::LeftButton);
    });
    QTest::mouseClick(&caseFees.child("baseAmountsButton"), Qt::LeftButton);
    QCoreApplication::processEvents();  // a timer that found no dialog
    return opened;
  }
  QLineEdit& edit(const char* name) { return dialogWindow.edit(name); }
  QToolButton& button(const char* name) { return dialogWindow.button(name); }
  void confirm(const QString& divorce, const QString& personality) {
    edit("divorceEdit").setText(divorce);
    edit("personalityEdit").setText(personality);
    QTest::mouseClick(&button("confirmButton"), Qt::LeftButton);
  }
  BaseAmounts stored() { return ReadBaseAmounts(hive.registry()); }
  std::string baseCaption() { return caseFees.text("baseAmountsButton"); }

  TemporaryHive hive;
  RecordingDesktop desktop;
  DialogWindow dialogWindow{desktop, hive.registry()};
  DialogHost& dialog = dialogWindow.host();
  TabWindow<CaseFeePage> caseFees{caseFeeLayout(), desktop, desktop, hive.registry(),
                                  dialogWindow.dialog()};
};

TEST_F(BaseAmountDialogWindowTest, LayoutIsAsDesigned) {
  EXPECT_EQ(dialog.objectName(), QStringLiteral("baseAmountDialogWindow"));
  EXPECT_EQ(dialog.host().objectName(), QStringLiteral("baseAmountDialog"));
  EXPECT_EQ(dialog.windowTitle().toStdString(), "起算基数设定");
  EXPECT_EQ(dialog.size(), QSize(318, 219));
  EXPECT_EQ(dialog.pos(), QPoint(366, 269));
  EXPECT_FALSE(dialog.isVisible());
  const Qt::WindowFlags flags = dialog.windowFlags();
  for (const Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                    Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  }
  EXPECT_EQ(dialog.host().font().pixelSize(), 15);
  EXPECT_EQ(edit("divorceEdit").text().toStdString(), "50");
  EXPECT_EQ(edit("personalityEdit").text().toStdString(), "100");
  for (const char* name : {"divorceEdit", "personalityEdit"}) {
    EXPECT_EQ(edit(name).maxLength(), 32767) << name << " has no length limit of its own";
  }
  struct Caption {
    const char* button;
    std::string text;
  };
  // Raised buttons that take no focus.
  for (const Caption& c : {Caption{"confirmButton", "确定修改"}, Caption{"returnButton", "返回"}}) {
    EXPECT_EQ(button(c.button).text().toStdString(), c.text);
    EXPECT_EQ(button(c.button).focusPolicy(), Qt::NoFocus) << c.button;
    EXPECT_FALSE(button(c.button).autoRaise()) << c.button;
  }
}

// Every opening starts from the store; the focus starts in the personality
// edit and tabbing goes to the divorce edit and back (the buttons take no
// focus); 返回 closes it and stores nothing.
TEST_F(BaseAmountDialogWindowTest, TheBaseButtonOpensItModallyFilledFromTheStore) {
  edit("divorceEdit").setText(QStringLiteral("typed before"));
  const bool opened = openFromBaseButton([&] {
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.host().geometry(), QRect(0, 0, 318, 219)) << "the page fills the window";
    EXPECT_EQ(edit("divorceEdit").text().toStdString(), "120");
    EXPECT_EQ(edit("personalityEdit").text().toStdString(), "300");
    EXPECT_EQ(QApplication::focusWidget(), &edit("personalityEdit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &edit("divorceEdit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &edit("personalityEdit"));

    edit("divorceEdit").setText(QStringLiteral("200"));
    QTest::mouseClick(&button("returnButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(stored(), (BaseAmounts{120, 300}));
  EXPECT_EQ(baseCaption(), kDesignedCaption);
}

TEST_F(BaseAmountDialogWindowTest, EnterAndEscDoNothingAndTheCloseBoxActsAsReturn) {
  bool stillOpen = false;
  openFromBaseButton([&] {
    edit("divorceEdit").setText(QStringLiteral("200"));
    for (const char* name : {"divorceEdit", "personalityEdit"}) {
      for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(&edit(name), key);
      }
    }
    stillOpen = dialog.isVisible();
    dialog.close();  // as the close box does
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(stored(), (BaseAmounts{120, 300}));
  EXPECT_EQ(baseCaption(), kDesignedCaption);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(BaseAmountDialogWindowTest, AConfirmedChangeIsStoredAndShownAsTyped) {
  bool closed = false;
  openFromBaseButton([&] {
    confirm(QStringLiteral(" 80"), QStringLiteral("$64"));
    closed = !dialog.isVisible();
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(stored(), (BaseAmounts{80, 100}));
  EXPECT_EQ(baseCaption(), "离婚 80元 人格权$64元");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(BaseAmountDialogWindowTest, AFailedWriteKeepsTheDialogOpenAndTheCaption) {
  openFromBaseButton([&] {
    hive.block();
    confirm(QStringLiteral("200"), QStringLiteral("400"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(desktop.errors, std::vector<std::string>{"Failed to set data for 'lihun'"});
  });
  EXPECT_EQ(baseCaption(), kDesignedCaption);
}

TEST_F(BaseAmountDialogWindowTest, AFailedReadShowsTheErrorBoxAndOpensNothing) {
  hive.writeBaseAmountKey("\"lihun\"=dword:00000078\n");
  EXPECT_FALSE(openFromBaseButton([] {}));
  EXPECT_EQ(desktop.errors, std::vector<std::string>{"Failed to get data for 'renge'"});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(baseCaption(), kDesignedCaption);
}

}  // namespace
}  // namespace kelmora::test
