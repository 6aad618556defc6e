// A machine hive and a per-user directory in a temporary directory, for tests
// that need the base amount store without touching the machine's own hive.
// The hive starts absent (a first run) unless the test writes one; Block()
// puts plain files where the hive's directory and the user's directory belong,
// so that nothing can be read, created or written any more.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "store/hive_registry.h"

namespace kelmora::testing {

class TemporaryHive {
 public:
  // The base amount key holding `values`, lines in the export format such as
  // "\"lihun\"=dword:00000032".
  void WriteKey(const std::string& values) {
    std::filesystem::create_directories(MachineDirectory());
    std::ofstream file(MachineHive(), std::ios::binary | std::ios::trunc);
    file << "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu]\r\n"
         << values << "\r\n";
    ASSERT_TRUE(file.good());
  }
  void WriteAmounts(int divorce, int personality) {
    char values[96];
    std::snprintf(values, sizeof values, "\"lihun\"=dword:%08x\r\n\"renge\"=dword:%08x",
                  static_cast<unsigned>(divorce), static_cast<unsigned>(personality));
    WriteKey(values);
  }

  // The hive as it stands on disk, empty when absent.
  std::string Contents() const {
    std::ifstream file(MachineHive(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  void Block() {
    for (const std::filesystem::path& directory : {MachineDirectory(), UserDirectory()}) {
      std::filesystem::remove_all(directory);
      std::ofstream(directory) << "not a directory";
    }
  }

  HiveRegistry& registry() { return registry_; }

 private:
  std::filesystem::path Root() const { return dir_.path().toStdString(); }
  std::filesystem::path MachineDirectory() const { return Root() / "machine"; }
  std::filesystem::path MachineHive() const { return MachineDirectory() / "HKLM.reg"; }
  std::filesystem::path UserDirectory() const { return Root() / "user"; }

  QTemporaryDir dir_;
  HiveRegistry registry_{MachineHive(), UserDirectory()};
};

}  // namespace kelmora::testing
