// A set of pixels: what a path, a rectangle or a text covers. Shapes combine with |, & and -, so
// clipping is `shape & window`, a border `shape - shape.Shrunk(1)`, a halo `shape.Grown(1)`.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "assets/kit/path.h"
#include "platform/geometry.h"

namespace tarrowyn::assets {

// How much of a pixel a shape covers. Only smooth and blurred shapes cover pixels in part.
inline constexpr int kFullCover = 255;

class Shape {
public:
    Shape() = default;
    Shape(RECT area);
    // The pixels whose centres the path encloses.
    Shape(const Path& path);
    Shape(RECT bounds, const std::function<int(Point)>& coverOf);

    RECT Bounds() const { return bounds_; }
    int Cover(Point p) const {
        if (!bounds_.Contains(p)) return 0;
        return cover_[(p.y - bounds_.top) * bounds_.Width() + p.x - bounds_.left];
    }
    bool Contains(Point p) const { return Cover(p) > kFullCover / 2; }

    Shape Moved(Point by) const;
    // Both keep round things round.
    Shape Grown(int pixels) const;
    Shape Shrunk(int pixels) const;
    // Fades out over `radius` pixels each way, for shadows and glows. A canvas dithers the fade.
    Shape Blurred(int radius) const;
    // The rims that catch and that miss a light from the upper left.
    Shape LitEdge(int depth = 1) const;
    Shape ShadedEdge(int depth = 1) const;
    // The same pixels with the tightest bounds.
    Shape Trimmed() const;

private:
    RECT bounds_;
    std::vector<std::uint8_t> cover_;
};

Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

// A line along the path, with round ends and corners.
Shape Stroke(const Path& path, double width = 1);
// The outermost pixels of a shape.
Shape Border(const Shape& shape, int width = 1);

// With anti-aliased edges, for a Painting.
Shape Smooth(const Path& path);
Shape SmoothStroke(const Path& path, double width = 1);

RECT Overlap(RECT a, RECT b);

template <typename Visit>
void ForEachPoint(RECT area, Visit visit) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) visit(Point{x, y});
    }
}

}  // namespace tarrowyn::assets
