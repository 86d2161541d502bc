/*
 * Turns run-length coded images into stretches of colour and draws them line by line. Image
 * decodes a picture on its first request, through Decode and DecodeRow, and serves it from the
 * sheet's cache after that. The draw functions all end in DrawRows, which walks stretches and
 * pixels in step. Skipped pixels are not stored or drawn, so what lies beneath them stays visible.
 */
#include "common/display/sprites.h"

#include <algorithm>
#include <climits>

#include "common/display/screen.h"

namespace tarrowyn {
namespace {

constexpr int kSkipCode = 0;
constexpr int kCountMask = 0x7F;

// Neighbouring runs make one stretch: a card has over a thousand short ones.
void DecodeRow(ByteReader& codes, int row, Sprite& sprite) {
    // `pen.x` stays at the start of the open stretch until endStretch moves it. With a width of
    // 10, the codes 0 3, 5 9 and 0x82 7 8 skip 3, repeat colour 9 five times and copy 7 and 8: one
    // stretch at x 3 with a length of 7.
    Point pen{0, row};
    std::size_t stretchStart = sprite.pixels.size();
    const auto endStretch = [&] {
        const int length = static_cast<int>(sprite.pixels.size() - stretchStart);
        if (length > 0) sprite.stretches.push_back({pen, length});
        pen.x += length;
        stretchStart = sprite.pixels.size();
    };

    // Every code uses up bytes, so even a row that never reaches its width ends with the sheet.
    for (int width = sprite.size.width; width > 0 && !codes.AtEnd();) {
        const int code = codes.U8();
        int count = code;
        if (code == kSkipCode) {
            endStretch();
            count = codes.U8();
            pen.x += count;
        } else if (code > kCountMask) {
            Append(sprite.pixels, codes.Take(count & kCountMask));
        } else {
            sprite.pixels.insert(sprite.pixels.end(), count, codes.U8());
        }
        width -= count & kCountMask;
    }
    endStretch();
}

Sprite Decode(int which, ByteView file) {
    if (which < 0) return {};
    ByteReader table(file, which * sizeof(std::int16_t));
    const int offset = table.I16() / 2 * 2;
    if (table.Overrun() || offset < 0) return {};

    ByteReader codes(file, offset);
    const int width = codes.I16();
    const int height = codes.I16();
    Sprite sprite{.size = {std::max(width, 0), std::max(height, 0)}};
    for (int row = 0; row < height && !codes.AtEnd(); ++row) DecodeRow(codes, row, sprite);
    return sprite;
}

void DrawRows(Point at, const Sprite& sprite, ByteView pixels, int startline, int maxheight) {
    const Color* next = pixels.data();
    for (const Sprite::Stretch& stretch : sprite.stretches) {
        if (stretch.offset.y >= startline && stretch.offset.y < maxheight) {
            DisplayPartialLine(at + stretch.offset, ByteView(next, stretch.length));
        }
        // Rows outside the range count here too, because `next` must keep level with the
        // stretches.
        next += stretch.length;
    }
}

}  // namespace

const Sprite& SpriteSheet::Image(int which) const {
    // An image that cannot be decoded is kept as an empty one and not tried again. Map entries do
    // not move, so the reference outlasts later calls for other images.
    const auto [entry, isNew] = decoded_.try_emplace(which);
    if (isNew) entry->second = Decode(which, file_);
    return entry->second;
}

Size ObjectSize(int which, const SpriteSheet& sheet) {
    return sheet.Image(which).size;
}

void DrawObject(Point at, int which, const SpriteSheet& sheet) {
    DrawPartialObject(at, which, sheet, 0, INT_MAX);
}

void DrawPartialObject(Point at, int which, const SpriteSheet& sheet, int startline,
                       int maxheight) {
    const Sprite& sprite = sheet.Image(which);
    DrawRows(at, sprite, sprite.pixels, startline, maxheight);
}

void DrawTintedObject(Point at, int which, const SpriteSheet& sheet, Color ink) {
    const Sprite& sprite = sheet.Image(which);
    // A copy, since the cached pixels serve later inks too. Replacing keeps the length, on which
    // DrawRows relies.
    Bytes tinted = sprite.pixels;
    std::ranges::replace(tinted, kGlyphInk, ink);
    DrawRows(at, sprite, tinted, 0, INT_MAX);
}

}  // namespace tarrowyn
