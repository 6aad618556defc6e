// The first yardstick of the Windows start-up benchmark: the bare window of
// the main window's shape with its tab captions (bare_window.h), and nothing
// else. Shown and measured as startup_bench is, with the same steps noted.
#include <windows.h>

#include <commctrl.h>

#include "bench/windows/bare_window.h"
#include "bench/windows/window_shown_probe.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int showCommand) {
  const long long entered = kelmora::bench::nowMicroseconds();
  const long long enteredCpu = kelmora::bench::processCpuMicroseconds();
  const std::wstring reportPath = kelmora::bench::reportPathFrom(commandLine);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  const long long prepared = kelmora::bench::nowMicroseconds();
  const HWND window = kelmora::bench::createBareWindow().window;
  if (window == nullptr) return 1;
  const long long built = kelmora::bench::nowMicroseconds();
  kelmora::bench::WindowShownProbe probe(window);
  probe.mark("main", entered);
  probe.markMainCpu(enteredCpu);
  probe.mark("prepared", prepared);
  probe.mark("built", built);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  SetForegroundWindow(window);
  probe.mark("show");
  const bool shown = probe.runUntilShown(reportPath);
  DestroyWindow(window);
  return shown ? 0 : 1;
}
