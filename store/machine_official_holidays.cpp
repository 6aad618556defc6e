#include "store/machine_official_holidays.h"

#include <fstream>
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

namespace fs = std::filesystem;

enum class ReadState { Absent, Unreadable, Read };

ReadState readWhole(const fs::path& path, std::string& text) {
  if (path.empty()) return ReadState::Absent;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return ReadState::Absent;
  // Only a plain file: a FIFO or a device would hold start-up up.
  if (error || status.type() != fs::file_type::regular) return ReadState::Unreadable;
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadState::Unreadable;
  char buffer[8192];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxOfficialHolidaysFileBytes) return ReadState::Unreadable;
  }
  return in.bad() ? ReadState::Unreadable : ReadState::Read;
}

}  // namespace

fs::path machineOfficialHolidaysFile() {
#ifdef _WIN32
  PWSTR folder = nullptr;
  fs::path path;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &folder))) {
    path = fs::path(folder) / L"Kelmora" / L"official_holidays.txt";
  }
  ::CoTaskMemFree(folder);
  return path;
#else
  return fs::path(KELMORA_OFFICIAL_HOLIDAYS_FILE);
#endif
}

OfficialCalendar readOfficialCalendar(const fs::path& file) {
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
