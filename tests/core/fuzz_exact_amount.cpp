// Any bytes as a typed amount: the exact reading takes the texts that the
// fee tabs' textToAmount takes, its double is theirs and the one nearest to
// its fen, and blanks around a text change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/bit_cast.h"
#include "core/exact_amount.h"
#include "core/text_conversions.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool sameDouble(double a, double b) {
  return kelmora::bitCast<std::uint64_t>(a) == kelmora::bitCast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kelmora::AmountProblem;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view separator : {".", ",", "·"}) {
    const kelmora::ExactAmount amount = kelmora::readExactAmount(text, separator);
    const kelmora::ExactAmount padded =
        kelmora::readExactAmount(" " + std::string(text) + "\t", separator);
    Check(amount.problem == padded.problem && amount.fen == padded.fen);
    const std::optional<double> feeTabs = kelmora::textToAmount(text, separator);
    switch (amount.problem) {
      case AmountProblem::None:
        Check(amount.fen >= 0 && amount.fen <= kelmora::kLargestExactAmountFen);
        Check(feeTabs.has_value() && sameDouble(amount.value, *feeTabs));
        Check(amount.value == kelmora::yuanOfFen(amount.fen));
        break;
      case AmountProblem::NotANumber:
        Check(!feeTabs.has_value());
        break;
      case AmountProblem::Negative:
        Check(!feeTabs.has_value() || *feeTabs <= 0);  // "-1e400" is no double
        break;
      case AmountProblem::TooLarge:
        Check(!feeTabs.has_value() || *feeTabs >= 1e13);
        break;
      case AmountProblem::FinerThanFen:
        Check(feeTabs.has_value() && *feeTabs >= 0 && *feeTabs <= 1e13);
        break;
    }
  }
  return 0;
}
