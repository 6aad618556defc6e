// The exact conversions between a double and its text, at the edges of the
// format: the subnormals (which strtod reports as a range error and which
// must still be read), the rounding to zero and beyond the largest double,
// halves to even. Where the C library's conversions stand in for the
// standard library's, they are checked on the same rows, and against the
// standard library's wherever both exist.
#include "core/double_conversions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "core/bit_cast.h"

namespace kelmora {
namespace {

using Reader = std::from_chars_result (*)(const char*, const char*, double&);
using Writer = std::string (*)(double, int);

std::vector<Reader> readers() {
  std::vector<Reader> result = {&readDouble};
#if defined(__GLIBC__)
  result.push_back(&detail::readDoubleOfCLibrary);
#endif
  return result;
}

std::vector<Writer> writers() {
  std::vector<Writer> result = {&scientificText};
#if defined(__GLIBC__)
  result.push_back(&detail::scientificTextOfCLibrary);
#endif
  return result;
}

constexpr double kUntouched = -123.0;

struct ReadCase {
  const char* text;
  std::errc error;
  std::size_t length;                 // of the text read
  std::optional<std::uint64_t> bits;  // of the value read; none: left untouched
};

TEST(ReadDoubleTest, ReadsAsFromCharsDoes) {
  constexpr std::errc ok{};
  constexpr std::errc range = std::errc::result_out_of_range;
  constexpr std::errc invalid = std::errc::invalid_argument;
  // clang-format off
  const ReadCase cases[] = {
      {"4.9406564584124654e-324",  ok,      23, 0x0000000000000001},  // the smallest subnormal
      {"49406564584124654e-340",   ok,      22, 0x0000000000000001},  // as the amount grammar writes it
      {"-4.9406564584124654e-324", ok,      24, 0x8000000000000001},
      {"2.4703282292062328e-324",  ok,      23, 0x0000000000000001},  // just above half of it: up
      {"2.4703282292062327e-324",  range,   23, std::nullopt},        // just below: zero
      {"1e-330",                   range,    6, std::nullopt},
      {"1e-320",                   ok,       6, 0x00000000000007E8},
      {"2.2250738585072011e-308",  ok,      23, 0x000FFFFFFFFFFFFF},  // the largest subnormal
      {"2.2250738585072014e-308",  ok,      23, 0x0010000000000000},  // the smallest normal
      {"17976931348623157e292",    ok,      21, 0x7FEFFFFFFFFFFFFF},  // the largest double
      {"17976931348623159e292",    range,   21, std::nullopt},        // rounds beyond it
      {"1e309",                    range,    5, std::nullopt},
      {"0.1",                      ok,       3, 0x3FB999999999999A},
      {"9007199254740993",         ok,      16, 0x4340000000000000},  // 2^53 + 1: a tie, to even
      {"9007199254740995",         ok,      16, 0x4340000000000002},  // 2^53 + 3: a tie, to even
      {"100000000000000000000000000000000000000000e-41", ok, 46, 0x3FF0000000000000},
      {"-0",                       ok,       2, 0x8000000000000000},
      {"0e5",                      ok,       3, 0x0000000000000000},
      {".5",                       ok,       2, 0x3FE0000000000000},
      {"5.",                       ok,       2, 0x4014000000000000},
      {"1e",                       ok,       1, 0x3FF0000000000000},  // an exponent needs digits
      {"1e+2x",                    ok,       4, 0x4059000000000000},
      {"0x10",                     ok,       1, 0x0000000000000000},  // no hexadecimal numbers
      {"inf",                      ok,       3, 0x7FF0000000000000},
      {"-Infinity",                ok,       9, 0xFFF0000000000000},
      {"",                         invalid,  0, std::nullopt},
      {"+1",                       invalid,  0, std::nullopt},
      {" 1",                       invalid,  0, std::nullopt},
      {".",                        invalid,  0, std::nullopt},
      {"-",                        invalid,  0, std::nullopt},
      {"e5",                       invalid,  0, std::nullopt},
  };
  // clang-format on
  for (const Reader read : readers()) {
    for (const ReadCase& c : cases) {
      SCOPED_TRACE(c.text);
      double value = kUntouched;
      const auto [end, error] = read(c.text, c.text + std::strlen(c.text), value);
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.length);
      EXPECT_EQ(bitCast<std::uint64_t>(value), c.bits.value_or(bitCast<std::uint64_t>(kUntouched)));
    }
  }
}

TEST(ReadDoubleTest, ReadsNaN) {
  for (const Reader read : readers()) {
    const std::string text = "nan";
    double value = kUntouched;
    const auto [end, error] = read(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc());
    EXPECT_EQ(end, text.data() + text.size());
    EXPECT_TRUE(std::isnan(value));
  }
}

struct WriteCase {
  double value;
  int decimals;
  const char* text;
};

TEST(ScientificTextTest, WritesTheExactValueCorrectlyRounded) {
  // clang-format off
  const WriteCase cases[] = {
      {0.1,                     17, "1.00000000000000006e-01"},  // 0.1000000000000000055511...
      {0.1,                      0, "1e-01"},
      {2.5,                      0, "2e+00"},                    // halves to even
      {3.5,                      0, "4e+00"},
      {0.125,                    1, "1.2e-01"},
      {-1234.5,                  3, "-1.234e+03"},
      {0.0,                      3, "0.000e+00"},
      {-0.0,                     0, "-0e+00"},
      {150000.0,                17, "1.50000000000000000e+05"},
      {0x1p-1074,               17, "4.94065645841246544e-324"},  // the smallest subnormal
      {0x1.fffffffffffffp1023,  17, "1.79769313486231571e+308"},  // the largest double
      {5092.26,                 17, "5.09226000000000022e+03"},
  };
  // clang-format on
  for (const Writer write : writers()) {
    for (const WriteCase& c : cases) {
      SCOPED_TRACE(testing::Message() << std::hexfloat << c.value << " to " << c.decimals);
      EXPECT_EQ(write(c.value, c.decimals), c.text);
    }
  }
}

#if defined(__GLIBC__) && !(defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 11)
// The C library's conversions against the standard library's on doubles of
// every magnitude, the subnormals and the edges of the rounding included.
TEST(DoubleConversionsTest, TheCLibraryAgreesWithTheStandardLibrary) {
  std::mt19937_64 random(20240601);
  std::vector<double> values = {0x1p-1074,
                                0x1p-1073,
                                0x0.fffffffffffffp-1022,
                                0x1p-1022,
                                0x1.fffffffffffffp1023,
                                0.005,
                                0.015,
                                1e15,
                                1e-5,
                                0.3};
  for (int i = 0; i < 20'000; ++i) {
    const double value = bitCast<double>(random() & 0x7FFFFFFFFFFFFFFF);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (int i = 0; i < 20'000; ++i) {
    values.push_back(static_cast<double>(random() % 100'000'000'000) / 100);  // amounts in yuan
  }
  for (const double value : values) {
    for (const int decimals : {0, 1, 5, 15, 16, 17, 19, 25}) {
      char buffer[64];
      const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::scientific, decimals);
      const std::string text(buffer, written.ptr);
      ASSERT_EQ(detail::scientificTextOfCLibrary(value, decimals), text);
      // Reading back the rounded text: near a tie between two doubles for
      // the longer ones.
      double standard = kUntouched;
      double ours = kUntouched;
      const auto standardRead = std::from_chars(text.data(), text.data() + text.size(), standard);
      const auto ourRead =
          detail::readDoubleOfCLibrary(text.data(), text.data() + text.size(), ours);
      ASSERT_EQ(ourRead.ec, standardRead.ec) << text;
      ASSERT_EQ(ourRead.ptr, standardRead.ptr) << text;
      ASSERT_EQ(bitCast<std::uint64_t>(ours), bitCast<std::uint64_t>(standard)) << text;
    }
  }
}
#endif

}  // namespace
}  // namespace kelmora
