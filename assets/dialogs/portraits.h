// Who sits in a seat of the lobby, 23 by 26 pixels.
#pragma once

#include "assets/kit/painting.h"

namespace tarrowyn::assets::dialogs {

Painting EmptyChairPortrait();
Painting PersonPortrait();
// By the character's place in the roster.
Painting CharacterPortrait(int index);

}  // namespace tarrowyn::assets::dialogs
