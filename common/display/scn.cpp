/*
 * Expands one run-length coded row at a time, starting from black and stopping when the row is
 * full or the codes end.
 */
#include "common/display/scn.h"

#include <algorithm>

namespace tarrowyn {

void ReadMemorySCNLine(ByteReader& codes, std::span<Color, kScnWidth> line) {
    std::ranges::fill(line, kBlack);
    for (int x = 0; x < kScnWidth && !codes.AtEnd();) {
        const int code = codes.U8();
        // The low seven bits count pixels: 85h copies five bytes, 05h repeats one colour or
        // pattern over five pixels.
        const int count = code & ~kScnLiteral;
        const std::span<Color> target = line.subspan(x, std::min(count, kScnWidth - x));
        if (code >= kScnLiteral) {
            // Takes the whole literal even if the row cuts it short, so the reader stays on a code
            // boundary.
            const ByteView pixels = codes.Take(count);
            std::copy_n(pixels.begin(), std::min(pixels.size(), target.size()), target.begin());
        } else if (const Color value = codes.U8(); value < kTableColors) {
            std::ranges::fill(target, value);
        } else {
            const ScnPattern& pattern = SCNpatterns[value];
            for (std::size_t i = 0; i < target.size(); ++i) target[i] = pattern[i % pattern.size()];
        }
        x += count;
    }
}

}  // namespace tarrowyn
