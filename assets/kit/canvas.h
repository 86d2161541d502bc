// A picture or a sprite in palette colours, with transparency. Drawing outside it does nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/kit/paint.h"
#include "assets/kit/shape.h"
#include "platform/video.h"

namespace tarrowyn::assets {

using platform::kDialogScreen;
using platform::kTableScreen;

class Canvas {
public:
    Canvas() = default;
    explicit Canvas(Size size, Pixel background = kClear);

    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    Size Extent() const { return size_; }
    RECT Area() const { return RectAt({}, size_); }
    Pixel At(Point p) const { return Area().Contains(p) ? pixels_[p.y * Width() + p.x] : kClear; }
    void Set(Point p, Pixel color);

    void Fill(const Shape& shape, const Paint& paint);
    // Fills the shape and draws a line around it, just outside.
    void FillOutlined(const Shape& shape, const Paint& paint, const Paint& outline, int width = 1);
    // Lights the shape's upper left rim and shades the lower right. Swap the two for a hollow.
    void Bevel(const Shape& shape, const Paint& light, const Paint& shade, int depth = 1);
    void Erase(const Shape& shape);
    // Within the shape, changes each first colour of a pair to the second: a cast shadow, a lamp.
    void Recolor(const Shape& shape, const std::vector<std::pair<Pixel, Pixel>>& changes);

    void Draw(const Canvas& sprite, Point topLeft = {});
    void DrawCentred(const Canvas& sprite, Point centre);

    Canvas Cropped(RECT area) const;
    Canvas FlippedAcross() const;
    Canvas FlippedDown() const;
    // Clockwise.
    Canvas Turned(int quarterTurns) const;

    // The pixels that are not clear, and those of one colour.
    Shape Silhouette() const;
    Shape Where(Pixel color) const;

    bool operator==(const Canvas&) const = default;

private:
    Size size_;
    std::vector<std::int16_t> pixels_;
};

// The canvas as a paint, repeated endlessly from `origin`.
Paint Tiled(Canvas tile, Point origin = {});

// A sprite from rows of letters. '.' and ' ' are clear. Unless `legend` says otherwise:
//   k black    d dark wood  f felt shade  F felt    m marked card  n wood  o orange  s silver
//   r red      G green      p purple      b blue    c cream        g gold  l slate   w white
Canvas Stamp(const std::vector<std::string_view>& rows,
             const std::vector<std::pair<char, Pixel>>& legend = {});
// The pixels of such rows that are not clear, whatever their letter.
Shape Stencil(const std::vector<std::string_view>& rows);

}  // namespace tarrowyn::assets
