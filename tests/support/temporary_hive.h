// A machine hive and a per-user directory in a fresh temporary directory, for
// every test that needs the base amount store without touching the machine's
// own hive; removed again at the end of the test. The hive starts absent (a
// first run) unless the test writes one; block() puts plain files where the
// hive's directory and the user's directory belong, so that nothing can be
// read, created or written any more.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "store/base_amount_store.h"
#include "store/hive_registry.h"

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

}  // namespace kelmora::test
