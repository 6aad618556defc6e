#include "core/fee_working.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/wide_integer.h"

namespace kelmora {
namespace {

// What one fen of a band's part is worth at its rate, in units of
// FineAmount. For the bands of the Measures (rates in tenths of a percent) it
// is whole and even, so that every band product and the half of every sum of
// them are exact: checked at compile time.
constexpr std::int64_t unitsPerFen(FeeRate rate) {
  return FineAmount::kPerFen * rate.numerator / rate.denominator;
}
template <std::size_t N>
constexpr bool bandsAreExactInFineUnits(const std::array<FeeBand, N>& bands) {
  for (const FeeBand& band : bands) {
    if ((FineAmount::kPerFen * band.rate.numerator) % band.rate.denominator != 0 ||
        unitsPerFen(band.rate) % 2 != 0 || FineAmount::ofYuan(band.perCaseYuan).units % 2 != 0) {
      return false;
    }
  }
  return true;
}
static_assert(bandsAreExactInFineUnits(kPropertyCaseBands));
static_assert(bandsAreExactInFineUnits(kExecutionBands));
static_assert(bandsAreExactInFineUnits(kPreservationBands));

}  // namespace

PropertyFeeWorking propertyFeeWorking(std::int64_t amountFen) {
  return scheduleWorking(kPropertyCaseBands, amountFen);
}

PropertyFeeWorking scheduleWorking(std::span<const FeeBand> bands, std::int64_t amountFen) {
  PropertyFeeWorking working;
  for (const FeeBand& band : bands) {
    const std::int64_t aboveFen = band.aboveYuan * 100;
    if (!working.lines.empty() && amountFen <= aboveFen) {
      break;
    }
    const std::int64_t topFen =
        band.upToYuan ? std::min(amountFen, *band.upToYuan * 100) : amountFen;
    PropertyBandLine line{.band = band, .partFen = std::max<std::int64_t>(topFen - aboveFen, 0)};
    line.value =
        FineAmount::ofYuan(band.perCaseYuan) + FineAmount{line.partFen * unitsPerFen(band.rate)};
    working.sum = working.sum + line.value;
    working.lines.push_back(line);
  }
  return working;
}

FineAmount halfOf(FineAmount sum) { return {sum.units / 2}; }

FeeShares sharesByAmountUpheld(std::int64_t feeFen, std::int64_t claimedFen,
                               std::int64_t upheldFen) {
  FeeShares shares;
  const WideQuotient exact = divideWide(
      wideProduct(static_cast<std::uint64_t>(feeFen), static_cast<std::uint64_t>(upheldFen)),
      static_cast<std::uint64_t>(claimedFen));
  // Halves up: remainder ≥ claimed / 2, without forming 2 × remainder.
  const bool roundsUp = exact.remainder >= static_cast<std::uint64_t>(claimedFen) - exact.remainder;
  shares.defendantFen = static_cast<std::int64_t>(exact.quotient) + (roundsUp ? 1 : 0);
  shares.defendantExact = exact.remainder == 0;
  shares.plaintiffFen = feeFen - shares.defendantFen;
  return shares;
}

std::vector<std::int64_t> proportionalShares(std::int64_t fen,
                                             std::span<const std::int64_t> weights) {
  std::uint64_t total = 0;
  for (const std::int64_t weight : weights) total += static_cast<std::uint64_t>(weight);
  std::vector<std::int64_t> shares(weights.size(), 0);
  if (total == 0) return shares;
  std::vector<std::uint64_t> remainders(weights.size(), 0);
  std::int64_t left = fen;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const WideQuotient exact = divideWide(
        wideProduct(static_cast<std::uint64_t>(fen), static_cast<std::uint64_t>(weights[i])),
        total);
    shares[i] = static_cast<std::int64_t>(exact.quotient);
    remainders[i] = exact.remainder;
    left -= shares[i];
  }
  // Fewer fen are left than there are parties: each remainder is below the
  // total, so the rounded-down shares miss less than one fen each.
  std::vector<std::size_t> order(weights.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  for (std::size_t i = 0; left > 0; ++i, --left) ++shares[order[i]];
  return shares;
}

std::string percentText(FeeRate rate, std::string_view decimalSymbol) {
  // numerator × 100 / denominator with as many decimals as it takes; the
  // rates of the Measures need at most one (a rate that does not end within
  // six decimals would be cut there).
  std::int64_t scaled = rate.numerator * 100;
  int decimals = 0;
  while (scaled % rate.denominator != 0 && decimals < 6) {
    scaled *= 10;
    ++decimals;
  }
  const std::int64_t value = scaled / rate.denominator;
  std::string digits = std::to_string(value);
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals),
                  decimalSeparatorCharacter(decimalSymbol));
  }
  return digits + "%";
}

}  // namespace kelmora
