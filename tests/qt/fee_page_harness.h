// What the fee tab tests share: a base amount hive in a temporary directory, a
// window that holds one page and the hidden Edit1, recorded message boxes,
// and the user's ways of acting on a page (typing, pasting, choosing from a
// list).
#pragma once

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "store/hive_registry.h"
#include "tests/support/recording_message_boxes.h"

namespace kelmora::test {

// The hive text of the base amount key with the given value lines.
inline QByteArray baseAmountHive(const QByteArray& values) {
  return "Windows Registry Editor Version 5.00\r\n\r\n"
         "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu]\r\n" +
         values + "\r\n";
}
inline const QByteArray kDefaultBases = "\"lihun\"=dword:00000032\r\n\"renge\"=dword:00000064";

class PageHive {
 public:
  explicit PageHive(const QByteArray& values = kDefaultBases) { write(values); }

  void write(const QByteArray& values) {
    QFile file(dir_.filePath(QStringLiteral("HKLM.reg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(baseAmountHive(values));
  }

  HiveRegistry& registry() { return registry_; }

 private:
  QTemporaryDir dir_;
  HiveRegistry registry_{
      std::filesystem::path(dir_.filePath(QStringLiteral("HKLM.reg")).toStdString()),
      std::filesystem::path(dir_.filePath(QStringLiteral("user")).toStdString())};
};

// A shown, active window with the page in it, so focus moves as it would for
// the user.
template <typename Page>
class PageWindow {
 public:
  template <typename... Args>
  explicit PageWindow(Args&&... args) {
    edit1_ = new QLineEdit(QStringLiteral("Edit1"), &window_);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->hide();
    page_ = new Page(std::forward<Args>(args)..., boxes_, *edit1_, &window_);
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(page_);
    window_.resize(464, 317);
    window_.show();
    QApplication::setActiveWindow(&window_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    QObject::connect(page_, &Page::evaluated, page_, [this] { ++evaluations; });
  }

  template <typename Widget = QWidget>
  Widget& child(const char* name) {
    auto* found = page_->template findChild<Widget*>(QString::fromLatin1(name));
    if (!found) ADD_FAILURE() << "no child " << name;
    return *found;
  }
  QString text(const char* name) {
    QObject* found = page_->template findChild<QObject*>(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(found)) return label->text();
    if (auto* button = qobject_cast<QToolButton*>(found)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(found)) return edit->text();
    ADD_FAILURE() << "no text of " << name;
    return {};
  }

  // Types the characters one by one at the end of the field.
  void Type(const char* field, const QString& keys) {
    auto& edit = child<QLineEdit>(field);
    edit.end(false);
    QTest::keyClicks(&edit, keys);
  }
  // Replaces the whole field by pasting text over it, as one change.
  void PasteOver(const char* field, const QString& text) {
    auto& edit = child<QLineEdit>(field);
    QGuiApplication::clipboard()->setText(text);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  }
  void Clear(const char* field) {
    auto& edit = child<QLineEdit>(field);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
  }
  // Opens the list, picks an item and closes the list.
  void Choose(const char* list, int index) {
    auto& combo = child<QComboBox>(list);
    combo.showPopup();
    combo.setCurrentIndex(index);
    combo.hidePopup();
    QCoreApplication::processEvents();
  }
  // The widget that holds, or on activation gets, the focus in the window.
  QWidget* focus() const { return window_.focusWidget(); }

  QWidget& window() { return window_; }
  Page& page() { return *page_; }
  QLineEdit& edit1() { return *edit1_; }
  RecordingMessageBoxes& boxes() { return boxes_; }

  int evaluations = 0;

 private:
  RecordingMessageBoxes boxes_;
  QWidget window_;
  QLineEdit* edit1_ = nullptr;
  Page* page_ = nullptr;
};

}  // namespace kelmora::test
