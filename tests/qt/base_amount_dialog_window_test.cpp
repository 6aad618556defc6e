// The base amount dialog: opening it from the base button, what "确定修改"
// accepts and refuses, and the ways of leaving it without storing anything.
#include "qt/base_amount_dialog_view.h"

#include <functional>

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "store/base_amount_store.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

const QString kDesignedBaseCaption = QStringLiteral("离婚案件、人格权案");

class BaseAmountDialogTest : public ::testing::Test {
 protected:
  BaseAmountDialogTest() {
    hive.writeAmounts(120, 300);
    baseButton = new QToolButton(&host);
    baseButton->setObjectName(QStringLiteral("SpeedButtonjishu"));
    baseButton->setText(kDesignedBaseCaption);
    host.show();
    dialog = std::make_unique<BaseAmountDialog>(hive.registry(), boxes, *baseButton, &host);
  }
  ~BaseAmountDialogTest() override { dialog.reset(); }

  // Clicks the base button; `whileOpen` runs inside the dialog's modal loop,
  // and the dialog is closed afterwards if it is still open. Returns whether
  // the dialog opened.
  bool OpenFromBaseButton(const std::function<void()>& whileOpen) {
    bool opened = false;
    QTimer::singleShot(0, dialog.get(), [&] {
      opened = dialog->isVisible() && QApplication::activeModalWidget() == dialog.get();
      if (!opened) return;
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
      whileOpen();
      if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(baseButton, Qt::LeftButton);
    QApplication::processEvents();  // a timer that found no dialog
    return opened;
  }
  void Confirm(const QString& divorce, const QString& personality) {
    dialog->DivorceEdit().setText(divorce);
    dialog->PersonalityEdit().setText(personality);
    QTest::mouseClick(&dialog->ConfirmButton(), Qt::LeftButton);
  }
  BaseAmounts Stored() { return ReadBaseAmounts(hive.registry()); }

  TemporaryHive hive;
  RecordingMessageBoxes boxes;
  QWidget host;
  QToolButton* baseButton = nullptr;
  std::unique_ptr<BaseAmountDialog> dialog;
};

TEST_F(BaseAmountDialogTest, LayoutIsAsDesigned) {
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Form2"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("起算基数设定"));
  EXPECT_EQ(dialog->size(), QSize(318, 219));
  EXPECT_EQ(dialog->pos(), QPoint(366, 269));
  EXPECT_FALSE(dialog->isVisible());
  const Qt::WindowFlags flags = dialog->windowFlags();
  for (Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  }
  EXPECT_EQ(dialog->font().pixelSize(), 15);
  EXPECT_EQ(dialog->DivorceEdit().text(), QStringLiteral("50"));
  EXPECT_EQ(dialog->PersonalityEdit().text(), QStringLiteral("100"));
  EXPECT_EQ(dialog->ConfirmButton().text(), QStringLiteral("确定修改"));
  EXPECT_EQ(dialog->ReturnButton().text(), QStringLiteral("返回"));
  EXPECT_EQ(dialog->ConfirmButton().focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(dialog->ReturnButton().focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(dialog->DivorceEdit().maxLength(), 32767) << "no length limit of its own";
}

TEST_F(BaseAmountDialogTest, OpensFilledFromTheStoreWithFocusInThePersonalityEdit) {
  dialog->DivorceEdit().setText(QStringLiteral("typed before"));
  const bool opened = OpenFromBaseButton([&] {
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->DivorceEdit().text(), QStringLiteral("120"));
    EXPECT_EQ(dialog->PersonalityEdit().text(), QStringLiteral("300"));
    EXPECT_EQ(QApplication::focusWidget(), &dialog->PersonalityEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &dialog->DivorceEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &dialog->PersonalityEdit())
        << "the buttons take no focus";
  });
  EXPECT_TRUE(opened);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(BaseAmountDialogTest, AFailedReadShowsTheErrorBoxAndNothingOpens) {
  hive.writeBaseAmountKey("\"lihun\"=dword:00000078");
  EXPECT_FALSE(OpenFromBaseButton([] {}));
  EXPECT_EQ(boxes.errors, QStringList({"Failed to get data for 'renge'"}));
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(BaseAmountDialogTest, EnterAndEscDoNothingAndTheCloseBoxStoresNothing) {
  bool stillOpen = false;
  OpenFromBaseButton([&] {
    dialog->DivorceEdit().setText(QStringLiteral("200"));
    for (QWidget* edit : {static_cast<QWidget*>(&dialog->DivorceEdit()),
                          static_cast<QWidget*>(&dialog->PersonalityEdit())}) {
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(edit, key);
      }
    }
    stillOpen = dialog->isVisible();
    dialog->close();  // the close box
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(Stored().Divorce, 120);
  EXPECT_EQ(baseButton->text(), kDesignedBaseCaption);
  EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(BaseAmountDialogTest, ReturnStoresNothingAndTheNextOpeningShowsTheStoredAmounts) {
  OpenFromBaseButton([&] {
    dialog->DivorceEdit().setText(QStringLiteral("200"));
    dialog->PersonalityEdit().setText(QStringLiteral("400"));
    QTest::mouseClick(&dialog->ReturnButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  });
  EXPECT_EQ(Stored().Divorce, 120);
  EXPECT_EQ(Stored().Personality, 300);
  OpenFromBaseButton([&] { EXPECT_EQ(dialog->DivorceEdit().text(), QStringLiteral("120")); });
  EXPECT_EQ(baseButton->text(), kDesignedBaseCaption);
}

TEST_F(BaseAmountDialogTest, AConfirmedChangeIsStoredAndShownAsTyped) {
  OpenFromBaseButton([&] {
    Confirm(QStringLiteral(" 80"), QStringLiteral("$64"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
  });
  EXPECT_EQ(Stored().Divorce, 80);
  EXPECT_EQ(Stored().Personality, 100);
  EXPECT_EQ(baseButton->text(), QStringLiteral("离婚 80元 人格权$64元"));
  EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(BaseAmountDialogTest, AFailedWriteKeepsTheDialogOpenAndTheCaption) {
  OpenFromBaseButton([&] {
    hive.block();
    Confirm(QStringLiteral("200"), QStringLiteral("400"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(boxes.errors, QStringList({"Failed to set data for 'lihun'"}));
  });
  EXPECT_EQ(baseButton->text(), kDesignedBaseCaption);
}

struct ConfirmCase {
  const char* divorce;
  const char* personality;
  // Empty: no message. The amounts stored afterwards; 120/300 is what the
  // store held before.
  QString message;
  int storedDivorce;
  int storedPersonality;
  const char* caption;  // of the base button afterwards
};

class ConfirmTest : public BaseAmountDialogTest,
                    public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmTest, ChecksInOrderAndStoresOnlyWhatPasses) {
  const ConfirmCase& c = GetParam();
  dialog->show();
  Confirm(QString::fromUtf8(c.divorce), QString::fromUtf8(c.personality));

  const bool accepted = c.storedDivorce != 120;
  EXPECT_EQ(dialog->isVisible(), !accepted);
  EXPECT_EQ(boxes.messages, c.message.isEmpty() ? QStringList() : QStringList({c.message}));
  EXPECT_TRUE(boxes.errors.isEmpty());
  EXPECT_EQ(Stored().Divorce, c.storedDivorce);
  EXPECT_EQ(Stored().Personality, c.storedPersonality);
  EXPECT_EQ(baseButton->text(), QString::fromUtf8(c.caption));
  if (!accepted) {
    EXPECT_EQ(dialog->DivorceEdit().text(), QString::fromUtf8(c.divorce)) << "texts stay as typed";
  }
}

const char* const kUnchanged = "离婚案件、人格权案";

INSTANTIATE_TEST_SUITE_P(
    Inputs, ConfirmTest,
    ::testing::Values(
        // Both ends of both ranges pass.
        ConfirmCase{"50", "100", {}, 50, 100, "离婚50元 人格权100元"},
        ConfirmCase{"300", "500", {}, 300, 500, "离婚300元 人格权500元"},
        ConfirmCase{"0x12C", "+0X1F4", {}, 300, 500, "离婚0x12C元 人格权+0X1F4元"},
        // An empty or blank edit is no input: nothing at all happens.
        ConfirmCase{"", "100", {}, 120, 300, kUnchanged},
        ConfirmCase{" \t", "100", {}, 120, 300, kUnchanged},
        ConfirmCase{"80", "", {}, 120, 300, kUnchanged},
        ConfirmCase{"abc", " ", {}, 120, 300, kUnchanged},
        // Texts that are not integers as typed.
        ConfirmCase{"abc", "100", kNotAnIntegerMessage, 120, 300, kUnchanged},
        ConfirmCase{"8.5", "100", kNotAnIntegerMessage, 120, 300, kUnchanged},
        ConfirmCase{"80 ", "100", kNotAnIntegerMessage, 120, 300, kUnchanged},
        ConfirmCase{"80", "100 ", kNotAnIntegerMessage, 120, 300, kUnchanged},
        ConfirmCase{"80", "一百", kNotAnIntegerMessage, 120, 300, kUnchanged},
        ConfirmCase{"2147483648", "100", kNotAnIntegerMessage, 120, 300, kUnchanged},
        // The divorce range is checked first, and alone when it fails.
        ConfirmCase{"49", "100", kDivorceOutOfRangeMessage, 120, 300, kUnchanged},
        ConfirmCase{"301", "100", kDivorceOutOfRangeMessage, 120, 300, kUnchanged},
        ConfirmCase{"40", "600", kDivorceOutOfRangeMessage, 120, 300, kUnchanged},
        ConfirmCase{"-50", "100", kDivorceOutOfRangeMessage, 120, 300, kUnchanged},
        ConfirmCase{"80", "99", kPersonalityOutOfRangeMessage, 120, 300, kUnchanged},
        ConfirmCase{"80", "501", kPersonalityOutOfRangeMessage, 120, 300, kUnchanged}));

}  // namespace
}  // namespace kelmora::test
