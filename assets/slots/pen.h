// Cartoon figures that can be drawn at any size and angle: one drawing serves as a reel symbol, as
// its miniature on the pay table, and in the scenes on the glass.
#pragma once

#include <string_view>
#include <vector>

#include "assets/kit/canvas.h"

namespace tarrowyn::assets {

// A material in the light, which comes from the upper left.
struct Tones {
    Pixel shade;
    Pixel body;
    Pixel light;
};

inline constexpr Pixel kSky = kMarkedCard;

inline constexpr Tones kGilt{kOrange, kGold, kWhite};
inline constexpr Tones kSteel{kSlate, kSilver, kWhite};
inline constexpr Tones kIvory{kSilver, kCream, kWhite};
inline constexpr Tones kSnow{kSky, kWhite, kWhite};
inline constexpr Tones kScarlet{kWood, kRed, kOrange};
inline constexpr Tones kAmber{kRed, kOrange, kGold};
inline constexpr Tones kTimber{kBlack, kWood, kOrange};

// Draws on a canvas in coordinates of its own. Outlines are in the notation of Path.
class Pen {
public:
    explicit Pen(Canvas& canvas) : canvas_(&canvas) {}

    // A pen whose origin is at `origin` of this one's.
    Pen At(Vec origin, double scale = 1, double degrees = 0) const;
    Pen Flipped() const;

    Shape Area(const Path& path) const;
    Shape Area(std::string_view outline) const { return Area(Path(outline)); }
    // Never thinner than a pixel.
    Shape Trace(const Path& path, double width) const;
    // A limb or a tail along a smooth curve, from one radius to another.
    Shape Taper(const std::array<Vec, 4>& curve, double first, double last) const;

    void Flat(const Shape& shape, const Paint& paint) const { canvas_->Fill(shape, paint); }
    void Flat(std::string_view outline, const Paint& paint) const { Flat(Area(outline), paint); }
    void Dot(Vec centre, double radius, const Paint& paint) const;
    void Ink(std::string_view line, const Paint& paint = kBlack, double width = 1) const;

    // Shaded to look round, with or without a black outline.
    void Shade(const Shape& shape, Tones tones) const;
    void Solid(const Shape& shape, Tones tones) const;
    void Solid(std::string_view outline, Tones tones) const { Solid(Area(outline), tones); }
    void Ball(Vec centre, double radius, Tones tones) const;
    // A four-pointed glint.
    void Sparkle(Vec centre, double radius, Pixel color = kWhite) const;

private:
    Vec Place(Vec p) const { return origin_ + across_ * p.x + down_ * p.y; }

    Canvas* canvas_;
    Vec origin_;
    Vec across_{1, 0};
    Vec down_{0, 1};
};

// Draws something about the pen's origin. A reel symbol reaches 28 units each way.
using Figure = void (*)(const Pen&);

// `count` places strewn over an area, the same on every run.
std::vector<Vec> Scatter(RECT area, int count, int seed = 0);
// Every other wedge of a sunburst.
Shape Rays(Vec centre, double reach, int count);

}  // namespace tarrowyn::assets
