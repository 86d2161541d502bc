// The four fonts of the programs, and the result banners among them.
#pragma once

#include "assets/output.h"

namespace tarrowyn::assets {

void MakeFonts(Output& output);

}  // namespace tarrowyn::assets
