// The tab row of the main window: the platform style pads each caption by
// about twelve pixels on each side, which leaves no room for the six tabs in
// the designed width; this style keeps the look with the layout's padding.
#pragma once

class QTabBar;

namespace kelmora {

void useTabPadding(QTabBar& bar, int padding);

}  // namespace kelmora
