// Screenshots, and what tests ask of them.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/frame.h"
#include "platform/geometry.h"

namespace tarrowyn {

// For the messages of failed expectations.
void PrintTo(Point point, std::ostream* out);
void PrintTo(const RECT& area, std::ostream* out);

}  // namespace tarrowyn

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
