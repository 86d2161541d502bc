#include "common/display/sprites.h"

#include <algorithm>
#include <array>
#include <climits>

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

void DrawRow(ByteReader& codes, Point pen, int width, Color ink, bool visible) {
    std::array<Color, kCountMask> buffer{};
    // Every code uses up bytes, so even a row that never reaches its width ends with the sheet.
    while (width > 0 && !codes.AtEnd()) {
        const int code = codes.U8();
        if (code == kSkipCode) {
            const int skipped = codes.U8();
            pen.x += skipped;
            width -= skipped & kCountMask;
            continue;
        }
        const int count = code & kCountMask;
        const std::span<Color> pixels = std::span(buffer).first(count);
        if (code > kCountMask) {
            std::ranges::copy(codes.Take(count), pixels.begin());
        } else {
            std::ranges::fill(pixels, codes.U8());
        }
        if (ink != kGlyphInk) std::ranges::replace(pixels, kGlyphInk, ink);
        if (visible) DisplayPartialLine(pen, pixels);
        pen.x += count;
        width -= count;
    }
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
