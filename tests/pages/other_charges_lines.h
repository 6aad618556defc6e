// The line of the item list of the tab "其他费用" that holds an item, for the
// tests that choose items as the user does, by their line.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>

#include "pages/other_charges_page.h"

namespace kelmora::test {

inline int lineOf(OtherFeeItem item) {
  const std::span<const OtherChargesListLine> lines = otherChargesList();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].item == item) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no line for item " << static_cast<int>(item);
  return 0;
}

}  // namespace kelmora::test
