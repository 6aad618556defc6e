#include "store/hive_registry.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kelmora {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRootKey = "HKEY_LOCAL_MACHINE";
constexpr std::string_view kUserHiveName = "HKLM.reg";

// "\Software\Microsoft\jishu" and "Software\Microsoft\jishu" both name
// HKEY_LOCAL_MACHINE\Software\Microsoft\jishu; nothing when the path has an
// empty name in it or a character a hive line cannot hold.
std::optional<std::string> fullKeyPath(std::string_view path) {
  if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  std::string full(kRootKey);
  if (path.empty()) return full;
  if (path.back() == '\\' || path.find("\\\\") != std::string_view::npos) return std::nullopt;
  for (const char c : path) {
    if (c == '\n' || c == '\r' || c == '\0') return std::nullopt;
  }
  return full + "\\" + std::string(path);
}

bool validValueName(std::string_view name) {
  for (const char c : name) {
    if (c == '\n' || c == '\r' || c == '\0') return false;
  }
  return true;
}

fs::path userConfigDirectory() {
  // Only an absolute XDG_CONFIG_HOME counts.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    return config;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return fs::path(home) / ".config";
  }
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return fs::path(entry->pw_dir) / ".config";
  }
  return fs::path("/tmp") / ("kelmora-" + std::to_string(::getuid()));
}

}  // namespace

// An open key: holds the write target's lock until it is closed, so that a
// whole store operation (both amounts) runs alone among this hive's writers.
class HiveRegistry::Key final : public RegistryKey {
 public:
  Key(const HiveRegistry& registry, std::string path, const HiveFile& target, HiveFile::Lock lock)
      : registry_(registry), path_(std::move(path)), target_(target), lock_(std::move(lock)) {}

  std::optional<RegistryIntegerData> readInteger(std::string_view name) override {
    HiveDocument document;
    if (registry_.readSource(path_, document) == nullptr) return std::nullopt;
    const HiveValue* value = document.findValue(path_, name);
    if (value == nullptr || value->data.size() > 4) return std::nullopt;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < value->data.size(); ++i)
      bits |= std::uint32_t{value->data[i]} << (8 * i);
    return RegistryIntegerData{value->type, static_cast<std::int32_t>(bits)};
  }

  bool writeDword(std::string_view name, std::int32_t value) override {
    if (!validValueName(name)) return false;
    HiveDocument document;
    if (target_.load(document) == HiveFile::State::Unreadable) return false;
    if (&target_ == &registry_.user_ && !document.hasKey(path_)) {
      // The first write of this user: the per-user copy starts as the
      // machine's key.
      HiveDocument machine;
      if (registry_.machine_.load(machine) == HiveFile::State::Present && machine.hasKey(path_)) {
        document.addKey(path_);
        for (const HiveValue& copied : machine.values(path_)) document.setValue(path_, copied);
      }
    }
    HiveValue dword{std::string(name), RegistryValueType::Dword, {}};
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) dword.data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    document.setValue(path_, dword);
    return target_.commit(document);
  }

 private:
  const HiveRegistry& registry_;
  std::string path_;
  const HiveFile& target_;
  HiveFile::Lock lock_;
};

HiveRegistry::HiveRegistry(std::filesystem::path machineHive, std::filesystem::path userDirectory)
    : machine_(std::move(machineHive), 0755, 0644),
      user_(std::move(userDirectory) / kUserHiveName, 0700, 0600) {}

HiveRegistry HiveRegistry::forThisUser() {
  return HiveRegistry(KELMORA_MACHINE_HIVE, userConfigDirectory() / "kelmora");
}

const HiveFile* HiveRegistry::writeTarget(const std::string& keyPath) const {
  HiveDocument user;
  if (user_.load(user) == HiveFile::State::Present && user.hasKey(keyPath)) {
    return user_.mayWrite() ? &user_ : nullptr;
  }
  if (machine_.mayWrite()) return &machine_;
  if (user_.mayWrite()) return &user_;
  return nullptr;
}

const HiveFile* HiveRegistry::readSource(const std::string& keyPath, HiveDocument& document) const {
  if (user_.load(document) == HiveFile::State::Present && document.hasKey(keyPath)) return &user_;
  if (machine_.load(document) == HiveFile::State::Present && document.hasKey(keyPath))
    return &machine_;
  return nullptr;
}

std::unique_ptr<RegistryKey> HiveRegistry::Open(std::string_view path, bool create) {
  const std::optional<std::string> keyPath = fullKeyPath(path);
  if (!keyPath) return nullptr;
  HiveDocument view;
  const bool exists = readSource(*keyPath, view) != nullptr;
  if (!exists && !create) return nullptr;
  const HiveFile* target = writeTarget(*keyPath);
  if (target == nullptr) return nullptr;
  std::optional<HiveFile::Lock> lock = target->lockForWriting();
  if (!lock) return nullptr;
  // Under the lock: another writer may have created the key meanwhile.
  if (readSource(*keyPath, view) == nullptr) {
    if (!create) return nullptr;
    HiveDocument document;
    if (target->load(document) == HiveFile::State::Unreadable) return nullptr;
    document.addKey(*keyPath);
    if (!target->commit(document)) return nullptr;
  }
  return std::make_unique<Key>(*this, *keyPath, *target, std::move(*lock));
}

std::unique_ptr<RegistryKey> HiveRegistry::openKey(std::string_view path) {
  return Open(path, false);
}

std::unique_ptr<RegistryKey> HiveRegistry::openOrCreateKey(std::string_view path) {
  return Open(path, true);
}

bool HiveRegistry::createKey(std::string_view path) { return Open(path, true) != nullptr; }

}  // namespace kelmora
