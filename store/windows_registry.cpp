#include "store/windows_registry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace kelmora {

namespace {

constexpr REGSAM kFullAccess = KEY_READ | KEY_WRITE;
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
constexpr std::string_view kSoftware = "Software";

struct KeyCloser {
  void operator()(HKEY key) const { ::RegCloseKey(key); }
};
using KeyHandle = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

std::string joined(const std::string& base, std::string_view below) {
  if (base.empty()) return std::string(below);
  if (below.empty()) return base;
  return base + "\\" + std::string(below);
}

// The part of a path below Software (empty for Software itself); nothing for
// a path outside it.
std::optional<std::string_view> belowSoftware(std::string_view path) {
  if (!equalIgnoringAsciiCase(path.substr(0, kSoftware.size()), kSoftware)) return std::nullopt;
  if (path.size() == kSoftware.size()) return std::string_view();
  if (path[kSoftware.size()] != '\\') return std::nullopt;
  return path.substr(kSoftware.size() + 1);
}

// Copies every value of one key into another, types and bytes unchanged.
bool copyValues(HKEY from, HKEY to) {
  DWORD longestName = 0;
  DWORD largestData = 0;
  if (::RegQueryInfoKeyW(from, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &longestName, &largestData, nullptr, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  std::vector<wchar_t> name(longestName + 1);
  std::vector<BYTE> data(largestData + 1);
  for (DWORD index = 0;; ++index) {
    auto nameLength = static_cast<DWORD>(name.size());
    auto dataSize = static_cast<DWORD>(data.size());
    DWORD type = REG_NONE;
    const LSTATUS status = ::RegEnumValueW(from, index, name.data(), &nameLength, nullptr, &type,
                                           data.data(), &dataSize);
    if (status == ERROR_NO_MORE_ITEMS) return true;
    if (status != ERROR_SUCCESS) return false;
    if (::RegSetValueExW(to, name.data(), 0, type, data.data(), dataSize) != ERROR_SUCCESS) {
      return false;
    }
  }
}

}  // namespace

// One key at one place, opened and created there as this user may.
class WindowsRegistry::Location {
 public:
  Location(const Place& place, std::string subkey, bool refusesWrites)
      : root_(place.root),
        subkey_(std::move(subkey)),
        view_(place.view),
        refusesWrites_(refusesWrites) {}

  KeyHandle open(REGSAM access) const {
    if (refusesWrites_ && (access & kWriteRights) != 0) return nullptr;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(root_, subkey_.c_str(), 0, access | view_, &key) != ERROR_SUCCESS) {
      return nullptr;
    }
    return KeyHandle(key);
  }

  // Creates the key and its missing parents, or opens it when present.
  KeyHandle create() const {
    if (refusesWrites_) return nullptr;
    HKEY key = nullptr;
    if (::RegCreateKeyExA(root_, subkey_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          kFullAccess | view_, nullptr, &key, nullptr) != ERROR_SUCCESS) {
      return nullptr;
    }
    return KeyHandle(key);
  }

  // Whether this user may write the key: open it so when present, or else
  // add keys to its nearest present parent.
  bool mayWrite() const {
    if (refusesWrites_) return false;
    HKEY key = nullptr;
    LSTATUS status = ::RegOpenKeyExA(root_, subkey_.c_str(), 0, kFullAccess | view_, &key);
    std::string parent = subkey_;
    while (status == ERROR_FILE_NOT_FOUND && !parent.empty()) {
      const std::size_t end = parent.rfind('\\');
      parent.resize(end == std::string::npos ? 0 : end);
      status = ::RegOpenKeyExA(root_, parent.c_str(), 0, KEY_CREATE_SUB_KEY | view_, &key);
    }
    if (status != ERROR_SUCCESS) return false;
    ::RegCloseKey(key);
    return true;
  }

  bool remove() const {
    return ::RegDeleteKeyExA(root_, subkey_.c_str(), view_, 0) == ERROR_SUCCESS;
  }

 private:
  HKEY root_;
  std::string subkey_;
  REGSAM view_;
  bool refusesWrites_;
};

// What one look at the two places finds for one key: each is opened with
// the given access when first asked about, and only then, and stays open
// while the look lasts.
class WindowsRegistry::Look final : public KeyPlaces {
 public:
  Look(const Location& machine, const std::optional<Location>& copy, REGSAM access)
      : machine_(machine), copy_(copy), access_(access) {}

  bool hasKey(KeyPlace place) override { return handle(place) != nullptr; }
  bool mayWrite(KeyPlace place) override {
    const Location* location = at(place);
    return location != nullptr && location->mayWrite();
  }

  // The key opened at the place; null where it could not be opened.
  HKEY handle(KeyPlace place) {
    std::optional<KeyHandle>& opened = opened_[place == KeyPlace::Machine ? 0 : 1];
    if (!opened) {
      const Location* location = at(place);
      opened = location != nullptr ? location->open(access_) : nullptr;
    }
    return opened->get();
  }

 private:
  // Null for the copy of a key that has none.
  const Location* at(KeyPlace place) const {
    if (place == KeyPlace::Machine) return &machine_;
    return copy_ ? &*copy_ : nullptr;
  }

  const Location& machine_;
  const std::optional<Location>& copy_;
  REGSAM access_;
  std::array<std::optional<KeyHandle>, 2> opened_;
};

// An open key: reads come from this user's copy where it exists and from the
// machine's key otherwise; writes go to the place chosen when it was opened.
class WindowsRegistry::Key final : public RegistryKey {
 public:
  Key(Location machine, std::optional<Location> copy, KeyPlace target)
      : machine_(std::move(machine)), copy_(std::move(copy)), target_(target) {}

  std::optional<RegistryIntegerData> readInteger(std::string_view name) override {
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    Look look(machine_, copy_, KEY_QUERY_VALUE);
    const std::optional<KeyPlace> source = readPlace(look);
    if (!source) return std::nullopt;
    DWORD type = REG_NONE;
    std::array<BYTE, 4> data{};
    auto size = static_cast<DWORD>(data.size());
    // The ANSI function, as the older program read: a string's size is that
    // of its code page form.
    if (::RegQueryValueExA(look.handle(*source), std::string(name).c_str(), nullptr, &type,
                           data.data(), &size) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    return RegistryIntegerData{
        static_cast<RegistryValueType>(type),
        littleEndianInteger(std::span(data).first(std::min<std::size_t>(size, data.size())))};
  }

  bool writeDword(std::string_view name, std::int32_t value) override {
    if (name.find('\0') != std::string_view::npos) return false;
    KeyHandle key = target().open(KEY_SET_VALUE);
    if (!key) {
      Look look(machine_, copy_, KEY_READ);
      if (writeStartsCopy(look, target_)) key = startCopy();
    }
    if (!key) return false;
    const std::array<std::uint8_t, 4> data = dwordBytes(value);
    return ::RegSetValueExA(key.get(), std::string(name).c_str(), 0, REG_DWORD, data.data(),
                            static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
  }

 private:
  const Location& target() const { return target_ == KeyPlace::Machine ? machine_ : *copy_; }

  // The first write of this user: the copy starts as the machine's key.
  KeyHandle startCopy() {
    KeyHandle copy = copy_->create();
    if (!copy) return nullptr;
    if (const KeyHandle machine = machine_.open(KEY_READ)) {
      if (!copyValues(machine.get(), copy.get())) {
        copy.reset();
        copy_->remove();
        return nullptr;
      }
    }
    return copy;
  }

  Location machine_;
  std::optional<Location> copy_;
  KeyPlace target_;
};

WindowsRegistry::WindowsRegistry(Place machine, Place userSoftware, Refusals refusals)
    : machine_(std::move(machine)), userSoftware_(std::move(userSoftware)), refusals_(refusals) {}

WindowsRegistry::WindowsRegistry(Place machine, Place userSoftware)
    : WindowsRegistry(std::move(machine), std::move(userSoftware), Refusals{}) {}

WindowsRegistry WindowsRegistry::forThisUser() { return forThisUser(Refusals{}); }

WindowsRegistry WindowsRegistry::forThisUser(Refusals refusals) {
  return WindowsRegistry(
      Place{HKEY_LOCAL_MACHINE, "", KEY_WOW64_32KEY},
      Place{HKEY_CURRENT_USER, "Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\WOW6432Node",
            0},
      refusals);
}

std::unique_ptr<RegistryKey> WindowsRegistry::open(std::string_view path, bool create) {
  const std::optional<std::string> relative = keyPathBelowRoot(path);
  if (!relative) return nullptr;
  const Location machine(machine_, joined(machine_.path, *relative), refusals_.machine);
  std::optional<Location> copy;
  if (const std::optional<std::string_view> below = belowSoftware(*relative)) {
    copy.emplace(userSoftware_, joined(userSoftware_.path, *below), refusals_.user);
  }
  Look look(machine, copy, KEY_READ);
  const std::optional<KeyPlace> target = openPlace(look, create);
  if (!target) return nullptr;
  // A key neither place has is created where its writes go.
  if (!readPlace(look) && !(*target == KeyPlace::Machine ? machine : *copy).create()) {
    return nullptr;
  }
  return std::make_unique<Key>(machine, copy, *target);
}

std::unique_ptr<RegistryKey> WindowsRegistry::openKey(std::string_view path) {
  return open(path, false);
}

std::unique_ptr<RegistryKey> WindowsRegistry::openOrCreateKey(std::string_view path) {
  return open(path, true);
}

bool WindowsRegistry::createKey(std::string_view path) { return open(path, true) != nullptr; }

}  // namespace kelmora
