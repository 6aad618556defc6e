// Amounts of money held exactly: a typed amount in whole fen, a fee in the fen
// that its "0.00" rendering shows, and sums finer than a fen (the part of an
// amount in a band times the band's rate) in ten-thousandths of a fen. Their
// texts are exact: nothing is rounded on the way to the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enum_aliases.h"

namespace kelmora {

// The largest amount a field takes: 10,000,000,000,000 yuan, in fen.
inline constexpr std::int64_t kLargestExactAmountFen = 1'000'000'000'000'000;

// Why a text gives no amount, in the order they are looked for.
#define KELMORA_AMOUNT_PROBLEMS(X)                   \
  X(None)                                            \
  X(NotANumber)   /* not the fee tabs' grammar */    \
  X(Negative)     /* below 0 ("-0" is 0) */          \
  X(TooLarge)     /* above kLargestExactAmountFen */ \
  X(FinerThanFen) /* a value with a part of a fen ("1.005"; "1.500" is 1.5) */

enum class AmountProblem { KELMORA_AMOUNT_PROBLEMS(KELMORA_ENUM_ENUMERATOR) };

struct ExactAmount {
  AmountProblem problem = AmountProblem::NotANumber;
  // Without a problem: the exact value in fen (0 included), and the double
  // the fee tabs compute their fees with for the same text.
  std::int64_t fen = 0;
  double value = 0;
};

// Reads a typed amount with the grammar of the fee tabs' textToAmount
// (blanks, sign, digits with the user's decimal separator, exponent, blanks),
// without their limit on the length of the text. A value, not its text,
// decides: "1e3" is 1000 yuan, "0.10" is 10 fen, "1.005" has a part of a fen.
ExactAmount readExactAmount(std::string_view text, std::string_view decimalSymbol = ".");

// The fen that DecimalAmountText shows for a fee: its exact binary value
// rounded to 18 significant digits, then to the fen with halves away from
// zero. For fees below 10^16 yuan in magnitude.
std::int64_t feeFen(double fee);

// The double nearest to fen / 100: DecimalAmountText and ChineseAmountText
// render it as exactly that many fen (for magnitudes up to
// kLargestExactAmountFen).
double yuanOfFen(std::int64_t fen);

// A sum of money in ten-thousandths of a fen (10^-6 yuan): exact for every
// product of a part of an amount and a band rate in whole tenths of a
// percent, and for half of such a sum.
struct FineAmount {
  static constexpr std::int64_t kPerFen = 10'000;

  std::int64_t units = 0;

  static constexpr FineAmount ofFen(std::int64_t fen) { return {fen * kPerFen}; }
  static constexpr FineAmount ofYuan(std::int64_t yuan) { return ofFen(yuan * 100); }
  constexpr bool isWholeFen() const { return units % kPerFen == 0; }

  friend constexpr FineAmount operator+(FineAmount a, FineAmount b) { return {a.units + b.units}; }
  friend constexpr FineAmount operator-(FineAmount a, FineAmount b) { return {a.units - b.units}; }
  friend constexpr auto operator<=>(FineAmount, FineAmount) = default;
};

// The exact value in yuan without grouping and without trailing zeros:
// "3300", "1337.5", "50.045", "-0.000001"; decimalSymbol as the user's
// regional settings give it.
std::string yuanText(FineAmount amount, std::string_view decimalSymbol = ".");
std::string yuanTextOfFen(std::int64_t fen, std::string_view decimalSymbol = ".");
// A sum as a judgment writes it: whole yuan without decimals ("3300"),
// anything else to the fen ("12.50", "0.05").
std::string judgmentYuanText(std::int64_t fen, std::string_view decimalSymbol = ".");

}  // namespace kelmora
