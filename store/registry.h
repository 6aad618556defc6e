// The registry layer: the operations the base amount store needs from a
// Windows-style registry (HKEY_LOCAL_MACHINE). Backends: a hive file on Linux
// (hive_registry.h) and the Windows registry itself on Windows
// (windows_registry.h). RegistrySession (registry_session.h) turns the
// backend's plain yes/no answers into the RegistryError messages users see.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace kelmora {

// A registry failure; what() is the message the error box shows.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The registry's value types, numbered as on Windows (REG_SZ = 1, ...).
enum class RegistryValueType : std::uint32_t {
  None = 0,
  String = 1,
  ExpandString = 2,
  Binary = 3,
  Dword = 4,
  DwordBigEndian = 5,
  Link = 6,
  MultiString = 7,
  Qword = 11,
};

// What a read of a value into a 4-byte buffer gives: the value's type and its
// first four bytes as a little-endian signed integer (zero-filled when the
// value is shorter).
struct RegistryIntegerData {
  RegistryValueType type = RegistryValueType::None;
  std::int32_t value = 0;
};

// An open key. Destroying it closes the key (RegCloseKey) and releases
// whatever the backend held for it.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // Nothing when the value is absent or its data does not fit in 4 bytes.
  virtual std::optional<RegistryIntegerData> readInteger(std::string_view name) = 0;
  // Stores a REG_DWORD, replacing any value of that name; false when the
  // value could not be stored.
  virtual bool writeDword(std::string_view name, std::int32_t value) = 0;
};

// Key paths run from HKEY_LOCAL_MACHINE; a leading backslash is allowed and
// means the same. Names of keys and values compare without regard to ASCII
// case. A backend answers "no" with a null key or false; it throws a
// RegistryError only when its store cannot be made sense of at all (a hive
// file that does not parse), with a message that says where.
class Registry {
 public:
  virtual ~Registry() = default;
  // Opens an existing key for reading and writing; null, creating nothing,
  // when the key is absent or may not be opened so.
  virtual std::unique_ptr<RegistryKey> openKey(std::string_view path) = 0;
  // Opens the key for reading and writing, creating it and its missing
  // parents first; null when that fails.
  virtual std::unique_ptr<RegistryKey> openOrCreateKey(std::string_view path) = 0;
  // Creates the key and its missing parents, or finds it present, and leaves
  // it closed; false when the key may not be created or written.
  virtual bool createKey(std::string_view path) = 0;
};

}  // namespace kelmora
