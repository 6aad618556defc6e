#include "qt/compact_combo_style.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace kelmora {

namespace {

constexpr int kArrowWidth = 13;

class CompactComboStyle final : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox) return rect;
    const QRect whole = option->rect;
    if (part == SC_ComboBoxArrow) {
      rect = QRect(whole.right() - kArrowWidth + 1, whole.top(), kArrowWidth, whole.height());
    } else if (part == SC_ComboBoxEditField) {
      rect.setRight(whole.right() - kArrowWidth - 1);
    }
    return rect;
  }
};

}  // namespace

void useCompactArrow(QComboBox& list) {
  // One style for all lists, owned by the application so it outlives them.
  static CompactComboStyle* const style = [] {
    auto* created = new CompactComboStyle;
    created->setParent(qApp);
    return created;
  }();
  list.setStyle(style);
}

}  // namespace kelmora
