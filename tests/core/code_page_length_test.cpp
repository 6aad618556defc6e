#include "core/text_conversions.h"

#include <cstddef>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kelmora {
namespace {

TEST(CodePageLengthTest, CountsBytesInCodePage936) {
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"", 0},
      {"123456789", 9},
      {"1234567890", 10},
      {"一十五万", 8},
      {"12元", 4},
      {" 1e5\t", 5},
      {std::string("a\0b", 3), 3},
      {"真有十亿以上的吗?数额过大。", 27},
      // Characters code page 936 cannot hold become "?": one byte each.
      {"😀", 1},
      {"\xE0\xB8\x81", 1},  // Thai ko kai
      {"é", 2},             // held by the code page (Pinyin letter)
      // Bytes that are not well-formed UTF-8 count one each.
      {"\xFF", 1},
      {"\xE4\xB8", 2},          // a truncated three-byte sequence
      {"\xC0\xAF", 2},          // an overlong "/"
      {"\xED\xA0\x80", 3},      // an encoded surrogate
      {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
      {"\x80\x80一", 4},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(codePageLength(text), expected) << "text \"" << text << "\"";
  }
}

TEST(CodePageLengthTest, LongTextsAndThreadsDoNotShareState) {
  std::string text;
  for (int i = 0; i < 10'000; ++i) {
    text += i % 2 == 0 ? "中" : "a";
  }
  EXPECT_EQ(codePageLength(text), 15'000u);

  std::vector<std::size_t> results(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < results.size(); ++i) {
    threads.emplace_back([&results, &text, i] {
      for (int round = 0; round < 5; ++round) {
        results[i] = codePageLength(text + "\xE4\xB8");
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (const std::size_t result : results) {
    EXPECT_EQ(result, 15'002u);
  }
}

}  // namespace
}  // namespace kelmora
