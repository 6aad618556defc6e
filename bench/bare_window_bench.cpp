// The yardstick of the start-up benchmark: a bare Qt main window of the same
// size with a tab widget of five empty tabs, up to its first showing.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

#include "bench/window_shown_probe.h"

int main(int argc, char** argv) {
  const long long processStart = kelmora::bench::processStartFromArguments(argc, argv);
  QApplication application(argc, argv);
  QMainWindow window;
  auto* tabs = new QTabWidget(&window);
  for (const char* caption : {"1", "2", "3", "4", "5"}) {
    tabs->addTab(new QWidget(tabs), QString::fromLatin1(caption));
  }
  window.setCentralWidget(tabs);
  window.resize(464, 393);
  kelmora::bench::WindowShownProbe probe(window, processStart);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
