#include "pages/base_button_caption.h"

#include "core/text_conversions.h"

namespace kelmora {

std::string BaseButtonCaption(std::string_view divorceText, std::string_view personalityText) {
  std::string caption = "离婚";
  caption.append(divorceText);
  caption += "元 人格权";
  caption.append(personalityText);
  caption += "元";
  return caption;
}

std::string baseButtonCaptionOf(const BaseAmounts& amounts) {
  return BaseButtonCaption(integerText(amounts.Divorce), integerText(amounts.Personality));
}

std::string baseButtonCaptionOf(const EnsuredBaseAmounts& ensured) {
  if (ensured.created) return "离婚50元 人格侵权100元";
  return baseButtonCaptionOf(ensured.amounts);
}

}  // namespace kelmora
