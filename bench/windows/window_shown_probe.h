// What the start-up benchmarks of the Windows program share: the moment a
// main window is on the screen with everything in it painted, the CPU time
// the process took to get there, and its peak memory. The moment is a Unix
// time in microseconds, the clock `date +%s%6N` reads, so that
// bench/windows/startup.sh can take it from the time it took just before
// starting the process: Wine's start of the process and the loading of the
// program are included.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace kelmora::bench {

// FILETIME counts 100 ns from 1601; Unix time starts 11644473600 s later.
inline long long unixMicroseconds(const FILETIME& time) {
  const unsigned long long ticks =
      (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return static_cast<long long>((ticks - 116444736000000000ULL) / 10);
}

inline long long nowMicroseconds() {
  FILETIME now;
  GetSystemTimePreciseAsFileTime(&now);
  return unixMicroseconds(now);
}

// When this process was created, as Windows (here: Wine) noted it.
inline long long processCreatedMicroseconds() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  return unixMicroseconds(created);
}

// The CPU time this process has used so far (all its threads, user and
// kernel), in µs. Under Wine, with the process's Linux id in
// KELMORA_UNIX_PID (bench/windows/startup.sh sets it), it is read from
// Linux's scheduler statistics of each of its threads
// (/proc/<id>/task/*/schedstat, nanoseconds of CPU), which do not depend on
// what else runs; else from GetProcessTimes, which Wine counts in 10 ms ticks.
// (Not /proc/self: Wine opens files in its server, whose self that is.)
inline long long processCpuMicroseconds() {
  wchar_t unixId[16] = L"";
  const DWORD length = GetEnvironmentVariableW(L"KELMORA_UNIX_PID", unixId, 16);
  long long nanoseconds = 0;
  bool read = false;
  if (length > 0 && length < 16) {
    const std::wstring tasks = std::wstring(L"Z:\\proc\\") + unixId + L"\\task\\";
    WIN32_FIND_DATAW thread;
    const HANDLE threads = FindFirstFileW((tasks + L"*").c_str(), &thread);
    if (threads != INVALID_HANDLE_VALUE) {
      do {
        if (thread.cFileName[0] == L'.') continue;
        if (FILE* in = _wfopen((tasks + thread.cFileName + L"\\schedstat").c_str(), L"r")) {
          long long running = 0;
          if (std::fscanf(in, "%lld", &running) == 1) {
            nanoseconds += running;
            read = true;
          }
          std::fclose(in);
        }
      } while (FindNextFileW(threads, &thread));
      FindClose(threads);
    }
  }
  if (read) return nanoseconds / 1000;
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  const auto ticks = [](const FILETIME& time) {
    return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                  time.dwLowDateTime);
  };
  return (ticks(kernel) + ticks(user)) / 10;
}

// The peak working set in kB, 0 when unknown.
inline unsigned long long peakWorkingSetKilobytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.PeakWorkingSetSize / 1024;
}

// The file the report goes to: the whole command line, without the quotes
// around it; empty for stdout.
inline std::wstring reportPathFrom(const wchar_t* commandLine) {
  std::wstring path = commandLine != nullptr ? commandLine : L"";
  while (!path.empty() && (path.back() == L' ' || path.back() == L'"')) path.pop_back();
  while (!path.empty() && (path.front() == L' ' || path.front() == L'"')) path.erase(0, 1);
  return path;
}

// Watches the main window from before it is shown. runUntilShown() then runs
// its messages as the program's loop does until the window has had its first
// WM_PAINT and the queue has run dry once after it (no sent, posted, input,
// paint or timer message left: the window and its children are painted), and
// writes "shown_us=<Unix µs> created_us=<Unix µs> peak_kb=<kB> cpu_us=<µs of
// CPU used until shown>" (and "main_cpu_us=<µs>" when markMainCpu() noted
// it), followed by
// "<name>_us=<Unix µs>" for each step of the start-up that mark() noted.
class WindowShownProbe {
 public:
  explicit WindowShownProbe(HWND window) : window_(window) {
    SetWindowSubclass(window_, &WindowShownProbe::watch, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
  }
  ~WindowShownProbe() { RemoveWindowSubclass(window_, &WindowShownProbe::watch, kSubclassId); }
  WindowShownProbe(const WindowShownProbe&) = delete;
  WindowShownProbe& operator=(const WindowShownProbe&) = delete;

  // Notes the end of a step of the start-up (now, or at an earlier time).
  void mark(const char* step, long long time = nowMicroseconds()) {
    marks_.emplace_back(step, time);
  }
  // Notes the CPU time the process had used when wWinMain was entered
  // (processCpuMicroseconds() read there), written as main_cpu_us.
  void markMainCpu(long long cpu) { mainCpu_ = cpu; }

  // False when the loop ended (WM_QUIT) before the window was shown.
  bool runUntilShown(const std::wstring& reportPath) {
    MSG message;
    for (;;) {
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return false;
        if (!IsDialogMessageW(window_, &message)) {
          TranslateMessage(&message);
          DispatchMessageW(&message);
        }
      }
      if (painted_) break;
      WaitMessage();
    }
    const long long shown = nowMicroseconds();
    const long long cpu = processCpuMicroseconds();
    FILE* out = reportPath.empty() ? stdout : _wfopen(reportPath.c_str(), L"w");
    if (out == nullptr) return false;
    std::fprintf(out, "shown_us=%lld created_us=%lld peak_kb=%llu cpu_us=%lld", shown,
                 processCreatedMicroseconds(), peakWorkingSetKilobytes(), cpu);
    if (mainCpu_ >= 0) std::fprintf(out, " main_cpu_us=%lld", mainCpu_);
    for (const auto& [step, time] : marks_) std::fprintf(out, " %s_us=%lld", step, time);
    std::fprintf(out, "\n");
    if (out != stdout) std::fclose(out);
    return true;
  }

 private:
  static constexpr UINT_PTR kSubclassId = 0x4b454c;

  static LRESULT CALLBACK watch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR self) {
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_PAINT) reinterpret_cast<WindowShownProbe*>(self)->painted_ = true;
    return result;
  }

  HWND window_;
  bool painted_ = false;
  long long mainCpu_ = -1;
  std::vector<std::pair<const char*, long long>> marks_;
};

}  // namespace kelmora::bench
