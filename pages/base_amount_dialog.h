// The base amount dialog: changes the divorce and personality-rights base
// amounts within the ranges the Measures allow (50 to 300 and 100 to 500
// yuan, both ends included) and writes them to the store. It is made once,
// hidden, and reused for every opening; its owner, the tab "案件受理费",
// opens it and applies its result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pages/desktop.h"
#include "pages/modal_window.h"
#include "pages/page_events.h"
#include "pages/roles.h"
#include "pages/view.h"
#include "store/base_amount_store.h"
#include "store/registry.h"

namespace kelmora {

// clang-format off
#define KELMORA_BASE_AMOUNT_ROLES(X)    \
  X(DivorceEdit, "divorceEdit")         \
  X(PersonalityEdit, "personalityEdit") \
  X(ConfirmButton, "confirmButton")     \
  X(ReturnButton, "returnButton")
// clang-format on
KELMORA_DECLARE_ROLES(BaseAmountControl, KELMORA_BASE_AMOUNT_ROLES)

// The two texts a confirmed change was typed as.
struct TypedBaseAmounts {
  std::string divorce;
  std::string personality;
};

class BaseAmountDialog final : public Page<BaseAmountControl> {
 public:
  // All four must outlive the dialog.
  BaseAmountDialog(Screen& screen, ModalWindow& window, Desktop& desktop, Registry& registry);

  // "确定修改" and "返回" (and the close box, which stands for it).
  void clicked(BaseAmountControl control) override;

  // Fills both edits with the stored amounts and shows the dialog modally
  // until it closes; the texts of a confirmed change, nothing when the user
  // returned without one.
  std::optional<TypedBaseAmounts> exec(const BaseAmounts& stored);

  // "确定修改": checks the two texts and, when they pass, stores them and
  // closes the dialog. A refusal shows its message and leaves the dialog open;
  // a failed write shows the error box and leaves it open too.
  void confirmClicked();
  // "返回", and the close box: closes the dialog; nothing is stored.
  void returnClicked();

 private:
  void confirm();

  View<BaseAmountControl> view_;
  ModalWindow& window_;
  Desktop& desktop_;
  Registry& registry_;
  std::optional<TypedBaseAmounts> result_;
};

// The three refusals of "确定修改".
inline constexpr char kNotAnIntegerMessage[] = "出错，请确认输入的是小写数字。操作被退回。";
inline constexpr char kDivorceOutOfRangeMessage[] =
    "离婚案件收费基数设定高于或低于法定数，操作被退回。";
inline constexpr char kPersonalityOutOfRangeMessage[] =
    "人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。";

}  // namespace kelmora
