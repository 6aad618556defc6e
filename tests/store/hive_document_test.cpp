/*
 * Checks how HiveDocument turns export text into keys and typed values and back into text. Parsing
 * is tested over encodings and line ends, and over malformed input, where the error must name the
 * hive and the line. Documents built with setValue are serialized, and two of the tests parse the
 * result again, since a value has to survive that trip with its name, type and bytes. Text that
 * was read is expected back byte for byte, apart from a missing final line end.
 */
#include "store/hive_document.h"
#include "tests/support/temporary_hive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace kelmora {
namespace {

const std::string& kKey = test::kBaseAmountKey;
// The first line a hive must have; a text without it is refused.
const std::string kHeader = "Windows Registry Editor Version 5.00";

// Puts the byte order mark FF FE first, then a zero high byte after each character, which is right
// for ASCII input only.
std::string utf16Le(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (const char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST(HiveDocument, ReadsEveryEncodingAndLineEndAndWritesItBackSo) {
  const std::string lines[] = {kHeader, "", "[" + kKey + "]", "\"lihun\"=dword:00000032",
                               "\"renge\"=\"100\""};
  std::string lf, crlf;
  for (const std::string& line : lines) {
    lf += line + "\n";
    crlf += line + "\r\n";
  }
  // In order: LF, CRLF, a UTF-8 byte order mark, UTF-16 with CRLF, and a last line without its
  // line end.
  for (const std::string& text :
       {lf, crlf, "\xEF\xBB\xBF" + lf, utf16Le(crlf), lf.substr(0, lf.size() - 1)}) {
    const HiveDocument document = HiveDocument::parse(text, "hive");
    const HiveValue* lihun = document.findValue(kKey, "lihun");
    const HiveValue* renge = document.findValue(kKey, "renge");
    ASSERT_NE(lihun, nullptr);
    ASSERT_NE(renge, nullptr);
    EXPECT_EQ(lihun->type, RegistryValueType::Dword);
    EXPECT_EQ(lihun->data, (std::vector<std::uint8_t>{0x32, 0, 0, 0}));
    EXPECT_EQ(renge->type, RegistryValueType::String);
    // String data includes the terminating NUL, so "100" is four bytes.
    EXPECT_EQ(renge->data, (std::vector<std::uint8_t>{'1', '0', '0', 0}));
    const std::string written = document.serialize();
    // A UTF-16 text ends in the zero high byte of its last line feed, so a final NUL also means
    // that the last line is complete. Only the text cut short gains a "\n".
    EXPECT_EQ(written, text.back() == '\n' || text.back() == '\0' ? text : text + "\n");
  }
}

TEST(HiveDocument, ReportsTheLineWhereReadingStopped) {
  struct Case {
    std::string body;  // after the header line
    std::string message;
  };
  const std::vector<Case> cases = {
      {"\n\"lihun\"=dword:00000032\n", "line 3: a value before the first key"},
      {"\n[-" + kKey + "]\n", "line 3: a key deletion, which has no place in a hive"},
      {"\n[" + kKey + "]\n\"lihun\"=-\n", "line 4: a value deletion, which has no place in a hive"},
      {"\n[Software\\jishu]\n",
       "line 3: a key path that does not start with HKEY_ or has an empty name"},
      {"\n[" + kKey + "\\\\x]\n",
       "line 3: a key path that does not start with HKEY_ or has an empty name"},
      {"\n[" + kKey + "\n", "line 3: a key line without its closing ]"},
      {"\n[" + kKey + "]\n\"a\"=hex:01,\\\n  02,\\\n  0x\n",
       "line 6: hex data that is not two-digit bytes separated by commas"},
      {"\n[" + kKey + "]\n\"a\"=hex:01,\\\n",
       "line 4: hex data continued past the end of the file"},
      {"\n[" + kKey + "]\n\"a\"=\"b\\n\"\n",
       "line 4: a string value that does not end with its closing quote"},
      {"\n[" + kKey + "]\n\"a\"=qword:1\n",
       "line 4: value data that is neither \"text\", dword: nor hex:"},
      {"\n[" + kKey + "]\nlihun=dword:1\n",
       "line 4: a line that is neither a key, a value nor a comment"},
      {"\n[" + kKey + "]\n\"a\"=dword:1\0\n"s,
       "line 4: a NUL byte (a UTF-16 text needs its byte order mark)"},
  };
  for (const Case& c : cases) {
    try {
      HiveDocument::parse(kHeader + "\n" + c.body, "/var/lib/kelmora/HKLM.reg");
      ADD_FAILURE() << "parsed: " << c.body;
    } catch (const RegistryError& error) {
      EXPECT_EQ(error.what(),
                "Cannot read the registry hive /var/lib/kelmora/HKLM.reg, " + c.message);
    }
  }
}

// Setting a value in an empty document also writes a section for each parent key below the root,
// but none for HKEY_LOCAL_MACHINE itself. The second value joins the existing section.
TEST(HiveDocument, ANewKeyIsWrittenAsAnExportWouldShowIt) {
  HiveDocument document;
  document.setValue(kKey, HiveValue{"lihun", RegistryValueType::Dword, {0x32, 0, 0, 0}});
  document.setValue(kKey, HiveValue{"renge", RegistryValueType::Dword, {0x64, 0, 0, 0}});
  EXPECT_EQ(
      document.serialize(),
      kHeader +
          "\n\n[HKEY_LOCAL_MACHINE\\Software]\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft]\n\n"
          "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu]\n\"lihun\"=dword:00000032\n\"renge\"="
          "dword:00000064\n");
}

TEST(HiveDocument, EveryKindOfValueWritesAndReadsBackTheSame) {
  std::vector<std::uint8_t> long_data;
  // The cast keeps the low byte, so the values wrap: i = 37 gives 259, stored as 3.
  for (int i = 0; i < 100; ++i) long_data.push_back(static_cast<std::uint8_t>(i * 7));
  // Several of these do not fit the short forms: a two-byte DWORD is no dword: value, and a string
  // without its NUL is no quoted text. Their type and exact length must survive all the same, as
  // must a type number that the enum does not name.
  const std::vector<HiveValue> values = {
      {"text", RegistryValueType::String, {'a', '"', '\\', 'b', 0}},
      {"", RegistryValueType::String, {0}},
      {"odd \"name\"", RegistryValueType::Dword, {1, 2, 3, 4}},
      {"short dword", RegistryValueType::Dword, {1, 2}},
      {"string without its NUL", RegistryValueType::String, {'x'}},
      {"long", RegistryValueType::Binary, long_data},
      {"empty", RegistryValueType::Binary, {}},
      {"qword", RegistryValueType::Qword, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"unknown type", static_cast<RegistryValueType>(0xdeadbeef), {9}},
  };
  HiveDocument document;
  for (const HiveValue& value : values) document.setValue(kKey, value);
  const HiveDocument reread = HiveDocument::parse(document.serialize(), "hive");
  const std::vector<HiveValue> read = reread.values(kKey);
  // Stops the test on a size mismatch, since the loop below indexes both lists.
  ASSERT_EQ(read.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(read[i].name, values[i].name);
    EXPECT_EQ(read[i].type, values[i].type) << values[i].name;
    EXPECT_EQ(read[i].data, values[i].data) << values[i].name;
  }
}

// The text has a section only for the full key path; Software exists merely as part of that path.
TEST(HiveDocument, AValueSetInAKeyKnownOnlyAsAParentGetsItsOwnSection) {
  HiveDocument document =
      HiveDocument::parse(kHeader + "\n\n[" + kKey + "]\n\"x\"=dword:1\n", "hive");
  document.setValue("HKEY_LOCAL_MACHINE\\Software",
                    HiveValue{"v", RegistryValueType::Dword, {5, 0, 0, 0}});
  const HiveDocument reread = HiveDocument::parse(document.serialize(), "hive");
  // The new section must not take over x, which still belongs to the longer key.
  EXPECT_EQ(reread.values(kKey).size(), 1u);
  ASSERT_NE(reread.findValue("HKEY_LOCAL_MACHINE\\Software", "v"), nullptr);
}

}  // namespace
}  // namespace kelmora
