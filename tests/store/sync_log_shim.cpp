// A library the durability test preloads into the hive tool: it passes every
// write, fsync, fdatasync and rename on to the C library, and notes each one
// that touches a file below $KELMORA_SYNC_LOG_DIR, in order, as a line of
// $KELMORA_SYNC_LOG: "write <path>", "fsync <path>", "rename <from> <to>".
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace {

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string pathOf(int fd) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t length = readlink(link, target, sizeof target - 1);
  return length < 0 ? std::string() : std::string(target, static_cast<std::size_t>(length));
}

bool watched(const std::string& path) {
  const char* directory = getenv("KELMORA_SYNC_LOG_DIR");
  return directory != nullptr && path.rfind(directory, 0) == 0;
}

void note(const std::string& line) {
  const char* log = getenv("KELMORA_SYNC_LOG");
  if (log == nullptr) return;
  static const auto realWrite = next<ssize_t (*)(int, const void*, size_t)>("write");
  const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string text = line + "\n";
  realWrite(fd, text.data(), text.size());
  close(fd);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  const std::string path = pathOf(fd);
  if (watched(path)) note("write " + path);
  return real(fd, data, size);
}

int fsync(int fd) {
  static const auto real = next<int (*)(int)>("fsync");
  const std::string path = pathOf(fd);
  if (watched(path)) note("fsync " + path);
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = next<int (*)(int)>("fdatasync");
  const std::string path = pathOf(fd);
  if (watched(path)) note("fsync " + path);
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const auto real = next<int (*)(const char*, const char*)>("rename");
  if (watched(from)) note(std::string("rename ") + from + " " + to);
  return real(from, to);
}

}  // extern "C"
