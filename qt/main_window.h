// The main window: the header with the product name, the page control with
// the five tabs, and the status bar. Its first activation creates or reads the
// base amounts and shows them on the base button of the tab "案件受理费".
#pragma once

#include <memory>

#include <QWidget>

#include "pages/main_window_activation.h"

class QEvent;
class QTabWidget;

namespace Ui {
class MainWindow;
}

namespace kelmora {

class ApplicationFeeTab;
class BaseAmountDialog;
class CaseFeeTab;
class Desktop;
class Registry;

class MainWindow final : public QWidget {
  Q_OBJECT
 public:
  // All three must outlive the window.
  MainWindow(Desktop& desktop, Registry& registry, BaseAmountDialog& baseAmountDialog,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  CaseFeeTab& caseFeeTab();
  // The tab "申请费", built here if it has not been selected yet.
  ApplicationFeeTab& applicationFeeTab();
  QTabWidget& pageTabs();
  const MainWindowActivation& activation() const { return *activation_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void applyFontsAndColours();
  void buildStatusBar();
  void buildSelectedTab();
  void buildApplicationFeeTab();

  Desktop& desktop_;
  std::unique_ptr<Ui::MainWindow> ui_;
  CaseFeeTab* caseFeeTab_ = nullptr;
  ApplicationFeeTab* applicationFeeTab_ = nullptr;
  std::unique_ptr<MainWindowActivation> activation_;
};

}  // namespace kelmora
