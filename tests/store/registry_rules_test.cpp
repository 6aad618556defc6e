#include "store/registry_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelmora {

// Where GoogleTest looks for it: beside KeyPlace.
static void PrintTo(KeyPlace place, std::ostream* os) {
  *os << (place == KeyPlace::Machine ? "Machine" : "UserCopy");
}

namespace {

// What a backend would find for one key.
class FoundPlaces final : public KeyPlaces {
 public:
  struct Place {
    bool hasKey = false;
    bool mayWrite = false;
  };
  FoundPlaces(Place copy, Place machine) : copy_(copy), machine_(machine) {}

  bool hasKey(KeyPlace place) override { return at(place).hasKey; }
  bool mayWrite(KeyPlace place) override { return at(place).mayWrite; }

 private:
  const Place& at(KeyPlace place) const { return place == KeyPlace::Machine ? machine_ : copy_; }

  Place copy_;
  Place machine_;
};

TEST(PerUserCopy, ReadsAndWritesGoWhereTheUserSeesTheKey) {
  // What a place holds for this user.
  constexpr FoundPlaces::Place kNothing{.hasKey = false, .mayWrite = false};
  constexpr FoundPlaces::Place kRoom{.hasKey = false, .mayWrite = true};
  constexpr FoundPlaces::Place kReadOnlyKey{.hasKey = true, .mayWrite = false};
  constexpr FoundPlaces::Place kKey{.hasKey = true, .mayWrite = true};
  constexpr std::optional<KeyPlace> kNowhere;
  constexpr KeyPlace kMachine = KeyPlace::Machine;
  constexpr KeyPlace kCopy = KeyPlace::UserCopy;
  struct Case {
    std::string why;
    FoundPlaces::Place copy;
    FoundPlaces::Place machine;
    std::optional<KeyPlace> read;
    std::optional<KeyPlace> write;         // and where openPlace creates the key
    std::optional<KeyPlace> openExisting;  // openPlace without creating
    bool startsCopy;                       // the write starts this user's copy
  };
  const std::vector<Case> cases = {
      {"an administrator", kRoom, kKey, kMachine, kMachine, kMachine, false},
      {"a user's first write", kRoom, kReadOnlyKey, kMachine, kCopy, kCopy, true},
      {"a user with a copy", kKey, kReadOnlyKey, kCopy, kCopy, kCopy, false},
      {"a copy before a writable machine key", kKey, kKey, kCopy, kCopy, kCopy, false},
      {"a copy that refuses writes", kReadOnlyKey, kKey, kCopy, kNowhere, kNowhere, false},
      {"no room for a copy", kNothing, kReadOnlyKey, kMachine, kNowhere, kNowhere, false},
      {"no key yet, a user", kRoom, kNothing, kNowhere, kCopy, kNowhere, true},
      {"no key yet, an administrator", kRoom, kRoom, kNowhere, kMachine, kNowhere, false},
      {"no key and no room", kNothing, kNothing, kNowhere, kNowhere, kNowhere, false},
  };
  for (const Case& c : cases) {
    FoundPlaces places(c.copy, c.machine);
    EXPECT_EQ(readPlace(places), c.read) << c.why;
    EXPECT_EQ(writePlace(places), c.write) << c.why;
    EXPECT_EQ(openPlace(places, false), c.openExisting) << c.why;
    EXPECT_EQ(openPlace(places, true), c.write) << c.why << ": created where writes go";
    if (c.write) {
      EXPECT_EQ(writeStartsCopy(places, *c.write), c.startsCopy) << c.why;
    }
  }
}

TEST(KeyPaths, ALeadingBackslashMeansTheSameAndEmptyNamesNameNoKey) {
  struct Case {
    std::string path;
    std::optional<std::string> below;
  };
  const std::vector<Case> cases = {
      {"\\Software\\Microsoft\\jishu", "Software\\Microsoft\\jishu"},
      {"Software\\Microsoft\\jishu", "Software\\Microsoft\\jishu"},
      {"", ""},
      {"\\", ""},
      {"Software\\", std::nullopt},
      {"Software\\\\jishu", std::nullopt},
      {std::string("Soft\0ware", 9), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyPathBelowRoot(c.path), c.below) << c.path;
  }
}

}  // namespace
}  // namespace kelmora
