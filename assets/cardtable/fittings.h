// What the blackjack and baccarat tables both have.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/kit/canvas.h"
#include "common/display/button.h"

namespace tarrowyn::assets {

// Bare felt, with the discard tray, the dealer's chips, how to bet and the shoe along its top.
Canvas DealersTable(RECT chipRack, Grain feltGrain);

// A card in a brass frame, with a heading and a few lines of text.
void DrawPlacard(Canvas& table, RECT area, std::string_view heading,
                 const std::vector<std::string_view>& lines);

// As players count the seats, from 1 on the right.
std::string SeatNumber(int seat);

// The house's monogram in a laurel wreath, some 90 pixels across.
void DrawCrest(Canvas& table, Vec centre, Pixel wreath);

// `ownLabels` are for the buttons that follow Change.
std::vector<Canvas> CardTableButtons(std::span<const Button> buttons,
                                     const std::vector<std::string_view>& ownLabels);

}  // namespace tarrowyn::assets
