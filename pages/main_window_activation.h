// The main window's activation. Only the first one of a run counts: it
// creates or reads the base amounts and shows them on the base button of the
// tab "案件受理费". A modal dialog or box closing, or a switch back from another
// program, activates the window again and does nothing.
#pragma once

#include "pages/case_fee_page.h"

namespace kelmora {

class MainWindowActivation {
 public:
  explicit MainWindowActivation(CaseFeePage& caseFees) : caseFees_(caseFees) {}

  void activated() {
    if (hasRun_) return;
    // Marked first: the error box that a failure shows takes the activation
    // away and gives it back, which must not run this again.
    hasRun_ = true;
    caseFees_.showEnsuredBaseAmounts();
  }
  bool hasRun() const { return hasRun_; }

 private:
  CaseFeePage& caseFees_;
  bool hasRun_ = false;
};

}  // namespace kelmora
