// The drop-down lists of the fee tabs are only 76 to 89 pixels wide. The
// platform style gives the arrow about 20 of them, which clips "全额交纳";
// this style keeps the look and draws the arrow in a narrower strip.
#pragma once

class QComboBox;

namespace kelmora {

void useCompactArrow(QComboBox& list);

}  // namespace kelmora
