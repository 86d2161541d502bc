// Where the player has put the window. The lobby and each game open a window of their own, and hand
// this on to one another so that it seems to be one.
#pragma once

#include <SDL.h>

#include <optional>

namespace tarrowyn::platform {

struct Placement {
    // Of the inside of the window when it is not maximised.
    SDL_Rect area{};
    // The width of the desktop's frame to the left of it, and the height above it.
    SDL_Point frame{};
    bool maximised = false;
};

// What this program, one that it started, or the one that started it handed on last.
std::optional<Placement> InheritedPlacement();
void HandOn(const Placement& placement);

}  // namespace tarrowyn::platform
