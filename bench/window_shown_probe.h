// What the two start-up benchmarks share: the moment a window is first shown
// on the screen, measured from the process start, and the process's peak
// memory. The process start is the wall-clock time in nanoseconds that
// bench/startup.sh passes as the first argument (taken just before it starts
// the process), so the dynamic loading of Qt is included.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmora::bench {

inline long long wallClockNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// VmHWM of /proc/self/status in kB, 0 when unknown.
inline long peakMemoryKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

// Ends the event loop once `window` has been exposed and the loop has run
// dry once after it (the first paint has then been flushed), and prints
// "shown_ms=<ms> peak_kb=<kB>".
class WindowShownProbe final : public QObject {
 public:
  WindowShownProbe(QWidget& window, long long processStart)
      : window_(window), processStart_(processStart) {
    QApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Expose && watched == window_.windowHandle() &&
        window_.windowHandle()->isExposed()) {
      done_ = true;
      QTimer::singleShot(0, this, [this] {
        const double ms = static_cast<double>(wallClockNanoseconds() - processStart_) / 1e6;
        std::printf("shown_ms=%.2f peak_kb=%ld\n", ms, peakMemoryKilobytes());
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  QWidget& window_;
  long long processStart_;
  bool done_ = false;
};

inline long long processStartFromArguments(int argc, char** argv) {
  return argc > 1 ? std::atoll(argv[1]) : wallClockNanoseconds();
}

}  // namespace kelmora::bench
