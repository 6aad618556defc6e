// The message of the registry failure an action ends in, for the store's
// tests: what the error box would show.
#pragma once

#include <functional>
#include <string>

#include "store/registry.h"

namespace kelmora::test {

// "(no error)" when the action succeeds.
inline std::string messageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RegistryError& error) {
    return error.what();
  }
  return "(no error)";
}

}  // namespace kelmora::test
