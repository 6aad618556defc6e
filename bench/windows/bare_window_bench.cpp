// The first yardstick of the Windows start-up benchmark: the bare window of
// the main window's shape with its tab captions (bare_window.h), and nothing
// else. Shown and measured as startup_bench is, with the same steps noted.
#include <windows.h>

#include <commctrl.h>

#include "bench/windows/bare_window.h"
#include "bench/windows/window_shown_probe.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int showCommand) {
  return kelmora::bench::runBareWindow(commandLine, showCommand, ICC_TAB_CLASSES,
                                       [] { return kelmora::bench::createBareWindow().window; });
}
