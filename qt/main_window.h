// The main window Form1: the header with the product name and the hidden
// clipboard edit, the page control with the five tabs, and the status bar.
// Its first activation creates or reads the base amounts and shows them on the
// base button of the case acceptance tab.
#pragma once

#include <memory>

#include <QWidget>

class QEvent;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace Ui {
class MainWindowForm;
}

namespace kelmora {

class ApplicationFeePage;
class CaseFeePage;
class MessageBoxes;
class Registry;

class MainWindow final : public QWidget {
  Q_OBJECT
 public:
  // The registry and the boxes must outlive the window.
  MainWindow(Registry& registry, MessageBoxes& boxes, QWidget* parent = nullptr);
  ~MainWindow() override;

  CaseFeePage& CaseFees();
  // The tab "申请费", built here if it has not been selected yet.
  ApplicationFeePage& ApplicationFees();
  QToolButton& BaseButton();
  QLineEdit& ClipboardEdit();
  QTabWidget& PageControl();

  // Whether FormActivate has run (it runs once, on the first activation).
  bool HasBeenActivated() const { return activated_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void FormActivate();
  void ApplyFontsAndColours();
  void BuildStatusBar();
  void BuildPages();
  void BuildSelectedPage();
  void BuildApplicationFeePage();

  Registry& registry_;
  MessageBoxes& boxes_;
  std::unique_ptr<Ui::MainWindowForm> ui_;
  CaseFeePage* caseFees_ = nullptr;
  ApplicationFeePage* applicationFees_ = nullptr;
  bool activated_ = false;
};

}  // namespace kelmora
