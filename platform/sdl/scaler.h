// Enlarges the screen to any size. Its pixels stay sharp blocks of one size: a window pixel that
// lies across the edge between two of them gets a share of each, and no other pixel is blended.
#pragma once

#include <span>
#include <vector>

#include "platform/frame.h"
#include "platform/geometry.h"

namespace tarrowyn::platform {

// The largest 4:3 rectangle in the middle of a window.
RECT PictureArea(Size window);

// Rectangles that cover every pixel in which two frames of one size differ.
std::vector<RECT> Differences(const Frame& before, const Frame& after);

class Scaler {
public:
    Scaler() = default;
    Scaler(Size screen, Size picture);

    // Redraws what `area` of the frame shows in, and returns that rectangle of the picture.
    // `picture` starts at the picture's first pixel, and its rows lie `pitch` pixels apart.
    RECT Draw(const Frame& frame, RECT area, std::span<Rgb> picture, int pitch) const;

private:
    // A column or row of the picture shows `source`, and `share` 256ths of the one after it.
    struct Sample {
        int source = 0;
        unsigned share = 0;
    };

    static std::vector<Sample> Samples(int sourceLength, int length);
    void StretchRow(const Rgb* source, int left, std::span<Rgb> row) const;

    std::vector<Sample> columns_;
    std::vector<Sample> rows_;
};

}  // namespace tarrowyn::platform
