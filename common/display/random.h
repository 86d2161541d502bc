// The one generator behind every chance in the suite, from the choice of music to the shuffle.
#pragma once

#include <cstdint>

namespace tarrowyn {

inline constexpr int kRandomRange = 32768;

void SeedRandom(std::uint16_t seed);

// `n` times the next 15-bit value, divided by 32768: for a positive `n`, 0 to `n` - 1.
int randomer(int n);
// 0 to 99.
int RandomPercentage();

}  // namespace tarrowyn
