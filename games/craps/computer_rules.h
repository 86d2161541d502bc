// How a computer player chooses its bets. It takes no odds and ignores the table maximum.
#pragma once

#include <span>

#include "common/framework/character.h"
#include "common/framework/money.h"

namespace tarrowyn::craps {

// Each value is the byte of the character record that holds the chance of making such a bet.
enum class BetKind {
    Pass = 158,
    DontPass = 159,
    Come = 160,
    DontCome = 161,
    Field = 162,
    Horn = 163,
    Place = 164,
    Hardway = 166,
    Lay = 167,
    Buy = 168,
};

// The chance of stopping at the first rung of the ladder of stakes; the other eight follow.
inline constexpr int kFirstRungByte = 149;

// The kinds that are tried in one turn, in order.
std::span<const BetKind> KindsToTry(int passPoint);
bool FanciesBet(const CharacterRecord& character, BetKind kind);

// Climbs the ladder until the character or its bank says stop; 0 for no bet.
Money CRGetComputerWagerAmount(const CharacterRecord& character, Money bank, Money minimumBet);
int PickComputerRegion(BetKind kind, Money amount);

}  // namespace tarrowyn::craps
