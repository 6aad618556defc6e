// A hive file's text in the format of Windows registry exports, held line by
// line so that a rewrite keeps every key, value, comment and blank line the
// program does not touch exactly as it was:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_LOCAL_MACHINE\Software\Microsoft\jishu]
//   "lihun"=dword:00000032
//   "note"="text with \"quotes\" and \\ backslashes"
//   "blob"=hex:01,02,03   (long data runs on: a line ends in a backslash)
//   "typed"=hex(7):61,00,00,00
//
// Reading accepts UTF-8 with or without a byte order mark and UTF-16LE with
// its byte order mark (what regedit itself writes), with CRLF or LF line ends,
// and lines starting with ';' as comments. Writing keeps the encoding and the
// line end of the text it was read from; a new hive is UTF-8 without a byte
// order mark with LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/registry.h"

namespace kelmora {

struct HiveValue {
  std::string name;  // empty for a key's default value (@)
  RegistryValueType type = RegistryValueType::None;
  // The value's bytes; a string's are its UTF-8 text and a closing NUL.
  std::vector<std::uint8_t> data;
};

class HiveDocument {
 public:
  // A hive with no keys.
  HiveDocument();

  // Parses a hive's bytes; a text that does not parse raises a RegistryError
  // naming source and the line (counted from 1) where reading stopped.
  static HiveDocument parse(std::string_view bytes, std::string_view source);

  std::string serialize() const;

  // Key paths are full paths such as HKEY_LOCAL_MACHINE\Software\Microsoft;
  // they and value names compare without regard to ASCII case.
  // A key exists when it or a key below it has a section.
  bool hasKey(std::string_view keyPath) const;
  // Every key in the order of its first section.
  std::vector<std::string> keyPaths() const;
  // The key's values in order of appearance; a name given twice counts once,
  // with its last data, as when the file is imported.
  std::vector<HiveValue> values(std::string_view keyPath) const;
  const HiveValue* findValue(std::string_view keyPath, std::string_view name) const;

  // Adds the key's section, and sections for its missing parents, at the end.
  void addKey(std::string_view keyPath);
  // Sets a value of the key (adding the key when absent), replacing the line
  // of the value of that name or adding one after the key's last value.
  void setValue(std::string_view keyPath, const HiveValue& value);

 private:
  enum class Encoding { Utf8, Utf8WithMark, Utf16Le };
  struct Entry {
    enum class Kind { Text, Key, Value } kind = Kind::Text;
    std::vector<std::string> lines;  // as they stand in the file
    std::string keyPath;             // the key (Key) or the owning key (Value)
    HiveValue value;                 // Value only
  };

  class Reader;

  void appendSection(std::string_view keyPath);

  Encoding encoding_ = Encoding::Utf8;
  std::string lineEnd_ = "\n";
  std::string header_;
  std::vector<Entry> entries_;
};

// The text of one value as a hive line (or lines, for long binary data).
std::vector<std::string> hiveValueLines(const HiveValue& value);

}  // namespace kelmora
