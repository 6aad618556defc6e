// The caption of the base button on the tab "案件受理费", which shows the two
// base amounts.
#pragma once

#include <string>
#include <string_view>

#include "store/base_amount_store.h"

namespace kelmora {

// "离婚" + divorceText + "元 人格权" + personalityText + "元", the texts used
// exactly as given.
std::string BaseButtonCaption(std::string_view divorceText, std::string_view personalityText);

// The caption of amounts just read: their plain decimal texts.
std::string baseButtonCaptionOf(const BaseAmounts& amounts);

// The caption the first activation shows: on the run that creates the key it
// reads 人格侵权 where the normal caption reads 人格权.
std::string baseButtonCaptionOf(const EnsuredBaseAmounts& ensured);

}  // namespace kelmora
