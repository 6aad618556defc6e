#include "store/machine_official_holidays.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "core/official_holidays_file.h"

#ifdef _WIN32
#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#endif

namespace kelmora {

namespace {

enum class ReadState { Absent, Unreadable, Read };

ReadState readWhole(const NativePath& path, std::string& text) {
  if (path.empty()) return ReadState::Absent;
    // Only a plain file: a FIFO or a device would hold start-up up.
#ifdef _WIN32
  struct _stat64 status {};
  if (_wstat64(path.c_str(), &status) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? ReadState::Absent : ReadState::Unreadable;
  }
  if ((status.st_mode & _S_IFMT) != _S_IFREG) return ReadState::Unreadable;
#else
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? ReadState::Absent : ReadState::Unreadable;
  }
  if (!S_ISREG(status.st_mode)) return ReadState::Unreadable;
#endif
    // C's streams rather than C++'s, which would add a megabyte of locale
    // machinery to the statically linked Windows program.
#ifdef _WIN32
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(_wfopen(path.c_str(), L"rb"),
                                                           &std::fclose);
#else
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"),
                                                           &std::fclose);
#endif
  if (!in) return ReadState::Unreadable;
  char buffer[8192];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
    text.append(buffer, read);
    if (text.size() > kMaxOfficialHolidaysFileBytes) return ReadState::Unreadable;
  }
  return std::ferror(in.get()) ? ReadState::Unreadable : ReadState::Read;
}

}  // namespace

NativePath machineOfficialHolidaysFile() {
#ifdef _WIN32
  PWSTR folder = nullptr;
  NativePath path;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &folder))) {
    path = std::wstring(folder) + L"\\Kelmora\\official_holidays.txt";
  }
  ::CoTaskMemFree(folder);
  return path;
#else
  return KELMORA_OFFICIAL_HOLIDAYS_FILE;
#endif
}

OfficialCalendar readOfficialCalendar(const NativePath& file) {
  std::string text;
  switch (readWhole(file, text)) {
    case ReadState::Absent:
      return OfficialCalendar();
    case ReadState::Unreadable:
      return OfficialCalendar::withUnreadableFile();
    case ReadState::Read:
      break;
  }
  return OfficialCalendar(parseOfficialHolidaysFile(text));
}

void loadMachineOfficialCalendar() {
  installOfficialCalendar(readOfficialCalendar(machineOfficialHolidaysFile()));
}

}  // namespace kelmora
