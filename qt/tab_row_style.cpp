#include "qt/tab_row_style.h"

#include <QProxyStyle>
#include <QTabBar>

namespace kelmora {

namespace {

class TabRowStyle final : public QProxyStyle {
 public:
  explicit TabRowStyle(int padding) : padding_(padding) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 2 * padding_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int padding_;
};

}  // namespace

void useTabPadding(QTabBar& bar, int padding) {
  auto* style = new TabRowStyle(padding);
  style->setParent(&bar);  // lives as long as the bar
  bar.setStyle(style);
}

}  // namespace kelmora
