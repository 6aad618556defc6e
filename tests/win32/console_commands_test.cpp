// kelmora.exe with a command of its command line: started as IT staff start
// it, with its standard output and error going to pipes, it prints what it
// wrote or what went wrong and ends with its exit status, making no window;
// alike for a notice, a month's LPR and a wrong command line.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "store/holiday_files.h"
#include "store/lpr_files.h"
#include "tests/support/temporary_folder.h"
#include "win32/text.h"

namespace kelmora::test {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  DWORD status = 0;
  std::string out;
  std::string error;
};

// Appends what the pipe holds now to text, without waiting for more.
void readWaiting(HANDLE pipe, std::string& text) {
  char buffer[4096];
  DWORD waiting = 0, read = 0;
  while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0 &&
         ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
    text.append(buffer, read);
}

// Runs kelmora.exe with the arguments, its output and error to two pipes.
ProgramRun runProgram(const std::wstring& arguments) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE outRead = nullptr, outWrite = nullptr, errorRead = nullptr, errorWrite = nullptr;
  EXPECT_TRUE(CreatePipe(&outRead, &outWrite, &inherited, 0));
  EXPECT_TRUE(CreatePipe(&errorRead, &errorWrite, &inherited, 0));
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errorRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outWrite;
  startup.hStdError = errorWrite;
  const std::wstring program = fs::absolute(fs::path(KELMORA_PROGRAM)).wstring();
  std::wstring line = L"\"" + program + L"\" " + arguments;
  PROCESS_INFORMATION process{};
  ProgramRun run;
  const bool started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  EXPECT_TRUE(started) << GetLastError();
  CloseHandle(outWrite);
  CloseHandle(errorWrite);
  if (started) {
    // The pipes are read while the program runs and once more when it has
    // ended, not to their end: a process Wine starts for the program (its
    // desktop, when none runs yet) inherits the pipes and outlives it.
    bool ended = false;
    while (!ended) {
      ended = WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0;
      readWaiting(outRead, run.out);
      readWaiting(errorRead, run.error);
    }
    GetExitCodeProcess(process.hProcess, &run.status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  CloseHandle(outRead);
  CloseHandle(errorRead);
  return run;
}

// A file of the test prefix's user that a command writes, put back as it
// was when the test ends.
class KeptFile {
 public:
  explicit KeptFile(fs::path path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    if (in) saved_ = std::string{std::istreambuf_iterator<char>(in), {}};
  }
  ~KeptFile() {
    std::error_code ignored;
    if (saved_) {
      std::ofstream(path_, std::ios::binary) << *saved_;
    } else {
      fs::remove(path_, ignored);
    }
  }
  const fs::path& path() const { return path_; }
  std::string text() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  fs::path path_;
  std::optional<std::string> saved_;
};

class ConsoleCommandsTest : public ::testing::Test {
 protected:
  std::wstring notice(const std::string& name, const std::string& text) {
    const fs::path file = folder_.path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return L"\"" + file.wstring() + L"\"";
  }

  TemporaryFolder folder_;
  // This user's holiday and rate files in the test prefix.
  const KeptFile holidays_{holidayFilePaths().user};
  const KeptFile rates_{lprFilePaths().user};
  const fs::path& userFile_ = holidays_.path();
};

TEST_F(ConsoleCommandsTest, ImportsANoticeAndPrintsWhatItWrote) {
  const ProgramRun run =
      runProgram(L"--import-notice " + notice("notice.txt",
                                              "国务院办公厅关于2028年部分节假日安排的通知\n一、元旦"
                                              "：1月1日（周六）至3日（周一）放假，共3天。\n"));
  EXPECT_EQ(run.status, 0U) << run.error;
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "已写入本用户节假日文件 " +
                                                       win32::toUtf8(userFile_.wstring()) +
                                                       "：2028年，放假3天、调休上班0天");
  EXPECT_NE(holidays_.text().find("2028-01-03 休 元旦"), std::string::npos) << holidays_.text();
}

TEST_F(ConsoleCommandsTest, ANoticeThatDoesNotReadFailsWithItsLine) {
  const ProgramRun run =
      runProgram(L"--import-notice " + notice("bad.txt",
                                              "国务院办公厅关于2028年部分节假日安排的通知\n"
                                              "一、元旦：1月1日（周日）放假。\n"));
  EXPECT_EQ(run.status, 1U);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.error.find(" 第2行：1月1日是星期六，文中写作“周日”\n"), std::string::npos)
      << run.error;
}

TEST_F(ConsoleCommandsTest, AddsAMonthsLprAndPrintsWhatItWrote) {
  const ProgramRun run = runProgram(L"--add-lpr 2026-12-21 3 3.5");
  EXPECT_EQ(run.status, 0U) << run.error;
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(run.out,
            "已写入" + win32::toUtf8(rates_.path().wstring()) + "：2026-12-21 3.00 3.50\n");
  EXPECT_TRUE(rates_.text().ends_with("\n2026-12-21 3.00 3.50\n")) << rates_.text();
  // The same day again replaces its line.
  EXPECT_EQ(runProgram(L"--add-lpr 2026-12-21 2.95 3.45").status, 0U);
  EXPECT_EQ(rates_.text().find("\n2026-12-21 3.00 3.50"), std::string::npos) << rates_.text();
}

TEST_F(ConsoleCommandsTest, ARateThatDoesNotReadFailsAndWritesNothing) {
  const ProgramRun run = runProgram(L"--add-lpr 2026-12-21 3.001 3.50");
  EXPECT_EQ(run.status, 1U);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.error.starts_with("未写入：“2026-12-21 3.001 3.50”利率有误")) << run.error;
  EXPECT_FALSE(fs::exists(rates_.path()));
}

TEST_F(ConsoleCommandsTest, AWrongCommandLineEndsWithTwoAndTheUsage) {
  struct Row {
    const wchar_t* arguments;
    const char* what;
  };
  const Row rows[] = {
      {L"--import-notice", "--import-notice 缺少参数"},
      {L"--add-lpr 2026-12-21 3.00", "--add-lpr 缺少参数"},
      {L"--add-lpr 2026-12-21 3.00 3.50 --import-notice a.txt", "一次只能执行一个命令"},
  };
  for (const Row& row : rows) {
    const ProgramRun run = runProgram(row.arguments);
    EXPECT_EQ(run.status, 2U) << row.what;
    EXPECT_EQ(run.out, "") << row.what;
    EXPECT_EQ(run.error.substr(0, run.error.find('\n')), row.what);
    EXPECT_NE(run.error.find("kelmora --import-notice 文件 [--machine]"), std::string::npos);
    EXPECT_NE(run.error.find("kelmora --add-lpr 日期 一年期 五年期以上 [--machine]"),
              std::string::npos);
  }
  EXPECT_FALSE(fs::exists(rates_.path()));
}

TEST_F(ConsoleCommandsTest, HelpPrintsTheCommandsAndTheFilesToTheOutput) {
  const ProgramRun run = runProgram(L"--help");
  EXPECT_EQ(run.status, 0U);
  EXPECT_EQ(run.error, "");
  EXPECT_TRUE(run.out.starts_with("用法：\n")) << run.out;
  EXPECT_NE(run.out.find("本用户利率文件：" + win32::toUtf8(rates_.path().wstring())),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace kelmora::test
