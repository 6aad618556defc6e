// The store for a user who may not write everything: run for real as an
// unprivileged user (nobody, through setpriv, when the tests run as root;
// as the test's own user otherwise), so that the file system itself denies.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/base_amount_store.h"
#include "store/hive_document.h"
#include "store/hive_registry.h"
#include "tests/store/tool_process.h"
#include "tests/support/temporary_hive.h"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using test::baseAmountHive;
using test::runProgram;
using test::TemporaryHive;
using test::ToolRun;

// Must stay the same as the ids given to setpriv in SetUp, or files would be handed to a different
// user than the one the tool runs as.
constexpr uid_t kNobody = 65534;
const std::string& kKey = test::kBaseAmountKey;

// Each test lays out a machine hive and a per-user directory, sets owners and modes on them, then
// runs hive_tool as a separate process through asUser and compares its output and the files left
// behind. Permissions are set after the files are written and before the tool runs.
class HiveRights : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() == 0) {
      if (::access("/usr/bin/setpriv", X_OK) != 0) {
        // Skipping in SetUp keeps the test body from running; as root the denied writes would
        // simply succeed.
        GTEST_SKIP() << "running as root without setpriv: no unprivileged user can be had to check "
                        "denied writes";
      }
      // The group and the supplementary groups are dropped along with the user id, as a group kept
      // from root could still grant access. When the tests do not run as root, the prefix stays
      // empty and the tool is started directly.
      prefix_ = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    // A copy the unprivileged user can surely reach.
    tool_ = hive_.root() / "hive_tool";
    fs::copy_file(KELMORA_HIVE_TOOL, tool_);
    ::chmod(tool_.c_str(), 0755);
    // The tests change owners and modes on these parents, so they must exist first. The per-user
    // directory itself is left for the tool to create.
    fs::create_directories(hive_.machineHive().parent_path());
    fs::create_directories(hive_.userDirectory().parent_path());
  }

  // Makes a path the unprivileged user's own (a no-op when that is us).
  void giveToUser(const fs::path& path) {
    if (::geteuid() == 0) {
      // A failed ASSERT returns from this helper only, not from the test that called it.
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
  }
  // Takes write permission away from everyone but root.
  static void protect(const fs::path& path, mode_t mode) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
  }

  // Builds the line as prefix, tool, machine hive, per-user directory, then the command with its
  // arguments.
  ToolRun asUser(const std::vector<std::string>& command) {
    std::vector<std::string> line = prefix_;
    line.push_back(tool_.string());
    line.push_back(hive_.machineHive().string());
    line.push_back(hive_.userDirectory().string());
    line.insert(line.end(), command.begin(), command.end());
    return runProgram(line);
  }

  TemporaryHive hive_;
  std::vector<std::string> prefix_;
  fs::path tool_;
};

// 0x78 is 120 and 0x12c is 300. The extra note value shows whether a per-user copy takes over the
// whole key or just the two amounts.
const std::string kMachineHive =
    baseAmountHive("\"lihun\"=dword:00000078\n\"renge\"=dword:0000012c\n\"note\"=\"court\"\n");

TEST_F(HiveRights, WritesGoToAPerUserCopyThatIsThenReadFirst) {
  TemporaryHive::write(hive_.machineHive(), kMachineHive);
  protect(hive_.machineHive().parent_path(), 0755);
  protect(hive_.machineHive(), 0644);
  // The parent is given away because the tool has to create the per-user directory inside it.
  giveToUser(hive_.userDirectory().parent_path());

  EXPECT_EQ(asUser({"ensure"}).output, "stored 120 300");
  EXPECT_FALSE(fs::exists(hive_.userHive())) << "reading makes no copy";

  const ToolRun write = asUser({"write", "80", "400"});
  EXPECT_EQ(write.exitCode, 0) << write.output;
  EXPECT_EQ(TemporaryHive::read(hive_.machineHive()), kMachineHive)
      << "the machine hive is not touched";
  EXPECT_EQ(asUser({"read"}).output, "80 400");

  const HiveDocument copy = HiveDocument::parse(TemporaryHive::read(hive_.userHive()), "user");
  const HiveValue* note = copy.findValue(kKey, "note");
  ASSERT_NE(note, nullptr) << "the copy starts as the machine's key";
  EXPECT_EQ(note->type, RegistryValueType::String);
  struct stat info {};
  ASSERT_EQ(::stat(hive_.userDirectory().c_str(), &info), 0);
  // The directory made for the copy is open to its owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // A later change of the machine hive is not seen by this user any more.
  TemporaryHive::write(hive_.machineHive(),
                       baseAmountHive("\"lihun\"=dword:000000c8\n\"renge\"=dword:000001f4\n"));
  // Once a copy exists it wins: the machine hive now holds 0xc8 = 200 and 0x1f4 = 500, yet this
  // user still gets 80 and 400.
  EXPECT_EQ(asUser({"ensure"}).output, "stored 80 400");
  // A registry with a different per-user directory has no copy to prefer, so it sees the machine's
  // new amounts.
  HiveRegistry otherUser(hive_.machineHive(), hive_.root() / "other");
  EXPECT_EQ(EnsureBaseAmounts(otherUser), (EnsuredBaseAmounts{{200, 500}, false}));
}

TEST_F(HiveRights, FirstRunWithoutRightsToTheMachineHiveGoesToThePerUserCopy) {
  protect(hive_.machineHive().parent_path(), 0755);
  giveToUser(hive_.userDirectory().parent_path());

  EXPECT_EQ(asUser({"ensure"}).output, "created 50 100");
  EXPECT_FALSE(fs::exists(hive_.machineHive()));
  // The second run reports "stored", so it found the key in the per-user copy, the machine hive
  // still being absent.
  EXPECT_EQ(asUser({"ensure"}).output, "stored 50 100");
}

// Being able to read the amounts is not enough: with no hive that can take writes, the readable
// case fails with the same messages as the unreadable one.
TEST_F(HiveRights, WhereNeitherHiveMayBeWrittenTheMessagesAppearAndNothingChanges) {
  struct Case {
    std::string name;
    mode_t hiveMode;
  };
  // A hive that may be read but not written, and one that may not even be
  // read.
  for (const Case& c : {Case{"readable", 0644}, Case{"unreadable", 0600}}) {
    TemporaryHive::write(hive_.machineHive(), kMachineHive);
    protect(hive_.machineHive(), c.hiveMode);
    protect(hive_.machineHive().parent_path(), 0755);
    protect(hive_.userDirectory().parent_path(), 0755);

    EXPECT_EQ(asUser({"ensure"}).output,
              "error: Failed to create key " + std::string(kBaseAmountKeyPath))
        << c.name;
    EXPECT_EQ(asUser({"read"}).output, "error: Failed to get data for 'lihun'") << c.name;
    EXPECT_EQ(asUser({"write", "80", "400"}).output, "error: Failed to set data for 'lihun'")
        << c.name;

    EXPECT_EQ(TemporaryHive::read(hive_.machineHive()), kMachineHive) << c.name;
    // A refused attempt must not leave a per-user directory behind either.
    EXPECT_FALSE(fs::exists(hive_.userDirectory())) << c.name;
    EXPECT_EQ(fs::directory_iterator(hive_.machineHive().parent_path())->path(),
              hive_.machineHive())
        << c.name << ": nothing but the hive in its directory";
  }
}

TEST_F(HiveRights, AMachineHiveTheUserMayWriteIsWrittenInPlace) {
  TemporaryHive::write(hive_.machineHive(), kMachineHive);
  // The directory has to be the user's as well as the file, because a write creates the next hive
  // beside the old one and renames it over it.
  giveToUser(hive_.machineHive().parent_path());
  giveToUser(hive_.machineHive());
  protect(hive_.userDirectory().parent_path(), 0755);

  EXPECT_EQ(asUser({"write", "80", "400"}).exitCode, 0);
  // Reading with an unused per-user directory proves that 80 and 400 are in the machine hive and
  // not in a copy.
  HiveRegistry registry(hive_.machineHive(), hive_.root() / "other");
  const BaseAmounts stored = ReadBaseAmounts(registry);
  EXPECT_EQ(stored.Divorce, 80);
  EXPECT_EQ(stored.Personality, 400);
}

}  // namespace
}  // namespace kelmora
