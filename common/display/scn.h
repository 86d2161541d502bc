// SCN pictures, the tall slot cabinets: no header, no palette, rows of 640 pixels. A code below 80h
// is a run, of the colour or dither pattern in the next byte; any other is a literal.
#pragma once

#include <array>
#include <span>

#include "common/display/colors.h"
#include "platform/bytes.h"

namespace tarrowyn {

inline constexpr int kScnWidth = 640;
inline constexpr int kScnLiteral = 0x80;
inline constexpr int kScnLongestLiteral = 127;

using ScnPattern = std::array<Color, 4>;

// From 16 on, every ordered pair of two colours as a dither.
inline constexpr std::array<ScnPattern, 256> SCNpatterns = [] {
    std::array<ScnPattern, 256> patterns{};
    std::size_t next = kTableColors;
    for (Color p = 0; p < kTableColors; ++p) {
        for (Color q = 0; q < kTableColors; ++q) {
            if (p != q) patterns[next++] = {p, q, p, q};
        }
    }
    // Three entries break the rule; they are part of the format.
    patterns[46] = {2, 0, 0, 2};
    patterns[113] = {11, 11, 11, 12};
    patterns[184] = {11, 4, 11, 4};
    return patterns;
}();

// Decodes the next row into `line`. Where the codes give out, the row is black.
void ReadMemorySCNLine(ByteReader& codes, std::span<Color, kScnWidth> line);

}  // namespace tarrowyn
