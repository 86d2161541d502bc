// What gives a slot machine its looks. The cabinet around it is the same for all.
#pragma once

#include <array>
#include <vector>

#include "assets/kit/palette.h"
#include "assets/kit/text.h"
#include "assets/slots/fittings.h"
#include "assets/slots/pen.h"
#include "games/slots/machine.h"

namespace tarrowyn::assets {

// The palette entries that a theme chooses for itself. The first is its darkest colour.
inline constexpr std::array<Color, 4> kThemeColors{kDarkWood, kFeltShade, kFelt, kPurple};

struct Theme {
    const slots::Machine* machine;
    std::array<Rgb, kThemeColors.size()> colors;
    // The painted body, and the metal of its trim.
    Tones body;
    Tones trim;

    std::vector<Figure> symbols;
    Scene sign;
    // Behind the pay table and the reels.
    Scene backdrop;
    Scene belly;

    // The machine's name on the sign, and its colours from top to bottom.
    LetterStyle title;
    std::vector<Pixel> titleColors;
    std::string_view motto;
};

Theme WyrnsHoardTheme();
Theme FathomBelleTheme();
Theme BumbleOrchardTheme();
Theme FarJourneyTheme();

}  // namespace tarrowyn::assets
