/*
 * Builds and edits pictures of palette colours, kept row by row in one array with kClear for
 * transparent pixels. Reads and writes go through At and Set, whose bounds checks let shapes and
 * sprites hang over the edge. Outlines, bevels and recolouring are built on Fill, while Erase and
 * Draw set pixels themselves. Crops, flips and turns come from Generate as new canvases and leave
 * their source alone.
 */
#include "assets/kit/canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tarrowyn::assets {
namespace {

// In the order of the table palette.
constexpr std::string_view kColorLetters = "kdfFmnosrGpbcglw";

template <typename ColorAt>
Canvas Generate(Size size, ColorAt colorAt) {
    Canvas canvas(size);
    ForEachPoint(canvas.Area(), [&](Point p) { canvas.Set(p, colorAt(p)); });
    return canvas;
}

// The longest row sets the width, and shorter ones are filled up with clear pixels: "kk" above "k"
// gives a 2 by 2 canvas whose lower right pixel is clear.
template <typename ColorOf>
Canvas FromLetters(const std::vector<std::string_view>& rows, ColorOf colorOf) {
    Size size{0, static_cast<int>(rows.size())};
    for (const std::string_view row : rows) size.width = std::max<int>(size.width, row.size());
    return Generate(size, [&](Point p) {
        const char letter = p.x < std::ssize(rows[p.y]) ? rows[p.y][p.x] : ' ';
        return letter == ' ' || letter == '.' ? kClear : colorOf(letter);
    });
}

// The remainder of a negative number is negative in C++, hence the second step: -1 with period 4
// gives -1, then 3.
int Wrap(int value, int period) {
    return (value % period + period) % period;
}

}  // namespace

Canvas::Canvas(Size size, Pixel background)
    : size_(size), pixels_(size.width * size.height, static_cast<std::int16_t>(background)) {}

void Canvas::Set(Point p, Pixel color) {
    if (Area().Contains(p)) pixels_[p.y * Width() + p.x] = static_cast<std::int16_t>(color);
}

// Partly covered pixels are painted or left whole by the dither pattern, as a palette has no
// blends. Where the paint is clear, the old pixel stays.
void Canvas::Fill(const Shape& shape, const Paint& paint) {
    ForEachPoint(Overlap(shape.Bounds(), Area()), [&](Point p) {
        const int cover = shape.Cover(p);
        if (cover == 0 || !TakesSecond(p, 1.0 * cover / kFullCover)) return;
        if (const Pixel color = paint.At(p); color != kClear) Set(p, color);
    });
}

void Canvas::FillOutlined(const Shape& shape, const Paint& paint, const Paint& outline, int width) {
    Fill(shape.Grown(width) - shape, outline);
    Fill(shape, paint);
}

void Canvas::Bevel(const Shape& shape, const Paint& light, const Paint& shade, int depth) {
    for (int ring = depth; ring > 0; --ring) {
        Fill(shape.LitEdge(ring), light);
        Fill(shape.ShadedEdge(ring), shade);
    }
}

// Fill passes over clear paint, so erasing has to set the pixels directly.
void Canvas::Erase(const Shape& shape) {
    ForEachPoint(shape.Bounds(), [&](Point p) {
        if (shape.Contains(p)) Set(p, kClear);
    });
}

// Each pixel is looked up once by its old colour, so the pairs do not chain: with {a, b} and {b,
// c}, an a ends as b. Colours without a pair give clear, which Fill leaves alone.
void Canvas::Recolor(const Shape& shape, const std::vector<std::pair<Pixel, Pixel>>& changes) {
    Fill(shape, [&](Point p) {
        const auto change = std::ranges::find(changes, At(p), &std::pair<Pixel, Pixel>::first);
        return change == changes.end() ? kClear : change->second;
    });
}

void Canvas::Draw(const Canvas& sprite, Point topLeft) {
    ForEachPoint(sprite.Area(), [&](Point p) {
        if (const Pixel color = sprite.At(p); color != kClear) Set(p + topLeft, color);
    });
}

void Canvas::DrawCentred(const Canvas& sprite, Point centre) {
    Draw(sprite, centre - sprite.Area().Centre());
}

Canvas Canvas::Cropped(RECT area) const {
    return Generate(area.Extent(), [&](Point p) { return At(p + area.TopLeft()); });
}

Canvas Canvas::FlippedAcross() const {
    return Generate(size_, [this](Point p) { return At({Width() - 1 - p.x, p.y}); });
}

Canvas Canvas::FlippedDown() const {
    return Generate(size_, [this](Point p) { return At({p.x, Height() - 1 - p.y}); });
}

// A turn swaps width and height. The new top left pixel reads the old bottom left one, which makes
// it clockwise. Wrap turns -1 into three turns.
Canvas Canvas::Turned(int quarterTurns) const {
    Canvas turned = *this;
    for (int turn = 0; turn < Wrap(quarterTurns, 4); ++turn) {
        turned = Generate({turned.Height(), turned.Width()}, [&](Point p) {
            return turned.At({p.y, turned.Height() - 1 - p.x});
        });
    }
    return turned;
}

Shape Canvas::Silhouette() const {
    return Area() - Where(kClear);
}

Shape Canvas::Where(Pixel color) const {
    return {Area(), [&](Point p) { return At(p) == color ? kFullCover : 0; }};
}

// The paint owns its tile. Neither side of the tile may be zero, because Wrap divides by them.
Paint Tiled(Canvas tile, Point origin) {
    return [tile = std::move(tile), origin](Point p) {
        return tile.At({Wrap(p.x - origin.x, tile.Width()), Wrap(p.y - origin.y, tile.Height())});
    };
}

Canvas Stamp(const std::vector<std::string_view>& rows,
             const std::vector<std::pair<char, Pixel>>& legend) {
    return FromLetters(rows, [&](char letter) {
        const auto entry = std::ranges::find(legend, letter, &std::pair<char, Pixel>::first);
        if (entry != legend.end()) return entry->second;
        // A letter's position is its palette index, so 'r' gives 8. The legend has been searched
        // first and can override it.
        const std::size_t color = kColorLetters.find(letter);
        if (color != std::string_view::npos) return static_cast<Pixel>(color);
        throw std::runtime_error(std::string("no colour for the letter ") + letter);
    });
}

Shape Stencil(const std::vector<std::string_view>& rows) {
    return FromLetters(rows, [](char) { return Pixel{kBlack}; }).Silhouette();
}

}  // namespace tarrowyn::assets
