#include "store/hive_document.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/utf8.h"

namespace kelmora {

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::size_t kHexLineWidth = 76;

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return asciiLower(x) == asciiLower(y);
         });
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view Trim(std::string_view s) { return trimRight(trimLeft(s)); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reading stops at the first fault; the error tells the file and the line.
class ParseFailure {
 public:
  ParseFailure(std::string_view source) : source_(source) {}
  [[noreturn]] void at(std::size_t line, std::string_view reason) const {
    throw RegistryError("Cannot read the registry hive " + std::string(source_) + ", line " +
                        std::to_string(line) + ": " + std::string(reason));
  }

 private:
  std::string_view source_;
};

std::string decodeUtf16Le(std::string_view bytes, const ParseFailure& fail) {
  std::string out;
  std::size_t line = 1;
  if (bytes.size() % 2 != 0) fail.at(1, "a UTF-16 text with an odd number of bytes");
  auto unit = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    std::uint32_t code = unit(i);
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (i + 3 >= bytes.size()) fail.at(line, "a broken UTF-16 surrogate pair");
      const std::uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) fail.at(line, "a broken UTF-16 surrogate pair");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      fail.at(line, "a broken UTF-16 surrogate pair");
    }
    if (code == 0) fail.at(line, "a NUL character");
    if (code == '\n') ++line;
    appendUtf8(out, code);
  }
  return out;
}

// UTF-8 to UTF-16LE; a byte that starts no valid sequence becomes U+FFFD.
std::string encodeUtf16Le(std::string_view text) {
  std::string out;
  auto put = [&out](char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
  };
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character character = decodeUtf8(text, i);
    if (character.length == 0) {
      put(0xFFFD);
      ++i;
      continue;
    }
    if (character.code >= 0x10000) {
      put(0xD800 + ((character.code - 0x10000) >> 10));
      put(0xDC00 + ((character.code - 0x10000) & 0x3FF));
    } else {
      put(character.code);
    }
    i += character.length;
  }
  return out;
}

// A quoted text with \\ and \" escapes from the start of s; the rest of s
// after the closing quote is left in s. Nothing when it is not one.
std::optional<std::string> takeQuoted(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      s.remove_prefix(i + 1);
      return text;
    }
    if (c == '\\') {
      if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
      text += s[++i];
    } else {
      text += c;
    }
  }
  return std::nullopt;
}

std::string quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

bool validKeyPath(std::string_view path) {
  if (path.size() < 5 || !sameName(path.substr(0, 5), "HKEY_")) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('\\', start);
    if (end == start) return false;
    if (end == std::string_view::npos) return start < path.size();
    start = end + 1;
  }
}

// "01,ff,..." into bytes; nothing when malformed.
std::optional<std::vector<std::uint8_t>> parseHexBytes(std::string_view s) {
  std::vector<std::uint8_t> bytes;
  s = Trim(s);
  if (s.empty()) return bytes;
  while (true) {
    s = trimLeft(s);
    if (s.size() < 2) return std::nullopt;
    const int high = hexDigit(s[0]);
    const int low = hexDigit(s[1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    s = trimLeft(s.substr(2));
    if (s.empty()) return bytes;
    if (s.front() != ',') return std::nullopt;
    s.remove_prefix(1);
  }
}

std::string hexByte(std::uint8_t b) {
  static constexpr char kDigits[] = "0123456789abcdef";
  return {kDigits[b >> 4], kDigits[b & 0xF]};
}

}  // namespace

std::vector<std::string> hiveValueLines(const HiveValue& value) {
  std::string line = value.name.empty() ? std::string("@") : quote(value.name);
  line += '=';
  const auto& data = value.data;
  const bool plainString = value.type == RegistryValueType::String && !data.empty() &&
                           data.back() == 0 &&
                           std::find(data.begin(), data.end() - 1, 0) == data.end() - 1 &&
                           std::find(data.begin(), data.end(), '\n') == data.end() &&
                           std::find(data.begin(), data.end(), '\r') == data.end();
  if (plainString) {
    return {line + quote(std::string(data.begin(), data.end() - 1))};
  }
  if (value.type == RegistryValueType::Dword && data.size() == 4) {
    std::string digits;
    for (int i = 3; i >= 0; --i) digits += hexByte(data[static_cast<std::size_t>(i)]);
    return {line + "dword:" + digits};
  }
  if (value.type == RegistryValueType::Binary) {
    line += "hex:";
  } else {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string type;
    auto number = static_cast<std::uint32_t>(value.type);
    do {
      type.insert(type.begin(), kDigits[number % 16]);
      number /= 16;
    } while (number != 0);
    line += "hex(" + type + "):";
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < data.size(); ++i) {
    line += hexByte(data[i]);
    if (i + 1 < data.size()) {
      line += ',';
      if (line.size() >= kHexLineWidth) {
        lines.push_back(line + "\\");
        line = "  ";
      }
    }
  }
  lines.push_back(line);
  return lines;
}

HiveDocument::HiveDocument() : header_(kHeader) {}

HiveDocument HiveDocument::parse(std::string_view bytes, std::string_view source) {
  const ParseFailure fail(source);
  HiveDocument document;
  std::string decoded;
  std::string_view text = bytes;
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    document.encoding_ = Encoding::Utf16Le;
    decoded = decodeUtf16Le(bytes.substr(2), fail);
    text = decoded;
  } else if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
    document.encoding_ = Encoding::Utf8WithMark;
    text.remove_prefix(kUtf8Mark.size());
  }

  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    const bool terminated = end != std::string_view::npos;
    if (!terminated) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      if (lines.empty() && terminated) document.lineEnd_ = "\r\n";
    }
    lines.push_back(line);
    start = end + 1;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find('\0') != std::string_view::npos) {
      fail.at(i + 1, "a NUL byte (a UTF-16 text needs its byte order mark)");
    }
    if (lines[i].find('\r') != std::string_view::npos)
      fail.at(i + 1, "a carriage return inside a line");
  }

  if (lines.empty() || trimRight(lines[0]) != kHeader) {
    fail.at(1, "the first line is not \"Windows Registry Editor Version 5.00\"");
  }
  document.header_ = std::string(lines[0]);

  std::string currentKey;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t lineNumber = i + 1;
    const std::string_view line = lines[i];
    const std::string_view content = Trim(line);
    Entry entry;
    entry.lines.emplace_back(line);
    if (content.empty() || content.front() == ';') {
      document.entries_.push_back(std::move(entry));
      continue;
    }
    if (content.front() == '[') {
      if (content.back() != ']' || content.size() < 3)
        fail.at(lineNumber, "a key line without its closing ]");
      const std::string_view path = content.substr(1, content.size() - 2);
      if (path.front() == '-') fail.at(lineNumber, "a key deletion, which has no place in a hive");
      if (!validKeyPath(path))
        fail.at(lineNumber, "a key path that does not start with HKEY_ or has an empty name");
      entry.kind = Entry::Kind::Key;
      entry.keyPath = std::string(path);
      currentKey = entry.keyPath;
      document.entries_.push_back(std::move(entry));
      continue;
    }
    if (content.front() != '"' && content.front() != '@') {
      fail.at(lineNumber, "a line that is neither a key, a value nor a comment");
    }
    if (currentKey.empty()) fail.at(lineNumber, "a value before the first key");

    std::string_view rest = content;
    HiveValue value;
    if (rest.front() == '@') {
      rest.remove_prefix(1);
    } else {
      auto name = takeQuoted(rest);
      if (!name) fail.at(lineNumber, "a value name without its closing quote");
      if (name->empty())
        fail.at(lineNumber, "an empty value name (the default value is written @)");
      value.name = std::move(*name);
    }
    rest = trimLeft(rest);
    if (rest.empty() || rest.front() != '=') fail.at(lineNumber, "a value name without = after it");
    rest = trimLeft(rest.substr(1));

    if (!rest.empty() && rest.front() == '"') {
      auto data = takeQuoted(rest);
      if (!data || !Trim(rest).empty())
        fail.at(lineNumber, "a string value that does not end with its closing quote");
      value.type = RegistryValueType::String;
      value.data.assign(data->begin(), data->end());
      value.data.push_back(0);
    } else if (sameName(rest.substr(0, 6), "dword:")) {
      const std::string_view digits = trimRight(rest.substr(6));
      std::uint32_t number = 0;
      if (digits.empty() || digits.size() > 8)
        fail.at(lineNumber, "a dword that is not 1 to 8 hexadecimal digits");
      for (const char c : digits) {
        const int d = hexDigit(c);
        if (d < 0) fail.at(lineNumber, "a dword that is not 1 to 8 hexadecimal digits");
        number = number * 16 + static_cast<std::uint32_t>(d);
      }
      value.type = RegistryValueType::Dword;
      for (int k = 0; k < 4; ++k)
        value.data.push_back(static_cast<std::uint8_t>(number >> (8 * k)));
    } else if (sameName(rest.substr(0, 3), "hex")) {
      rest.remove_prefix(3);
      value.type = RegistryValueType::Binary;
      if (!rest.empty() && rest.front() == '(') {
        const std::size_t close = rest.find(')');
        const std::string_view digits =
            rest.substr(1, close == std::string_view::npos ? 0 : close - 1);
        if (close == std::string_view::npos || digits.empty() || digits.size() > 8) {
          fail.at(lineNumber, "a hex(type) whose type is not 1 to 8 hexadecimal digits");
        }
        std::uint32_t number = 0;
        for (const char c : digits) {
          const int d = hexDigit(c);
          if (d < 0) fail.at(lineNumber, "a hex(type) whose type is not 1 to 8 hexadecimal digits");
          number = number * 16 + static_cast<std::uint32_t>(d);
        }
        value.type = static_cast<RegistryValueType>(number);
        rest.remove_prefix(close + 1);
      }
      if (rest.empty() || rest.front() != ':') fail.at(lineNumber, "hex data without : before it");
      rest.remove_prefix(1);
      std::string joined;
      std::string_view piece = trimRight(rest);
      while (!piece.empty() && piece.back() == '\\') {
        joined.append(piece.substr(0, piece.size() - 1));
        if (i + 1 >= lines.size())
          fail.at(lineNumber, "hex data continued past the end of the file");
        ++i;
        entry.lines.emplace_back(lines[i]);
        piece = Trim(lines[i]);
      }
      joined.append(piece);
      auto data = parseHexBytes(joined);
      if (!data) fail.at(i + 1, "hex data that is not two-digit bytes separated by commas");
      value.data = std::move(*data);
    } else if (Trim(rest) == "-") {
      fail.at(lineNumber, "a value deletion, which has no place in a hive");
    } else {
      fail.at(lineNumber, "value data that is neither \"text\", dword: nor hex:");
    }
    entry.kind = Entry::Kind::Value;
    entry.keyPath = currentKey;
    entry.value = std::move(value);
    document.entries_.push_back(std::move(entry));
  }
  return document;
}

std::string HiveDocument::serialize() const {
  std::string text = header_ + lineEnd_;
  for (const Entry& entry : entries_) {
    for (const std::string& line : entry.lines) text += line + lineEnd_;
  }
  switch (encoding_) {
    case Encoding::Utf8:
      return text;
    case Encoding::Utf8WithMark:
      return std::string(kUtf8Mark) + text;
    case Encoding::Utf16Le:
      return "\xFF\xFE" + encodeUtf16Le(text);
  }
  return text;
}

bool HiveDocument::hasKey(std::string_view keyPath) const {
  // A section stands for its parents too, as importing it creates them.
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    if (entry.kind != Entry::Kind::Key || entry.keyPath.size() < keyPath.size()) return false;
    const std::string_view head = std::string_view(entry.keyPath).substr(0, keyPath.size());
    return sameName(head, keyPath) &&
           (entry.keyPath.size() == keyPath.size() || entry.keyPath[keyPath.size()] == '\\');
  });
}

std::vector<std::string> HiveDocument::keyPaths() const {
  std::vector<std::string> paths;
  for (const Entry& entry : entries_) {
    if (entry.kind != Entry::Kind::Key) continue;
    const bool seen = std::any_of(paths.begin(), paths.end(),
                                  [&](const std::string& p) { return sameName(p, entry.keyPath); });
    if (!seen) paths.push_back(entry.keyPath);
  }
  return paths;
}

std::vector<HiveValue> HiveDocument::values(std::string_view keyPath) const {
  std::vector<HiveValue> values;
  for (const Entry& entry : entries_) {
    if (entry.kind != Entry::Kind::Value || !sameName(entry.keyPath, keyPath)) continue;
    auto same = std::find_if(values.begin(), values.end(), [&](const HiveValue& v) {
      return sameName(v.name, entry.value.name);
    });
    if (same != values.end()) {
      *same = entry.value;
    } else {
      values.push_back(entry.value);
    }
  }
  return values;
}

const HiveValue* HiveDocument::findValue(std::string_view keyPath, std::string_view name) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->kind == Entry::Kind::Value && sameName(it->keyPath, keyPath) &&
        sameName(it->value.name, name)) {
      return &it->value;
    }
  }
  return nullptr;
}

void HiveDocument::appendSection(std::string_view keyPath) {
  if (entries_.empty() || !Trim(entries_.back().lines.back()).empty()) {
    entries_.push_back(Entry{Entry::Kind::Text, {""}, {}, {}});
  }
  // Built by appending: GCC 12 at -O3 takes "[" + text + "]" for an
  // overlapping copy and warns (-Wrestrict) where there is none.
  std::string heading;
  heading.reserve(keyPath.size() + 2);
  heading += '[';
  heading.append(keyPath);
  heading += ']';
  entries_.push_back(Entry{Entry::Kind::Key, {std::move(heading)}, std::string(keyPath), {}});
}

void HiveDocument::addKey(std::string_view keyPath) {
  if (hasKey(keyPath)) return;
  // Every missing parent below the root gets a section of its own, as in an
  // export.
  std::size_t separator = keyPath.find('\\');
  while (separator != std::string_view::npos) {
    separator = keyPath.find('\\', separator + 1);
    const std::string_view key = keyPath.substr(0, separator);
    if (!hasKey(key)) appendSection(key);
  }
  if (!hasKey(keyPath)) appendSection(keyPath);
}

void HiveDocument::setValue(std::string_view keyPath, const HiveValue& value) {
  addKey(keyPath);
  Entry entry{Entry::Kind::Value, hiveValueLines(value), std::string(keyPath), value};
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->kind == Entry::Kind::Value && sameName(it->keyPath, keyPath) &&
        sameName(it->value.name, value.name)) {
      entry.keyPath = it->keyPath;
      *it = std::move(entry);
      return;
    }
  }
  // After the last section of the key and the values that follow it; a key
  // known only as a parent gets a section of its own first.
  const bool hasSection = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.kind == Entry::Kind::Key && sameName(e.keyPath, keyPath);
  });
  if (!hasSection) appendSection(keyPath);
  std::size_t position = entries_.size();
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (entries_[i].kind == Entry::Kind::Key && sameName(entries_[i].keyPath, keyPath)) {
      position = i + 1;
      entry.keyPath = entries_[i].keyPath;
      while (position < entries_.size() && entries_[position].kind == Entry::Kind::Value)
        ++position;
      break;
    }
  }
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), std::move(entry));
}

}  // namespace kelmora
