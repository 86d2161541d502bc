// The screen as the player sees it, for a host to show.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace tarrowyn::platform {

// 0xRRGGBB.
using Rgb = std::uint32_t;

struct Frame {
    Size size;
    std::vector<Rgb> pixels;  // row after row

    Rgb At(Point p) const { return pixels[p.y * size.width + p.x]; }
    bool operator==(const Frame&) const = default;
};

// Fills `frame` with video memory seen through the palette, and the pointer on top.
void ComposeFrame(Frame& frame);
bool FrameHasPointer();

}  // namespace tarrowyn::platform
