// The chips of the card tables. A chip's number is its denomination index, or 5 for the 5000 chip.
#pragma once

#include "assets/kit/canvas.h"
#include "assets/output.h"

namespace tarrowyn::assets {

struct ChipColors {
    Pixel body;
    // The spots on the rim.
    Pixel spot;
    // The line between two chips of a stack.
    Pixel seam;
};

ChipColors ColorsOfChip(int chip);
// 24 pixels wide; a stack is the same image every two rows.
Canvas ChipImage(int chip);

void MakeChips(Output& output);

}  // namespace tarrowyn::assets
