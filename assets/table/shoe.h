// The shoe and the discard tray, and the sheets that bring them to life.
#pragma once

#include "assets/kit/canvas.h"
#include "assets/output.h"

namespace tarrowyn::assets {

// Where the frames of a card leaving it expect it: within x 526 to 616 and above row 92.
void DrawShoe(Canvas& table);
// Empty, at kDiscardTray; it ends at (76, 77) with its shadow.
void DrawDiscardTray(Canvas& table);

// A face-down card at the scale of the shoe, lying as it does there.
Canvas FlyingCard();

void MakeShoeSheets(Output& output);

}  // namespace tarrowyn::assets
