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

#ifdef _WIN32
// The ProgramData folder (C:\ProgramData) as Windows records it for its
// profiles, its variables expanded; the shell's known folder only where that
// record is missing, so that the shell's libraries stay out of the start.
std::wstring programDataFolder() {
  constexpr wchar_t kProfiles[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";
  DWORD bytes = 0;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, kProfiles, L"ProgramData", RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) == ERROR_SUCCESS) {
    std::wstring folder(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(folder.size() * sizeof(wchar_t));
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kProfiles, L"ProgramData", RRF_RT_REG_SZ, nullptr,
                       folder.data(), &bytes) == ERROR_SUCCESS) {
      folder.resize(folder.find(L'\0'));
      if (!folder.empty()) return folder;
    }
  }
  using KnownFolderPath = decltype(SHGetKnownFolderPath);
  using TaskMemFree = decltype(CoTaskMemFree);
  const HMODULE shell = ::LoadLibraryW(L"shell32.dll");
  const HMODULE ole = ::LoadLibraryW(L"ole32.dll");
  if (shell == nullptr || ole == nullptr) return {};
  const auto knownFolderPath = reinterpret_cast<KnownFolderPath*>(
      reinterpret_cast<void*>(::GetProcAddress(shell, "SHGetKnownFolderPath")));
  const auto taskMemFree = reinterpret_cast<TaskMemFree*>(
      reinterpret_cast<void*>(::GetProcAddress(ole, "CoTaskMemFree")));
  if (knownFolderPath == nullptr || taskMemFree == nullptr) return {};
  PWSTR known = nullptr;
  std::wstring folder;
  if (SUCCEEDED(knownFolderPath(FOLDERID_ProgramData, 0, nullptr, &known))) folder = known;
  taskMemFree(known);
  return folder;
}
#endif

}  // namespace

NativePath machineOfficialHolidaysFile() {
#ifdef _WIN32
  const std::wstring folder = programDataFolder();
  if (folder.empty()) return {};
  return folder + L"\\Kelmora\\official_holidays.txt";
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
