// Money is whole dollars. Chips only picture it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace tarrowyn {

using Money = std::int32_t;

// The nearest amount that can be held: a fortune stops growing rather than wrap into a debt.
constexpr Money Saturate(std::int64_t amount) {
    return static_cast<Money>(std::clamp<std::int64_t>(amount, std::numeric_limits<Money>::min(),
                                                       std::numeric_limits<Money>::max()));
}

constexpr void AddMoney(Money& total, std::int64_t amount) {
    total = Saturate(total + amount);
}

// A chip's denomination index is also its image in the chip sheet.
inline constexpr int kDenominations = 5;
inline constexpr std::array<Money, kDenominations> gDenomValues{1, 5, 25, 100, 500};

}  // namespace tarrowyn
