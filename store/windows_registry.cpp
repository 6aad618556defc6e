#include "store/windows_registry.h"

#include <cstdint>
#include <optional>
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

// "\Software\Microsoft\jishu" and "Software\Microsoft\jishu" both name the
// same key; empty for the root; nothing when the path has an empty name in it
// or a NUL, which no API call can take.
std::optional<std::string> relativePath(std::string_view path) {
  if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  if (path.empty()) return std::string();
  if (path.back() == '\\' || path.find("\\\\") != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(path);
}

std::string joined(const std::string& base, std::string_view below) {
  if (base.empty()) return std::string(below);
  if (below.empty()) return base;
  return base + "\\" + std::string(below);
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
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

  bool exists() const { return open(KEY_READ) != nullptr; }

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

// An open key: reads come from this user's copy where it exists and from the
// machine's key otherwise; writes go to the place chosen when it was opened.
class WindowsRegistry::Key final : public RegistryKey {
 public:
  Key(Location machine, std::optional<Location> copy, bool writesCopy)
      : machine_(std::move(machine)), copy_(std::move(copy)), writesCopy_(writesCopy) {}

  std::optional<RegistryIntegerData> readInteger(std::string_view name) override {
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    KeyHandle key = copy_ ? copy_->open(KEY_QUERY_VALUE) : nullptr;
    if (!key) key = machine_.open(KEY_QUERY_VALUE);
    if (!key) return std::nullopt;
    DWORD type = REG_NONE;
    BYTE data[4] = {};
    DWORD size = sizeof data;
    // The ANSI function, as the older program read: a string's size is that
    // of its code page form.
    if (::RegQueryValueExA(key.get(), std::string(name).c_str(), nullptr, &type, data, &size) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (DWORD i = 0; i < size && i < sizeof data; ++i) bits |= std::uint32_t{data[i]} << (8 * i);
    return RegistryIntegerData{static_cast<RegistryValueType>(type),
                               static_cast<std::int32_t>(bits)};
  }

  bool writeDword(std::string_view name, std::int32_t value) override {
    if (name.find('\0') != std::string_view::npos) return false;
    KeyHandle key = writesCopy_ ? copy_->open(KEY_SET_VALUE) : machine_.open(KEY_SET_VALUE);
    if (!key && writesCopy_ && !copy_->exists()) key = startCopy();
    if (!key) return false;
    const auto bits = static_cast<std::uint32_t>(value);
    const BYTE data[4] = {static_cast<BYTE>(bits), static_cast<BYTE>(bits >> 8),
                          static_cast<BYTE>(bits >> 16), static_cast<BYTE>(bits >> 24)};
    return ::RegSetValueExA(key.get(), std::string(name).c_str(), 0, REG_DWORD, data,
                            sizeof data) == ERROR_SUCCESS;
  }

 private:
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
  bool writesCopy_;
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
  const std::optional<std::string> relative = relativePath(path);
  if (!relative) return nullptr;
  const Location machine(machine_, joined(machine_.path, *relative), refusals_.machine);
  std::optional<Location> copy;
  if (const std::optional<std::string_view> below = belowSoftware(*relative)) {
    copy.emplace(userSoftware_, joined(userSoftware_.path, *below), refusals_.user);
  }
  const bool copyExists = copy && copy->exists();
  const bool exists = copyExists || machine.exists();
  if (!exists && !create) return nullptr;

  // Where this user's writes to the key go, if anywhere.
  std::optional<bool> writesCopy;
  if (copyExists) {
    if (copy->mayWrite()) writesCopy = true;
  } else if (machine.mayWrite()) {
    writesCopy = false;
  } else if (copy && copy->mayWrite()) {
    writesCopy = true;
  }
  if (!writesCopy) return nullptr;
  if (!exists && !(*writesCopy ? copy->create() : machine.create())) return nullptr;
  return std::make_unique<Key>(machine, std::move(copy), *writesCopy);
}

std::unique_ptr<RegistryKey> WindowsRegistry::openKey(std::string_view path) {
  return open(path, false);
}

std::unique_ptr<RegistryKey> WindowsRegistry::openOrCreateKey(std::string_view path) {
  return open(path, true);
}

bool WindowsRegistry::createKey(std::string_view path) { return open(path, true) != nullptr; }

}  // namespace kelmora
