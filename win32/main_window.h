// The main window on Windows: the header with the product name, the tab
// control with the five tabs (each built when first selected, but the first),
// and the status bar with its three panels. Its first activation creates or
// reads the base amounts and shows them on the base button of the tab
// "案件受理费".
#pragma once

#include <windows.h>

#include <memory>

#include "pages/main_window_activation.h"
#include "win32/panel.h"
#include "win32/window.h"

namespace kelmora::win32 {

class AboutTab;
class ApplicationFeeTab;
class CaseFeeTab;
class HearingDateTab;
class LawTextTab;

class MainWindow final : public Window, private PanelEvents {
 public:
  MainWindow(Desktop& desktop, Registry& registry, BaseAmountDialog& baseAmountDialog);
  ~MainWindow() override;

  HWND tabControl() const { return tabControl_; }
  HWND statusBar() const { return statusBar_; }
  Panel& header() { return header_; }
  CaseFeeTab& caseFeeTab() { return *caseFeeTab_; }
  // The tab, built here if it has not been selected yet.
  ApplicationFeeTab& applicationFeeTab();
  HearingDateTab& hearingDateTab();
  LawTextTab& lawTextTab();
  AboutTab& aboutTab();
  const MainWindowActivation& activation() const { return *activation_; }

  // Selects a tab as a click on its tab would.
  void selectTab(int index);
  // Whether closing the window ends the message loop (it does but in tests).
  void setQuitOnDestroy(bool quit) { quitOnDestroy_ = quit; }

 protected:
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void layOut();
  RECT tabPlace() const;
  POINT tabOrigin() const;
  HWND tabWindow(int index) const;
  void showSelectedTab();
  // The fonts of the tab row and the status bar, and the status bar's panels.
  void setOwnFonts();
  // Everything placed, sized and given fonts again for a DPI.
  void applyDpi(UINT dpi);

  Desktop& desktop_;
  Registry& registry_;
  BaseAmountDialog& baseAmountDialog_;
  UINT dpi_ = 96;
  bool quitOnDestroy_ = true;
  Panel header_;
  HWND tabControl_ = nullptr;
  HWND statusBar_ = nullptr;
  std::unique_ptr<CaseFeeTab> caseFeeTab_;
  std::unique_ptr<ApplicationFeeTab> applicationFeeTab_;
  std::unique_ptr<HearingDateTab> hearingDateTab_;
  std::unique_ptr<LawTextTab> lawTextTab_;
  std::unique_ptr<AboutTab> aboutTab_;
  std::unique_ptr<MainWindowActivation> activation_;
};

}  // namespace kelmora::win32
