// The tab "案件受理费": the case acceptance fees of a property case, a divorce
// case with property and a personality-rights case with a damages claim, in
// full or halved. Every change of the amount text and every closing of one of
// its two lists evaluates the page; the page keeps no data of its own.
#pragma once

#include <string_view>

#include "pages/base_amount_dialog.h"
#include "pages/desktop.h"
#include "pages/result_buttons.h"
#include "pages/view.h"
#include "store/registry.h"

namespace kelmora {

enum class CaseFeeControl {
  AmountEdit,
  AmountInWordsLabel,
  FeeModeList,    // "全额交纳", "减半交纳"
  RenderingList,  // "小写金额", "大写金额"
  BaseAmountsButton,
  HalvedMark,  // the "50%" watermark beneath the fees
  PropertyFeeButton,
  DivorceFeeButton,
  PersonalityFeeButton,
  PropertyCaseLabel,
  DivorceCaseLabel,
  DivorceCaseNoteLabel,
  PersonalityCaseLabel,
  PersonalityCaseNoteLabel,
};
// The control's role name: the name its widget or window goes by.
std::string_view controlName(CaseFeeControl control);

class CaseFeePage {
 public:
  // All four must outlive the page.
  CaseFeePage(View<CaseFeeControl>& view, Desktop& desktop, Registry& registry,
              BaseAmountDialog& baseAmountDialog);

  // The evaluation: the amount field's text changed, or a list closed.
  void evaluate();
  // The main window's first activation: creates or reads the base amounts and
  // shows them on the base button.
  void showEnsuredBaseAmounts();
  // The base button: opens the dialog filled from the store; a confirmed
  // change shows the amounts as typed on the base button. A failed read
  // shows the error box and opens nothing.
  void baseAmountsClicked();

  ResultButtons<CaseFeeControl>& resultButtons() { return resultButtons_; }

 private:
  void evaluateUnguarded();

  View<CaseFeeControl>& view_;
  Desktop& desktop_;
  Registry& registry_;
  BaseAmountDialog& baseAmountDialog_;
  ResultButtons<CaseFeeControl> resultButtons_;
};

inline constexpr char kCaseFeeTooLargeMessage[] = "真有十亿以上的吗?数额过大。";
// The tooltip of the base button.
inline constexpr char kBaseAmountsHint[] = "点击此处，设置起算基数";

}  // namespace kelmora
