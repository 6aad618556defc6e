// The working of a fee in exact integers: the property-case schedule band by
// band from its table, half of it, and the shares of a fee between two
// parties. Nothing here is binary floating point; the fees themselves come
// from fee_schedules.h and their fen from feeFen.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact_amount.h"
#include "core/fee_schedules.h"

namespace kelmora {

// One band of the property-case schedule (kPropertyCaseBands) as it applies
// to an amount.
struct PropertyBandLine {
  FeeBand band;
  std::int64_t partFen = 0;  // the part of the amount in the band
  FineAmount value = {};     // the band's fee per case plus partFen × its rate, exactly
};

struct PropertyFeeWorking {
  std::vector<PropertyBandLine> lines;  // from the first band up to the amount's
  FineAmount sum;                       // the exact sum of their values
};

// The bands an amount in fen reaches, for amounts from 0 to
// kLargestExactAmountFen: the first band always, every other one when the
// amount lies above its lower bound (an amount on a band's upper bound ends
// in that band, as PropertyCaseFee has it).
PropertyFeeWorking propertyFeeWorking(std::int64_t amountFen);
// The same for any progressive schedule of the Measures (kExecutionBands,
// kPreservationBands): the bands are checked at compile time to be exact in
// FineAmount.
PropertyFeeWorking scheduleWorking(std::span<const FeeBand> bands, std::int64_t amountFen);

// Exactly half of a band sum (every such sum is an even number of units).
FineAmount halfOf(FineAmount sum);

// A fee shared by the amount upheld: the defendant bears
// fee × upheld ÷ claimed rounded to the fen (halves up), the plaintiff the
// rest, so the two add up to the fee. 0 < claimed, 0 ≤ upheld ≤ claimed,
// 0 ≤ fee, all in fen.
struct FeeShares {
  std::int64_t plaintiffFen = 0;
  std::int64_t defendantFen = 0;
  bool defendantExact = true;  // false when the rounding changed it
};
FeeShares sharesByAmountUpheld(std::int64_t feeFen, std::int64_t claimedFen,
                               std::int64_t upheldFen);

// A sum in fen split among several parties in proportion to their weights
// (their amounts, or the parts of a ratio): each share is rounded down to the
// fen and the fen left over go one each to the largest remainders, the
// earlier party first where two are equal, so the shares add up to the sum
// and equal weights give equal shares to within one fen. 0 ≤ fen; every
// weight ≥ 0 and at least one > 0; their total must fit in 63 bits.
std::vector<std::int64_t> proportionalShares(std::int64_t fen,
                                             std::span<const std::int64_t> weights);

// A rate in percent, exactly, without trailing zeros: "2.5%", "0.9%".
std::string percentText(FeeRate rate, std::string_view decimalSymbol = ".");

}  // namespace kelmora
