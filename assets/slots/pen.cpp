/*
 * Turns figures given in a pen's own units into shapes in canvas pixels, then shades and fills
 * them. A Pen is an origin and two axis vectors, and At and Flipped return altered copies, so
 * nested figures compose. Shading works on the finished pixels, which keeps the light at the upper
 * left however the pen is turned or mirrored.
 */
#include "assets/slots/pen.h"

#include <algorithm>
#include <cmath>

namespace tarrowyn::assets {

// The new axes are built from the old ones, so scales multiply: a scale of 0.5 from a pen already
// at 0.5 gives 0.25. The origin is placed with the old axes, before the new scale and turn apply.
Pen Pen::At(Vec origin, double scale, double degrees) const {
    const Vec turn = Polar(scale, degrees);
    Pen pen = *this;
    pen.origin_ = Place(origin);
    pen.across_ = across_ * turn.x + down_ * turn.y;
    pen.down_ = down_ * turn.x - across_ * turn.y;
    return pen;
}

Pen Pen::Flipped() const {
    Pen pen = *this;
    pen.across_ = across_ * -1;
    return pen;
}

Shape Pen::Area(const Path& path) const {
    return path.Warped([this](Vec p) { return Place(p); });
}

// The stroke is made after the warp, in canvas pixels, so the width has to be scaled by hand. A
// width of 1 at a scale of 0.5 comes to 0.5 and is raised to 1.
Shape Pen::Trace(const Path& path, double width) const {
    return Stroke(path.Warped([this](Vec p) { return Place(p); }),
                  std::max(1.0, width * across_.Length()));
}

// Strings 91 discs along a cubic Bezier curve whose ends are curve[0] and curve[3], with the
// radius changing evenly from first to last.
Shape Pen::Taper(const std::array<Vec, 4>& curve, double first, double last) const {
    constexpr int kDiscs = 90;
    Path discs;
    for (int disc = 0; disc <= kDiscs; ++disc) {
        const double t = static_cast<double>(disc) / kDiscs;
        const double u = 1 - t;
        discs += Circle(curve[0] * (u * u * u) + curve[1] * (3 * u * u * t) +
                            curve[2] * (3 * u * t * t) + curve[3] * (t * t * t),
                        std::lerp(first, last, t));
    }
    return Area(discs);
}

void Pen::Dot(Vec centre, double radius, const Paint& paint) const {
    Flat(Area(Circle(centre, radius)), paint);
}

void Pen::Ink(std::string_view line, const Paint& paint, double width) const {
    Flat(Trace(Path(line), width), paint);
}

void Pen::Shade(const Shape& shape, Tones tones) const {
    // The bulkier the shape, the deeper its shadow.
    int pixels = 0;
    // Area over the longer side estimates the mean thickness. A disc of radius 22 covers about
    // 1520 pixels, and 1520 / 44 / 7 gives a depth of 4. A thin line gets 1. The floor of 1 on the
    // length avoids a division by zero for an empty shape.
    ForEachPoint(shape.Bounds(), [&](Point p) { pixels += shape.Contains(p) ? 1 : 0; });
    const int length = std::max({1, shape.Bounds().Width(), shape.Bounds().Height()});
    const int depth = std::clamp(pixels / length / 7, 1, 7);
    // What is left after removing a shifted copy: a negative shift leaves the lower right edge, a
    // positive one the upper left.
    const auto rim = [&](int by) { return shape - shape.Moved({by * 2 / 3, by}); };

    Flat(shape, tones.body);
    // The dithered rim is twice as deep as the solid shade painted over it, so its inner half
    // remains as a soft transition.
    if (depth > 1) Flat(rim(-depth * 2), Dither(tones.body, tones.shade));
    Flat(rim(-depth), tones.shade);
    Flat(rim(1 + depth / 3), tones.light);
}

void Pen::Solid(const Shape& shape, Tones tones) const {
    // The outline lies outside the shape, so the result is a pixel larger on each side.
    Flat(shape.Grown(1), kBlack);
    Shade(shape, tones);
}

void Pen::Ball(Vec centre, double radius, Tones tones) const {
    const Shape ball = Area(Circle(centre, radius));
    const double size = radius * across_.Length();
    const Paint lit = RadialRamp(Place(centre) - Vec{0.35, 0.4} * size, Vec{1.5, 1.5} * size,
                                 {kWhite, tones.light, tones.body, tones.body, tones.body,
                                  tones.body, tones.shade, tones.shade},
                                 Grain::Checker);
    canvas_->FillOutlined(ball, lit, kBlack);
}

void Pen::Sparkle(Vec centre, double radius, Pixel color) const {
    // On the middle of a pixel, so that the points stay sharp.
    const Vec at = Vec(Place(centre).Rounded()) + Vec{0.5, 0.5};
    const double size = radius * across_.Length();
    Flat(Star(at, 4, size, size / 4), color);
}

std::vector<Vec> Scatter(RECT area, int count, int seed) {
    std::vector<Vec> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Each seed takes two lines of noise for itself, one for x and one for y: seed 0 reads 0
        // and 1, seed 1 reads 2 and 3.
        places.emplace_back(area.left + Noise({i, 2 * seed}) * area.Width(),
                            area.top + Noise({i, 2 * seed + 1}) * area.Height());
    }
    return places;
}

Shape Rays(Vec centre, double reach, int count) {
    const double wedge = 180.0 / count;
    Path rays;
    for (int ray = 0; ray < count; ++ray) {
        // The first wedge is centred on 270 degrees, and gaps equal the wedges. With a count of 12
        // each is 15 degrees wide, the first from 262.5 to 277.5 and the next from 292.5.
        const double angle = 270 + (2 * ray - 0.5) * wedge;
        rays +=
            Polygon({centre, centre + Polar(reach, angle), centre + Polar(reach, angle + wedge)});
    }
    return rays;
}

}  // namespace tarrowyn::assets
