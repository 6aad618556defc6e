// Runs the hive tool (hive_tool.cpp) as a child process.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace kelmora::test {

struct ToolRun {
  int exitCode = -1;  // -1 when the process ended by a signal
  std::string output;
};

// Starts the program with stdout to a pipe whose read end is returned in
// outputFd (or to /dev/null when outputFd is null).
inline pid_t startProgram(const std::vector<std::string>& command, int* outputFd = nullptr) {
  int pipeFds[2] = {-1, -1};
  if (outputFd != nullptr && ::pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = outputFd != nullptr ? pipeFds[1] : ::open("/dev/null", O_WRONLY);
    ::dup2(out, STDOUT_FILENO);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  if (outputFd != nullptr) {
    ::close(pipeFds[1]);
    *outputFd = pipeFds[0];
  }
  return pid;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

inline ToolRun runProgram(const std::vector<std::string>& command) {
  ToolRun run;
  int fd = -1;
  const pid_t pid = startProgram(command, &fd);
  if (pid < 0) return run;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
    run.output.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  while (!run.output.empty() && run.output.back() == '\n') run.output.pop_back();
  return run;
}

}  // namespace kelmora::test
