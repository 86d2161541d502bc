// True-colour drawing with smooth edges and translucency, for the 256-colour screens. Paint the
// picture and its sprites, choose one palette for them all, then reduce each to a Canvas.
#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "assets/kit/canvas.h"
#include "assets/kit/palette.h"

namespace tarrowyn::assets {

// Channels from 0 to 255 and an opacity from 0 to 1: Tint(0xF4CC40), Tint(0x000000, 0.5).
struct Tint {
    std::array<double, 3> channels{};
    double opacity = 0;

    constexpr Tint() = default;
    constexpr Tint(Rgb color, double alpha = 1) : opacity(alpha) {
        for (std::size_t i = 0; i < channels.size(); ++i) channels[i] = Channels(color)[i];
    }
    Rgb ToRgb() const;
};

Tint Mix(const Tint& first, const Tint& second, double share);

class Brush {
public:
    Brush(Tint tint) : tintAt_([tint](Vec) { return tint; }) {}
    Brush(Rgb color) : Brush(Tint(color)) {}
    template <std::invocable<Vec> Function>
    Brush(Function tintAt) : tintAt_(std::move(tintAt)) {}

    Tint At(Vec p) const { return tintAt_(p); }

private:
    std::function<Tint(Vec)> tintAt_;
};

// Evenly spaced tints over a level from 0 to 1, such as Along() or Around().
Brush Gradient(std::function<double(Vec)> level, std::vector<Tint> tints);

class Painting {
public:
    Painting() = default;
    explicit Painting(Size size, Tint background = {});
    Painting(const Canvas& canvas, const RgbPalette& palette);

    RECT Area() const { return RectAt({}, size_); }
    Tint At(Point p) const;

    void Fill(const Shape& shape, const Brush& brush);
    void Fill(const Path& path, const Brush& brush) { Fill(Smooth(path), brush); }
    void Draw(const Painting& other, Point topLeft = {});
    Painting Cropped(RECT area) const;

    // Pixels less than half opaque become clear. `dither` is the reach, in channel steps, of an
    // ordered dither that hides banding. A colour that the palette holds is never dithered.
    Canvas Reduced(const RgbPalette& palette, double dither = 6) const;

private:
    void Blend(Point p, Tint tint);

    Size size_;
    std::vector<Tint> pixels_;
};

// The palette that suits these paintings best, around the entries that the code picks by number.
// Entry 0 is always black and 255 white.
RgbPalette ChoosePalette(const std::vector<Painting>& paintings,
                         const std::vector<std::pair<Color, Rgb>>& fixed = {});

}  // namespace tarrowyn::assets
