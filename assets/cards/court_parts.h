// The hand-placed pixels of the court figures.
#pragma once

#include <string_view>
#include <vector>

#include "assets/kit/canvas.h"

namespace tarrowyn::assets {

struct Livery {
    Pixel robe;
    Pixel trim;
    Pixel hair;
    Pixel hairShade;

    // In these rows 1 is the robe's colour, 2 the trim, h and H the hair and its shade, e an eye.
    Canvas Stamped(const std::vector<std::string_view>& rows) const;
};

Canvas KingHead(const Livery& livery);
Canvas QueenHead(const Livery& livery);
Canvas JackHead(const Livery& livery);
Canvas JesterHead(const Livery& livery);

// What the figures hold up: one for each suit, side by side and a column apart.
inline constexpr Size kEmblemSize{9, 22};
Canvas KingEmblems(const Livery& livery);
Canvas QueenEmblems(const Livery& livery);
Canvas JackEmblems(const Livery& livery);

}  // namespace tarrowyn::assets
