// A blackjack or baccarat program, played in the test's own process.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/framework/player_record.h"
#include "platform/geometry.h"
#include "tests/support/picture.h"
#include "tests/support/script.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {

// The hands of a long session.
inline constexpr int kLongSession = 2000;

// Cards by their ranks, as in "A 8 T K", in changing suits.
std::vector<int> Cards(std::string_view ranks);

class CardTableTest : public testing::Test {
protected:
    // The person, Ada, has seat 0; the computers follow her. `vigorish` is what she owes.
    void Seat(Money bank, const std::vector<Money>& computerBanks = {},
              Tournament tournament = Tournament::None, int vigorish = 0);

    // These queue steps.
    void StackShoe(std::string_view ranks);
    void Press(int button);
    // By denomination, from the seat's rack.
    void PickUp(const std::vector<int>& chips, int seat = 0);
    // Picks up the chips and drops them on the area.
    void Bet(const std::vector<int>& chips, RECT area, int seat = 0);

    Ending Play();

    static bool IsOffered(int button);
    // Where a seat's rack is drawn.
    static RECT RackArea(int seat);
    // Ada's running file.
    PlayerStuff Saved() const;
    // Plays on, with the pointer resting at `rest` off the cloth, to the next hand's bets, and
    // expects seat 1 to have left the table by then.
    void PlayOnAfterSeatOneHasLeft(Point rest);
    // Expects the cloth above the console to look cleared for a new hand since `before`: bare, with
    // the racks of those at the table and the discard tray, but with each of `kept` as it was, when
    // it showed more than bare cloth, except where it lies in one of the areas that the game
    // `swept`. It draws on the screen, so the game must be over.
    static void ExpectSweptKeeping(const Picture& before, const std::vector<RECT>& kept,
                                   std::span<const RECT> swept);
    // What the dealer has said since the last call, without the noises of cards, chips and buttons.
    std::string TakeSpeech();

    TemporaryHome home;
    Script script;
};

inline constexpr int kOne = 0;
inline constexpr int kFive = 1;
inline constexpr int kTwentyFive = 2;
inline constexpr int kHundred = 3;
inline constexpr int kFiveHundred = 4;

}  // namespace tarrowyn::test
