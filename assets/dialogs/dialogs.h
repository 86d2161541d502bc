// The pictures and sheets of the 320x200 screens.
#pragma once

#include "assets/output.h"

namespace tarrowyn::assets {

// Those of the games, but for each game's own options picture.
void MakeDialogs(Output& output);
void MakeLobby(Output& output);

namespace dialogs {

void MakeOptionsSheet(Output& output);
void MakeScorePictures(Output& output);
void MakeTourScreens(Output& output);

}  // namespace dialogs
}  // namespace tarrowyn::assets
