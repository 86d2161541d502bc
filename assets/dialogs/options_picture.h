// The picture of a game's options screen.
#pragma once

#include "assets/output.h"
#include "common/screens/options_screen.h"

namespace tarrowyn::assets {

// Paints it from the game's own description, and writes it to `screen.picture`.
void MakeOptionsPicture(Output& output, const OptionsScreen& screen);

}  // namespace tarrowyn::assets
