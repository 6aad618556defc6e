#include "store/machine_official_holidays.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#endif

namespace kelmora {
namespace {

namespace fs = std::filesystem;

// A fresh directory for one test, removed at its end.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("kelmora-holidays-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

// What stands where the holiday file is looked for.
// A FIFO and a link to /dev/null (on POSIX systems) would block a reader or
// give it nothing: neither is a plain file.
enum class Place { Nothing, File, Directory, FileAsParent, Fifo, DevNull };

struct FileCase {
  const char* what;
  Place place;
  std::string text;
  OfficialHolidaysFileStatus status;
  int badLine;
  std::vector<int> years;
  CivilDate probe;  // a day whose answer tells which data the calendar holds
  OfficialDayKind probeKind;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }

class MachineHolidaysFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(MachineHolidaysFileTest, ReadsTheFileIntoTheCalendar) {
  const FileCase& c = GetParam();
  const TemporaryDirectory directory;
  fs::path file = directory.path() / "official_holidays.txt";
  switch (c.place) {
    case Place::Nothing:
      break;
    case Place::File:
      writeFile(file, c.text);
      break;
    case Place::Directory:
      fs::create_directory(file);
      break;
    case Place::FileAsParent:
      writeFile(directory.path() / "kelmora", c.text);
      file = directory.path() / "kelmora" / "official_holidays.txt";
      break;
    case Place::Fifo:
    case Place::DevNull:
#ifdef _WIN32
      GTEST_SKIP() << "no FIFO or /dev/null on Windows";
#else
      if (c.place == Place::Fifo) {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << file;
      } else {
        fs::create_symlink("/dev/null", file);
      }
#endif
      break;
  }
  const OfficialCalendar calendar = readOfficialCalendar(file);
  EXPECT_EQ(calendar.fileState().status, c.status);
  EXPECT_EQ(calendar.fileState().badLine, c.badLine);
  EXPECT_EQ(calendar.fileState().years, c.years);
  EXPECT_EQ(calendar.day(c.probe).kind, c.probeKind);
}

constexpr auto kAbsent = OfficialHolidaysFileStatus::Absent;
constexpr auto kUsed = OfficialHolidaysFileStatus::Used;
constexpr auto kRefused = OfficialHolidaysFileStatus::Refused;
constexpr auto kUnreadable = OfficialHolidaysFileStatus::Unreadable;

// The days of the files are made up for the test, not those of a notice.
const std::string kAddedMonday = "# years: 2027-2027\n2027-01-04 休 元旦\n";
INSTANTIATE_TEST_SUITE_P(
    Files, MachineHolidaysFileTest,
    ::testing::Values(
        FileCase{
            "NoFile", Place::Nothing, "", kAbsent, 0, {}, {2024, 2, 14}, OfficialDayKind::Holiday},
        FileCase{"AddedYear",
                 Place::File,
                 "# years: 2027-2027\n2027-01-04 休 元旦\n",
                 kUsed,
                 0,
                 {2027},
                 {2027, 1, 4},
                 OfficialDayKind::Holiday},
        FileCase{"ReplacedYear",
                 Place::File,
                 "# years: 2026-2026\n2026-01-01 休 元旦\n",
                 kUsed,
                 0,
                 {2026},
                 {2026, 2, 17},
                 OfficialDayKind::Ordinary},
        FileCase{"WrittenByNotepad",
                 Place::File,
                 "\xEF\xBB\xBF# years: 2027-2027\r\n2027-01-04 休 元旦\r\n",
                 kUsed,
                 0,
                 {2027},
                 {2027, 1, 4},
                 OfficialDayKind::Holiday},
        FileCase{"BadLine",
                 Place::File,
                 "# years: 2026-2027\n2026-01-01 休 元旦\n2027-01-01 休 元旦\n2027-02-30 休 春节\n",
                 kRefused,
                 4,
                 {2026, 2027},
                 {2026, 2, 17},
                 OfficialDayKind::Holiday},
        FileCase{
            "EmptyFile", Place::File, "", kRefused, 1, {}, {2024, 2, 14}, OfficialDayKind::Holiday},
        FileCase{"DirectoryInItsPlace",
                 Place::Directory,
                 "",
                 kUnreadable,
                 0,
                 {},
                 {2024, 2, 14},
                 OfficialDayKind::Holiday},
        FileCase{"TooLarge",
                 Place::File,
                 kAddedMonday +
                     std::string(kMaxOfficialHolidaysFileBytes - kAddedMonday.size() + 1, '#'),
                 kUnreadable,
                 0,
                 {},
                 {2027, 1, 4},
                 OfficialDayKind::Ordinary},
        FileCase{
            "ExactlyTheLargestSize",
            Place::File,
            kAddedMonday + std::string(kMaxOfficialHolidaysFileBytes - kAddedMonday.size(), '#'),
            kUsed,
            0,
            {2027},
            {2027, 1, 4},
            OfficialDayKind::Holiday},
        FileCase{"FifoInItsPlace",
                 Place::Fifo,
                 "",
                 kUnreadable,
                 0,
                 {},
                 {2024, 2, 14},
                 OfficialDayKind::Holiday},
        FileCase{"DevNullInItsPlace",
                 Place::DevNull,
                 "",
                 kUnreadable,
                 0,
                 {},
                 {2024, 2, 14},
                 OfficialDayKind::Holiday},
        FileCase{"FileWhereItsFolderBelongs",
                 Place::FileAsParent,
                 "x",
                 kAbsent,
                 0,
                 {},
                 {2024, 2, 14},
                 OfficialDayKind::Holiday}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.what; });

TEST(MachineHolidaysFileTest, LivesInTheMachinesPlace) {
  const fs::path file = machineOfficialHolidaysFile();
  EXPECT_TRUE(file.is_absolute()) << file;
  EXPECT_EQ(file.filename(), "official_holidays.txt");
#ifdef _WIN32
  // The ProgramData folder, which every Windows has: the one the shell names.
  EXPECT_EQ(file.parent_path().filename(), "Kelmora");
  EXPECT_TRUE(fs::is_directory(file.parent_path().parent_path())) << file;
  PWSTR programData = nullptr;
  ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &programData), S_OK);
  const fs::path shellsFolder(programData);
  CoTaskMemFree(programData);
  EXPECT_EQ(file.parent_path().parent_path(), shellsFolder);
#else
  EXPECT_EQ(file, fs::path(KELMORA_OFFICIAL_HOLIDAYS_FILE));
#endif
}

TEST(MachineHolidaysFileTest, StartUpInstallsTheMachinesCalendar) {
  const ScopedOfficialCalendar restore{OfficialCalendar::withUnreadableFile()};
  loadMachineOfficialCalendar();
  const OfficialCalendar expected = readOfficialCalendar(machineOfficialHolidaysFile());
  EXPECT_EQ(currentOfficialCalendar().fileState().status, expected.fileState().status);
  EXPECT_EQ(currentOfficialCalendar().lastYear(), expected.lastYear());
}

}  // namespace
}  // namespace kelmora
