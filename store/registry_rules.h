// What every backend of the registry layer (registry.h) keeps alike: how
// names compare, how a key path is taken, the bytes of a REG_DWORD, and the
// per-user copy of a machine key that a user who may not write it gets.
// Standard C++ only, so that the hive backend (Linux) and the Windows backend
// share it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelmora {

// Names of keys and values compare without regard to ASCII case.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// A key path from HKEY_LOCAL_MACHINE as the layer takes it:
// "\Software\Microsoft\jishu" and "Software\Microsoft\jishu" both give
// "Software\Microsoft\jishu", "" and "\" the root itself (""). Nothing when
// the path ends in a backslash, has two in a row, or holds a NUL.
std::optional<std::string> keyPathBelowRoot(std::string_view path);

// The first four bytes of a value as a little-endian signed integer,
// zero-filled when it has fewer: what a read into a 4-byte buffer gives.
std::int32_t littleEndianInteger(std::span<const std::uint8_t> bytes);
// The four bytes of a REG_DWORD, little-endian.
std::array<std::uint8_t, 4> dwordBytes(std::int32_t value);

// The per-user copy, as Windows keeps one for a legacy program run by a
// standard user: a key of HKEY_LOCAL_MACHINE is kept in the machine's place
// and, for a user who may not write it there, in a copy of this user's.
enum class KeyPlace { Machine, UserCopy };

// What the rule asks a backend about one key. A backend may answer a question
// asked again from what it found the first time.
class KeyPlaces {
 public:
  virtual ~KeyPlaces() = default;
  // Whether the key is there (for UserCopy: whether this user has a copy).
  virtual bool hasKey(KeyPlace place) = 0;
  // Whether this user's writes to the key could go there: the key may be
  // written where it is, or created where it is not.
  virtual bool mayWrite(KeyPlace place) = 0;
};

// Where this user reads the key: their copy where they have one, otherwise
// the machine's key; nothing when neither has the key.
std::optional<KeyPlace> readPlace(KeyPlaces& places);

// Where this user's writes to the key go: their copy once they have one
// (nowhere when they may not write it), otherwise the machine's key where
// they may write it, otherwise a copy they may start; nothing when no place
// takes their writes.
std::optional<KeyPlace> writePlace(KeyPlaces& places);

// Where the writes of the key go when it is opened for reading and writing;
// nothing when it may not be opened so: it is absent and not to be created,
// or no place takes this user's writes.
std::optional<KeyPlace> openPlace(KeyPlaces& places, bool create);

// Whether a write to target must first start this user's copy as the
// machine's key, with the machine key's values: the first write that goes to
// a copy this user does not have yet.
bool writeStartsCopy(KeyPlaces& places, KeyPlace target);

}  // namespace kelmora
