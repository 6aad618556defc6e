// The yardstick of the start-up benchmark that draws what the program draws
// at start but has none of its code: a bare window of the main window's shape
// (its size, a header of its height, a tab widget with its captions in the tab
// row's font, a status bar of its height) that shows one line of Chinese text
// in every face, size and weight the program's start shows (the header, the
// first tab's shown controls, the tab row and the status bar, from their
// layouts), with the
// program's font substitutions. The program's own cost is what it takes
// beyond this.
#include <set>
#include <tuple>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "bench/window_shown_probe.h"
#include "pages/main_window_layout.h"
#include "qt/font_substitutions.h"
#include "qt/widget_look.h"

namespace {

using FontKey = std::tuple<std::string_view, int, bool>;

void addFontsOf(const kelmora::PageLayout& layout, std::set<FontKey>& fonts) {
  fonts.insert({layout.font.family, layout.font.pixels, layout.font.bold});
  for (const kelmora::ControlLayout& control : layout.controls) {
    if (control.hidden) continue;  // not drawn at start (the "50%" watermark)
    const kelmora::LayoutFont& font = kelmora::fontOf(layout, control);
    fonts.insert({font.family, font.pixels, font.bold});
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long long processStart = kelmora::bench::processStartFromArguments(argc, argv);
  QApplication application(argc, argv);
  kelmora::installFontSubstitutions();
  const kelmora::MainWindowLayout& layout = kelmora::mainWindowLayout();

  QWidget window;
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* header = new QWidget(&window);
  header->setFixedHeight(layout.header.height);
  column->addWidget(header);
  auto* tabs = new QTabWidget(&window);
  tabs->setFont(kelmora::pixelFont(layout.tabRowFont));
  auto* first = new QWidget;
  for (const kelmora::TabLayout& tab : layout.tabs) {
    tabs->addTab(tabs->count() == 0 ? first : new QWidget, kelmora::qString(tab.caption));
  }
  column->addWidget(tabs);
  auto* status = new QStatusBar(&window);
  status->setFixedHeight(layout.statusBarHeight);
  status->addWidget(new QLabel(kelmora::qString(layout.statusPanels.front().text)), 1);
  column->addWidget(status);

  std::set<FontKey> fonts;
  addFontsOf(layout.header, fonts);
  addFontsOf(kelmora::layoutOf(layout.tabs.front().screen), fonts);
  fonts.insert({layout.font.family, layout.font.pixels, layout.font.bold});
  int y = 0;
  for (const auto& [family, pixels, bold] : fonts) {
    auto* line = new QLabel(QStringLiteral("诉讼费用交纳办法 0123456789"), first);
    line->setFont(kelmora::pixelFont({family, pixels, bold}));
    line->move(4, y);
    y += pixels + 2;
  }

  window.resize(layout.width, layout.height);
  kelmora::bench::WindowShownProbe probe(window, processStart);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
