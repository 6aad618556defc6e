#include "core/fee_schedules.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/bit_cast.h"

namespace kelmora {
namespace {

double fromBits(std::uint64_t bits) { return bitCast<double>(bits); }

struct FeeCase {
  std::string name;
  std::function<double(double)> fee;
  double amount;
  double expected;  // compared bit for bit
};

void PrintTo(const FeeCase& c, std::ostream* os) {
  *os << c.name << "(" << std::to_string(c.amount) << ")";
}

class FeeBitPatternTest : public testing::TestWithParam<FeeCase> {};

TEST_P(FeeBitPatternTest, GivesTheExactDouble) {
  const FeeCase& c = GetParam();
  const double fee = c.fee(c.amount);
  EXPECT_EQ(bitCast<std::uint64_t>(fee), bitCast<std::uint64_t>(c.expected))
      << c.name << "(" << c.amount << ") = " << std::hexfloat << fee << ", expected " << c.expected;
}

const auto Property = [](double x) { return PropertyCaseFee(x); };
const auto Divorce50 = [](double x) { return DivorceCaseFee(x, 50); };
const auto Personality100 = [](double x) { return PersonalityCaseFee(x, 100); };
const auto Execution = [](double x) { return ExecutionFee(x); };
const auto Preservation = [](double x) { return PreservationFee(x); };
const auto PaymentOrder = [](double x) { return PaymentOrderFee(x); };

// The thresholds belong to the lower band; the rows next to them show that
// the band above starts with its own formula. The bit patterns are those of
// x87 extended evaluation; the comments give the double-only result where it
// differs.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FeeBitPatternTest,
    testing::Values(
        FeeCase{"Property", Property, 0.01, 50},
        FeeCase{"Property", Property, 10'000,
                50},  // band 2's formula would give 0x4049000000000002
        FeeCase{"Property", Property, 10'000.01, fromBits(0x404900083126E97C)},
        FeeCase{"Property", Property, 10'005, fromBits(0x4049100000000002)},
        FeeCase{"Property", Property, 100'000, 2'300},
        FeeCase{"Property", Property, 100'000.01, fromBits(0x40A1F8001A36E2EB)},
        FeeCase{"Property", Property, 150'000, 3'300},
        FeeCase{"Property", Property, 200'000, 4'300},
        FeeCase{"Property", Property, 252'817, fromBits(0x40B3E44147AE147B)},  // double-only: ...7A
        FeeCase{"Property", Property, 500'000, 8'800},
        FeeCase{"Property", Property, 1'000'000, 13'800},
        FeeCase{"Property", Property, 2'000'000, 22'800},
        FeeCase{"Property", Property, 5'000'000, 46'800},
        FeeCase{"Property", Property, 10'000'000, 81'800},
        FeeCase{"Property", Property, 20'000'000, 141'800},
        FeeCase{"Property", Property, 24'120'729,
                fromBits(0x4103D31D28F5C28F)},  // double-only: ...90
        FeeCase{"Property", Property, 999'999'999, fromBits(0x41533BA1FFAE147B)},
        FeeCase{"Divorce", Divorce50, 200'000, 50},
        FeeCase{"Divorce", Divorce50, 200'001, fromBits(0x404900A3D70A3D71)},
        FeeCase{"Personality", Personality100, 50'000, 100},
        FeeCase{"Personality", Personality100, 50'001, fromBits(0x405900A3D70A3D71)},
        FeeCase{"Personality", Personality100, 100'000, 600},
        FeeCase{"Personality", Personality100, 100'001, fromBits(0x4082C00A3D70A3D7)},
        FeeCase{"Personality", Personality100, 150'000, 850},
        FeeCase{"Execution", Execution, 10'000,
                50},  // band 2's formula would give 0x4048FFFFFFFFFFFF
        FeeCase{"Execution", Execution, 10'001,
                fromBits(0x404901EB851EB851)},  // double-only: ...50
        FeeCase{"Execution", Execution, 500'000, 7'400},
        FeeCase{"Execution", Execution, 5'000'000, 52'400},
        FeeCase{"Execution", Execution, 7'316'529, fromBits(0x40EF3DD4A3D70A3D)},
        FeeCase{"Execution", Execution, 10'000'000, 77'400},
        FeeCase{"Execution", Execution, 999'999'999, fromBits(0x41304987FFBE76C9)},
        FeeCase{"Preservation", Preservation, 1'000, 30},
        FeeCase{"Preservation", Preservation, 100'000, 1'020},
        FeeCase{"Preservation", Preservation, 895'999, fromBits(0x40B387FEB851EB85)},
        FeeCase{"Preservation", Preservation, 896'000, 5'000},
        FeeCase{"Preservation", Preservation, 896'001, 5'000},
        FeeCase{"Preservation", Preservation, 999'999'999, 5'000},
        FeeCase{"PaymentOrder", PaymentOrder, 0.5, fromBits(0x4030AAAAAAAAAAAA)},
        FeeCase{"PaymentOrder", PaymentOrder, 5'000, fromBits(0x4030AAAAAAAAAAAA)},
        FeeCase{"PaymentOrder", PaymentOrder, 10'000, fromBits(0x4030AAAAAAAAAAAA)},
        FeeCase{"PaymentOrder", PaymentOrder, 999'999'999, fromBits(0x4139A4D7FF92C5F9)}));

TEST(FeeBaseTest, BaseAmountsEnterExactlyAndAtTheEnd) {
  // At or below its threshold a fee is the base itself; above, the base is
  // the last addend.
  EXPECT_EQ(DivorceCaseFee(150'000, 300), 300);
  EXPECT_EQ(DivorceCaseFee(400'000, 300), 1'300);
  EXPECT_EQ(PersonalityCaseFee(30'000, 500), 500);
  EXPECT_EQ(PersonalityCaseFee(80'000, 500), 800);
  EXPECT_EQ(PersonalityCaseFee(300'000, 500), 2'000);
}

TEST(FeeBadInputTest, NaNAndInfinityDoNotCrash) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* why;
    std::function<double(double)> fee;
    double amount;
    double expected;
  };
  // NaN fails every "greater than" test and so stays in the first band; a
  // test written as "at most" would let it through to a formula and a NaN fee.
  const Case cases[] = {
      {"NaN: property, first band", Property, nan, 50},
      {"NaN: divorce, the base alone", Divorce50, nan, 50},
      {"NaN: personality rights, the base alone", Personality100, nan, 100},
      {"NaN: execution, first band", Execution, nan, 50},
      {"NaN: preservation, first band", Preservation, nan, 30},
      {"+inf: property, top band", Property, inf, inf},
      {"+inf: execution, top band", Execution, inf, inf},
      {"+inf: preservation, the ceiling", Preservation, inf, 5'000},
      {"-inf: property, first band", Property, -inf, 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.fee(c.amount), c.expected) << c.why;
  }
}

}  // namespace
}  // namespace kelmora
