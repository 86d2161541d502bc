// Everything that the craps program shows.
#pragma once

#include "assets/output.h"

namespace tarrowyn::assets {

void MakeCraps(Output& output);

}  // namespace tarrowyn::assets
