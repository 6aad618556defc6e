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
#include "tests/store/temp_hive.h"
#include "tests/store/tool_process.h"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing::BaseAmountHive;
using testing::RunProgram;
using testing::TempHive;
using testing::ToolRun;

constexpr uid_t kNobody = 65534;
const std::string kKey = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu";

class HiveRights : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() == 0) {
      if (::access("/usr/bin/setpriv", X_OK) != 0) {
        GTEST_SKIP() << "running as root without setpriv: no unprivileged user can be had to check "
                        "denied writes";
      }
      prefix_ = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    // A copy the unprivileged user can surely reach.
    tool_ = hive_.Root() / "hive_tool";
    fs::copy_file(KELMORA_HIVE_TOOL, tool_);
    ::chmod(tool_.c_str(), 0755);
    fs::create_directories(hive_.MachineHive().parent_path());
    fs::create_directories(hive_.UserDirectory().parent_path());
  }

  // Makes a path the unprivileged user's own (a no-op when that is us).
  void GiveToUser(const fs::path& path) {
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
  }
  // Takes write permission away from everyone but root.
  static void Protect(const fs::path& path, mode_t mode) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
  }

  ToolRun AsUser(const std::vector<std::string>& command) {
    std::vector<std::string> line = prefix_;
    line.push_back(tool_.string());
    line.push_back(hive_.MachineHive().string());
    line.push_back(hive_.UserDirectory().string());
    line.insert(line.end(), command.begin(), command.end());
    return RunProgram(line);
  }

  TempHive hive_;
  std::vector<std::string> prefix_;
  fs::path tool_;
};

const std::string kMachineHive =
    BaseAmountHive("\"lihun\"=dword:00000078\n\"renge\"=dword:0000012c\n\"note\"=\"court\"\n");

TEST_F(HiveRights, WritesGoToAPerUserCopyThatIsThenReadFirst) {
  TempHive::Write(hive_.MachineHive(), kMachineHive);
  Protect(hive_.MachineHive().parent_path(), 0755);
  Protect(hive_.MachineHive(), 0644);
  GiveToUser(hive_.UserDirectory().parent_path());

  EXPECT_EQ(AsUser({"ensure"}).output, "离婚120元 人格权300元");
  EXPECT_FALSE(fs::exists(hive_.UserHive())) << "reading makes no copy";

  const ToolRun write = AsUser({"write", "80", "400"});
  EXPECT_EQ(write.exitCode, 0) << write.output;
  EXPECT_EQ(TempHive::Read(hive_.MachineHive()), kMachineHive) << "the machine hive is not touched";
  EXPECT_EQ(AsUser({"read"}).output, "80 400");

  const HiveDocument copy = HiveDocument::Parse(TempHive::Read(hive_.UserHive()), "user");
  const HiveValue* note = copy.FindValue(kKey, "note");
  ASSERT_NE(note, nullptr) << "the copy starts as the machine's key";
  EXPECT_EQ(note->Type, RegistryValueType::String);
  struct stat info {};
  ASSERT_EQ(::stat(hive_.UserDirectory().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // A later change of the machine hive is not seen by this user any more.
  TempHive::Write(hive_.MachineHive(),
                  BaseAmountHive("\"lihun\"=dword:000000c8\n\"renge\"=dword:000001f4\n"));
  EXPECT_EQ(AsUser({"ensure"}).output, "离婚80元 人格权400元");
  HiveRegistry otherUser(hive_.MachineHive(), hive_.Root() / "other");
  EXPECT_EQ(EnsureBaseAmounts(otherUser), "离婚200元 人格权500元");
}

TEST_F(HiveRights, FirstRunWithoutRightsToTheMachineHiveGoesToThePerUserCopy) {
  Protect(hive_.MachineHive().parent_path(), 0755);
  GiveToUser(hive_.UserDirectory().parent_path());

  EXPECT_EQ(AsUser({"ensure"}).output, "离婚50元 人格侵权100元");
  EXPECT_FALSE(fs::exists(hive_.MachineHive()));
  EXPECT_EQ(AsUser({"ensure"}).output, "离婚50元 人格权100元");
}

TEST_F(HiveRights, WhereNeitherHiveMayBeWrittenTheMessagesAppearAndNothingChanges) {
  struct Case {
    std::string name;
    mode_t hiveMode;
  };
  // A hive that may be read but not written, and one that may not even be
  // read.
  for (const Case& c : {Case{"readable", 0644}, Case{"unreadable", 0600}}) {
    TempHive::Write(hive_.MachineHive(), kMachineHive);
    Protect(hive_.MachineHive(), c.hiveMode);
    Protect(hive_.MachineHive().parent_path(), 0755);
    Protect(hive_.UserDirectory().parent_path(), 0755);

    EXPECT_EQ(AsUser({"ensure"}).output, "error: Failed to create key \\Software\\Microsoft\\jishu")
        << c.name;
    EXPECT_EQ(AsUser({"read"}).output, "error: Failed to get data for 'lihun'") << c.name;
    EXPECT_EQ(AsUser({"write", "80", "400"}).output, "error: Failed to set data for 'lihun'")
        << c.name;

    EXPECT_EQ(TempHive::Read(hive_.MachineHive()), kMachineHive) << c.name;
    EXPECT_FALSE(fs::exists(hive_.UserDirectory())) << c.name;
    EXPECT_EQ(fs::directory_iterator(hive_.MachineHive().parent_path())->path(),
              hive_.MachineHive())
        << c.name << ": nothing but the hive in its directory";
  }
}

TEST_F(HiveRights, AMachineHiveTheUserMayWriteIsWrittenInPlace) {
  TempHive::Write(hive_.MachineHive(), kMachineHive);
  GiveToUser(hive_.MachineHive().parent_path());
  GiveToUser(hive_.MachineHive());
  Protect(hive_.UserDirectory().parent_path(), 0755);

  EXPECT_EQ(AsUser({"write", "80", "400"}).exitCode, 0);
  HiveRegistry registry(hive_.MachineHive(), hive_.Root() / "other");
  const BaseAmounts stored = ReadBaseAmounts(registry);
  EXPECT_EQ(stored.Divorce, 80);
  EXPECT_EQ(stored.Personality, 400);
}

}  // namespace
}  // namespace kelmora
