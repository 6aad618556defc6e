// The hive under faults: a writer killed at random moments, writers running
// at once, and a disk that takes no more bytes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "store/base_amount_store.h"
#include "store/hive_document.h"
#include "store/hive_registry.h"
#include "store/registry_rules.h"
#include "tests/store/tool_process.h"
#include "tests/support/temporary_hive.h"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using test::baseAmountHive;
using test::runProgram;
using test::startProgram;
using test::TemporaryHive;

const std::string& kKey = test::kBaseAmountKey;

std::vector<std::string> toolCommand(const TemporaryHive& hive, std::vector<std::string> command) {
  std::vector<std::string> line = {KELMORA_HIVE_TOOL, hive.machineHive().string(),
                                   hive.userDirectory().string()};
  line.insert(line.end(), command.begin(), command.end());
  return line;
}

std::int32_t dwordOf(const HiveDocument& document, const std::string& name) {
  const HiveValue* value = document.findValue(kKey, name);
  if (value == nullptr || value->type != RegistryValueType::Dword) return INT32_MIN;
  return littleEndianInteger(value->data);
}

void sleepMicroseconds(long microseconds) {
  const timespec pause{microseconds / 1000000, (microseconds % 1000000) * 1000};
  ::nanosleep(&pause, nullptr);
}

// A kill cannot tell whether the data reached the disk (the page cache
// survives it), so the calls themselves are checked: for each value written,
// the next hive is written to <hive>.new and flushed, then renamed over the
// hive, then the directory is flushed, in that order.
TEST(HiveFaults, EachWriteIsFlushedThenRenamedThenItsDirectoryFlushed) {
  TemporaryHive hive;
  hive.writeAmounts(50, 100);
  const fs::path directory = fs::canonical(hive.machineDirectory());
  const fs::path log = hive.root() / "sync.log";
  const std::string next = (directory / "HKLM.reg.new").string();
  const std::string machineHive = (directory / "HKLM.reg").string();

  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  const std::string savedSanitizerOptions = sanitizerOptions ? sanitizerOptions : "";
  ::setenv("LD_PRELOAD", KELMORA_SYNC_LOG_SHIM, 1);
  ::setenv("KELMORA_SYNC_LOG", log.c_str(), 1);
  ::setenv("KELMORA_SYNC_LOG_DIR", directory.c_str(), 1);
  // The shim comes before the sanitizers' runtime when they are built in.
  ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0", 1);
  const test::ToolRun run = runProgram(toolCommand(hive, {"write", "120", "300"}));
  for (const char* name : {"LD_PRELOAD", "KELMORA_SYNC_LOG", "KELMORA_SYNC_LOG_DIR"}) {
    ::unsetenv(name);
  }
  if (sanitizerOptions) {
    ::setenv("ASAN_OPTIONS", savedSanitizerOptions.c_str(), 1);
  } else {
    ::unsetenv("ASAN_OPTIONS");
  }
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // Consecutive writes of one file count as one step.
  std::vector<std::string> steps;
  for (const std::string& line : test::lines(TemporaryHive::read(log))) {
    if (steps.empty() || steps.back() != line) steps.push_back(line);
  }
  const std::vector<std::string> oneValue = {
      "write " + next,
      "fsync " + next,
      "rename " + next + " " + machineHive,
      "fsync " + directory.string(),
  };
  std::vector<std::string> twoValues = oneValue;  // lihun, then renge
  twoValues.insert(twoValues.end(), oneValue.begin(), oneValue.end());
  EXPECT_EQ(steps, twoValues);
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), (BaseAmounts{120, 300}));
}

TEST(HiveFaults, AWriterKilledAnywhereLeavesAWholeHive) {
  TemporaryHive hive;
  HiveRegistry registry(hive.machineHive(), hive.userDirectory());
  WriteBaseAmounts(registry, {0, 0});
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  // Each kill comes at a random moment after the writer's first change of
  // the hive, so that it lands inside the loop of writes however slowly the
  // writer starts (each value written flushes the disk twice).
  std::uniform_int_distribution<long> delay(0, 30000);
  constexpr int kKills = 250;
  std::int32_t last = 0;
  std::int32_t lastPersonality = 0;
  std::string before = TemporaryHive::read(hive.machineHive());
  for (int kill = 0; kill < kKills; ++kill) {
    // A forked writer starts at once, where an exec'd one under the
    // sanitizers would spend most of the test starting up.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      try {
        for (std::int32_t next = last + 1;; ++next) WriteBaseAmounts(registry, {next, next});
      } catch (...) {
      }
      ::_exit(1);
    }
    for (int poll = 0; poll < 50000 && TemporaryHive::read(hive.machineHive()) == before; ++poll)
      sleepMicroseconds(200);
    sleepMicroseconds(delay(random));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    before = TemporaryHive::read(hive.machineHive());

    // lihun is written before renge: a kill between the two leaves the new
    // lihun beside an older renge, each of them whole and none going back.
    const HiveDocument stored =
        HiveDocument::parse(TemporaryHive::read(hive.machineHive()), "hive");
    const std::int32_t divorce = dwordOf(stored, "lihun");
    const std::int32_t personality = dwordOf(stored, "renge");
    ASSERT_TRUE(personality <= divorce && personality >= lastPersonality && divorce > last)
        << "lihun " << divorce << ", renge " << personality << " after lihun " << last << ", renge "
        << lastPersonality << " at kill " << kill << " (seed " << seed << ")";
    lastPersonality = personality;
    last = divorce;
  }
  EXPECT_GE(last, kKills) << "every run of the writer stored at least lihun";
  EXPECT_EQ(ReadBaseAmounts(registry).Divorce, last);
}

TEST(HiveFaults, ConcurrentWritersNeitherMixPairsNorLoseValues) {
  TemporaryHive hive;
  HiveRegistry registry(hive.machineHive(), hive.userDirectory());
  EXPECT_EQ(EnsureBaseAmounts(registry), (EnsuredBaseAmounts{{50, 100}, true}));

  const pid_t first = startProgram(toolCommand(hive, {"write-many", "111", "222", "50"}));
  const pid_t second = startProgram(toolCommand(hive, {"write-many", "333", "444", "50"}));
  const pid_t third = startProgram(toolCommand(hive, {"write-values", "a", "30"}));
  const pid_t fourth = startProgram(toolCommand(hive, {"write-values", "b", "30"}));
  for (const pid_t pid : {first, second, third, fourth}) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  const BaseAmounts stored = ReadBaseAmounts(registry);
  EXPECT_TRUE((stored.Divorce == 111 && stored.Personality == 222) ||
              (stored.Divorce == 333 && stored.Personality == 444))
      << stored.Divorce << " " << stored.Personality;
  const HiveDocument document =
      HiveDocument::parse(TemporaryHive::read(hive.machineHive()), "hive");
  for (const std::string prefix : {"a", "b"}) {
    for (int i = 0; i < 30; ++i)
      EXPECT_EQ(dwordOf(document, prefix + std::to_string(i)), i) << prefix << i;
  }
}

TEST(HiveFaults, AFullDiskFailsWithTheMessageAndKeepsTheOldHive) {
  struct Case {
    std::string name;
    std::string hive;  // empty: no hive yet
    std::vector<std::string> command;
    std::string output;
  };
  const std::string stored = baseAmountHive("\"lihun\"=dword:00000078\n\"renge\"=dword:0000012c\n");
  const std::vector<Case> cases = {
      {"write", stored, {"write", "80", "400"}, "error: Failed to set data for 'lihun'"},
      {"first run",
       "",
       {"ensure"},
       "error: Failed to create key " + std::string(kBaseAmountKeyPath)},
      {"read of a missing key", "", {"read"}, "error: Failed to get data for 'lihun'"},
  };
  for (const Case& c : cases) {
    TemporaryHive hive;
    if (!c.hive.empty()) TemporaryHive::write(hive.machineHive(), c.hive);
    // Every write past 16 bytes fails with EFBIG, as on a full disk.
    std::vector<std::string> command = toolCommand(hive, c.command);
    command.insert(command.begin() + 1, {"--fsize-limit", "16"});
    const auto run = runProgram(command);
    EXPECT_EQ(run.output, c.output) << c.name;
    EXPECT_EQ(run.exitCode, 2) << c.name;
    if (c.hive.empty()) {
      EXPECT_FALSE(fs::exists(hive.machineHive())) << c.name;
    } else {
      EXPECT_EQ(TemporaryHive::read(hive.machineHive()), c.hive) << c.name;
    }
    EXPECT_FALSE(fs::exists(fs::path(hive.machineHive()) += ".new")) << c.name;
  }
}

TEST(HiveFaults, AHiveThatDoesNotParseIsReportedAndNeverRewritten) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"", "line 1: the first line is not \"Windows Registry Editor Version 5.00\""},
      {baseAmountHive("\"lihun\"=dword:00000078\n\"renge\"=dword:0000012c\n").substr(0, 90),
       "line 4: a value name without its closing quote"},
      {baseAmountHive("\"lihun\"=dword:00000078\n\"renge\"=dword:1234567890\n"),
       "line 5: a dword that is not 1 to 8 hexadecimal digits"},
  };
  for (const Case& c : cases) {
    TemporaryHive hive;
    TemporaryHive::write(hive.machineHive(), c.text);
    HiveRegistry registry(hive.machineHive(), hive.userDirectory());
    const std::string expected =
        "Cannot read the registry hive " + hive.machineHive().string() + ", " + c.message;
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { EnsureBaseAmounts(registry); },
             [&] { ReadBaseAmounts(registry); },
             [&] {
               WriteBaseAmounts(registry, {80, 400});
             },
         }) {
      try {
        operation();
        ADD_FAILURE() << "no error for " << c.message;
      } catch (const RegistryError& error) {
        EXPECT_EQ(error.what(), expected);
      }
    }
    EXPECT_EQ(TemporaryHive::read(hive.machineHive()), c.text);
    EXPECT_FALSE(fs::exists(hive.userHive()));
  }
}

}  // namespace
}  // namespace kelmora
