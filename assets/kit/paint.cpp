/*
 * Chooses a palette colour for each point, mixing two colours by dots, checks or lines. A level
 * function, such as those from Along and Around, places a point between 0 and 1. Ramp stretches
 * that over its colours, and TakesSecond picks one of the two nearest. The results depend on
 * nothing but the point and the arguments, so patterns repeat exactly.
 */
#include "assets/kit/paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tarrowyn::assets {
namespace {

// The order in which the dots of a 4 by 4 cell, and the rows of a band of eight, change colour.
constexpr std::array<int, 16> kDotOrder{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
constexpr std::array<int, 8> kRowOrder{0, 4, 2, 6, 1, 5, 3, 7};

// Unsigned arithmetic wraps, so negative coordinates work too. The top 16 bits give a value from 0
// to 1, both included.
double Hash(int x, int y) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ static_cast<std::uint32_t>(y) * 0x85EBCA77U;
    bits = (bits ^ bits >> 15U) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 12U) * 0x297A2D39U;
    return (bits >> 16U) / 65535.0;
}

double Ease(double t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

double DotThreshold(Point p) {
    // The added half keeps the thresholds between 0 and 1, so a share of 0 takes no dots and 1
    // takes all. A share of 0.25 takes 4 of 16.
    return (kDotOrder[(p.y & 3) * 4 + (p.x & 3)] + 0.5) / kDotOrder.size();
}

bool TakesSecond(Point p, double share, Grain grain) {
    switch (grain) {
        case Grain::Fine: return share > DotThreshold(p);
        // The thresholds are 1/4 and 3/4, with an even checkerboard between them.
        case Grain::Checker: return share * 4 > ((p.x + p.y) & 1) * 2 + 1;
        case Grain::Lines: return share * 8 > kRowOrder[p.y & 7] + 0.5;
        case Grain::Bands: break;
    }
    return share > 0.5;
}

Paint Dither(Pixel first, Pixel second, double share, Grain grain) {
    return [=](Point p) { return TakesSecond(p, share, grain) ? second : first; };
}

Paint Ramp(std::vector<Pixel> colors, std::function<double(Vec)> level, Grain grain) {
    return [colors = std::move(colors), level = std::move(level), grain](Point p) {
        // Three colours at level 0.6 give place 1.2: the second colour, with a share of 0.2 for
        // the third. At level 1 the share is 0, so the index stays in range. `colors` must not be
        // empty.
        const double place = std::clamp(level({p.x + 0.5, p.y + 0.5}), 0.0, 1.0) *
                             static_cast<double>(colors.size() - 1);
        const auto below = static_cast<std::size_t>(place);
        return colors[below + (TakesSecond(p, place - std::floor(place), grain) ? 1 : 0)];
    };
}

Paint LinearRamp(Vec from, Vec to, std::vector<Pixel> colors, Grain grain) {
    return Ramp(std::move(colors), Along(from, to), grain);
}

Paint RadialRamp(Vec centre, Vec radii, std::vector<Pixel> colors, Grain grain) {
    return Ramp(std::move(colors), Around(centre, radii), grain);
}

// The two points must differ, as the square of their distance is the divisor.
std::function<double(Vec)> Along(Vec from, Vec to) {
    const Vec way = to - from;
    return [=](Vec p) {
        return ((p.x - from.x) * way.x + (p.y - from.y) * way.y) / (way.x * way.x + way.y * way.y);
    };
}

std::function<double(Vec)> Around(Vec centre, Vec radii) {
    return [=](Vec p) {
        return Vec{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y}.Length();
    };
}

double Noise(Vec at) {
    // Rounding down, where a cast would go towards zero, keeps the fractions positive: -0.5 lies
    // in cell -1. Neighbouring cells share corners, so the noise has no jumps.
    const int x = static_cast<int>(std::floor(at.x));
    const int y = static_cast<int>(std::floor(at.y));
    const double across = Ease(at.x - x);
    return std::lerp(std::lerp(Hash(x, y), Hash(x + 1, y), across),
                     std::lerp(Hash(x, y + 1), Hash(x + 1, y + 1), across), Ease(at.y - y));
}

}  // namespace tarrowyn::assets
