// The pictures of the pointer. Each points with its top left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace tarrowyn {

struct CursorImage {
    Size size;
    // As platform::PointerOverlay takes them.
    std::vector<std::int16_t> pixels;
};

// A gloved hand with 0 to 10 chips.
const CursorImage& HandCursor(int chips);
const CursorImage& ArrowCursor();
const CursorImage& DialogCursor();

}  // namespace tarrowyn
