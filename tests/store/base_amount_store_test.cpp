/*
 * Runs the base amount store against real hive text and checks both what a call reports and what
 * it leaves stored. Most tests prepare a TemporaryHive, call the store through hive.registry(),
 * then parse or compare the hive text afterwards. Two amounts share one key: lihun holds Divorce
 * and renge holds Personality, and lihun is handled first, so it is the one named when both are
 * missing. The last test replaces the hive with an in-memory registry that refuses a chosen value
 * name, which stops an operation between its two writes.
 */
#include "store/base_amount_store.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "store/hive_document.h"
#include "store/registry.h"
#include "tests/support/registry_error.h"
#include "tests/support/temporary_hive.h"

namespace kelmora {
namespace {

using test::messageOf;
using test::TemporaryHive;

const std::string& kKey = test::kBaseAmountKey;

// A key's values as lines of an export, by name in lower case (the registry
// keeps a name's case as it was first written).
std::map<std::string, std::vector<std::string>> valueLines(const HiveDocument& hive,
                                                           const std::string& key) {
  // A map sorts by name, so two keys compare equal whatever order their values have in the text.
  std::map<std::string, std::vector<std::string>> lines;
  for (HiveValue value : hive.values(key)) {
    // The loop works on its own copy of each value, so lowering the name leaves the document
    // alone. tolower is undefined for negative char values, hence the cast to unsigned char first.
    for (char& c : value.name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The name is already lowered here, so "Lihun" and "lihun" give the same line as well as the
    // same map key.
    lines[value.name] = hiveValueLines(value);
  }
  return lines;
}

TEST(BaseAmountStore, FirstRunStoresDefaultsAsDwordsAndNextRunReadsThem) {
  struct Case {
    std::string why;
    std::string hive;  // empty: no hive yet
  };
  // A lookup that matched keys by prefix would take jishu2 for the base amount key and report its
  // lihun, 0x78 = 120, instead of storing the default 50.
  const std::string sibling = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu2";
  const std::vector<Case> cases = {
      {"no hive yet", ""},
      {"only a key whose name extends the base amount key",
       "Windows Registry Editor Version 5.00\n\n[" + sibling + "]\n\"lihun\"=dword:00000078\n"},
  };
  for (const Case& c : cases) {
    TemporaryHive hive;
    if (!c.hive.empty()) hive.writeMachineHive(c.hive);

    EnsuredBaseAmounts ensured;
    // The result is assigned inside the lambda so that one call yields both the error text and the
    // amounts; messageOf gives "(no error)" when nothing is thrown.
    EXPECT_EQ(messageOf([&] { ensured = EnsureBaseAmounts(hive.registry()); }), "(no error)")
        << c.why;
    // The flag is true only for the call that created the key; the second call at the end of the
    // loop gets the same amounts with false.
    EXPECT_EQ(ensured, (EnsuredBaseAmounts{{50, 100}, true})) << c.why;

    const std::string text = hive.machineHiveText();
    const HiveDocument stored = HiveDocument::parse(text, "machine");
    for (const auto& [name, number] :
         std::map<std::string, std::uint8_t>{{"lihun", 50}, {"renge", 100}}) {
      const HiveValue* value = stored.findValue(kKey, name);
      ASSERT_NE(value, nullptr) << c.why << ": " << name;
      EXPECT_EQ(value->type, RegistryValueType::Dword) << c.why << ": " << name;
      // DWORD data is little-endian, so 50 is the bytes 32 00 00 00 and 100 is 64 00 00 00. Both
      // defaults fit in the first byte, which is why the other three can be written as zeros.
      EXPECT_EQ(value->data, (std::vector<std::uint8_t>{number, 0, 0, 0})) << c.why << ": " << name;
    }
    // Pins the written form too: eight hexadecimal digits each, with renge on the line right after
    // lihun.
    EXPECT_NE(text.find("\"lihun\"=dword:00000032\n\"renge\"=dword:00000064\n"), std::string::npos)
        << c.why;
    if (!c.hive.empty()) {
      EXPECT_EQ(valueLines(stored, sibling), (std::map<std::string, std::vector<std::string>>{
                                                 {"lihun", {"\"lihun\"=dword:00000078"}}}))
          << c.why << ": the other key is kept";
    }
    EXPECT_EQ(hive.userHiveText(), "") << c.why << ": no per-user copy";

    EXPECT_EQ(EnsureBaseAmounts(hive.registry()), (EnsuredBaseAmounts{{50, 100}, false}))
        << c.why << ": the next run";
  }
}

// The store applies no range of its own: zero, negative and very large amounts come back as they
// are stored, and the key's presence makes the flag false.
TEST(BaseAmountStore, StoredAmountsAreReadUnchecked) {
  struct Case {
    std::string lines;
    BaseAmounts expected;
  };
  // Data is taken as signed 32-bit: 0xfffffffb reads as -5, and the bytes 00 00 00 80 are
  // 0x80000000, INT32_MIN. The last row also shows that names and the dword keyword match in
  // either case, that a dword may have fewer than eight digits, and that hex(4) is a DWORD too.
  const std::vector<Case> cases = {
      {"\"lihun\"=dword:00000078\n\"renge\"=dword:0000012c\n", {120, 300}},
      {"\"lihun\"=dword:000003e8\n\"renge\"=dword:fffffffb\n", {1000, -5}},
      {"\"LIHUN\"=DWORD:0\r\n\"renge\"=hex(4):00,00,00,80\r\n", {0, INT32_MIN}},
  };
  for (const Case& c : cases) {
    TemporaryHive hive;
    hive.writeBaseAmountKey(c.lines);
    EXPECT_EQ(EnsureBaseAmounts(hive.registry()), (EnsuredBaseAmounts{c.expected, false}))
        << c.lines;
    EXPECT_EQ(ReadBaseAmounts(hive.registry()), c.expected) << c.lines;
  }
}

// The size of the data picks the message. Data of another type that fits in four bytes gives
// "Invalid data type": "100" is three characters and a NUL, exactly four. Longer data fails to be
// fetched at all: "1000" needs five bytes. A missing value gives that second message as well.
TEST(BaseAmountStore, ValuesThatAreNotFourByteDwordsFailWithTheirName) {
  struct Case {
    std::string lines;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"\"lihun\"=dword:00000032\n\"renge\"=\"100\"\n", "Invalid data type for 'renge'"},
      {"\"lihun\"=dword:00000032\n", "Failed to get data for 'renge'"},
      {"\"lihun\"=dword:00000032\n\"renge\"=hex:64,00,00,00,00\n",
       "Failed to get data for 'renge'"},
      {"\"lihun\"=hex:32\n\"renge\"=dword:00000064\n", "Invalid data type for 'lihun'"},
      {"\"lihun\"=\"1000\"\n\"renge\"=dword:00000064\n", "Failed to get data for 'lihun'"},
      {"", "Failed to get data for 'lihun'"},
  };
  for (const Case& c : cases) {
    TemporaryHive hive;
    hive.writeBaseAmountKey(c.lines);
    // EnsureBaseAmounts stores defaults only when it creates the key, so with the key present even
    // a missing renge must leave this text unchanged.
    const std::string before = hive.machineHiveText();
    EXPECT_EQ(messageOf([&] { EnsureBaseAmounts(hive.registry()); }), c.message) << c.lines;
    EXPECT_EQ(messageOf([&] { ReadBaseAmounts(hive.registry()); }), c.message) << c.lines;
    EXPECT_EQ(hive.machineHiveText(), before) << "a missing value is not repaired";
  }
}

// A read opens the key by creating it if need be, so even a failed read changes the hive.
TEST(BaseAmountStore, ReadingAMissingKeyLeavesItCreatedAndEmpty) {
  TemporaryHive hive;
  EXPECT_EQ(messageOf([&] { ReadBaseAmounts(hive.registry()); }), "Failed to get data for 'lihun'");
  const HiveDocument stored = HiveDocument::parse(hive.machineHiveText(), "machine");
  EXPECT_TRUE(stored.hasKey(kKey));
  EXPECT_TRUE(stored.values(kKey).empty());
  // The key now exists, so the next start reads instead of creating.
  EXPECT_EQ(messageOf([&] { EnsureBaseAmounts(hive.registry()); }),
            "Failed to get data for 'lihun'");
}

TEST(BaseAmountStore, WriteKeepsEverythingElseInTheHive) {
  TemporaryHive hive;
  // Covers both ways a value can be set: Lihun exists in another case and with another type, so it
  // is replaced, while renge is absent and has to be added.
  const std::string before =
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; kept by the court's administrator\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu]\r\n"
      "\"note\"=\"set by \\\"the office\\\"\"\r\n"
      "\"Lihun\"=\"50\"\r\n"
      "\"blob\"=hex:01,02,\\\r\n"
      "  03\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
      "@=hex(7):61,00,00,00\r\n";
  hive.writeMachineHive(before);

  WriteBaseAmounts(hive.registry(), {120, 300});

  // lihun takes over the old line's place with the spelling just written, and renge goes after the
  // key's last value, before the blank line. 120 is 0x78 and 300 is 0x12c.
  const std::string after =
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; kept by the court's administrator\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu]\r\n"
      "\"note\"=\"set by \\\"the office\\\"\"\r\n"
      "\"lihun\"=dword:00000078\r\n"
      "\"blob\"=hex:01,02,\\\r\n"
      "  03\r\n"
      "\"renge\"=dword:0000012c\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
      "@=hex(7):61,00,00,00\r\n";
  // Every other value and key stays as it was...
  const HiveDocument expected = HiveDocument::parse(after, "expected");
  const HiveDocument stored = HiveDocument::parse(hive.machineHiveText(), "machine");
  for (const std::string& key : expected.keyPaths()) {
    EXPECT_EQ(valueLines(stored, key), valueLines(expected, key)) << key;
  }
#ifndef _WIN32
  // ...and a hive file keeps its comments, line ends and order too.
  EXPECT_EQ(hive.machineHiveText(), after);
#endif
  // Reading by field name ties the order of the pair {120, 300} to its meaning: Divorce first,
  // then Personality.
  const BaseAmounts read = ReadBaseAmounts(hive.registry());
  EXPECT_EQ(read.Divorce, 120);
  EXPECT_EQ(read.Personality, 300);
}

// A registry whose key refuses to store some values, to stop an operation
// half way.
class RefusingRegistry final : public Registry {
 public:
  // Holds the accepted writes. Key paths are ignored, so every key handle sees this one set of
  // values.
  std::map<std::string, std::int32_t> stored;
  std::string refused;
  bool keyExists = false;
  // Counts createKey calls only; openOrCreateKey also makes the key exist but is not counted.
  int creations = 0;

  // A null result tells the store that the key does not exist yet.
  std::unique_ptr<RegistryKey> openKey(std::string_view) override {
    return keyExists ? std::make_unique<Key>(*this) : nullptr;
  }
  std::unique_ptr<RegistryKey> openOrCreateKey(std::string_view) override {
    keyExists = true;
    return std::make_unique<Key>(*this);
  }
  bool createKey(std::string_view) override {
    ++creations;
    keyExists = true;
    return true;
  }

 private:
  // A handle keeps no data of its own, so what it writes outlasts it; the registry must outlive
  // its handles.
  class Key final : public RegistryKey {
   public:
    explicit Key(RefusingRegistry& owner) : owner_(owner) {}
    std::optional<RegistryIntegerData> readInteger(std::string_view name) override {
      auto found = owner_.stored.find(std::string(name));
      if (found == owner_.stored.end()) return std::nullopt;
      return RegistryIntegerData{RegistryValueType::Dword, found->second};
    }
    bool writeDword(std::string_view name, std::int32_t value) override {
      // Refusing before the assignment leaves the earlier value of that name in place.
      if (name == owner_.refused) return false;
      owner_.stored[std::string(name)] = value;
      return true;
    }

   private:
    RefusingRegistry& owner_;
  };
};

// The two writes are not one transaction: when renge fails, the lihun already written stays and is
// not rolled back.
TEST(BaseAmountStore, AFailedSecondWriteKeepsTheFirst) {
  RefusingRegistry registry;
  registry.refused = "renge";
  EXPECT_EQ(messageOf([&] { EnsureBaseAmounts(registry); }), "Failed to set data for 'renge'");
  EXPECT_EQ(registry.creations, 1);
  EXPECT_EQ(registry.stored, (std::map<std::string, std::int32_t>{{"lihun", 50}}));

  EXPECT_EQ(messageOf([&] {
              WriteBaseAmounts(registry, {120, 300});
            }),
            "Failed to set data for 'renge'");
  EXPECT_EQ(registry.stored, (std::map<std::string, std::int32_t>{{"lihun", 120}}));

  // With the first write refused the operation stops there, so neither 80 nor 400 is stored and
  // lihun keeps 120 from the previous step.
  registry.refused = "lihun";
  EXPECT_EQ(messageOf([&] {
              WriteBaseAmounts(registry, {80, 400});
            }),
            "Failed to set data for 'lihun'");
  EXPECT_EQ(registry.stored, (std::map<std::string, std::int32_t>{{"lihun", 120}}))
      << "renge is not tried";
}

}  // namespace
}  // namespace kelmora
