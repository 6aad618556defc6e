// A session over a Registry with at most one open key, reporting failures
// with the messages the user sees:
//   "Failed to create key %s"      (the key path as passed)
//   "Failed to get data for '%s'"  (value absent, too large, or no open key)
//   "Invalid data type for '%s'"   (value present but not a REG_DWORD)
//   "Failed to set data for '%s'"  (value not stored, or no open key)
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "store/registry.h"

namespace kelmora {

class RegistrySession {
 public:
  explicit RegistrySession(Registry& registry);
  RegistrySession(const RegistrySession&) = delete;
  RegistrySession& operator=(const RegistrySession&) = delete;
  ~RegistrySession();

  // Closes any open key, then opens path with full access, creating it first
  // when canCreate. Answers false instead of raising when the key cannot be
  // opened.
  bool openKey(std::string_view path, bool canCreate);
  // Creates the key (and its parents) and leaves it closed.
  void createKey(std::string_view path);
  std::int32_t readInteger(std::string_view name);
  void writeInteger(std::string_view name, std::int32_t value);
  void closeKey();

 private:
  Registry& registry_;
  std::unique_ptr<RegistryKey> key_;
};

}  // namespace kelmora
