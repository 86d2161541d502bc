// One player's record: the seat in memory, the content of a player file, and what a link carries.
#pragma once

#include <array>
#include <string>

#include "common/framework/game_id.h"
#include "common/framework/money.h"
#include "platform/bytes.h"
#include "platform/geometry.h"

namespace tarrowyn {

inline constexpr int kSeats = 4;
inline constexpr int kPlayerSlots = 10;
inline constexpr int kNoChair = -1;

inline constexpr int kMaxCards = 32;
inline constexpr int kStacksPerSeat = 15;
// Stacks 0 to 4 picture the bank, one a denomination; bets and payoffs follow.
inline constexpr int kFirstBetStack = kDenominations;
inline constexpr int kMaxChipImages = 10;
// The racks of the craps table hold longer stacks than any other.
inline constexpr int kLongestBankStack = 24;
inline constexpr int kTourCounters = 15;
inline constexpr std::size_t kMaxNameLength = 15;

// A stack of chips on the table.
struct CHIP {
    RECT chipLoc;
    // Where the bottom chip is drawn.
    int x = 0;
    int y = 0;
    int chipAmount = 0;
    // The image of each chip, bottom first.
    std::array<std::uint8_t, 30> denom{};
    // The money that a bet stack stands for, pictured or not.
    Money wager = 0;

    // Puts a chip on top; false when the stack already shows all that it can.
    constexpr bool AddImage(int image) {
        if (chipAmount >= kMaxChipImages) return false;
        denom[chipAmount++] = static_cast<std::uint8_t>(image);
        return true;
    }
    constexpr bool operator==(const CHIP&) const = default;
};

struct PlayerStuff {
    std::string pname;  // the base name of the player's file
    std::string fname;  // the name shown at the table
    std::string lname;

    bool ok = false;     // takes part in this round
    bool human = false;  // a person at this PC
    bool observing = false;
    int nr = 0;
    int control = 0;  // the seat that owns the record; a split hand names its owner
    int chair = 0;    // the seat, or kNoChair once the player has left the table

    Money bank = 0;
    Money wager = 0;     // bet in this round
    Money winnings = 0;  // to reach the bank when the hand ends

    int nrcards = 0;
    std::array<int, kMaxCards> cards{};
    int final = 0;  // a blackjack hand's total
    bool bust = false;
    bool bj = false;
    bool doubled = false;
    Money insurance = 0;  // files and links carry at most 32767 of it
    int vigorish = 0;     // baccarat commission owed, in cents

    std::array<CHIP, kStacksPerSeat> chips{};
    std::array<int, kDenominations> chipsbet{};  // chips bet in this round
    int nrBettingAreas = 0;                      // bet stacks in use

    std::array<Money, kGameNumbers> gameEarnings{};
    Money highestBank = 0;
    Money startBank = 0;
    Tournament tournament = Tournament::None;
    std::array<std::int8_t, kTourCounters> tourGames{};  // rounds played

    // No game reads the rest; it is only carried from file to file.
    int begin = 0;
    int ptype = 0;
    int level = 0;
    int splitrow = 0;
    int betlimit = 0;
    int bluff = 0;
    int pass = 0;
    int raise = 0;
    int split = 0;
    int nrChipAreas = 0;
    std::array<std::uint8_t, 64> address{};
    std::array<std::uint8_t, 64> city{};
    std::array<std::uint8_t, 5> state{};
    std::array<std::uint8_t, 10> zip{};
    std::array<std::uint8_t, 30> address2{};

    bool operator==(const PlayerStuff&) const = default;
};

inline constexpr std::size_t kPlayerRecordBytes = 1217;

Bytes EncodePlayer(const PlayerStuff& record);

// The fields as they stand, with zeros for what is missing. Counts and indexes may be anything.
PlayerStuff DecodePlayer(ByteView bytes);
// Brings every count and index into its range; false when any had to be changed.
bool ConfineToRanges(PlayerStuff& record);

}  // namespace tarrowyn
