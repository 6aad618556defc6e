// The registry layer: the operations the base amount store needs from a
// Windows-style registry (HKEY_LOCAL_MACHINE). Backends: a hive file on Linux
// (hive_registry.h); the Windows registry itself can sit behind the same
// interface.
#pragma once

#include <stdexcept>

namespace kelmora {

// A registry failure; what() is the message the error box shows.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // The operations themselves are declared here by the registry layer.
};

}  // namespace kelmora
