/*
 * Plays hands of blackjack by scripted clicks, many with a stacked shoe, and checks the banks,
 * speech and screen that result. Bet, Press and script.Then queue steps that run inside Play, so a
 * check on a moment within a hand is itself a step, while checks on the outcome follow Play.
 * PlayHand takes one hand up to Continue, and GiveComputerHabits fixes what seat 1 does. The
 * random sessions near the end stack no shoe: GainOf reckons from the cards on the table what a
 * seat should have won, and the banks must agree.
 */
#include <random>

#include "common/display/cards.h"
#include "common/display/memory_picture.h"
#include "common/framework/card_display.h"
#include "common/framework/game_contract.h"
#include "common/framework/player_file.h"
#include "common/framework/seats.h"
#include "games/blackjack/layout.h"
#include "games/blackjack/options.h"
#include "tests/games/cardtable/table_fixture.h"
#include "tests/support/options_in_tournament.h"
#include "tests/support/picture.h"
#include "tests/support/table_home.h"

namespace tarrowyn::blackjack {
namespace {

using namespace test;

constexpr int kHit = kHitButton;
constexpr int kStand = kStandButton;
constexpr int kDouble = kDoubleButton;
constexpr int kSplit = kSplitButton;
constexpr int kYes = kYesButton;
constexpr int kNo = kNoThanksButton;

// The bytes of a character's record.
constexpr int SplitsPairOf(int rank) {
    return rank - 1;
}
// Totals 2 to 21 fill bytes 13 to 32, ending just below kInsures; doubling on 11 is 13 + 11 - 2 =
// 22.
constexpr int DoublesOn(int total) {
    return 13 + total - 2;
}
constexpr int kInsures = 33;
constexpr int BetsRung(int rung) {
    return 34 + rung;
}
constexpr int HitsOn(int total) {
    return 43 + total - 2;
}

class Blackjack : public CardTableTest {
protected:
    // Each round of the deal goes to the seats and then to the dealer, whose first card is hidden.
    void PlayHand(const std::vector<int>& chips, std::string_view shoe,
                  const std::vector<int>& buttons) {
        // With one seat, "T9 K9" gives the seat T and K and the dealer 9 and 9. A second seat
        // makes each round three cards long. Later cards go to the hands in the order they are
        // played, the dealer drawing last.
        StackShoe(shoe);
        // Empty chips add nothing, so a test can build its bet beforehand.
        Bet(chips, BettingRegion[0].area);
        Press(kDoneButton);
        for (const int button : buttons) Press(button);
        script.Then([] { EXPECT_TRUE(IsOffered(kContinueButton)); });
    }

    // The computer in seat 1 does these things for certain, and nothing else.
    void GiveComputerHabits(const std::vector<int>& bytes) {
        // Setting the habits is a step of the script, so a second call takes effect between two
        // hands. The list is copied because the step runs after this call has returned.
        script.Then([bytes] {
            NPC[1] = {};
            for (const int byte : bytes) NPC[1][byte] = 100;
        });
    }
};

struct Hand {
    std::string name;
    std::string shoe;
    // Some rows press buttons that must do nothing. In SplitAcesMake21AndNoMore the second ace
    // draws another ace, Split and Double are ignored, and Hit brings 7 for 19. Both hands beat 17
    // for 25 + 25, as ace and king after a split earn no blackjack payoff.
    std::vector<int> buttons;
    // Insurance costs half the bet rounded down, 12 on 25. Lost, it cuts a win to 25 - 12 = 13;
    // won, it cuts the loss to 12 - 25 = -13. A blackjack gains 50, two to one.
    Money gain = 0;  // on a bet of 25
    std::string speech;
    // A bank of 36 has 11 left after the bet, one short of the insurance and too little to double
    // or split; 50 is just enough to double.
    Money bank = 1000;
};

class BlackjackHand : public Blackjack, public testing::WithParamInterface<Hand> {};

TEST_P(BlackjackHand, EndsWithTheRightBankAndCalls) {
    const Hand& hand = GetParam();
    Seat(hand.bank);
    const std::vector<int> chips{kFive, kFive, kFive, kFive, kOne, kOne, kOne, kOne, kOne};
    PlayHand(chips, hand.shoe, hand.buttons);
    ASSERT_EQ(Play(), Ending::OutOfSteps);
    EXPECT_EQ(Saved().bank, hand.bank + hand.gain);
    EXPECT_EQ(TakeSpeech(), "betspls " + hand.speech);
}

// clang-format off
const std::vector<Hand> kHands{
    {"Win", "T9 K9", {kStand}, 25, "wish2do delerhas 18 pay 19 win"},
    {"PushWithSoft17", "TA 76", {kStand}, 0, "wish2do delerhas 17 pay 18 push"},
    {"DealerDrawsTo21", "TT K6 5", {kStand}, -25, "wish2do dealer21 lose"},
    {"DealerBusts", "TT 26 K", {kStand}, 25, "wish2do bust"},
    {"BustLeavesTheDealerIdle", "TT 66 K K", {kHit}, -25, "wish2do bust"},
    {"AcesGiveWayAnd21MustStand", "AT AK 9 T", {kHit, kHit, kStand}, 25,
     "wish2do delerhas 20 pay 21 win"},
    {"Blackjack", "A9 K9", {}, 50, "blackjak"},
    {"BothBlackjacks", "AA KQ", {}, -25, "delerhas blackjak"},
    {"InsuranceWon", "TK 9A", {kYes}, -13, "insrnce delerhas blackjak"},
    {"InsuranceLost", "T7 9A", {kYes, kStand}, 13, "insrnce nobjk wish2do delerhas 18 pay 19 win"},
    {"InsuranceDeclined", "T7 9A", {kNo, kStand}, 25, "insrnce wish2do delerhas 18 pay 19 win"},
    {"TooPoorToInsureOrRaise", "87 8A", {kDouble, kSplit, kStand}, -25,
     "insrnce wish2do delerhas 18 pay 19 lose", 36},
    {"DoubleWins", "6T 57 9", {kDouble}, 50, "wish2do delerhas 17 pay 18 win"},
    {"DoubleBustsWithTheLastDollar", "TT 57 9", {kDouble}, -50, "wish2do bust", 50},
    {"NoDoubleOnThreeCards", "2T 37 6", {kHit, kDouble, kStand}, -25,
     "wish2do delerhas 17 pay 18 lose"},
    {"NoSplitOfKingAndQueen", "KT Q7", {kSplit, kStand}, 25, "wish2do delerhas 17 pay 18 win"},
    {"SplitAcesMake21AndNoMore", "AT A7 K A 7", {kSplit, kStand, kSplit, kDouble, kHit, kStand}, 50,
     "wish2do wish2do wish2do delerhas 17 pay 18 win win"},
    {"SplitHandOutlivesABust", "8T 87 6 K T", {kSplit, kHit, kStand}, 0,
     "wish2do wish2do bust wish2do delerhas 17 pay 18 win"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, BlackjackHand, testing::ValuesIn(kHands),
                         [](const auto& row) { return row.param.name; });

// A bet under the minimum stays on the cloth when Done refuses it, so the next 500 makes 504. That
// is over the maximum, and the whole bet returns to the bank. Exactly 500 is accepted and wins
// 500.
TEST_F(Blackjack, DoneHoldsABetToTheLimits) {
    Seat(10000);
    Bet({kOne, kOne, kOne, kOne}, BettingRegion[0].area);
    Press(kDoneButton);
    script.Then([] { EXPECT_EQ(player[0].wager, 4); });
    Bet({kFiveHundred}, BettingRegion[0].area);
    Press(kDoneButton);
    script.Then([] { EXPECT_EQ(player[0].bank, 10000); });
    Bet({kFiveHundred}, BettingRegion[0].area);
    PlayHand({}, "T9 K9", {kStand});
    Play();
    EXPECT_THAT(TakeSpeech(), testing::StartsWith("betspls betminim betexced wish2do"));
    EXPECT_EQ(Saved().bank, 10500);
}

TEST_F(Blackjack, OptionsChangeThePayoffTheShoeAndTheLimits) {
    Seat(1000);
    const auto tick = [this](const TickChoice& choice) {
        script.Click(choice.topLeft + Point{8, 8});
    };
    Press(kOptionsButton);
    tick(kDeckChoices[1]);
    tick(kPayoffChoices[1]);
    script.Click(kOptionsScreen.limits->lower.area);
    script.Type("0");
    script.Key("Enter");
    script.Click(Point{190, kOptionsScreen.buttonsTop + 8});
    PlayHand({kFive, kTwentyFive, kTwentyFive}, "A9 K9", {});
    Play();
    // A blackjack on 5 + 25 + 25 = 55 now pays three to two, 82.5 with the half dollar dropped.
    EXPECT_EQ(Saved().bank, 1000 + 82);
    EXPECT_EQ(gNumberOfDecks, 2);
    EXPECT_EQ(gMinimumBet, 50);
    EXPECT_EQ(gMaximumBet, 500);
}

// A tournament is played at the house's settings. The button shows throughout, but is only heard
// once the bets are made, and then does nothing more.
TEST_F(Blackjack, InATournamentOptionsShowsAndOnlyAnimatesAfterTheBets) {
    Seat(1000, {}, Tournament::Grand);
    StackShoe("T7 9A");
    PickUp({kFive});
    ClickOptionsInTournament(script, false, "betting, with a chip in hand");
    script.RightClick(BettingRegion[0].area);
    Press(kDoneButton);
    ClickOptionsInTournament(script, true, "insurance");
    Press(kNo);
    ClickOptionsInTournament(script, true, "play");
    Press(kStand);
    ClickOptionsInTournament(script, true, "at Continue");
    EXPECT_EQ(Play(), Ending::OutOfSteps);
    EXPECT_EQ(Saved().bank, 1005);
}

// Twenty handfuls of ten 500 chips stake 100000. The dealer's blackjack takes them, and the
// insurance wins back 50000.
TEST_F(Blackjack, InsuranceOnAHugeBetIsPaidInFull) {
    Seat(200000);
    script.Then([] { gMaximumBet = 100000; });
    for (int handful = 0; handful < 20; ++handful) {
        Bet(std::vector(10, kFiveHundred), BettingRegion[0].area);
        Press(kChangeButton);
    }
    PlayHand({}, "TK 9A", {kYes});
    Play();
    EXPECT_EQ(Saved().bank, 150000);
}

// With no rung among its habits, the computer stakes the highest one that its 25 can meet, the
// whole bank. Nothing is left to double its 11, so it hits instead: 6 + 5 + 9 = 20 beats 17. An
// empty bank in mid-hand must not cost it the seat.
TEST_F(Blackjack, AComputerPlaysTheHandOnWhichItStakesItsWholeBank) {
    Seat(1000, {25});
    GiveComputerHabits({DoublesOn(11), HitsOn(11)});
    PlayHand({kFive}, "T6T 957 9", {kStand});
    Play();
    EXPECT_TRUE(player[1].ok);
    EXPECT_EQ(player[1].bank, 50);
}

TEST_F(Blackjack, AComputerFollowsItsCharacter) {
    Seat(1000, {1000});
    GiveComputerHabits({BetsRung(3), kInsures, SplitsPairOf(8), HitsOn(11)});
    PlayHand({kFive}, "T86 98A 3 9 T", {kNo, kStand});
    // Rung 3 stakes 20. The dealer has a soft 17 and no blackjack, so the insurance of 10 is lost.
    // The split eights make 8 + 3 + 9 = 20 and 8 + 10 = 18, and both win 20.
    script.Then([] { EXPECT_EQ(player[1].bank, 1000 - 10 + 20 + 20); });
    Press(kContinueButton);
    GiveComputerHabits({});
    PlayHand({kFive}, "T9 K9", {kStand});
    Play();
    EXPECT_FALSE(player[1].ok) << "one that bets nothing leaves";
    EXPECT_EQ(player[1].bank, 1030);
}

// Both habits fit a pair of fives. Doubling the stake of 5 draws a 9 for 19 and wins 10. Although
// the computer also hits on 19, a doubled hand gets no further card.
TEST_F(Blackjack, AComputerThinksOfDoublingBeforeSplitting) {
    Seat(1000, {1000});
    GiveComputerHabits({BetsRung(0), DoublesOn(10), SplitsPairOf(5), HitsOn(19)});
    PlayHand({kFive}, "T5T 957 9", {kStand});
    Play();
    EXPECT_EQ(player[1].nrcards, 3);
    EXPECT_EQ(player[1].bank, 1010);
}

// The hundred dropped on Cy's spot and the one left in hand must both stay Bo's, so his 19 against
// 18 adds just 5. Ada loses her last 5 with 17, and after Continue the betting starts at seat 1.
TEST_F(Blackjack, PersonsTakeTurnsWithTheirOwnChipsAndPlayOnWhenOneIsBroke) {
    SeatPlayers(home, {Person("Ada", 5), Person("Bo", 1000), Person("Cy", 1000)});
    StackShoe("TTTT 7998");
    Bet(std::vector(5, kOne), BettingRegion[0].area);
    Press(kDoneButton);
    Bet({kHundred}, BettingRegion[2].area, 1);  // not Bo's spot
    Bet({kFive}, BettingRegion[1].area, 1);
    PickUp({kHundred}, 1);  // and never bet
    Press(kDoneButton);
    Bet({kTwentyFive}, BettingRegion[2].area, 2);
    for (const int button : {kDoneButton, kStand, kStand, kStand, kContinueButton}) Press(button);
    Bet({kFive}, BettingRegion[1].area, 1);
    EXPECT_EQ(Play(), Ending::OutOfSteps);
    EXPECT_EQ(SavedPlayer(home, "Ada.DAT").bank, 0);
    EXPECT_EQ(SavedPlayer(home, "Bo.DAT").bank, 1005);
    EXPECT_EQ(SavedPlayer(home, "Cy.DAT").bank, 1025);
    EXPECT_EQ(player[1].wager, 5);
}

// Ada's ace and king are paid 10 before Bo's turn, so her 110 must be saved. Bo's hand is
// unfinished and his stake of 5 is not returned.
TEST_F(Blackjack, APaidBlackjackIsKeptWhenTheWindowClosesInTheNextTurn) {
    SeatPlayers(home, {Person("Ada", 100), Person("Bo", 100)});
    StackShoe("ATT K99");
    for (const int seat : {0, 1}) {
        Bet({kFive}, BettingRegion[seat].area, seat);
        Press(kDoneButton);
    }
    script.CloseWindow();
    EXPECT_EQ(Play(), Ending::Exited);
    EXPECT_EQ(SavedPlayer(home, "Ada.DAT").bank, 110);
    EXPECT_EQ(SavedPlayer(home, "Bo.DAT").bank, 95);
}

TEST_F(Blackjack, TheHouseTakesOnlyTheLosingStakeOfASplit) {
    // Wipes the pile's area and sees whether the picture changes. The wipe stays, so a pile can be
    // asked about just once.
    const auto shows = [](int pile) {
        const RECT area = RectAt(kPiles[pile - kBetPile][0], kChipStackSize);
        const Picture shown = Crop(CurrentScreen(), area);
        ClearRect(area);
        return ChangedArea(shown, Crop(CurrentScreen(), area)) != RECT{};
    };
    Seat(1000);
    // Of the split nines, 9 + 10 = 19 beats 18 and keeps its bet and payoff on show, while 9 + 7 =
    // 16 loses the side pile.
    PlayHand({kFive}, "9T 98 T 7", {kSplit, kStand, kStand});
    Play();
    EXPECT_TRUE(shows(kBetPile));
    EXPECT_TRUE(shows(kPayoffPile));
    EXPECT_FALSE(shows(kSidePile));
}

// Whether seat 0's hands look as if these cards had been drawn on the cleared cloth, in this
// order: a slot, and how many of its cards. Each is drawn over those before it.
bool HandsLookDrawn(const std::vector<std::pair<int, int>>& order) {
    // The game's picture is taken before the area is wiped and redrawn. When the two match, the
    // screen is as the game left it and the hand can go on.
    const RECT area = CardRegion[0];
    const Picture shown = Crop(CurrentScreen(), area);
    ClearRect(area);
    for (const auto& [slot, cards] : order) {
        for (int n = 0; n < cards; ++n) {
            DisplayCard(player[slot].cards[n], CardLocation(slot, n), Face::Up);
        }
    }
    return ChangedArea(shown, Crop(CurrentScreen(), area)) == RECT{};
}

TEST_F(Blackjack, ASplitDealsBothFirstCardsAndThenEachHandItsSecondInTurn) {
    constexpr int kSplitHand = SplitSlotOf(0);
    Seat(1000);
    StackShoe("8T 87 3 2 5 4");
    Bet({kFive}, BettingRegion[0].area);
    Press(kDoneButton);
    Press(kSplit);
    // Slot 0 appears twice because its first card is drawn once alone and again under the second.
    // The step refers to this list, which must therefore outlive Play.
    const std::vector<std::pair<int, int>> firstHandsTurn{{kSplitHand, 1}, {0, 1}, {0, 2}};
    script.Then([&] { EXPECT_TRUE(HandsLookDrawn(firstHandsTurn)); });
    Press(kHit);
    script.Then([&] {
        EXPECT_TRUE(HandsLookDrawn({{kSplitHand, 1}, {0, 3}}));
        EXPECT_EQ(player[kSplitHand].nrcards, 1) << "the second hand waits for its card";
    });
    Press(kStand);
    script.Then([&] { EXPECT_TRUE(HandsLookDrawn({{0, 3}, {kSplitHand, 2}})); });
    Press(kHit);
    script.Then([&] { EXPECT_TRUE(HandsLookDrawn({{0, 3}, {kSplitHand, 3}})); });
    Press(kStand);
    Play();
    EXPECT_EQ(Saved().bank, 1000 - 5);
    EXPECT_EQ(TakeSpeech(), "betspls wish2do wish2do wish2do delerhas 17 pay 18 lose push");
}

TEST_F(Blackjack, NothingOfALongHandIsLeftForTheNext) {
    Seat(100000);
    Picture before;
    script.Move(bjButtons[kHelpButton - 1].area.Centre());
    script.Then([&] { before = Crop(CurrentScreen(), cardtable::kTableTop); });
    // Twelve aces on 2 and 2 count up to 21, drop to 12 with the eighth and end at 16, so no hit
    // busts. The dealer's 2, 2 and three aces stand at a soft 17.
    std::vector<int> buttons(12, kHit);
    buttons.push_back(kStand);
    PlayHand({kFive}, "22 22 AAAA AAAA AAAA AA AAAA 2 AAAA K", buttons);
    script.Then([] { EXPECT_GE(player[kDealer].nrcards, 5); });
    Press(kContinueButton);
    script.Move(bjButtons[kHelpButton - 1].area.Centre());
    Play();
    EXPECT_EQ(ChangedArea(before, Crop(CurrentScreen(), cardtable::kTableTop)), RECT{});
}

struct Departure {
    std::string name;
    Money bank = 0;           // of the computer in seat 1
    std::vector<int> habits;  // of the computer
    std::string shoe;         // for a hand on which Ada doubles and wins, with a pile of each kind
};

class BlackjackDeparture : public Blackjack, public testing::WithParamInterface<Departure> {};

TEST_P(BlackjackDeparture, LeavesTheSeatsRackAsItWasAndClearsTheRest) {
    Seat(1000, {GetParam().bank});
    GiveComputerHabits(GetParam().habits);
    Picture before;
    PlayHand({kFive}, GetParam().shoe, {kDouble});
    script.Then([&] { before = CurrentScreen(); });
    Press(kContinueButton);
    PlayOnAfterSeatOneHasLeft(bjButtons[kHelpButton - 1].area.Centre());
    // Seat 1's card area takes in the top two rows of its rack.
    std::vector<RECT> swept(CardRegion.begin(), CardRegion.end());
    swept.insert(swept.end(), ClearBettingRect.begin(), ClearBettingRect.end());
    ExpectSweptKeeping(before, {RackArea(1)}, swept);
}

// In the first row the computer bets nothing, so the shoe serves Ada and the dealer alone. In the
// second it bets 5 of its 7, stands on 16 against 17 and keeps 2, below the minimum.
INSTANTIATE_TEST_SUITE_P(
    , BlackjackDeparture,
    testing::Values(Departure{"BetsNothing", 1000, {}, "6T 57 9"},
                    Departure{"FallsBelowTheMinimum", 7, {BetsRung(0)}, "67T 597 9"}),
    [](const auto& row) { return row.param.name; });

// The dealer's ace and king end the hand without a button. Ada's 9 - 5 = 4 is below the minimum,
// and the game exits although the computer still has money.
TEST_F(Blackjack, EndsWhenTheLastPersonCannotMeetTheMinimum) {
    Seat(9, {1000});
    PlayHand({kOne, kOne, kOne, kOne, kOne}, "TTA 99K", {});
    Press(kContinueButton);
    EXPECT_EQ(Play(), Ending::Exited);
    EXPECT_EQ(script.ExitStatus(), 0);
    EXPECT_EQ(Saved().bank, 4);
}

// A second opinion on a finished hand, from the cards alone.
int Total(const PlayerStuff& hand) {
    int total = 0;
    int elevens = 0;
    for (const int card : std::span(hand.cards).first(hand.nrcards)) {
        elevens += RankOf(card) == kAce;
        total += RankOf(card) == kAce ? 11 : std::min(RankOf(card), 10);
    }
    // Aces fall from 11 to 1 one at a time until the hand fits: A, A, 9, T counts 41, then 31,
    // then 21.
    for (; total > 21 && elevens > 0; --elevens) total -= 10;
    return total;
}

// Reads the hands as they lie, so call it before the next deal. A doubled hand's wager already
// holds the doubled stake.
Money GainOf(int who) {
    const PlayerStuff& seat = player[who];
    const PlayerStuff& second = player[SplitSlotOf(who)];
    const int dealer = Total(player[kDealer]);
    const auto outcome = [dealer](const PlayerStuff& hand) {
        // A bust loses before the dealer's total is checked, since a dealer with no hand left to
        // beat may stop short of 17.
        if (Total(hand) > 21) return -hand.wager;
        EXPECT_GE(dealer, 17);
        if (dealer > 21 || Total(hand) > dealer) return hand.wager;
        return Total(hand) == dealer ? 0 : -hand.wager;
    };
    // Tested first, because a dealer's blackjack beats the seat's own as well.
    if (dealer == 21 && player[kDealer].nrcards == 2) return seat.insurance - seat.wager;
    // Must precede the blackjack test below, since a two-card 21 on a split hand wins just its
    // stake.
    if (second.ok) return outcome(seat) + outcome(second) - seat.insurance;
    if (Total(seat) == 21 && seat.nrcards == 2) return 2 * seat.wager - seat.insurance;
    return outcome(seat) - seat.insurance;
}

class BlackjackRun : public Blackjack {
protected:
    // Bets 10, plays at random, and calls `atContinue` after every hand until that says to stop.
    void PlayOn(const std::function<bool()>& atContinue) {
        // Adds one decision at a time, chosen by the button on offer. The tournament's end changes
        // the screen size, and adding nothing then lets Play return.
        script.WhenOutOfSteps([=, this] {
            if (platform::ScreenSize() != platform::kTableScreen) return;
            if (IsOffered(kDoneButton)) {
                Bet({kFive, kFive}, BettingRegion[0].area);
                Press(kDoneButton);
            } else if (IsOffered(kYes)) {
                Press(kYes + dice_() % 2);
            } else if (IsOffered(kHit)) {
                // Counts on Hit, Stand, Double and Split having consecutive numbers. A choice the
                // hand does not allow is ignored.
                Press(kHit + dice_() % 4);
            } else if (atContinue()) {
                Press(kContinueButton);
            }
        });
        Play();
    }

private:
    std::minstd_rand dice_;
};

TEST_F(BlackjackRun, EveryDollarOfALongSessionIsAccountedFor) {
    std::array<Money, kSeats> banks{};
    banks.fill(1000000);
    Seat(banks[0], {banks[1], banks[2], banks[3]});
    int hands = 0;
    int splits = 0;
    PlayOn([&] {
        for (int who = 0; who < kSeats; ++who) {
            banks[who] += GainOf(who);
            splits += player[SplitSlotOf(who)].ok;
            EXPECT_TRUE(player[who].ok);
            EXPECT_EQ(player[who].bank, banks[who]) << "seat " << who << ", hand " << hands;
        }
        // Stops at the first failure, as one wrong bank would carry into the hands that follow.
        return ++hands < kLongSession && !HasFailure();
    });
    EXPECT_EQ(hands, kLongSession);
    EXPECT_GT(splits, hands / 40);
    EXPECT_EQ(Saved().gameEarnings[GameNumber(GameId::Blackjack)], banks[0] - 1000000);
}

TEST_F(BlackjackRun, TheTournamentEndsAfter100HandsAt10) {
    Seat(5000, {5000}, Tournament::Blackjack);
    Money bank = 5000;
    int hands = 0;
    script.Then([] { EXPECT_FALSE(IsOffered(kOptionsButton)); });
    PlayOn([&] {
        bank += GainOf(0);
        EXPECT_EQ(player[1].wager, player[1].doubled ? 20 : 10);
        return ++hands < 100;
    });
    EXPECT_EQ(hands, 99) << "the end screen takes the place of the last Continue";
    EXPECT_EQ(platform::ScreenSize(), platform::kDialogScreen);
    const PlayerStuff final = ReadPlayerFile(FinalFilePath("Ada", Tournament::Blackjack)).value();
    EXPECT_EQ(final.tourGames[0], 100);
    // The hundredth hand never reached atContinue, so its gain is added here from the cards still
    // in player.
    EXPECT_EQ(final.bank, bank + GainOf(0));
    EXPECT_FALSE(home.Read("Ada.BJT"));
}

}  // namespace
}  // namespace tarrowyn::blackjack
