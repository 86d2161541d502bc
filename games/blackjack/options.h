// Blackjack's options, which last for one run, and their screen.
#pragma once

#include "games/blackjack/rules.h"
#include "games/cardtable/options.h"

namespace tarrowyn::blackjack {

// Beside the limits and the number of decks, which the common library keeps.
struct Uropts {
    Payoff payoff = Payoff::TwoToOne;
};

extern Uropts option;

inline constexpr auto kDeckChoices = cardtable::DeckChoices(30);
inline constexpr std::array<TickChoice, 2> kPayoffChoices{{
    {{92, 79}, static_cast<int>(Payoff::TwoToOne), "2 to 1"},
    {{160, 79}, static_cast<int>(Payoff::ThreeToTwo), "3 to 2"},
}};
inline constexpr std::array<TickGroup, 2> kTickGroups{
    {{cardtable::kDecksCaption, kDeckChoices}, {"Blackjack pays", kPayoffChoices}}};

inline constexpr OptionsScreen kOptionsScreen{
    .picture = "pic\\blakjack.pcx",
    .title = "Blackjack",
    .tickGroups = kTickGroups,
    .limits = cardtable::BetLimits({92, 110, 228, 128}, {92, 141, 228, 159}, 100000),
    .buttonsTop = 162};

void HandleOptionButton(int who);

}  // namespace tarrowyn::blackjack
