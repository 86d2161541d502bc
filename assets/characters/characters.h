// The computer players' files.
#pragma once

#include "assets/output.h"

namespace tarrowyn::assets {

void MakeCharacters(Output& output);

}  // namespace tarrowyn::assets
