/*
 * Holds a shape as a rectangle with a cover value for each pixel, and derives new shapes from old
 * ones. Paths enter through Rasterize, where cairo draws them. Combining and filtering hand the
 * constructor new bounds and a function that gives the cover at a point; it runs before the
 * constructor returns, so it may refer to locals. These functions also ask Cover about points
 * outside a shape's bounds.
 */
#include "assets/kit/shape.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace tarrowyn::assets {
namespace {

// No picture is larger, so the far reaches of a huge arc need not be worked out.
constexpr RECT kDrawingArea{-256, -256, 896, 1280};

bool IsEmpty(RECT area) {
    return area.Width() <= 0 || area.Height() <= 0;
}

// An empty rectangle is passed over, so that one at the origin does not stretch the result there.
RECT Span(RECT a, RECT b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

void Trace(cairo_t* pen, const Path& path) {
    for (const Path::Step& step : path.Steps()) {
        const auto& [first, second, end] = step.points;
        switch (step.verb) {
            case Path::Verb::Move: cairo_move_to(pen, end.x, end.y); break;
            case Path::Verb::Line: cairo_line_to(pen, end.x, end.y); break;
            case Path::Verb::Close: cairo_close_path(pen); break;
            case Path::Verb::Curve:
                cairo_curve_to(pen, first.x, first.y, second.x, second.y, end.x, end.y);
                break;
        }
    }
}

Shape Rasterize(const Path& path, std::optional<double> strokeWidth, cairo_antialias_t edges) {
    // Round caps and joins reach half the width beyond the path: a width of 3 needs 2 pixels more
    // on each side.
    const int margin = static_cast<int>(std::ceil(strokeWidth.value_or(0) / 2));
    const RECT bounds = Overlap(path.Bounds().Inset(-margin), kDrawingArea);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, bounds.Width(), bounds.Height()),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()),
                                                                 cairo_destroy);
    cairo_set_antialias(pen.get(), edges);
    cairo_set_tolerance(pen.get(), 0.02);
    cairo_translate(pen.get(), -bounds.left, -bounds.top);
    Trace(pen.get(), path);
    if (strokeWidth) {
        cairo_set_line_width(pen.get(), *strokeWidth);
        cairo_set_line_cap(pen.get(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen.get());
    } else {
        cairo_fill(pen.get());
    }
    // Cairo may hold drawing back until the flush, so it comes before the data is read.
    cairo_surface_flush(surface.get());

    const unsigned char* cover = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so the step from one to the next is the stride and not the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    return {bounds,
            [&](Point p) { return cover[(p.y - bounds.top) * stride + p.x - bounds.left]; }};
}

// The most or the least cover around each pixel. Taking the corners in on every other step makes
// an octagon, which is close enough to a circle.
template <typename Pick>
Shape Spread(Shape shape, int steps, int growth, Pick pick) {
    for (int step = 0; step < steps; ++step) {
        // The function reads the old shape throughout, since the new one replaces it only when
        // complete. Two steps of growth turn one pixel first into a cross of 5, then into a 5 by 5
        // square without its corners.
        shape = Shape(shape.Bounds().Inset(-growth), [&](Point p) {
            int cover = shape.Cover(p);
            for (const int side : {-1, 1}) {
                cover = pick(cover, shape.Cover({p.x + side, p.y}), shape.Cover({p.x, p.y + side}));
                if (step % 2 == 0) continue;
                cover = pick(cover, shape.Cover({p.x + side, p.y - 1}),
                             shape.Cover({p.x + side, p.y + 1}));
            }
            return cover;
        });
    }
    return shape;
}

// A weighted mean along one direction, heaviest in the middle. Radius 2 weighs 1, 2, 3, 2, 1,
// which adds up to 9, or (2 + 1) squared, so solid areas stay solid. The bounds grow along that
// direction only.
Shape Smear(const Shape& shape, int radius, Point direction) {
    const RECT old = shape.Bounds();
    const Point reach{radius * direction.x, radius * direction.y};
    return {{old.left - reach.x, old.top - reach.y, old.right + reach.x, old.bottom + reach.y},
            [&](Point p) {
                int sum = 0;
                for (int i = -radius; i <= radius; ++i) {
                    const int weight = radius + 1 - std::abs(i);
                    sum += weight * shape.Cover({p.x + i * direction.x, p.y + i * direction.y});
                }
                return sum / ((radius + 1) * (radius + 1));
            }};
}

}  // namespace

Shape::Shape(RECT area) {
    if (IsEmpty(area)) return;
    bounds_ = area;
    cover_.assign(area.Width() * area.Height(), kFullCover);
}

Shape::Shape(const Path& path) : Shape(Rasterize(path, std::nullopt, CAIRO_ANTIALIAS_NONE)) {}

// Fills cover_ in the order in which ForEachPoint visits the pixels. Results must fit in a byte,
// or the cast wraps them. Empty `bounds` never reach bounds_, hence the loop over the latter.
Shape::Shape(RECT bounds, const std::function<int(Point)>& coverOf) : Shape(bounds) {
    std::uint8_t* cover = cover_.data();
    ForEachPoint(bounds_, [&](Point p) { *cover++ = static_cast<std::uint8_t>(coverOf(p)); });
}

Shape Shape::Moved(Point by) const {
    Shape moved = *this;
    moved.bounds_ = bounds_.MovedBy(by);
    return moved;
}

Shape Shape::Grown(int pixels) const {
    return Spread(*this, pixels, 1,
                  [](int a, int b, int c) { return std::max(a, std::max(b, c)); });
}

// The bounds stay as they are, even where no cover is left; Trimmed can take them in.
Shape Shape::Shrunk(int pixels) const {
    return Spread(*this, pixels, 0,
                  [](int a, int b, int c) { return std::min(a, std::min(b, c)); });
}

Shape Shape::Blurred(int radius) const {
    // Two passes cost less than one over a square: at radius 3, 14 reads a pixel instead of 49.
    return Smear(Smear(*this, radius, {1, 0}), radius, {0, 1});
}

// Takes away what both shifted copies cover, which leaves the left and top edges. A 10 by 10
// square at depth 2 keeps its first two columns and first two rows.
Shape Shape::LitEdge(int depth) const {
    return *this - (Moved({depth, 0}) & Moved({0, depth}));
}

Shape Shape::ShadedEdge(int depth) const {
    return *this - (Moved({-depth, 0}) & Moved({0, -depth}));
}

Shape Shape::Trimmed() const {
    RECT used;
    ForEachPoint(bounds_, [&](Point p) {
        if (Cover(p) > 0) used = Span(used, RectAt(p, {1, 1}));
    });
    // `used` turns into a fully covered shape, which leaves the cover inside it unchanged.
    return *this & used;
}

Shape operator|(const Shape& a, const Shape& b) {
    return {Span(a.Bounds(), b.Bounds()),
            [&](Point p) { return std::max(a.Cover(p), b.Cover(p)); }};
}

Shape operator&(const Shape& a, const Shape& b) {
    // Full cover changes nothing, and half with half gives about a quarter.
    return {Overlap(a.Bounds(), b.Bounds()),
            [&](Point p) { return a.Cover(p) * b.Cover(p) / kFullCover; }};
}

Shape operator-(const Shape& a, const Shape& b) {
    return {a.Bounds(), [&](Point p) { return std::max(a.Cover(p) - b.Cover(p), 0); }};
}

Shape Stroke(const Path& path, double width) {
    return Rasterize(path, width, CAIRO_ANTIALIAS_NONE);
}

Shape Border(const Shape& shape, int width) {
    return shape - shape.Shrunk(width);
}

Shape Smooth(const Path& path) {
    return Rasterize(path, std::nullopt, CAIRO_ANTIALIAS_GOOD);
}

Shape SmoothStroke(const Path& path, double width) {
    return Rasterize(path, width, CAIRO_ANTIALIAS_GOOD);
}

RECT Overlap(RECT a, RECT b) {
    const RECT both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
    // Rectangles that lie apart come out inverted: 0 to 4 and 6 to 9 give left 6 and right 4.
    return IsEmpty(both) ? RECT{} : both;
}

}  // namespace tarrowyn::assets
