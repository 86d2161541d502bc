// The ten games, as the front end offers them.
#pragma once

#include <array>
#include <string_view>

#include "common/framework/game_id.h"
#include "common/framework/money.h"
#include "games/blackjack/rules.h"
#include "games/cardtable/table.h"
#include "games/slots/machines.h"

namespace tarrowyn::casino {

// Holds views and owns no text, so entries are cheap to copy, but the characters they refer to
// must outlive every copy.
struct GameEntry {
    GameId id;
    // Typed on the command line to pick the game, and passed to platform::RunGame to start it.
    std::string_view program;
    std::string_view title;
    std::string_view summary;
};

// The lobby uses a button's index directly as an index into this table, so a change of order here
// must be matched by the lobby's game buttons.
inline constexpr auto kGames = std::to_array<GameEntry>({
    {GameId::Blackjack, "blackjack", "Blackjack", "beat the dealer without passing 21"},
    {GameId::Baccarat, "baccarat", "Baccarat", "back the hand that comes nearer to nine"},
    {GameId::Craps, "craps", "Craps", "two dice and a table full of bets"},
    {GameId::Stud5, "stud5", "5 Card Stud", "poker with one card down and four up"},
    {GameId::Stud7, "stud7", "7 Card Stud", "poker with your best five of seven"},
    {GameId::Draw5, "draw5", "Draw Poker", "five cards, and one chance to change them"},
    {GameId::SlotDF, "slotdf", slots::kWyrnsHoard.name, "slot machine with a growing jackpot"},
    {GameId::SlotFB, "slotfb", slots::kFathomBelle.name, "slot machine at the bottom of the sea"},
    {GameId::SlotBU, "slotbu", slots::kBumbleOrchard.name, "slot machine of bees and fruit"},
    {GameId::SlotFJ, "slotfj", slots::kFarJourney.name, "slot machine with four reels"},
});

// The least that the game takes when it opens.
constexpr Money MinimumBet(GameId game, Tournament kind) {
    // Both must be blackjack: the game in another tournament, or in ordinary play, opens at the
    // usual card-table minimum.
    if (game == GameId::Blackjack && kind == Tournament::Blackjack) {
        return blackjack::kTournamentBet;
    }
    const bool cardTable = game == GameId::Blackjack || game == GameId::Baccarat;
    // Craps, the poker games and the slot machines open at 1.
    return cardTable ? cardtable::kDefaultMinimumBet : 1;
}

// An entry's position is its identity: the command line and the lobby both cast an index in
// kTournaments to a Tournament, so a new kind needs its row at the matching place.
struct TournamentEntry {
    // On the command line; empty for ordinary play.
    std::string_view argument;
    std::string_view label;
    // The lobby's hint while the mouse is on this tournament's button.
    std::string_view summary;
};

// In the order of Tournament.
inline constexpr auto kTournaments = std::to_array<TournamentEntry>({
    {"", "None", "Ordinary play, with your own bank."},
    {"grand", "Grand", "A separate bank, for rounds of blackjack, baccarat and craps."},
    {"slots", "Slots", "A separate bank, for 20 pulls on each machine."},
    {"video-poker", "Video poker", "The Pellandra Tournament. No game at this casino counts."},
    {"blackjack", "Blackjack", "A separate bank, for 100 hands of blackjack at $10."},
});

}  // namespace tarrowyn::casino
