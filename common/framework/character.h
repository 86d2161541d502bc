// A computer player's temper: percentages, of which each game reads its own range.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarrowyn {

// A decision is taken when its byte is greater than a fresh RandomPercentage().
using CharacterRecord = std::array<std::int8_t, 512>;

// The records of all seat kinds, one after the other.
inline constexpr std::string_view charsfilename = "c:\\wyrn\\chars.dta";

}  // namespace tarrowyn
