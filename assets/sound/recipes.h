// How each effect is made.
#pragma once

#include <span>

#include "assets/sound/synthesis.h"
#include "common/display/sound_names.h"

namespace tarrowyn::assets {

struct Recipe {
    Effect effect;
    // The level of its loudest sample, which sets it in balance with the speech.
    double peak;
    Strike make;
};

// Buttons, chips, cards, dice and the ball.
std::span<const Recipe> TableRecipes();
// Coins, reels and the arm.
std::span<const Recipe> MachineRecipes();
// Bells and jingles.
std::span<const Recipe> ChimeRecipes();

// Craps sounds one of these for every bet that it settles, and waits; so they are short.
Waveform Bell(Chance& chance);
Waveform Buzzer(Chance& chance);

}  // namespace tarrowyn::assets
