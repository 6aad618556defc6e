#include "pages/base_amount_dialog.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/text_conversions.h"
#include "pages/handler_guard.h"

namespace kelmora {

namespace {

constexpr std::int32_t kDivorceMinimum = 50;
constexpr std::int32_t kDivorceMaximum = 300;
constexpr std::int32_t kPersonalityMinimum = 100;
constexpr std::int32_t kPersonalityMaximum = 500;

// Whether nothing is left of the text once the characters below 33 (blanks
// and control characters) are trimmed from both ends. Only this test trims;
// the conversion reads the text as typed.
bool isEmptyWhenTrimmed(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 33) return false;
  }
  return true;
}

}  // namespace

BaseAmountDialog::BaseAmountDialog(Screen& screen, ModalWindow& window, Desktop& desktop,
                                   Registry& registry)
    : view_(screen), window_(window), desktop_(desktop), registry_(registry) {}

void BaseAmountDialog::clicked(BaseAmountControl control) {
  if (control == BaseAmountControl::ConfirmButton) confirmClicked();
  if (control == BaseAmountControl::ReturnButton) returnClicked();
}

std::optional<TypedBaseAmounts> BaseAmountDialog::exec(const BaseAmounts& stored) {
  // Every opening starts from the store: text typed in an earlier opening
  // that was not confirmed does not come back.
  view_.setText(BaseAmountControl::DivorceEdit, integerText(stored.Divorce));
  view_.setText(BaseAmountControl::PersonalityEdit, integerText(stored.Personality));
  result_.reset();
  window_.runModal();
  return std::exchange(result_, std::nullopt);
}

void BaseAmountDialog::confirmClicked() {
  runGuarded(desktop_, [this] { confirm(); });
}

void BaseAmountDialog::returnClicked() {
  runGuarded(desktop_, [this] {
    result_.reset();
    window_.closeModal();
  });
}

void BaseAmountDialog::confirm() {
  const std::string divorceText = view_.text(BaseAmountControl::DivorceEdit);
  if (isEmptyWhenTrimmed(divorceText)) return;
  const std::string personalityText = view_.text(BaseAmountControl::PersonalityEdit);
  if (isEmptyWhenTrimmed(personalityText)) return;

  const std::optional<std::int32_t> divorce = textToInteger(divorceText);
  const std::optional<std::int32_t> personality =
      divorce ? textToInteger(personalityText) : std::nullopt;
  if (!divorce || !personality) {
    desktop_.showMessage(kNotAnIntegerMessage);
    return;
  }
  if (*divorce > kDivorceMaximum || *divorce < kDivorceMinimum) {
    desktop_.showMessage(kDivorceOutOfRangeMessage);
    return;
  }
  if (*personality > kPersonalityMaximum || *personality < kPersonalityMinimum) {
    desktop_.showMessage(kPersonalityOutOfRangeMessage);
    return;
  }
  // A failed write ends here through the error box: the dialog stays open.
  WriteBaseAmounts(registry_, BaseAmounts{*divorce, *personality});
  result_ = TypedBaseAmounts{divorceText, personalityText};
  window_.closeModal();
}

}  // namespace kelmora
