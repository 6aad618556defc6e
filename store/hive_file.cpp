#include "store/hive_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kelmora {

namespace {

namespace fs = std::filesystem;

bool accessible(const fs::path& path, int mode) {
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// The directory itself, or the nearest ancestor that exists.
fs::path nearestExisting(fs::path directory) {
  std::error_code error;
  while (!directory.empty() && !fs::exists(directory, error)) {
    const fs::path parent = directory.parent_path();
    if (parent == directory) break;
    directory = parent;
  }
  return directory.empty() ? fs::path(".") : directory;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

bool syncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

fs::path directoryOf(const fs::path& path) {
  const fs::path parent = path.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

HiveFile::HiveFile(std::filesystem::path path, mode_t directoryMode, mode_t fileMode)
    : path_(std::move(path)), directoryMode_(directoryMode), fileMode_(fileMode) {}

HiveFile::State HiveFile::load(HiveDocument& document) const {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? State::Absent : State::Unreadable;
  std::string bytes;
  char buffer[8192];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return State::Unreadable;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  document = HiveDocument::parse(bytes, path_.string());
  return State::Present;
}

bool HiveFile::mayWrite() const {
  const fs::path directory = directoryOf(path_);
  std::error_code error;
  if (fs::exists(path_, error)) {
    if (!fs::is_regular_file(path_, error)) return false;
    if (!accessible(path_, R_OK | W_OK)) return false;
  }
  return accessible(nearestExisting(directory), W_OK | X_OK);
}

bool HiveFile::makeDirectories() const {
  const fs::path directory = directoryOf(path_);
  std::error_code error;
  if (fs::is_directory(directory, error)) return true;
  const fs::path parent = directory.parent_path();
  if (!parent.empty() && parent != directory) {
    if (!HiveFile(directory, directoryMode_, fileMode_).makeDirectories()) return false;
  }
  return ::mkdir(directory.c_str(), directoryMode_) == 0 || errno == EEXIST;
}

HiveFile::Lock::~Lock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

std::optional<HiveFile::Lock> HiveFile::lockForWriting() const {
  if (!makeDirectories()) return std::nullopt;
  const fs::path lockPath = fs::path(path_) += ".lock";
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, fileMode_);
  // A lock file another user created may still be locked through a read-only
  // descriptor.
  if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return std::nullopt;
    }
  }
  return Lock(fd);
}

bool HiveFile::commit(const HiveDocument& document) const {
  if (!makeDirectories()) return false;
  const fs::path next = fs::path(path_) += ".new";
  const int fd =
      ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, fileMode_);
  if (fd < 0) return false;
  struct stat old {};
  if (::stat(path_.c_str(), &old) == 0) {
    // A rewrite keeps the hive's mode and, where allowed, its owner.
    ::fchmod(fd, old.st_mode & 07777);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Only the owner's own processes and root may give the file away.
    }
  } else {
    ::fchmod(fd, fileMode_);
  }
  const bool written = writeAll(fd, document.serialize()) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(next.c_str(), path_.c_str()) != 0) {
    ::unlink(next.c_str());
    return false;
  }
  return syncDirectory(directoryOf(path_));
}

}  // namespace kelmora
