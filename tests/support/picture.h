// Screenshots, and what tests ask of them.
#pragma once

#include <string>

#include "platform/frame.h"
#include "platform/geometry.h"

namespace tarrowyn::test {

// `size`, `pixels` as 0xRRGGBB, and At(point).
using Picture = platform::Frame;

// The screen of this process as it is shown, pointer and all.
Picture CurrentScreen();

Picture Crop(const Picture& picture, RECT area);
// The smallest rectangle that holds every differing pixel; RECT{} when there is none.
RECT ChangedArea(const Picture& before, const Picture& after);

// Reads a binary PPM with eight bits a sample.
Picture LoadPicture(const std::string& path);

}  // namespace tarrowyn::test
