// The sheets that stay loaded at the table: cards, chips and buttons.
#pragma once

#include <array>

#include "common/display/button.h"
#include "common/display/sprites.h"

namespace tarrowyn {

// Craps and the slot machines keep their own images in `cardbuf`.
extern std::array<SpriteSheet, 6> cardbuf;
extern SpriteSheet chipbuf;
extern SpriteSheet buttonbuf;

// `card` is any code of cards.h; kNoCard shows the back.
void DrawCard(Point at, int card);
void DrawChip(Point at, int chip);
void DrawButton(const Button& button, const SpriteSheet& sheet = buttonbuf);

}  // namespace tarrowyn
