// The Windows backend of the registry layer: the Windows registry itself.
//
// The base amounts are shared with the older, 32-bit program, so the machine's
// keys are opened in the 32-bit view of HKEY_LOCAL_MACHINE (KEY_WOW64_32KEY):
// HKEY_LOCAL_MACHINE\Software\Microsoft\jishu is stored under
// HKEY_LOCAL_MACHINE\Software\WOW6432Node\Microsoft\jishu.
//
// A standard user may not write HKEY_LOCAL_MACHINE. Windows gave the older
// program a per-user copy of such a key (registry virtualisation), at
// HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\SOFTWARE\WOW6432Node\...
// This program is 64-bit and gets no virtualisation, so it keeps that copy
// itself, by the rule HiveRegistry keeps on Linux (registry_rules.h): where
// this user's copy of a key exists, it is read and written first; where the
// machine refuses a write, the write goes to this user's copy, which starts as
// the machine's key (its values copied). A key counts as openable for reading
// and writing only where one of the two takes this user's writes. Only keys
// under Software have a per-user copy.
//
// Values are read as the older program read them, with RegQueryValueExA into a
// 4-byte buffer: a REG_SZ "100" takes 4 bytes there (with its closing NUL) and
// reads as a string; "1000" takes 5 and does not fit.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "store/registry.h"
#include "store/registry_rules.h"

namespace kelmora {

class WindowsRegistry final : public Registry {
 public:
  // A place in the registry where keys are kept: an open root key (usually a
  // predefined one), the path below it where the place starts (empty: the root
  // itself), and the registry view its keys are opened in (KEY_WOW64_32KEY,
  // KEY_WOW64_64KEY, or 0 for the program's own).
  struct Place {
    HKEY root = nullptr;
    std::string path;
    REGSAM view = 0;
  };

  // The seam for tests: writes a place refuses as if this user had no right
  // to them (ERROR_ACCESS_DENIED). Wine grants every write, so this is how
  // the tests get a standard user's HKEY_LOCAL_MACHINE (machine) and a user
  // who may not even keep a copy (user). Reading is never refused.
  struct Refusals {
    bool machine = false;
    bool user = false;
  };

  // machine: the place that stands for HKEY_LOCAL_MACHINE (the layer's key
  // paths run from it). userSoftware: the place of this user's copies of the
  // keys under HKEY_LOCAL_MACHINE\Software (a key Software\X is copied to
  // userSoftware\X).
  WindowsRegistry(Place machine, Place userSoftware, Refusals refusals);
  WindowsRegistry(Place machine, Place userSoftware);

  // HKEY_LOCAL_MACHINE in its 32-bit view, and this user's copies in
  // HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\SOFTWARE\WOW6432Node.
  // The program passes no refusals (Windows makes its own); tests do.
  static WindowsRegistry forThisUser(Refusals refusals);
  static WindowsRegistry forThisUser();

  std::unique_ptr<RegistryKey> openKey(std::string_view path) override;
  std::unique_ptr<RegistryKey> openOrCreateKey(std::string_view path) override;
  bool createKey(std::string_view path) override;

 private:
  class Key;
  class Location;
  class Look;

  std::unique_ptr<RegistryKey> open(std::string_view path, bool create);

  Place machine_;
  Place userSoftware_;
  Refusals refusals_;
};

}  // namespace kelmora
