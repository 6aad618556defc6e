// A machine hive and a per-user directory in a fresh temporary directory,
// removed again at the end of the test.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace kelmora::testing {

class TempHive {
 public:
  TempHive() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelmora-hive-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    // Reachable by an unprivileged user that a test may run a helper as.
    ::chmod(root_.c_str(), 0755);
  }
  TempHive(const TempHive&) = delete;
  TempHive& operator=(const TempHive&) = delete;
  ~TempHive() {
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
  }

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path MachineHive() const { return root_ / "machine" / "HKLM.reg"; }
  std::filesystem::path UserDirectory() const { return root_ / "user" / "kelmora"; }
  std::filesystem::path UserHive() const { return UserDirectory() / "HKLM.reg"; }

  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path root_;
};

// A hive holding only the base amount key with the given value lines.
inline std::string BaseAmountHive(const std::string& valueLines) {
  return "Windows Registry Editor Version "
         "5.00\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu]\n" +
         valueLines;
}

}  // namespace kelmora::testing
