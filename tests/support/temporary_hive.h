// The one temporary base amount store of the tests: a store that stands for
// the machine's and a place for this user's copy, fresh for each test and
// removed again at its end, so that no test touches the machine's own. The
// store starts without the base amount key (a first run) unless the test
// writes one: writeBaseAmountKey() takes value lines as a registry export
// has them, such as "\"lihun\"=dword:00000032\n\"renge\"=\"100\"\n". block()
// takes away every right to write, so that nothing can be created or written
// any more.
//
// On Linux: a machine hive and a per-user directory in a fresh temporary
// directory (HiveRegistry); block() puts plain files where the hive's
// directory and the user's directory belong, so that nothing can be read
// either.
//
// On Windows: two fresh keys under HKEY_CURRENT_USER\Software\KelmoraTests,
// one standing for HKEY_LOCAL_MACHINE and one for this user's copies of its
// Software keys (WindowsRegistry). Texts are written and read as registry
// exports (HiveDocument); block() makes both places refuse writes, as a
// standard user's HKEY_LOCAL_MACHINE does, and leaves them readable.
#pragma once

#include <cstdio>
#include <string>

#include "store/base_amount_store.h"

#ifdef _WIN32
#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "store/hive_document.h"
#include "store/windows_registry.h"
#else
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "store/hive_registry.h"
#endif

namespace kelmora::test {

// The base amount key's full path, as a hive names it in a section heading.
inline const std::string kBaseAmountKey = "HKEY_LOCAL_MACHINE" + std::string(kBaseAmountKeyPath);

// A hive holding only the base amount key with the given value lines, such as
// "\"lihun\"=dword:00000032\n".
inline std::string baseAmountHive(const std::string& valueLines) {
  return "Windows Registry Editor Version 5.00\n\n[" + kBaseAmountKey + "]\n" + valueLines;
}

// The value lines of the two base amounts.
inline std::string baseAmountLines(int divorce, int personality) {
  char lines[64];
  std::snprintf(lines, sizeof lines, "\"lihun\"=dword:%08x\n\"renge\"=dword:%08x\n",
                static_cast<unsigned>(divorce), static_cast<unsigned>(personality));
  return lines;
}

#ifdef _WIN32

class TemporaryHive {
 public:
  TemporaryHive() {
    // A leftover of an earlier process with this number goes first.
    ::RegDeleteTreeA(HKEY_CURRENT_USER, root_.c_str());
    createKey(machineHive());
    createKey(userHive());
  }
  TemporaryHive(const TemporaryHive&) = delete;
  TemporaryHive& operator=(const TemporaryHive&) = delete;
  ~TemporaryHive() {
    ::RegDeleteTreeA(HKEY_CURRENT_USER, root_.c_str());
    // Fails while another test's keys are still there.
    ::RegDeleteKeyA(HKEY_CURRENT_USER, kParent);
  }

  // Paths below HKEY_CURRENT_USER: the temporary key, the key that stands for
  // HKEY_LOCAL_MACHINE, and the one that holds this user's copies of the keys
  // under HKEY_LOCAL_MACHINE\Software.
  const std::string& root() const { return root_; }
  std::string machineHive() const { return root_ + "\\machine"; }
  std::string userHive() const { return root_ + "\\user"; }

  WindowsRegistry& registry() { return registry_; }

  // The machine's keys as an export shows them (empty when there are none),
  // or a new export for them, which replaces every key there was.
  std::string machineHiveText() const { return exportKeys(machineHive(), "HKEY_LOCAL_MACHINE"); }
  void writeMachineHive(const std::string& text) const {
    const HiveDocument document = HiveDocument::parse(text, "the temporary machine hive");
    ::RegDeleteTreeA(HKEY_CURRENT_USER, machineHive().c_str());
    createKey(machineHive());
    const std::string_view rootName = "HKEY_LOCAL_MACHINE";
    for (const std::string& keyPath : document.keyPaths()) {
      if (keyPath.size() < rootName.size() || keyPath.compare(0, rootName.size(), rootName) != 0)
        throw std::runtime_error("not a key of HKEY_LOCAL_MACHINE: " + keyPath);
      const std::string subkey = machineHive() + keyPath.substr(rootName.size());
      createKey(subkey);
      for (const HiveValue& value : document.values(keyPath)) setValue(subkey, value);
    }
  }
  // This user's copy of the machine's keys, as an export shows it (named
  // from HKEY_LOCAL_MACHINE; empty when there is none).
  std::string userHiveText() const {
    return exportKeys(userHive(), "HKEY_LOCAL_MACHINE\\Software");
  }
  // The machine's keys: only the base amount key with these value lines.
  void writeBaseAmountKey(const std::string& valueLines) const {
    writeMachineHive(baseAmountHive(valueLines));
  }
  void writeAmounts(int divorce, int personality) const {
    writeBaseAmountKey(baseAmountLines(divorce, personality));
  }

  void block() { registry_ = WindowsRegistry(machinePlace(), userPlace(), {true, true}); }

  // The places of the two keys, for a registry of the test's own.
  WindowsRegistry::Place machinePlace() const {
    return {HKEY_CURRENT_USER, machineHive(), KEY_WOW64_32KEY};
  }
  WindowsRegistry::Place userPlace() const { return {HKEY_CURRENT_USER, userHive(), 0}; }

  // UTF-8 and UTF-16, as the registry's W functions take text.
  static std::wstring wide(std::string_view text) {
    std::wstring result(text.size(), L'\0');
    result.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                              static_cast<int>(result.size()))));
    return result;
  }
  static std::string narrow(std::wstring_view text) {
    std::string result(text.size() * 3, '\0');
    result.resize(static_cast<std::size_t>(
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                              static_cast<int>(result.size()), nullptr, nullptr)));
    return result;
  }

 private:
  static constexpr const char* kParent = "Software\\KelmoraTests";

  static std::string makeRoot() {
    static std::atomic<int> made{0};
    return std::string(kParent) + "\\" + std::to_string(::GetCurrentProcessId()) + "-" +
           std::to_string(++made);
  }

  static void createKey(const std::string& subkey) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
      throw std::runtime_error("cannot create HKEY_CURRENT_USER\\" + subkey);
    }
    ::RegCloseKey(key);
  }

  // A value as regedit would import it: a quoted string as REG_SZ in
  // UTF-16, every other value with its bytes as they stand.
  static void setValue(const std::string& subkey, const HiveValue& value) {
    std::vector<BYTE> data(value.data.begin(), value.data.end());
    if (value.type == RegistryValueType::String) {
      std::string_view text(reinterpret_cast<const char*>(value.data.data()), value.data.size());
      if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
      const std::wstring utf16 = wide(text) + L'\0';
      const auto* bytes = reinterpret_cast<const BYTE*>(utf16.data());
      data.assign(bytes, bytes + utf16.size() * sizeof(wchar_t));
    }
    if (::RegSetKeyValueW(HKEY_CURRENT_USER, wide(subkey).c_str(), wide(value.name).c_str(),
                          static_cast<DWORD>(value.type), data.data(),
                          static_cast<DWORD>(data.size())) != ERROR_SUCCESS) {
      throw std::runtime_error("cannot set " + value.name + " in HKEY_CURRENT_USER\\" + subkey);
    }
  }

  // The keys below subkey (and its own values) in a hive, named from name.
  static std::string exportKeys(const std::string& subkey, const std::string& name) {
    HiveDocument document;
    return exportKey(wide(subkey), name, document) ? document.serialize() : std::string();
  }
  static bool exportKey(const std::wstring& subkey, const std::string& name,
                        HiveDocument& document) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
      return false;
    bool any = false;
    std::vector<wchar_t> valueName(16384);
    std::vector<BYTE> data(1 << 16);
    for (DWORD index = 0;; ++index) {
      auto nameLength = static_cast<DWORD>(valueName.size());
      auto size = static_cast<DWORD>(data.size());
      DWORD type = REG_NONE;
      if (::RegEnumValueW(key, index, valueName.data(), &nameLength, nullptr, &type, data.data(),
                          &size) != ERROR_SUCCESS)
        break;
      HiveValue value{narrow({valueName.data(), nameLength}),
                      static_cast<RegistryValueType>(type),
                      {data.begin(), data.begin() + size}};
      if (type == REG_SZ) {
        std::wstring_view text(reinterpret_cast<const wchar_t*>(data.data()),
                               size / sizeof(wchar_t));
        while (!text.empty() && text.back() == L'\0') text.remove_suffix(1);
        const std::string utf8 = narrow(text);
        value.data.assign(utf8.begin(), utf8.end());
        value.data.push_back(0);
      }
      document.setValue(name, value);
      any = true;
    }
    std::vector<std::wstring> children;
    std::vector<wchar_t> childName(256);
    for (DWORD index = 0;; ++index) {
      auto length = static_cast<DWORD>(childName.size());
      if (::RegEnumKeyExW(key, index, childName.data(), &length, nullptr, nullptr, nullptr,
                          nullptr) != ERROR_SUCCESS)
        break;
      children.emplace_back(childName.data(), length);
    }
    ::RegCloseKey(key);
    for (const std::wstring& child : children) {
      const std::string childPath = name + "\\" + narrow(child);
      document.addKey(childPath);
      exportKey(subkey + L"\\" + child, childPath, document);
      any = true;
    }
    return any;
  }

  std::string root_ = makeRoot();
  WindowsRegistry registry_{machinePlace(), userPlace()};
};

#else

class TemporaryHive {
 public:
  TemporaryHive() = default;
  TemporaryHive(const TemporaryHive&) = delete;
  TemporaryHive& operator=(const TemporaryHive&) = delete;
  ~TemporaryHive() {
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
  }

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path machineDirectory() const { return root_ / "machine"; }
  std::filesystem::path machineHive() const { return machineDirectory() / "HKLM.reg"; }
  std::filesystem::path userDirectory() const { return root_ / "user" / "kelmora"; }
  std::filesystem::path userHive() const { return userDirectory() / "HKLM.reg"; }

  HiveRegistry& registry() { return registry_; }

  // The machine hive: its text as it stands on disk (empty when absent), or
  // a new text for it.
  std::string machineHiveText() const { return read(machineHive()); }
  // The per-user copy's text (empty when there is none).
  std::string userHiveText() const { return read(userHive()); }
  void writeMachineHive(const std::string& text) const { write(machineHive(), text); }
  // The machine hive holding the base amount key with these value lines.
  void writeBaseAmountKey(const std::string& valueLines) const {
    writeMachineHive(baseAmountHive(valueLines));
  }
  void writeAmounts(int divorce, int personality) const {
    writeBaseAmountKey(baseAmountLines(divorce, personality));
  }

  void block() const {
    for (const std::filesystem::path& directory : {machineDirectory(), root_ / "user"}) {
      std::filesystem::remove_all(directory);
      std::ofstream(directory) << "not a directory";
    }
  }

  static void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  static std::filesystem::path makeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelmora-hive-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    // Reachable by an unprivileged user that a test may run a helper as.
    ::chmod(pattern.c_str(), 0755);
    return pattern;
  }

  std::filesystem::path root_ = makeRoot();
  HiveRegistry registry_{machineHive(), userDirectory()};
};

#endif

}  // namespace kelmora::test
