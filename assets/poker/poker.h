// The pictures, buttons and help texts of the three poker games.
#pragma once

#include "assets/output.h"

namespace tarrowyn::assets {

void MakePoker(Output& output);

}  // namespace tarrowyn::assets
