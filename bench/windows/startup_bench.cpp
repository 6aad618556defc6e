// Start-up of the Windows program up to its main window on the screen: the
// steps of win32/main.cpp, with the base amounts in a place of this user's
// (HKEY_CURRENT_USER\Software\KelmoraStartupBench, which stands for
// HKEY_LOCAL_MACHINE in its 32-bit view and for this user's copies) instead of
// the machine's key, so that a benchmark leaves the machine as it was.
// bench/windows/startup.sh passes the same place to every run, so all but its
// warm-up run read an existing key, as every start after the first does. The
// report goes to the file named on the command line (stdout without one),
// with the times the steps ended: main (wWinMain entered: Wine's start of the
// process and the loading of the program), prepared (prepareApplication),
// built (the registry and the windows made) and show (ProgramWindows::show).
#include <windows.h>

#include "bench/windows/window_shown_probe.h"
#include "pages/handler_guard.h"
#include "store/holiday_files.h"
#include "store/lpr_files.h"
#include "store/windows_registry.h"
#include "win32/main_window.h"
#include "win32/startup.h"
#include "win32/win32_desktop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int showCommand) {
  const long long entered = kelmora::bench::nowMicroseconds();
  const long long enteredCpu = kelmora::bench::processCpuMicroseconds();
  const std::wstring reportPath = kelmora::bench::reportPathFrom(commandLine);
  bool shown = false;
  kelmora::win32::Win32Desktop desktop;
  kelmora::runGuarded(desktop, [&] {
    kelmora::win32::prepareApplication();
    kelmora::loadOfficialCalendar();
    kelmora::loadLprTable();
    const long long prepared = kelmora::bench::nowMicroseconds();
    kelmora::WindowsRegistry registry(
        {HKEY_CURRENT_USER, "Software\\KelmoraStartupBench\\machine", KEY_WOW64_32KEY},
        {HKEY_CURRENT_USER, "Software\\KelmoraStartupBench\\user", 0});
    kelmora::win32::ProgramWindows windows(desktop, registry);
    const long long built = kelmora::bench::nowMicroseconds();
    kelmora::bench::WindowShownProbe probe(windows.mainWindow().hwnd());
    probe.mark("main", entered);
    probe.markMainCpu(enteredCpu);
    probe.mark("prepared", prepared);
    probe.mark("built", built);
    windows.show(showCommand);
    probe.mark("show");
    shown = probe.runUntilShown(reportPath);
  });
  return shown ? 0 : 1;
}
