// Moves a desktop's pointer at once; starting a tool for it would take longer than what is timed.
#pragma once

#include <functional>
#include <string>

#include "platform/geometry.h"

namespace tarrowyn::bench {

std::function<void(Point)> PointerOf(const std::string& display);

}  // namespace tarrowyn::bench
