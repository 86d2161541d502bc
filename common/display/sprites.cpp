#include "common/display/sprites.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "common/display/screen.h"

namespace tarrowyn {
namespace {

constexpr int kSkipCode = 0;
constexpr int kCountMask = 0x7F;

struct Image {
    Size size;
    ByteReader codes{{}};
};

Image FindImage(int which, const SpriteSheet& sheet) {
    if (which < 0) return {};
    ByteReader table(sheet, which * sizeof(std::int16_t));
    const int offset = table.I16() / 2 * 2;
    if (table.Overrun() || offset < 0) return {};

    ByteReader codes(sheet, offset);
    const int width = codes.I16();
    const int height = codes.I16();
    return {{std::max(width, 0), std::max(height, 0)}, codes};
}

// Neighbouring runs go to the screen together: a card has over a thousand short ones.
void DrawRow(ByteReader& codes, Point pen, int width, Color ink, bool visible) {
    std::array<Color, 2 * kCountMask> buffer;
    int pending = 0;
    const auto flush = [&] {
        const std::span<Color> pixels = std::span(buffer).first(pending);
        if (ink != kGlyphInk) std::ranges::replace(pixels, kGlyphInk, ink);
        if (visible && pending > 0) DisplayPartialLine(pen, pixels);
        pen.x += std::exchange(pending, 0);
    };

    // Every code uses up bytes, so even a row that never reaches its width ends with the sheet.
    while (width > 0 && !codes.AtEnd()) {
        const int code = codes.U8();
        if (code == kSkipCode) {
            flush();
            const int skipped = codes.U8();
            pen.x += skipped;
            width -= skipped & kCountMask;
            continue;
        }
        if (pending > kCountMask) flush();
        const int count = code & kCountMask;
        if (code > kCountMask) {
            const ByteView literal = codes.Take(count);
            std::ranges::copy(literal, buffer.begin() + pending);
            pending += static_cast<int>(literal.size());
        } else {
            std::fill_n(buffer.begin() + pending, count, codes.U8());
            pending += count;
        }
        width -= count;
    }
    flush();
}

void DrawRows(Point at, Image image, int startline, int maxheight, Color ink) {
    const int rows = std::min(image.size.height, maxheight);
    for (int row = 0; row < rows && !image.codes.AtEnd(); ++row) {
        DrawRow(image.codes, {at.x, at.y + row}, image.size.width, ink, row >= startline);
    }
}

}  // namespace

Size ObjectSize(int which, const SpriteSheet& sheet) {
    return FindImage(which, sheet).size;
}

void DrawObject(Point at, int which, const SpriteSheet& sheet) {
    DrawTintedObject(at, which, sheet, kGlyphInk);
}

void DrawPartialObject(Point at, int which, const SpriteSheet& sheet, int startline,
                       int maxheight) {
    DrawRows(at, FindImage(which, sheet), startline, maxheight, kGlyphInk);
}

void DrawTintedObject(Point at, int which, const SpriteSheet& sheet, Color ink) {
    DrawRows(at, FindImage(which, sheet), 0, INT_MAX, ink);
}

}  // namespace tarrowyn
