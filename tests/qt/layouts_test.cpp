// The Qt layouts (the .ui files and the looks the tabs set in code) against
// the layout tables the Windows front end is built from: every control of a
// table stands in the Qt layout with the same role name, place, size, text,
// font and colours.
#include "pages/layouts.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "qt/about_tab.h"
#include "qt/application_fee_tab.h"
#include "qt/base_amount_dialog_window.h"
#include "qt/case_fee_tab.h"
#include "qt/hearing_date_tab.h"
#include "qt/main_window.h"
#include "qt/widget_look.h"
#include "tests/qt/recording_desktop.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

QString qString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor colourOf(LayoutColour colour, const QWidget& widget) {
  switch (colour) {
    case LayoutColour::Black:
      return kBlack;
    case LayoutColour::Navy:
      return kNavy;
    case LayoutColour::Green:
      return kGreen;
    case LayoutColour::Maroon:
      return kMaroon;
    case LayoutColour::Red:
      return kRed;
    case LayoutColour::Grey:
      return kGrey;
    case LayoutColour::Yellow:
      return kYellow;
    case LayoutColour::White:
      return Qt::white;
    case LayoutColour::ButtonFace:
      return widget.palette().color(QPalette::Button);
    case LayoutColour::InfoBackground:
      return infoBackground();
    case LayoutColour::Default:
      break;
  }
  return {};
}

// The text a Qt widget shows as its designed text; a list's items one a line.
QString designedText(const QWidget& widget) {
  if (auto* list = qobject_cast<const QComboBox*>(&widget)) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return items.join(QLatin1Char('\n'));
  }
  if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  return {};
}

QPalette::ColorRole textRole(const QWidget& widget) {
  if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
      qobject_cast<const QPlainTextEdit*>(&widget)) {
    return QPalette::Text;
  }
  if (qobject_cast<const QAbstractButton*>(&widget)) return QPalette::ButtonText;
  return QPalette::WindowText;
}

QPalette::ColorRole backgroundRole(const QWidget& widget) {
  if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
      qobject_cast<const QPlainTextEdit*>(&widget)) {
    return QPalette::Base;
  }
  return QPalette::Window;
}

void expectAgrees(const PageLayout& layout, QWidget& root) {
  for (const ControlLayout& control : layout.controls) {
    const std::string name(control.name);
    SCOPED_TRACE(std::string(layout.name) + "." + name);
    auto* widget = root.findChild<QWidget*>(qString(control.name));
    ASSERT_NE(widget, nullptr);
    const QString parentName = control.parent.empty() ? root.objectName() : qString(control.parent);
    EXPECT_EQ(widget->parentWidget()->objectName(), parentName);
    EXPECT_EQ(widget->pos(), QPoint(control.x, control.y));
    if (control.width > 0) {
      EXPECT_EQ(widget->size(), QSize(control.width, control.height));
    }
    EXPECT_EQ(designedText(*widget), qString(control.text));
    if (!control.font.family.empty()) {
      EXPECT_EQ(widget->font().family(), qString(control.font.family));
      EXPECT_EQ(widget->font().pixelSize(), control.font.pixels);
      EXPECT_EQ(widget->font().bold(), control.font.bold);
    }
    if (control.colour != LayoutColour::Default) {
      EXPECT_EQ(widget->palette().color(textRole(*widget)), colourOf(control.colour, *widget));
    }
    if (control.background != LayoutColour::Default) {
      EXPECT_EQ(widget->palette().color(backgroundRole(*widget)),
                colourOf(control.background, *widget));
    }
  }
  EXPECT_EQ(root.objectName(), qString(layout.name));
}

struct LayoutCase {
  const char* name;
  const PageLayout& (*layout)();
  // Makes the Qt widget that holds the layout's controls.
  std::function<QWidget*(RecordingDesktop&, TemporaryHive&, BaseAmountDialogWindow&)> make;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutAgreementTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutAgreementTest, EveryControlOfTheTableStandsSoInTheQtLayout) {
  RecordingDesktop desktop;
  TemporaryHive hive;
  BaseAmountDialogWindow dialogWindow(desktop, hive.registry());
  std::unique_ptr<QWidget> root(GetParam().make(desktop, hive, dialogWindow));
  if (root.get() == &dialogWindow) root.release();
  QWidget& holder = root ? *root : static_cast<QWidget&>(dialogWindow);
  QWidget* page = holder.objectName() == qString(GetParam().layout().name)
                      ? &holder
                      : holder.findChild<QWidget*>(qString(GetParam().layout().name));
  ASSERT_NE(page, nullptr);
  expectAgrees(GetParam().layout(), *page);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutAgreementTest,
    ::testing::Values(
        LayoutCase{"CaseFee", caseFeeLayout,
                   [](RecordingDesktop& d, TemporaryHive& h, BaseAmountDialogWindow& w) {
                     return new CaseFeeTab(d, h.registry(), w.dialog());
                   }},
        LayoutCase{"ApplicationFee", applicationFeeLayout,
                   [](RecordingDesktop& d, TemporaryHive&, BaseAmountDialogWindow&) {
                     return new ApplicationFeeTab(d);
                   }},
        LayoutCase{"HearingDate", hearingDateLayout,
                   [](RecordingDesktop& d, TemporaryHive&, BaseAmountDialogWindow&) {
                     return new HearingDateTab(d);
                   }},
        LayoutCase{"About", aboutLayout,
                   [](RecordingDesktop&, TemporaryHive&, BaseAmountDialogWindow&) {
                     return new AboutTab;
                   }},
        LayoutCase{"BaseAmountDialog", baseAmountDialogLayout,
                   [](RecordingDesktop&, TemporaryHive&, BaseAmountDialogWindow& w) {
                     return static_cast<QWidget*>(&w);
                   }},
        LayoutCase{"Header", headerLayout,
                   [](RecordingDesktop& d, TemporaryHive& h, BaseAmountDialogWindow& w) {
                     return new MainWindow(d, h.registry(), w.dialog());
                   }}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelmora::test
