// The Windows registry backend against the registry itself (Wine's, in the
// build tree's prefix): where the base amount key lives, how values set there
// by hand read, and this user's copy of a key the machine refuses to let them
// write.
#include "store/windows_registry.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <sddl.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "store/base_amount_store.h"
#include "store/hive_document.h"
#include "tests/support/registry_error.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

// The base amount key from HKEY_LOCAL_MACHINE, as the program names it...
const std::string kKeyPath = std::string(kBaseAmountKeyPath).substr(1);
// ...where the 32-bit view keeps it...
const std::string kKeptPath = "Software\\WOW6432Node\\Microsoft\\jishu";
// ...and where this user's copy of it is (from HKEY_CURRENT_USER).
const std::string kCopyPath =
    "Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\jishu";

// A value as the registry holds it.
struct StoredValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

void PrintTo(const StoredValue& value, std::ostream* os) {
  *os << "type " << value.type << ", bytes";
  for (const BYTE b : value.data) *os << ' ' << static_cast<int>(b);
}

StoredValue dword(std::int32_t number) {
  const auto bits = static_cast<std::uint32_t>(number);
  return {REG_DWORD,
          {static_cast<BYTE>(bits), static_cast<BYTE>(bits >> 8), static_cast<BYTE>(bits >> 16),
           static_cast<BYTE>(bits >> 24)}};
}

// A REG_SZ as regedit stores it: UTF-16 with a closing NUL.
StoredValue text(const std::wstring& characters) {
  const auto* bytes = reinterpret_cast<const BYTE*>(characters.c_str());
  return {REG_SZ, {bytes, bytes + (characters.size() + 1) * sizeof(wchar_t)}};
}

// The base amount key's values in a hive's text, as its lines.
std::vector<std::string> keyLines(const std::string& hive) {
  std::vector<std::string> lines;
  for (const HiveValue& value : HiveDocument::parse(hive, "hive").values(kBaseAmountKey)) {
    for (const std::string& line : hiveValueLines(value)) lines.push_back(line);
  }
  return lines;
}

bool keyExists(HKEY root, const std::string& subkey, REGSAM view) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) {
    return false;
  }
  ::RegCloseKey(key);
  return true;
}

std::optional<StoredValue> storedValue(HKEY root, const std::string& subkey, REGSAM view,
                                       const std::string& name) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  StoredValue value;
  value.data.resize(1024);
  auto size = static_cast<DWORD>(value.data.size());
  const LSTATUS status = ::RegQueryValueExW(key, TemporaryHive::wide(name).c_str(), nullptr,
                                            &value.type, value.data.data(), &size);
  ::RegCloseKey(key);
  if (status != ERROR_SUCCESS) return std::nullopt;
  value.data.resize(size);
  return value;
}

// Sets a value by hand, as an administrator with regedit would.
void setValue(HKEY root, const std::string& subkey, REGSAM view, const std::string& name,
              const StoredValue& value) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS | view, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(::RegSetValueExW(key, TemporaryHive::wide(name).c_str(), 0, value.type,
                             value.data.data(), static_cast<DWORD>(value.data.size())),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
}

void deleteKey(HKEY root, const std::string& subkey, REGSAM view) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(root, subkey.c_str(), 0, KEY_ALL_ACCESS | view, &key) != ERROR_SUCCESS) {
    return;
  }
  ::RegDeleteTreeA(key, nullptr);
  ::RegCloseKey(key);
  ::RegDeleteKeyExA(root, subkey.c_str(), view, 0);
}

bool runsUnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The machine's own base amount key and this user's copy of it, as
// WindowsRegistry::forThisUser() finds them. Both are removed before and
// after each test (with the key in the 64-bit view, where nothing may put
// it), which is why these tests run only in Wine's prefix.
class ThisMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!runsUnderWine()) {
      GTEST_SKIP() << "creates and removes the machine's own base amount key: only under Wine";
    }
    removeKeys();
  }
  void TearDown() override {
    if (runsUnderWine()) removeKeys();
  }
  static void removeKeys() {
    deleteKey(HKEY_LOCAL_MACHINE, kKeyPath, KEY_WOW64_32KEY);
    deleteKey(HKEY_LOCAL_MACHINE, kKeyPath, KEY_WOW64_64KEY);
    deleteKey(HKEY_CURRENT_USER, kCopyPath, 0);
  }

  static std::optional<StoredValue> machineValue(const std::string& name) {
    return storedValue(HKEY_LOCAL_MACHINE, kKeyPath, KEY_WOW64_32KEY, name);
  }
  static std::optional<StoredValue> copyValue(const std::string& name) {
    return storedValue(HKEY_CURRENT_USER, kCopyPath, 0, name);
  }
  static void setMachineValue(const std::string& name, const StoredValue& value) {
    setValue(HKEY_LOCAL_MACHINE, kKeyPath, KEY_WOW64_32KEY, name, value);
  }
  static void setMachineAmounts(int divorce, int personality) {
    setMachineValue("lihun", dword(divorce));
    setMachineValue("renge", dword(personality));
  }
  static bool copyExists() { return keyExists(HKEY_CURRENT_USER, kCopyPath, 0); }
};

TEST_F(ThisMachineTest, TheFirstRunCreatesTheKeyInThe32BitViewWithDwords) {
  WindowsRegistry registry = WindowsRegistry::forThisUser();
  EXPECT_EQ(EnsureBaseAmounts(registry), (EnsuredBaseAmounts{{50, 100}, true}));

  // Where the older, 32-bit program looks: kept under WOW6432Node...
  for (const auto& [name, number] : {std::pair{"lihun", 50}, std::pair{"renge", 100}}) {
    EXPECT_EQ(machineValue(name), dword(number)) << name;
    EXPECT_EQ(storedValue(HKEY_LOCAL_MACHINE, kKeptPath, KEY_WOW64_64KEY, name), dword(number))
        << name;
  }
  // ...and not in the 64-bit view, nor in a copy for this user.
  EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, kKeyPath, KEY_WOW64_64KEY));
  EXPECT_FALSE(copyExists());

  WindowsRegistry nextRun = WindowsRegistry::forThisUser();
  EXPECT_EQ(EnsureBaseAmounts(nextRun), (EnsuredBaseAmounts{{50, 100}, false}));
}

TEST_F(ThisMachineTest, ValuesSetByHandReadAsTheOlderProgramReadThem) {
  struct Case {
    const char* name;
    StoredValue lihun;
    std::optional<StoredValue> renge;  // none: set, then deleted by hand
    std::variant<BaseAmounts, std::string> read;
  };
  const Case cases[] = {
      {"amounts in range", dword(120), dword(300), BaseAmounts{120, 300}},
      {"amounts out of range", dword(-5), dword(1000), BaseAmounts{-5, 1000}},
      // The ANSI form of "100" is 4 bytes with its NUL, "1000" is 5.
      {"renge a short string", dword(50), text(L"100"), "Invalid data type for 'renge'"},
      {"renge a longer string", dword(50), text(L"1000"), "Failed to get data for 'renge'"},
      {"renge deleted", dword(50), std::nullopt, "Failed to get data for 'renge'"},
  };
  for (const Case& c : cases) {
    removeKeys();
    setMachineValue("lihun", c.lihun);
    setMachineValue("renge", c.renge.value_or(dword(100)));
    if (!c.renge) {
      ASSERT_EQ(::RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kKeptPath.c_str(), "renge"),
                ERROR_SUCCESS);
    }
    WindowsRegistry registry = WindowsRegistry::forThisUser();

    if (const auto* amounts = std::get_if<BaseAmounts>(&c.read)) {
      EXPECT_EQ(EnsureBaseAmounts(registry), (EnsuredBaseAmounts{*amounts, false})) << c.name;
      EXPECT_EQ(ReadBaseAmounts(registry), *amounts) << c.name;
    } else {
      const std::string& message = std::get<std::string>(c.read);
      EXPECT_EQ(messageOf([&] { EnsureBaseAmounts(registry); }), message) << c.name;
      EXPECT_EQ(messageOf([&] { ReadBaseAmounts(registry); }), message) << c.name;
    }
    EXPECT_EQ(machineValue("lihun"), c.lihun) << c.name;
    EXPECT_EQ(machineValue("renge"), c.renge) << c.name << ": nothing repaired";
  }
}

TEST_F(ThisMachineTest, ACopyThisUserHasIsReadAndWrittenBeforeTheMachinesKey) {
  // As Windows left it for the older program, run by this user unelevated.
  setMachineAmounts(120, 300);
  setValue(HKEY_CURRENT_USER, kCopyPath, 0, "lihun", dword(80));
  setValue(HKEY_CURRENT_USER, kCopyPath, 0, "renge", dword(400));
  WindowsRegistry registry = WindowsRegistry::forThisUser();

  EXPECT_EQ(EnsureBaseAmounts(registry), (EnsuredBaseAmounts{{80, 400}, false}));
  WriteBaseAmounts(registry, {90, 450});

  EXPECT_EQ(copyValue("lihun"), dword(90));
  EXPECT_EQ(copyValue("renge"), dword(450));
  EXPECT_EQ(machineValue("lihun"), dword(120));
  EXPECT_EQ(machineValue("renge"), dword(300));
}

TEST_F(ThisMachineTest, WhereTheMachineRefusesTheFirstWriteMakesThisUsersCopy) {
  setMachineAmounts(120, 300);
  setMachineValue("note", text(L"法院"));
  WindowsRegistry registry = WindowsRegistry::forThisUser({.machine = true});

  EXPECT_EQ(EnsureBaseAmounts(registry), (EnsuredBaseAmounts{{120, 300}, false}));
  EXPECT_FALSE(copyExists()) << "reading makes no copy";

  WriteBaseAmounts(registry, {80, 400});
  EXPECT_EQ(copyValue("lihun"), dword(80));
  EXPECT_EQ(copyValue("renge"), dword(400));
  EXPECT_EQ(copyValue("note"), text(L"法院")) << "the copy starts as the machine's key";
  EXPECT_EQ(machineValue("lihun"), dword(120));
  EXPECT_EQ(machineValue("renge"), dword(300));
  EXPECT_EQ(ReadBaseAmounts(registry), (BaseAmounts{80, 400}));

  // An administrator's later change of the machine's key is not seen by this
  // user any more; a user without a copy sees it.
  setMachineAmounts(200, 500);
  WindowsRegistry nextRun = WindowsRegistry::forThisUser({.machine = true});
  EXPECT_EQ(EnsureBaseAmounts(nextRun), (EnsuredBaseAmounts{{80, 400}, false}));
  TemporaryHive otherUser;
  WindowsRegistry otherUsers({HKEY_LOCAL_MACHINE, "", KEY_WOW64_32KEY}, otherUser.userPlace(),
                             {.machine = true});
  EXPECT_EQ(EnsureBaseAmounts(otherUsers), (EnsuredBaseAmounts{{200, 500}, false}));
}

TEST_F(ThisMachineTest, AFirstRunTheMachineRefusesIsKeptInThisUsersCopy) {
  WindowsRegistry registry = WindowsRegistry::forThisUser({.machine = true});

  EXPECT_EQ(EnsureBaseAmounts(registry), (EnsuredBaseAmounts{{50, 100}, true}));
  EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, kKeyPath, KEY_WOW64_32KEY));
  EXPECT_EQ(copyValue("lihun"), dword(50));
  EXPECT_EQ(copyValue("renge"), dword(100));

  WindowsRegistry nextRun = WindowsRegistry::forThisUser({.machine = true});
  EXPECT_EQ(EnsureBaseAmounts(nextRun), (EnsuredBaseAmounts{{50, 100}, false}));
}

TEST_F(ThisMachineTest, WhereNeitherTakesWritesTheMessagesAppearAndNothingIsWritten) {
  struct Case {
    const char* name;
    bool machineKey;
    bool copy;
  };
  for (const Case& c : {Case{"the machine's key", true, false}, Case{"no key", false, false},
                        Case{"this user's copy too", true, true}}) {
    removeKeys();
    if (c.machineKey) setMachineAmounts(120, 300);
    if (c.copy) setValue(HKEY_CURRENT_USER, kCopyPath, 0, "lihun", dword(80));
    WindowsRegistry registry = WindowsRegistry::forThisUser({.machine = true, .user = true});

    EXPECT_EQ(messageOf([&] { EnsureBaseAmounts(registry); }),
              "Failed to create key \\Software\\Microsoft\\jishu")
        << c.name;
    EXPECT_EQ(messageOf([&] { ReadBaseAmounts(registry); }), "Failed to get data for 'lihun'")
        << c.name;
    EXPECT_EQ(messageOf([&] {
                WriteBaseAmounts(registry, {90, 400});
              }),
              "Failed to set data for 'lihun'")
        << c.name;

    EXPECT_EQ(machineValue("lihun"), c.machineKey ? std::optional(dword(120)) : std::nullopt)
        << c.name;
    EXPECT_EQ(machineValue("renge"), c.machineKey ? std::optional(dword(300)) : std::nullopt)
        << c.name;
    EXPECT_EQ(keyExists(HKEY_LOCAL_MACHINE, kKeyPath, KEY_WOW64_32KEY), c.machineKey) << c.name;
    EXPECT_EQ(copyValue("lihun"), c.copy ? std::optional(dword(80)) : std::nullopt) << c.name;
    EXPECT_EQ(copyExists(), c.copy) << c.name;
  }
}

TEST(WindowsRegistryKeys, OnlyOpenKeyCreatesNothing) {
  TemporaryHive hive;
  WindowsRegistry& registry = hive.registry();

  EXPECT_EQ(registry.openKey("\\Software\\A\\B"), nullptr);
  EXPECT_EQ(hive.machineHiveText(), "");

  const std::unique_ptr<RegistryKey> created = registry.openOrCreateKey("\\Software\\A\\B");
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->writeDword("v", 7));
  EXPECT_TRUE(registry.createKey("Software\\C\\D"));
  // Paths with an empty name in them name no key.
  EXPECT_EQ(registry.openOrCreateKey("Software\\\\E"), nullptr);
  EXPECT_FALSE(registry.createKey("Software\\E\\"));

  const HiveDocument stored = HiveDocument::parse(hive.machineHiveText(), "machine");
  EXPECT_EQ(stored.keyPaths(),
            (std::vector<std::string>{
                "HKEY_LOCAL_MACHINE\\Software", "HKEY_LOCAL_MACHINE\\Software\\A",
                "HKEY_LOCAL_MACHINE\\Software\\A\\B", "HKEY_LOCAL_MACHINE\\Software\\C",
                "HKEY_LOCAL_MACHINE\\Software\\C\\D"}));
  const std::unique_ptr<RegistryKey> opened = registry.openKey("software\\a\\b");
  ASSERT_NE(opened, nullptr) << "names compare without regard to case";
  const std::optional<RegistryIntegerData> read = opened->readInteger("V");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->type, RegistryValueType::Dword);
  EXPECT_EQ(read->value, 7);
}

// Windows' own refusal, without the seam: an access control list that lets
// everyone only read the machine's key (which Wine enforces on opening).
TEST(WindowsRegistryKeys, AMachineKeyThisUserMayOnlyReadIsCopiedOnTheFirstWrite) {
  TemporaryHive hive;
  hive.writeAmounts(120, 300);
  const std::string machineKey = hive.machineHive() + "\\" + kKeyPath;
  PSECURITY_DESCRIPTOR readOnly = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorA(
      "D:P(A;OICI;KR;;;WD)", SDDL_REVISION_1, &readOnly, nullptr));
  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, machineKey.c_str(), 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  EXPECT_EQ(::RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly), ERROR_SUCCESS);
  ::RegCloseKey(key);
  ::LocalFree(readOnly);
  const std::string machineBefore = hive.machineHiveText();

  WriteBaseAmounts(hive.registry(), {80, 400});

  EXPECT_EQ(hive.machineHiveText(), machineBefore);
  EXPECT_EQ(keyLines(hive.userHiveText()),
            (std::vector<std::string>{"\"lihun\"=dword:00000050", "\"renge\"=dword:00000190"}));
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), (BaseAmounts{80, 400}));
}

// A registry that passes everything to the Windows registry but refuses one
// value's writes, to stop a store operation half way.
class RefusingOneValue final : public Registry {
 public:
  RefusingOneValue(Registry& registry, std::string refused)
      : registry_(registry), refused_(std::move(refused)) {}

  std::unique_ptr<RegistryKey> openKey(std::string_view path) override {
    return wrapped(registry_.openKey(path));
  }
  std::unique_ptr<RegistryKey> openOrCreateKey(std::string_view path) override {
    return wrapped(registry_.openOrCreateKey(path));
  }
  bool createKey(std::string_view path) override { return registry_.createKey(path); }

 private:
  class Key final : public RegistryKey {
   public:
    Key(std::unique_ptr<RegistryKey> key, const std::string& refused)
        : key_(std::move(key)), refused_(refused) {}
    std::optional<RegistryIntegerData> readInteger(std::string_view name) override {
      return key_->readInteger(name);
    }
    bool writeDword(std::string_view name, std::int32_t value) override {
      return name != refused_ && key_->writeDword(name, value);
    }

   private:
    std::unique_ptr<RegistryKey> key_;
    const std::string& refused_;
  };

  std::unique_ptr<RegistryKey> wrapped(std::unique_ptr<RegistryKey> key) {
    if (!key) return nullptr;
    return std::make_unique<Key>(std::move(key), refused_);
  }

  Registry& registry_;
  std::string refused_;
};

TEST(WindowsRegistryKeys, EachValueIsStoredAtOnceAndStaysWhenTheNextWriteFails) {
  // Where the machine refuses, lihun goes to a per-user copy made for it.
  for (const bool machineRefuses : {false, true}) {
    TemporaryHive hive;
    WindowsRegistry windows(hive.machinePlace(), hive.userPlace(), {.machine = machineRefuses});
    RefusingOneValue registry(windows, "renge");

    EXPECT_EQ(messageOf([&] { EnsureBaseAmounts(registry); }), "Failed to set data for 'renge'");

    const HiveDocument stored = HiveDocument::parse(
        machineRefuses ? hive.userHiveText() : hive.machineHiveText(), "the written hive");
    const HiveValue* lihun = stored.findValue(kBaseAmountKey, "lihun");
    ASSERT_NE(lihun, nullptr) << machineRefuses;
    EXPECT_EQ(lihun->type, RegistryValueType::Dword);
    EXPECT_EQ(lihun->data, (std::vector<std::uint8_t>{50, 0, 0, 0}));
    EXPECT_EQ(stored.findValue(kBaseAmountKey, "renge"), nullptr);
    EXPECT_EQ(messageOf([&] { EnsureBaseAmounts(windows); }), "Failed to get data for 'renge'")
        << machineRefuses << ": the next start finds the key";
  }
}

}  // namespace
}  // namespace kelmora::test
