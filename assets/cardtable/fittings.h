// What the blackjack and baccarat tables both have.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "assets/kit/canvas.h"
#include "common/display/button.h"

namespace tarrowyn::assets {

// Bare felt, with the shoe, the discard tray and the dealer's chips along its top.
Canvas DealersTable(RECT chipRack);

// A card in a brass frame, with a heading and a few lines of house rules.
void DrawPlacard(Canvas& table, RECT area, std::string_view heading,
                 const std::vector<std::string_view>& lines);

// Large letters in raised gold.
void DrawGiltLettering(Canvas& table, const Shape& letters);
// The house's monogram in a laurel wreath, some 90 pixels across.
void DrawCrest(Canvas& table, Vec centre, Pixel wreath);

// `ownLabels` are for the buttons that follow Change.
std::vector<Canvas> CardTableButtons(std::span<const Button> buttons,
                                     const std::vector<std::string_view>& ownLabels);

}  // namespace tarrowyn::assets
