// The View of a page over Qt widgets: each control is the widget whose
// objectName is the control's role name (controlName), found once among the
// page's children. Edits answer with their text, labels and buttons with
// their caption, drop-down lists with their current item.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "pages/view.h"
#include "qt/widget_look.h"

namespace kelmora {

template <typename Control>
class WidgetView : public virtual View<Control> {
 public:
  // Binds every control up to `last` (the enum's last value) to the child of
  // `root` that bears its role name.
  void bindControls(QWidget& root, Control last) {
    for (int i = 0; i <= static_cast<int>(last); ++i) {
      const auto control = static_cast<Control>(i);
      const QString name = QString::fromUtf8(controlName(control).data(),
                                             static_cast<int>(controlName(control).size()));
      QWidget* widget = root.objectName() == name ? &root : root.findChild<QWidget*>(name);
      if (widget == nullptr) throw std::logic_error("no widget named " + name.toStdString());
      widgets_[control] = widget;
    }
  }

  std::string text(Control control) const override {
    QWidget* widget = this->widget(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    return {};
  }

  void setText(Control control, std::string_view text) override {
    const QString value = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    QWidget* widget = this->widget(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // Only a different text changes the edit and fires its change signal.
      if (edit->text() != value) edit->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(value);
      // A label of one line grows with its text; a wrapping one keeps its
      // place and size.
      if (!label->wordWrap()) label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(value);
    }
  }

  int selectedIndex(Control control) const override {
    auto* list = qobject_cast<QComboBox*>(widget(control));
    return list != nullptr ? list->currentIndex() : -1;
  }
  void setVisible(Control control, bool visible) override { widget(control)->setVisible(visible); }
  void setFocus(Control control) override { widget(control)->setFocus(Qt::OtherFocusReason); }
  void setTextColour(Control control, TextColour colour) override {
    setWidgetTextColour(*widget(control), colour == TextColour::Red ? kRed : kBlack);
  }

 protected:
  QWidget* widget(Control control) const { return widgets_.at(control); }
  template <typename Widget>
  Widget& widgetAs(Control control) const {
    return *qobject_cast<Widget*>(widget(control));
  }

 private:
  std::map<Control, QWidget*> widgets_;
};

}  // namespace kelmora
