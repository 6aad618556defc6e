// The replacement of a hive file: what it leaves on disk whatever was there
// before it.
#include "store/hive_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/hive_document.h"
#include "tests/support/temporary_hive.h"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using test::baseAmountHive;
using test::baseAmountLines;
using test::TemporaryHive;

// Sets the process's umask for the life of the object.
class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;
  ~Umask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

// A mode as ls and chmod write it: "0664".
std::string octal(mode_t mode) {
  char text[16];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

std::string modeOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "(no file)";
  return octal(info.st_mode & 07777);
}

TEST(HiveFile, ACommitLeavesExactlyTheNewHiveWithTheModeItHad) {
  struct Case {
    std::string why;
    std::optional<mode_t> hiveMode;  // none: no hive yet
    std::string staleNext;           // what a killed writer left in <hive>.new
    mode_t expectedMode;
  };
  // An older hive with a long value: its text runs well past the new one's.
  const std::string longer =
      baseAmountHive(baseAmountLines(50, 100) + "\"note\"=\"" + std::string(300, 'x') + "\"\n");
  const std::vector<Case> cases = {
      {"a new hive: the mode given, whatever the umask", std::nullopt, "", 0644},
      {"a stale .new longer than the new hive, left by a killed writer", 0644, longer, 0644},
      {"a mode the court's IT staff set", 0664, "", 0664},
      {"a mode narrower than a new hive's", 0600, "", 0600},
  };
  // Nothing a rewrite leaves may depend on the mask of whoever runs it.
  const Umask umask(077);
  for (const Case& c : cases) {
    TemporaryHive hive;
    const fs::path path = hive.machineHive();
    const fs::path next = fs::path(path) += ".new";
    if (c.hiveMode) {
      TemporaryHive::write(path, baseAmountHive(baseAmountLines(120, 300)));
      ASSERT_EQ(::chmod(path.c_str(), *c.hiveMode), 0) << c.why;
    }
    if (!c.staleNext.empty()) TemporaryHive::write(next, c.staleNext);
    const HiveFile file(path, 0755, 0644);
    HiveDocument document;
    ASSERT_NE(file.load(document), HiveFile::State::Unreadable) << c.why;
    document.setValue(test::kBaseAmountKey,
                      HiveValue{"lihun", RegistryValueType::Dword, {80, 0, 0, 0}});
    const std::optional<HiveFile::Lock> lock = file.lockForWriting();
    ASSERT_TRUE(lock.has_value()) << c.why;

    ASSERT_TRUE(file.commit(document)) << c.why;

    EXPECT_EQ(TemporaryHive::read(path), document.serialize()) << c.why;
    EXPECT_EQ(modeOf(path), octal(c.expectedMode)) << c.why;
    EXPECT_FALSE(fs::exists(next)) << c.why;
  }
}

}  // namespace
}  // namespace kelmora
