// What a canvas fills a shape with: a palette colour, or a colour for each pixel.
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "assets/kit/path.h"
#include "common/display/colors.h"

namespace tarrowyn::assets {

// A palette index, or kClear.
using Pixel = int;
// On a canvas, a transparent pixel; from a paint, one that is left as it is.
inline constexpr Pixel kClear = -1;

class Paint {
public:
    Paint(Pixel color) : colorAt_([color](Point) { return color; }) {}
    template <std::invocable<Point> Function>
    Paint(Function colorAt) : colorAt_(std::move(colorAt)) {}

    Pixel At(Point p) const { return colorAt_(p); }

private:
    std::function<Pixel(Point)> colorAt_;
};

// How two colours are mixed. In a PCX picture or a sprite, dots cost a byte a pixel, whereas lines
// cost no more than a flat colour. An SCN picture codes both as runs, and only Fine is dear there.
enum class Grain {
    Fine,     // sixteen shades of dots
    Checker,  // a chequerboard between two colours
    Lines,    // eight shades of whole rows
    Bands,    // no mixing
};

// Between 0 and 1: the share of a fine mix at which this pixel changes colour.
double DotThreshold(Point p);
// Whether a pixel takes the second colour when `share` (0 to 1) of the mix is that colour.
bool TakesSecond(Point p, double share, Grain grain = Grain::Fine);

Paint Dither(Pixel first, Pixel second, double share = 0.5, Grain grain = Grain::Fine);
// Runs through the colours as the level goes from 0 to 1. Repeat a colour to widen its band.
Paint Ramp(std::vector<Pixel> colors, std::function<double(Vec)> level, Grain grain = Grain::Fine);
Paint LinearRamp(Vec from, Vec to, std::vector<Pixel> colors, Grain grain = Grain::Fine);
Paint RadialRamp(Vec centre, Vec radii, std::vector<Pixel> colors, Grain grain = Grain::Fine);

// Levels for ramps and gradients: 0 at `from` or the centre, 1 at `to` or on the ellipse.
std::function<double(Vec)> Along(Vec from, Vec to);
std::function<double(Vec)> Around(Vec centre, Vec radii);
// From 0 to 1, smooth over one unit, and the same on every run: for grain, marble and sparkle.
double Noise(Vec at);

}  // namespace tarrowyn::assets
