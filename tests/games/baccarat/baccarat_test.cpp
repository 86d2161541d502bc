/*
 * Tests baccarat from two sides: the drawing rules alone, by working out the chances of the coups,
 * and the whole game, by playing it from a script. The table tests seat players, queue chips,
 * buttons and a stacked shoe, and then call Play, which runs the steps. Checks queued with
 * script.Then see the table in the middle of a hand; those after Play see how it ended, through
 * the global players, the saved record, the speech or the screen. The last test plays a long
 * session and recomputes the money independently.
 */
#include "common/display/cards.h"
#include "common/display/memory_picture.h"
#include "common/display/random.h"
#include "common/framework/game_contract.h"
#include "common/framework/seats.h"
#include "common/framework/table_layout.h"
#include "games/baccarat/layout.h"
#include "games/baccarat/options.h"
#include "tests/games/cardtable/table_fixture.h"
#include "tests/support/options_in_tournament.h"
#include "tests/support/picture.h"
#include "tests/support/table_home.h"

namespace tarrowyn::baccarat {
namespace {

using namespace test;

// Every coup that an eight-deck shoe can deal, weighted by its chance.
class Enumeration {
public:
    // Eight decks hold 32 cards of a rank. Ranks count from the ace at 1, so the array has one
    // place more than there are ranks. The search starts with empty hands and a chance of 1.
    Enumeration() {
        left_.fill(8 * kSuits);
        Continue(1);
    }

    double Percent(Spot spot) const { return 100 * chances_[static_cast<int>(spot)]; }

private:
    // Gives the hand that takes the next card, or null when the coup is over. The first four cards
    // go by turns, the Player's first.
    std::vector<int>* NextToDraw() {
        if (banker_.size() < 2) return player_.size() == banker_.size() ? &player_ : &banker_;
        if (banker_.size() == 3) return nullptr;
        // Has to come before the test for naturals: three cards that add up to 8 or 9 are not a
        // natural, and the Banker may still draw against them. His choice then depends on the
        // Player's third card.
        if (player_.size() == 3)
            return BankerDraws(HandTotal(banker_), player_[2]) ? &banker_ : nullptr;
        if (IsNatural(HandTotal(player_)) || IsNatural(HandTotal(banker_))) return nullptr;
        if (PlayerDraws(HandTotal(player_))) return &player_;
        // The Player stood, so there is no third card to go by.
        return BankerDraws(HandTotal(banker_), std::nullopt) ? &banker_ : nullptr;
    }

    void Continue(double chance) {
        std::vector<int>* hand = NextToDraw();
        if (hand == nullptr) {
            chances_[static_cast<int>(WinningSpot(HandTotal(player_), HandTotal(banker_)))] +=
                chance;
            return;
        }
        // 416 cards less those dealt so far.
        const double inShoe = 8 * kCardsInDeck - player_.size() - banker_.size();
        // Goes by rank, as suits do not matter to the total. One suit stands for all four, and
        // left_ carries the weight.
        for (int rank = kAce; rank <= kKing; ++rank) {
            hand->push_back(CardOf(rank, 1));
            // The count is used first and lowered before the call begins: a first ace has the
            // chance 32/416, and a second one after it 31/415. The two lines after the call put
            // the card back for the next rank.
            Continue(chance * left_[rank]-- / inShoe);
            ++left_[rank];
            hand->pop_back();
        }
    }

    std::array<int, kRanks + 1> left_{};
    std::vector<int> player_;
    std::vector<int> banker_;
    std::array<double, kSpots.size()> chances_{};
};

// The tolerance is half a unit in the fourth decimal, so the figures have to agree in every digit
// given.
TEST(BaccaratRules, GiveThePublishedChances) {
    const Enumeration coups;
    EXPECT_NEAR(coups.Percent(Spot::Banker), 45.8597, 0.00005);
    EXPECT_NEAR(coups.Percent(Spot::Player), 44.6247, 0.00005);
    EXPECT_NEAR(coups.Percent(Spot::Tie), 9.5156, 0.00005);
}

TEST(BaccaratRules, ShowCommissionInDollarsAndCents) {
    // The argument is in cents. Below a dollar the text begins with the dollar sign, and from a
    // dollar on it is the plain amount.
    EXPECT_EQ(VigorishText(5), "$.05");
    EXPECT_EQ(VigorishText(125), "1.25");
}

RECT AreaOf(Spot spot, int seat = 0) {
    // The pieces are ordered by band, so the spot's place in kBands is looked up first. A band has
    // three pieces at each seat, and this takes the second.
    return kSpotPieces[seat][std::ranges::find(kBands, spot) - kBands.begin()][1];
}

// The first four cards go to the Player and the Banker by turns.
constexpr std::string_view kBankerWins = "TT 79";
// The Player gets T and 9, the Banker T and 7, so 9 beats 7. In the shoe above the last two cards
// are exchanged, and so is the winner.
constexpr std::string_view kPlayerWins = "TT 97";

class Baccarat : public CardTableTest {
protected:
    // The shoe must be stacked before Done, which starts the deal. That Continue is offered shows
    // that the hand was played to its end.
    void PlayHand(std::string_view shoe) {
        StackShoe(shoe);
        Press(kDoneButton);
        script.Then([] { EXPECT_TRUE(IsOffered(kContinueButton)); });
    }
};

struct Coup {
    std::string name;
    std::string shoe;
    Money returned = 0;  // of 25 on the Banker, 100 on the Player and 5 on a tie
    std::string speech;
};

class BaccaratCoup : public Baccarat, public testing::WithParamInterface<Coup> {};

TEST_P(BaccaratCoup, IsCalledAndPaid) {
    Seat(1000);
    Bet({kTwentyFive}, AreaOf(Spot::Banker));
    Bet({kHundred}, AreaOf(Spot::Player));
    Bet({kFive}, AreaOf(Spot::Tie));
    PlayHand(GetParam().shoe);
    ASSERT_EQ(Play(), Ending::OutOfSteps);
    // The three stakes make 130. If the Banker wins, his 25 come back as 50 less the commission of
    // 1.25, of which a whole dollar is taken now and 25 cents stay owed: 49. The Player pays 2 x
    // 100, and a tie 9 x 5 while the other two stakes are lost.
    EXPECT_EQ(Saved().bank, 1000 - 130 + GetParam().returned);
    EXPECT_EQ(TakeSpeech(), "betspls " + GetParam().speech);
}

// In BothDraw the Player holds K and J, 0, and draws a K for 0 again. The Banker has Q and 3,
// draws an 8 and wins with 11, which counts as 1. In PlayerDrawsAlone the 9 turns the Player's 5
// into 4, and the Banker stands on 4 against a 9.
const std::vector<Coup> kCoups{
    {"TwoNaturals", "TT 98", 200, "plyrnat9 plwins"},
    {"BankersNatural", "T9 29", 49, "bnkrnat8 bkwins"},
    {"BothStand", "KQ 76", 200, "plyrhas 7 bnkrhas 6 plstand bkstand plwins"},
    {"BankerDrawsAlone", "KQ 65 A", 45, "plyrhas 6 bnkrhas 5 plstand bkdraw bnkrhas 6 tie"},
    {"PlayerDrawsAlone", "KQ 54 9", 45, "plyrhas 5 bnkrhas 4 pldraw plyrhas 4 bkstand tie"},
    {"BothDraw", "KQ J3 K 8", 49,
     "plyrhas zero bnkrhas 3 pldraw plyrhas zero bkdraw bnkrhas 1 bkwins"},
};

INSTANTIATE_TEST_SUITE_P(, BaccaratCoup, testing::ValuesIn(kCoups),
                         [](const auto& row) { return row.param.name; });

TEST_F(Baccarat, EveryPieceOfEverySeatTakesABetOnItsOwnSpot) {
    SeatPlayers(home, {Person("Ada"), Person("Bo"), Person("Cy"), Person("Di")});
    for (int seat = 0; seat < kSeats; ++seat) {
        for (std::size_t band = 0; band < kBands.size(); ++band) {
            for (const RECT& piece : kSpotPieces[seat][band]) Bet({kFive}, piece, seat);
            // Three pieces with five on each make 15 in a single pile, so a piece that led to
            // another spot would show. The loop's values are copied, as the step runs after the
            // loop is over.
            script.Then([=] { EXPECT_EQ(player[seat].chips[BetPileOf(kBands[band])].wager, 15); });
        }
        Press(kDoneButton);
    }
    Play();
    EXPECT_TRUE(IsOffered(kContinueButton));
}

TEST_F(Baccarat, APersonBelowTheMinimumWatchesOneLastHand) {
    Seat(8, {1000});
    // Five of her 8 dollars are lost to the Player's win. The remaining 3 are below the minimum,
    // so she sits out the next hand while the computer in seat 1 goes on betting, and then the
    // program ends normally.
    Bet(std::vector(5, kOne), AreaOf(Spot::Banker));
    PlayHand(kPlayerWins);
    Press(kContinueButton);
    script.Then([] { EXPECT_GT(player[1].wager, 0); });
    Press(kContinueButton);
    EXPECT_EQ(Play(), Ending::Exited);
    EXPECT_FALSE(script.StepsLeft());
    EXPECT_EQ(script.ExitStatus(), 0);
    EXPECT_EQ(Saved().bank, 3);
}

TEST_F(Baccarat, CentsOfCommissionAreCarriedUntilTheyMakeADollar) {
    // Sixty cents are owed from the start. A win of 5 on the Banker costs 25 cents: the first
    // makes 85 and takes nothing from the bank, the second makes 110, of which a dollar is
    // collected and 10 cents remain. The bank therefore goes 1000, 1005, 1009, and only the second
    // hand mentions the commission.
    Seat(1000, {}, Tournament::None, 60);
    Bet({kFive}, AreaOf(Spot::Banker));
    PlayHand(kBankerWins);
    script.Then([this] {
        EXPECT_EQ(Saved().bank, 1005);
        EXPECT_EQ(Saved().vigorish, 85);
    });
    Press(kContinueButton);
    Bet({kFive}, AreaOf(Spot::Banker));
    PlayHand(kBankerWins);
    Play();
    EXPECT_EQ(Saved().bank, 1009);
    EXPECT_EQ(Saved().vigorish, 10);
    EXPECT_EQ(TakeSpeech(), "betspls bnkrnat9 bkwins betspls bnkrnat9 bkwins vigorish");
}

TEST_F(Baccarat, EachHandIsDealtAfreshInTheSamePlaces) {
    constexpr RECT kBothHands{216, 81, 432, 177};
    Seat(1000);
    Picture first;
    Bet({kFive}, AreaOf(Spot::Player));
    PlayHand(kPlayerWins);
    // Both hands use the same shoe, so the same cards must give the same pixels. A card that was
    // shifted or left over from the first hand would make a difference.
    script.Then([&] { first = Crop(CurrentScreen(), kBothHands); });
    Press(kContinueButton);
    Bet({kFive}, AreaOf(Spot::Player));
    PlayHand(kPlayerWins);
    Play();
    EXPECT_EQ(player[kPlayerHand].nrcards, 2);
    EXPECT_EQ(player[kBankerHand].nrcards, 2);
    EXPECT_EQ(ChangedArea(first, Crop(CurrentScreen(), kBothHands)), RECT{});
}

struct Outcome {
    std::string name;
    std::string shoe;
    Spot winner;
};

class BaccaratOutcome : public Baccarat, public testing::WithParamInterface<Outcome> {};

TEST_P(BaccaratOutcome, LeavesTheLosingChipsInViewUntilTheNextHand) {
    Seat(1000);
    Picture cloth;
    // A pile is in view if its box differs from the bare cloth, which is why the cloth is copied
    // before the first bet.
    const auto shows = [&cloth](Spot spot) {
        const RECT box = RectAt(kPiles[static_cast<int>(spot)][0], kChipStackSize);
        return ChangedArea(Crop(cloth, box), Crop(CurrentScreen(), box)) != RECT{};
    };
    script.Then([&] { cloth = CurrentScreen(); });
    for (const Spot spot : kSpots) Bet({kFive}, AreaOf(spot));
    PlayHand(GetParam().shoe);
    script.Then([&] {
        for (const Spot spot : kSpots) {
            EXPECT_TRUE(shows(spot)) << static_cast<int>(spot);
            // The losing piles are already worth nothing in the books while their chips still lie
            // on the table.
            EXPECT_EQ(player[0].chips[BetPileOf(spot)].chipAmount > 0, spot == GetParam().winner);
        }
    });
    Press(kContinueButton);
    Play();
    EXPECT_TRUE(IsOffered(kDoneButton));
    for (const Spot spot : kSpots) EXPECT_FALSE(shows(spot)) << static_cast<int>(spot);
}

INSTANTIATE_TEST_SUITE_P(
    , BaccaratOutcome,
    testing::Values(Outcome{"BankerWins", std::string(kBankerWins), Spot::Banker},
                    Outcome{"PlayerWins", std::string(kPlayerWins), Spot::Player},
                    Outcome{"Tie", "TT 99", Spot::Tie}),
    [](const auto& row) { return row.param.name; });

struct Departure {
    std::string name;
    int handsPlayed = 0;  // by the computer in seat 1, with five on the Banker, before it leaves
    bool owes = false;
};

class BaccaratDeparture : public Baccarat, public testing::WithParamInterface<Departure> {};

TEST_P(BaccaratDeparture, LeavesTheSeatsRackAndCommissionAsTheyWere) {
    Seat(1000, {1000});
    script.Then([] {
        NPC[1] = {};
        NPC[1][63] = 100;  // the lowest rung
        NPC[1][73] = 100;  // the Banker
    });
    Picture before;
    // The last hand is the one that the computer sits out. With handsPlayed at 0 its habits are
    // wiped before the first bet. With 1 it first wins five on the Banker, which leaves it owing
    // 25 cents.
    for (int hand = 0; hand <= GetParam().handsPlayed; ++hand) {
        if (hand == GetParam().handsPlayed) script.Then([] { NPC[1] = {}; });
        Bet({kFive}, AreaOf(Spot::Player));
        PlayHand(kBankerWins);
        // Taken anew in each hand, so what remains is the table just before the computer leaves.
        script.Then([&] { before = CurrentScreen(); });
        Press(kContinueButton);
    }
    PlayOnAfterSeatOneHasLeft(bcButtons[kHelpButton - 1].area.Centre());
    std::vector kept{RackArea(1)};
    if (GetParam().owes) kept.push_back(VigorishClearRect[1]);
    // Where seat 1's stakes lie takes in the top row of its rack.
    ExpectSweptKeeping(before, kept, kHandCloth);
}

INSTANTIATE_TEST_SUITE_P(, BaccaratDeparture,
                         testing::Values(Departure{"BetsNothing", 0, false},
                                         Departure{"OwesACommission", 1, true}),
                         [](const auto& row) { return row.param.name; });

struct Debt {
    std::string name;
    int vigorish = 0;  // in Ada's file
    Spot spot;         // of her bet
    std::string shoe;
    bool shown = false;  // at the end of the hand
};

class BaccaratDebt : public Baccarat, public testing::WithParamInterface<Debt> {};

TEST_P(BaccaratDebt, IsShownOnceABankerWinOrACollectionShowsIt) {
    // Wipes the box to see whether anything was in it. The box is therefore empty after the check
    // at the first bet, and whatever is found at the end has been drawn during the hand.
    const auto shown = [] {
        const Picture box = Crop(CurrentScreen(), VigorishClearRect[0]);
        ClearRect(VigorishClearRect[0]);
        return ChangedArea(box, Crop(CurrentScreen(), VigorishClearRect[0])) != RECT{};
    };
    Seat(1000, {}, Tournament::None, GetParam().vigorish);
    script.Then([&] { EXPECT_FALSE(shown()) << "at the first bet"; });
    Bet({kFive}, AreaOf(GetParam().spot));
    PlayHand(GetParam().shoe);
    Play();
    EXPECT_EQ(shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , BaccaratDebt,
    testing::Values(Debt{"NotForAPlayerWin", 60, Spot::Player, std::string(kPlayerWins), false},
                    Debt{"NotForALoss", 60, Spot::Banker, std::string(kPlayerWins), false},
                    Debt{"AfterABankerWin", 60, Spot::Banker, std::string(kBankerWins), true},
                    Debt{"AfterACollection", 150, Spot::Player, std::string(kPlayerWins), true}),
    [](const auto& row) { return row.param.name; });

struct ZeroBet {
    std::string name;
    std::vector<int> bytes;  // of the character, at 100; the others are 0
    int chances = 0;         // drawn for the spot
};

class BaccaratZeroBet : public Baccarat, public testing::WithParamInterface<ZeroBet> {};

TEST_P(BaccaratZeroBet, StillNamesASpotAndThenLeaves) {
    constexpr std::uint16_t kSeed = 4321;
    constexpr int kRungs = 9;
    Seat(1000, {1000});
    script.Then([] {
        NPC[1] = {};
        for (const int byte : GetParam().bytes) NPC[1][byte] = 100;
        // From here on the draws are a known sequence, which lets the check below count how many
        // the computer used.
        SeedRandom(kSeed);
    });
    Bet({kFive}, AreaOf(Spot::Player));
    PlayHand(kPlayerWins);
    script.Then([] {
        // Drawn before the seed is set again, for it marks where the game left the sequence. After
        // the seed, nine draws for the rungs and one or two for the spot are skipped, and the next
        // number has to be the same. OnATie skips 10, the other two 11.
        const int next = randomer(kRandomRange);
        SeedRandom(kSeed);
        for (int chance = 0; chance < kRungs + GetParam().chances; ++chance) RandomPercentage();
        EXPECT_EQ(next, randomer(kRandomRange));
        EXPECT_FALSE(player[1].ok);
        EXPECT_EQ(player[1].bank, 1000);
        for (const Spot spot : kSpots) EXPECT_EQ(player[1].chips[BetPileOf(spot)].wager, 0);
    });
    Play();
}

INSTANTIATE_TEST_SUITE_P(, BaccaratZeroBet,
                         testing::Values(ZeroBet{"OnATie", {74}, 1},
                                         ZeroBet{"OnTheBanker", {73}, 2},
                                         ZeroBet{"OnThePlayer", {}, 2}),
                         [](const auto& row) { return row.param.name; });

TEST_F(Baccarat, WhoeverCannotPayTheCommissionLeavesWithTheDebt) {
    Seat(5, {}, Tournament::None, 150);
    // The whole bank is lost, and nothing is left for the dollar that is due. The debt stays in
    // the file at 150 and is not reduced.
    Bet(std::vector(5, kOne), AreaOf(Spot::Banker));
    PlayHand(kPlayerWins);
    Press(kContinueButton);
    EXPECT_EQ(Play(), Ending::Exited);
    EXPECT_EQ(script.ExitStatus(), 0);
    EXPECT_EQ(Saved().bank, 0);
    EXPECT_EQ(Saved().vigorish, 150);
}

// The books follow the bank even when another person plays on, after which the seat is gone.
TEST_F(Baccarat, WhoeverCannotPayTheCommissionLeavesWithTheHandBooked) {
    Guest ada = Person("Ada", 5);
    ada.record->vigorish = 150;
    SeatPlayers(home, {ada, Person("Bob")});
    StackShoe(kPlayerWins);
    Bet(std::vector(5, kOne), AreaOf(Spot::Banker));
    Press(kDoneButton);
    // Bob keeps the game going after Ada has to leave, and his Alt-Q ends it. What is read
    // afterwards is still Ada's record, five dollars down.
    Bet({kFive}, AreaOf(Spot::Player, 1), 1);
    Press(kDoneButton);
    Press(kContinueButton);
    script.Then([] { EXPECT_EQ(player[0].chair, kNoChair); });
    script.Key("Alt-Q");
    EXPECT_EQ(Play(), Ending::Exited);
    EXPECT_EQ(Saved().bank, 0);
    EXPECT_EQ(Saved().gameEarnings[GameNumber(GameId::Baccarat)], -5);
}

TEST_F(Baccarat, AComputerIsPaidOnAWholeBankThatItsRackCannotShow) {
    Seat(1000, {25000});
    script.Then([] {
        gMinimumBet = 500;
        NPC[1] = {};
        NPC[1][63 + 8] = 100;  // the top rung
        NPC[1][74] = 100;      // a tie
    });
    Bet(std::vector(5, kHundred), AreaOf(Spot::Player));
    PlayHand("TT 99");
    Play();
    // The computer puts its whole 25000 on the tie, and nine times that comes back, its stake
    // included.
    EXPECT_EQ(player[1].bank, 9 * 25000);
}

TEST_F(Baccarat, OptionsChangeTheShoeAndTheLimits) {
    Seat(1000);
    Press(kOptionsButton);
    // The choices count from 0, so the one at 7 means eight decks.
    script.Click(kDeckChoices[7].topLeft + Point{8, 8});
    script.Click(kOptionsScreen.limits->upper.area);
    script.Type("0");
    script.Key("Enter");
    script.Click(Point{190, kOptionsScreen.buttonsTop + 8});
    Play();
    EXPECT_EQ(gNumberOfDecks, 8);
    EXPECT_EQ(gMinimumBet, 5);
    EXPECT_EQ(gMaximumBet, 5000);
}

// A tournament is played at the house's settings: the button comes down and up, and that is all.
TEST_F(Baccarat, InATournamentOptionsOnlyAnimates) {
    Seat(1000, {}, Tournament::Grand);
    // A chip is already in hand when the button is clicked, and it has to be there afterwards. A
    // bank of 1005 at the end shows that just one stake of five was played.
    PickUp({kFive});
    ClickOptionsInTournament(script, true, "betting, with a chip in hand");
    Bet({kFive}, AreaOf(Spot::Player));
    PlayHand(kPlayerWins);
    ClickOptionsInTournament(script, true, "at Continue");
    EXPECT_EQ(Play(), Ending::OutOfSteps);
    EXPECT_EQ(Saved().bank, 1005);
}

// A second opinion on a finished hand, in cents.
std::int64_t GainOf(const PlayerStuff& seat) {
    const auto total = [](int hand) {
        return HandTotal(std::span(player[hand].cards).first(player[hand].nrcards));
    };
    // Only its sign matters: above zero the Banker won, below zero the Player, and at zero it is a
    // tie.
    const int lead = total(kBankerHand) - total(kPlayerHand);
    const auto on = [&seat](Spot spot) { return seat.chips[BetPileOf(spot)].wager; };
    // Cents returned for a dollar staked: 195 on the Banker, which is even money less five of
    // commission, 200 on the Player and 900 on a tie. With 25, 100 and 5 staked and the Banker
    // winning, 4875 - 13000 gives -8125, or 81.25 lost.
    const int returned = lead > 0   ? 195 * on(Spot::Banker)
                         : lead < 0 ? 200 * on(Spot::Player)
                                    : 900 * on(Spot::Tie);
    return returned - 100 * seat.wager;
}

TEST_F(Baccarat, EveryCentOfALongSessionIsAccountedFor) {
    constexpr Money kBank = 1000000;
    Seat(kBank, {kBank, kBank, kBank});
    std::array<std::int64_t, kSeats> cents{};
    cents.fill(100 * kBank);
    int hands = 0;
    // Called whenever the queue is empty. If Done is on offer, it queues one more round of bets;
    // otherwise a hand has just ended and is checked. The first hand needs no steps of its own.
    script.WhenOutOfSteps([&] {
        if (IsOffered(kDoneButton)) {
            Bet({kFive}, BettingRegion[hands % 9].area);
            // The chip changes from hand to hand, so the commission comes to varying cents and the
            // debt crosses a dollar at different points.
            Bet({kOne + hands % 3}, AreaOf(Spot::Banker));
            Press(kDoneButton);
            return;
        }
        for (int who = 0; who < kSeats; ++who) {
            const PlayerStuff& seat = player[who];
            cents[who] += GainOf(seat);
            EXPECT_TRUE(seat.ok);
            EXPECT_LT(seat.vigorish, 100);
            // The bank holds whole dollars, and the commission still owed is not yet taken from
            // it. Subtracting it gives the exact sum, which must equal the one kept here from the
            // cards and stakes.
            EXPECT_EQ(100 * seat.bank - seat.vigorish, cents[who]) << "seat " << who;
        }
        // Without a new step the run comes to its end. A first failure stops the session too, and
        // the count after Play then falls short.
        if (++hands < kLongSession && !HasFailure()) Press(kContinueButton);
    });
    Play();
    EXPECT_EQ(hands, kLongSession);
}

}  // namespace
}  // namespace tarrowyn::baccarat
