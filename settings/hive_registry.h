// The Linux backend of the registry layer: a hive file in the text format of
// Windows registry exports.
#pragma once

#include <filesystem>

#include "settings/registry.h"

namespace kelmora {

class HiveRegistry final : public Registry {
 public:
  // machineHive: the machine-wide hive; userDirectory: where a user who may not
  // write it keeps a per-user copy of the key.
  HiveRegistry(std::filesystem::path machineHive, std::filesystem::path userDirectory);

  // The hive fixed at build time and $XDG_CONFIG_HOME/kelmora (~/.config/kelmora).
  static HiveRegistry ForThisUser();
};

}  // namespace kelmora
