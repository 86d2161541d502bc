// Baccarat's options screen. What it sets lasts for one run.
#pragma once

#include "games/cardtable/options.h"

namespace tarrowyn::baccarat {

inline constexpr auto kDeckChoices = cardtable::DeckChoices(46);
inline constexpr std::array<TickGroup, 1> kTickGroups{{{cardtable::kDecksCaption, kDeckChoices}}};

inline constexpr OptionsScreen kOptionsScreen{
    .picture = "pic\\baccarat.pcx",
    .title = "Baccarat",
    .tickGroups = kTickGroups,
    .limits = cardtable::BetLimits({92, 94, 228, 111}, {92, 125, 228, 142}, 100001),
    .buttonsTop = 146};

void HandleOptionButton(int who);

}  // namespace tarrowyn::baccarat
