// The slot machines' files.
#pragma once

#include "assets/output.h"
#include "assets/slots/theme.h"

namespace tarrowyn::assets {

// What all the machines share: buttons, panels, coins, the arm, the options picture and the help.
void MakeSlotFittings(Output& output);

// One machine's cabinet, first screen and symbols.
void SaveSlotMachine(Output& output, const Theme& theme);

template <Theme (*MakeTheme)()>
void MakeSlotMachine(Output& output) {
    SaveSlotMachine(output, MakeTheme());
}

}  // namespace tarrowyn::assets
