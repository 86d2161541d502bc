// Single hands between persons, with the cards stacked.
#include <gmock/gmock.h>

#include <algorithm>

#include "common/display/input_queue.h"
#include "common/display/screen.h"
#include "common/framework/chips.h"
#include "common/framework/messages.h"
#include "common/framework/shoe.h"
#include "common/framework/table_buttons.h"
#include "games/poker/computer_betting.h"
#include "games/poker/console.h"
#include "games/poker/showdown.h"
#include "tests/games/poker/cards.h"
#include "tests/games/poker/poker_table.h"
#include "tests/support/options_in_tournament.h"

namespace tarrowyn::poker {
namespace {

using enum PokerButton;
using test::Person;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// These are places in a seat's row of chip stacks, as DropChips takes them, and not dollars:
// kTwentyFive is 2 and picks up a $25 chip.
constexpr int kOne = 0;
constexpr int kFive = 1;
constexpr int kTwentyFive = 2;

// The helpers queue steps, and the hand is played only when PlayOne or Play is called at the end
// of a test. Expectations made through script.Then are therefore tested in the middle of the hand,
// at the place where they were queued, while those written after PlayOne see the table as the hand
// left it.
class PokerHand : public PokerTable {
protected:
    void PlayOne(const Variant& variant, const std::vector<test::Guest>& guests,
                 Tournament tournament = Tournament::None) {
        Play(
            guests, [&] { PlayHand(variant); }, tournament);
    }

    // The seats are to get these cards, and after them the `replacements`.
    void StackDeck(const std::vector<std::string_view>& hands, std::string_view replacements = "") {
        // The stacking waits for the run, when the table is open. The step keeps only views of the
        // hands, so their text has to outlive the test's body, as string literals do.
        script.Then([=] {
            std::vector<int> order;
            // Cards go round the table one at a time, so the first card of every hand comes before
            // any second one: "Ad Kc" and "2d 3c" are laid as Ad 2d Kc 3c.
            for (int slot = 0; slot < kCardSlots; ++slot) {
                for (const std::string_view hand : hands) order.push_back(Cards(hand)[slot]);
            }
            std::ranges::copy(Cards(replacements), std::back_inserter(order));
            // Slots that a short hand leaves unnamed hold no playing card and are skipped. The
            // order is written over the front of the undealt cards, and whatever lies behind it
            // stays as it was.
            std::ranges::copy_if(order, UndealtCards().begin(), IsPlayingCard);
        });
    }

    void AnteFor(const std::vector<std::string_view>& hands, std::string_view replacements = "") {
        StackDeck(hands, replacements);
        PressTimes(Ante, hands.size());
    }

    // Mostly this is one press for each person in turn, so the count has to match the seats still
    // in, times the rounds to get through.
    void PressTimes(PokerButton button, std::size_t times) {
        for (; times > 0; --times) Press(button);
    }

    void Place(PokerButton button, int who, const std::vector<int>& chips) {
        Press(button);
        DropChips(who, chips);
        Press(Done);
    }

    void ExpectPrompt(std::string_view prompt) {
        script.Then([prompt] { EXPECT_TRUE(IsPromptShown(prompt)) << prompt; });
    }

    void ExpectFaces(int who, std::string_view faces) {
        script.Then([=] { EXPECT_EQ(FacesOf(who), faces); });
    }

    void ExpectMoney(int who, Money bank, Money pot) {
        script.Then([=] {
            EXPECT_EQ(player[who].bank, bank);
            EXPECT_EQ(betting.TotalWager, pot);
        });
    }

    // What has been said, without the clicks, chips, cards and calls to act.
    std::vector<std::string> Speech() {
        // Taking the sounds also empties the list, so a second call tells only what was heard
        // since the first.
        std::vector<std::string> heard = script.TakeSounds();
        std::erase_if(heard, [](const std::string& name) {
            return name.starts_with("buttn") || name.find("chp") != std::string::npos ||
                   name == "deal" || name == "wish2do" || name == "ante";
        });
        return heard;
    }

    const std::vector<test::Guest> annAndBob{Person("Ann", 1000), Person("Bob", 1000)};
};

// Clicks made before the buttons come up, as when the player clicks ahead while others play, are
// kept for the buttons. Only the ante, the chips of a bet and the choice of discards start afresh.
TEST_F(PokerHand, ClicksMadeAheadCountUnlessAnAnteChipsOrDiscardsAreWanted) {
    // The events go straight into the game's queue, all in one step, so they are waiting before
    // the next set of buttons comes up. Clicks by the script would come one step at a time.
    const auto clickAhead = [this](const std::vector<Point>& places, bool right = false) {
        script.Then([=] {
            const EventType press = right ? EventType::RightPress : EventType::LeftPress;
            const EventType release = right ? EventType::RightRelease : EventType::LeftRelease;
            for (const Point place : places) {
                for (const EventType act : {press, release}) {
                    QueueEvent({.act = act, .position = place});
                }
            }
        });
        // Input from the host wakes the game, which then takes the clicks before the move.
        script.Move({600, 100});
    };
    const auto centre = [](PokerButton button) { return AreaOf(button).Centre(); };
    StackDeck({"9d 4c Ah 7s 2d", "Kd Kc 5h 5s 3d"});

    // Bob's ante wants a click of his own.
    clickAhead({centre(Ante), centre(Ante)});
    // Two clicks on Ante were waiting, but only Ann's dollar is in the pot, so the second was
    // thrown away before Bob was asked.
    ExpectMoney(0, 9, 1);
    Press(Ante);
    // Ann checks, and Bob's Bet is taken; not so the chips and the Done clicked after it.
    clickAhead({centre(Check), centre(Bet), kStackPlaces[1][kOne].chipLoc.Centre()});
    clickAhead({kPotArea.Centre()}, true);
    clickAhead({centre(Done)});
    ExpectMoney(1, 9, 2);
    script.Then([] { EXPECT_TRUE(IsOffered(Done)); });
    DropChips(1, {kOne});
    Press(Done);
    // Ann's call is taken; not so the card and the Done clicked after it.
    const Point firstCard = CardLocation(0, 0) + Point{kCardSpacing / 2, kCardSize.height / 2};
    clickAhead({centre(Call), firstCard, centre(Done)});
    script.Then([] { EXPECT_TRUE(IsOffered(Clear)); });
    // A face that is not marked shows that the click on the first card was dropped along with the
    // Done.
    ExpectFaces(0, "UUUUU");
    PressTimes(Done, 2);
    // The fold ends the hand, and the Continue clicked after it closes it.
    clickAhead({centre(Fold), centre(Continue)});
    PlayOne(kDraw5, {Person("Ann", 10), Person("Bob", 10)});

    EXPECT_THAT(Speech(), ElementsAre("fold", "play2win"));
    // Bob antes $1, bets $1 and takes the pot of 4: 10 - 2 + 4.
    EXPECT_EQ(player[1].bank, 12);
}

TEST_F(PokerHand, EveryWinnerOfATieAfterTheFirstIsCalledWithAnd) {
    const std::vector<std::string_view> equals{"Ad Kc 9h 7s 2s", "Ac Kd 9s 7h 2h", "Ah Ks 9d 7c 2c",
                                               "As Kh 9c 7d 2d"};
    std::vector<std::vector<std::string>> heard;
    for (const std::size_t winners : {3, 4}) {
        // With three winners the fourth seat gets a plain eight high, so that four seats play
        // either way and the presses below fit both hands.
        std::vector<std::string_view> hands(equals.begin(), equals.begin() + winners);
        if (winners < equals.size()) hands.push_back("3c 4d 5s 6h 8h");
        AnteFor(hands);
        for (const PokerButton button : {Check, Done, Check}) PressTimes(button, kSeats);
        Press(Continue);
    }
    const std::vector<test::Guest> four{Person("Ann", 10), Person("Bob", 10), Person("Cy", 10),
                                        Person("Di", 10)};
    Play(four, [&] {
        for (int hand = 0; hand < 2; ++hand) {
            PlayHand(kDraw5);
            heard.push_back(Speech());
        }
    });

    EXPECT_THAT(std::span(heard[0]).last(6),
                ElementsAre("tie", "plyr1", "and", "plyr2", "and", "plyr3"));
    EXPECT_THAT(std::span(heard[1]).last(8),
                ElementsAre("tie", "plyr1", "and", "plyr2", "and", "plyr3", "and", "plyr4"));
    // A pot of four pays one to each of three winners, and to each of four.
    EXPECT_THAT((std::array{player[0].bank, player[1].bank, player[2].bank, player[3].bank}),
                ElementsAre(10, 10, 10, 9));
}

TEST_F(PokerHand, TheBestOpenCardsStartEachStudRoundAndTheBestHandWins) {
    AnteFor({"Ad 2c 2h 7s As", "Kd Qc 9h 4s Kc"});
    ExpectFaces(0, "DU");
    // Bob's queen beats Ann's open 2, so he is the first to act. His own hole card is turned up at
    // his wish, and is down again once the turn passes to Ann.
    Press(Show);
    ExpectFaces(1, "UU");
    Place(Bet, 1, {kFive});
    Press(Call);
    ExpectFaces(1, "DUU");
    // The third card gives Ann an open pair of 2s, which puts her first from here on.
    Place(Bet, 0, {kOne, kOne});
    Place(Raise, 1, {kTwentyFive});
    // Bob pays Ann's $2 and his raise of $25 on top. With the ante and the earlier $5 he is down
    // 33 to 967, and the pot goes from 14 to 41.
    ExpectMoney(1, 967, 41);
    Press(Call);
    PressTimes(Check, 4);
    Press(Continue);
    PlayOne(kStud5, annAndBob);

    EXPECT_THAT(Speech(), ElementsAre("play1has", "2pair", "aces", "and", "2s", "play2has", "pair",
                                      "kings", "play1win"));
    EXPECT_EQ(FacesOf(1), "UUUUU");
    // Ann has put in 1 + 5 + 2 + 25 = 33, and the pot she wins holds 66, so she ends at 967 + 66.
    EXPECT_EQ(test::SavedPlayer(home, "Ann.DAT").bank, 1033);
    EXPECT_EQ(test::SavedPlayer(home, "Bob.DAT").bank, 967);
}

TEST_F(PokerHand, ASplitPotLosesItsOddDollar) {
    AnteFor({"Ad Kc 9h 7s 2s", "Ac Kd 9s 7h 2h", "3c 4d 5s 6h 8h"});
    for (const PokerButton button : {Check, Done, Check}) PressTimes(button, 3);
    Press(Continue);
    PlayOne(kDraw5, {Person("Ann", 10), Person("Bob", 10), Person("Cy", 10)});

    const std::vector<std::string> speech = Speech();
    EXPECT_THAT(std::span(speech).last(4), ElementsAre("tie", "plyr1", "and", "plyr2"));
    // The three antes make a pot of 3. Each of the two winners gets 1 and the third dollar goes to
    // nobody, so the banks add up to 29 instead of 30.
    EXPECT_THAT((std::array{player[0].bank, player[1].bank, player[2].bank}),
                ElementsAre(10, 10, 9));
}

TEST_F(PokerHand, APersonWhoFoldsIsBookedAndCountedInTheTournament) {
    // Two cards a seat are enough, as Ann's king puts her first and her fold ends the hand before
    // a third is dealt.
    AnteFor({"Ad Kc", "2d 3c"});
    Press(Fold);
    script.Then([] { EXPECT_FALSE(gameButtons[kOptionsButton].active); });
    ExpectFaces(1, "UU");
    Press(Continue);
    PlayOne(kStud5, annAndBob, Tournament::Blackjack);

    EXPECT_THAT(Speech(), ElementsAre("fold", "play2win"));
    // In a tournament the player is saved under another extension, .BJT here in place of .DAT. The
    // earnings still go under the number of the poker game.
    const PlayerStuff ann = test::SavedPlayer(home, "Ann.BJT");
    EXPECT_EQ(ann.bank, 999);
    EXPECT_EQ(ann.gameEarnings[GameNumber(gGame)], -1);
    EXPECT_THAT(ann.tourGames, Contains(1));
}

TEST_F(PokerHand, AnEmptyBankMayNotBetAndIsFoldedByABet) {
    // Ann gets four aces, so nothing but her empty bank can lose her the hand.
    AnteFor({"Ad Ac Ah As Kd", "2d 3c 5h 7s 9d"});
    // The ante took Ann's only dollar. Her Bet does nothing, and the next step finds Check still
    // on offer.
    Press(Bet);
    Press(Check);
    // No press stands for Ann after this bet, because the table folds her by itself. Bob ends with
    // 10 - 1 - 1 + 3 = 11.
    Place(Bet, 1, {kOne});
    ExpectFaces(1, "DDDDD");
    Press(Continue);
    PlayOne(kDraw5, {Person("Ann", 1), Person("Bob", 10)});
    EXPECT_THAT(Speech(), ElementsAre("fold", "play2win"));
    EXPECT_EQ(player[1].bank, 11);
}

TEST_F(PokerHand, WithNobodyInNobodyWins) {
    AnteFor({"Ad Kc", "2d 3c"});
    Press(Fold);
    // The second Continue belongs to the second hand, which waits for it even though nobody could
    // ante.
    PressTimes(Continue, 2);
    Play(annAndBob, [&] {
        PlayHand(kStud5);
        player[0].bank = player[1].bank = 0;
        // The first hand's fold and win are thrown away here, so that the silence tested below is
        // that of the second hand alone.
        script.TakeSounds();
        PlayHand(kStud5);
    });
    EXPECT_THAT(Speech(), IsEmpty());
    EXPECT_EQ(player[1].nrcards, 0);
}

TEST_F(PokerHand, RefusedBetsAndRaisesAreTakenBackWhole) {
    std::vector<Color> pot;
    AnteFor({"Ad Ac Ah As Kd", "2d 3c 5h 7s 9d"});
    script.Then([&] {
        // The limits are set by a step because the run sets up the table first. Only the raise is
        // limited here; the $51 below is refused by the limit on bets.
        option = {.maximumRaiseAmount = 20, .maxnrRaises = 1};
        pot = PixelsOf(kPotArea);
    });
    Press(Bet);
    Press(Done);
    DropChips(0, {kTwentyFive, kTwentyFive});
    DropChips(0, {kOne});
    Press(Done);
    ExpectMoney(0, 999, 2);
    script.Then([&] { EXPECT_TRUE(PixelsOf(kPotArea) == pot); });
    DropChips(0, {kTwentyFive, kTwentyFive});
    // This chip is picked up but never dropped. Done accepts the $50 lying on the pot, and the
    // chip in hand has to be gone afterwards without being paid.
    script.Click(kStackPlaces[0][kOne].chipLoc);
    Press(Done);
    script.Then([] { EXPECT_THAT(ChipsHeld(), IsEmpty()); });

    Press(Raise);
    Press(Done);
    ExpectPrompt("Minimum bet not yet reached!");
    DropChips(1, {kTwentyFive});
    Press(Done);
    // Raising pays the call first: Bob's $50 is in the pot already, 52 + 50 = 102. Only the $25 on
    // top was refused, as it is more than 20.
    ExpectMoney(1, 949, 102);
    DropChips(1, {kFive});
    Press(Done);

    Press(Raise);
    // Bob's $5 was the one raise allowed in the round, so Ann's press changes nothing and she is
    // still asked to call or fold.
    ExpectMoney(0, 949, 107);
    Press(FoldToBet);
    Press(Continue);
    PlayOne(kDraw5, annAndBob);
    EXPECT_THAT(Speech(), ElementsAre("betexced", "betminim", "betexced", "fold", "play2win"));
    EXPECT_EQ(player[1].bank, 1051);
}

// A raise is placed as a bet first, which ends the wait for the first bet of a person. So a raise
// that was refused for its size wants chips when it is placed again.
TEST_F(PokerHand, ARefusedRaiseIsPlacedAgainAsABetThatWantsChips) {
    StackDeck({"9d 4c Ah 7s 2d", "Kd Kc 5h 5s 3d"});
    script.Then([] {
        // The computer opens for $1, and then only calls and checks.
        NPC[0].fill(-128);
        // These entries are lifted after the whole table was filled with the lowest value, so the
        // order matters. The chances of a raise stay low, which keeps the computer to calls and
        // checks.
        std::fill(&NPC[0][kStayChances], &NPC[0][kFirstRaiseChances], 127);
        NPC[0][kBetRungChances] = 127;
        option = {.maximumRaiseAmount = 20, .maxnrRaises = 3};
    });
    Press(Ante);
    Press(Raise);
    // Both antes, the computer's $1 and Ann's call of it make 4.
    ExpectMoney(1, 998, 4);
    // The call is paid, and the panel goes on showing the bank that Ann had at her turn.
    script.Then([] {
        // The number on the panel is tested by drawing the bank of 999 over it and looking for any
        // change. Ann's true bank is put back at once, since the hand goes on with it.
        const std::vector<Color> shown = PixelsOf(bankTextArea);
        player[1].bank = 999;
        DisplayBank(1);
        player[1].bank = 998;
        EXPECT_TRUE(PixelsOf(bankTextArea) == shown);
    });
    DropChips(1, {kTwentyFive});
    Press(Done);
    ExpectPrompt("What do you wish to do?");
    ExpectMoney(1, 998, 4);
    Press(Done);
    ExpectPrompt("Minimum bet not yet reached!");
    DropChips(1, {kFive});
    Press(Done);
    // Ann's $5 takes her to 993, and the computer's call of it brings the pot from 4 to 14.
    ExpectMoney(1, 993, 14);
    Press(Done);
    Press(Check);
    Press(Continue);
    PlayOne(kDraw5, {test::Computer(0, 1000), Person("Ann", 1000)});

    const std::vector<std::string> speech = Speech();
    EXPECT_THAT(std::vector(speech.begin(), speech.begin() + 5),
                ElementsAre("play1bet", "betexced", "betminim", "play1cll", "play1tak"));
}

TEST_F(PokerHand, TheMarkOfTheTopCardReachesToTheEndOfTheHandsStrip) {
    const RECT strip = CardRegion[0];
    Play({Person("Ann")}, [&] {
        for (const int nrcards : {5, 7}) {
            SCOPED_TRACE(nrcards);
            std::ranges::copy(Cards("Ad Kc 9h 7s 2s 3d 4c"), player[0].cards.begin());
            player[0].nrcards = nrcards;
            ShowTheCards(0);
            const Point topCard = CardLocation(0, nrcards - 1);
            // White on the felt beside the top card, and just outside the strip.
            const Point beside{strip.right - 1, topCard.y + 40};
            const Point outside{strip.right, topCard.y + 40};
            putapixel(beside, kWhite);
            putapixel(outside, kWhite);
            // Marking turns the white pixels of the card's area to the mark's colour, and a second
            // call turns them back. White dots on the felt therefore show how far the area
            // reaches: up to the last column of the strip and no further.
            HighlightCardSelected(nrcards - 1, 0);
            EXPECT_EQ(FacesOf(0).back(), 'M');
            EXPECT_EQ(getapixel(beside), kMarkedCard);
            EXPECT_EQ(getapixel(outside), kWhite);
            HighlightCardSelected(nrcards - 1, 0);
            EXPECT_EQ(getapixel(beside), kWhite);
            EXPECT_EQ(FacesOf(0), std::string(nrcards, 'U'));
        }
    });
}

TEST_F(PokerHand, ABankOfExactlyTheBetMayCallButNotRaise) {
    AnteFor({"2d 3c 5h 7s 9d", "Ad Ac Ah As Kd"});
    Place(Bet, 0, {kFive});
    // After the ante Bob has $5, all of it needed for the call. The press on Raise is refused and
    // leaves Call on offer.
    Press(Raise);
    Press(Call);
    ExpectMoney(1, 0, 12);
    PressTimes(Done, 2);
    Press(Fold);
    Press(Continue);
    PlayOne(kDraw5, {Person("Ann", 100), Person("Bob", 6)});
    EXPECT_EQ(player[1].bank, 12);
}

TEST_F(PokerHand, TheDrawReplacesTheMarkedCards) {
    AnteFor({"9d 4c Ah 7s 2d", "Kd Kc 5h 5s 3d"}, "As Ac Ad Qh");
    PressTimes(Check, 2);
    // Four cards may go only if the one kept is an ace. Here the 2d would be left, so Done is
    // refused.
    for (const int slot : {0, 1, 2, 3}) ClickCard(0, slot);
    ExpectFaces(0, "MMMMU");
    Press(Done);
    ExpectPrompt("Must have ACE in hand!");
    ClickCard(0, 1);
    Press(Clear);
    ExpectFaces(0, "UUUUU");
    // Slot 2 is clicked twice, which marks the Ah and then unmarks it, so the ace is kept.
    for (const int slot : {0, 1, 2, 2, 3}) ClickCard(0, slot);
    // The last card has none on top of it and takes clicks over its full width, so its far edge
    // counts too.
    script.Click(CardLocation(0, 4) + Point{kCardSize.width - 1, 0});
    PressTimes(Done, 2);
    PressTimes(Check, 2);
    Press(Continue);
    PlayOne(kDraw5, annAndBob);
    // The card kept moves to the front, and the fresh ones follow in the order in which they were
    // stacked.
    EXPECT_EQ(FirstFive(CardsOf(0)), Five("Ah As Ac Ad Qh"));
    EXPECT_EQ(FirstFive(CardsOf(1)), Five("Kd Kc 5h 5s 3d"));
}

TEST_F(PokerHand, AComputerRaisesDrawsAndShowsItsHand) {
    StackDeck({"9d 4c Ah 7s 2d", "7d Kc 4h Ks 2h"}, "Kd 3c 3h");
    script.Then([] {
        // It never opens, but always raises by $40 where it may.
        NPC[1].fill(-128);
        std::fill(&NPC[1][kStayChances], &NPC[1][kBetRungChances], 127);
        NPC[1][kRaiseRungChances + 8] = 127;
        option = {.maximumRaiseAmount = 10, .maxnrRaises = 1};
    });
    Press(Ante);
    Place(Bet, 0, {kFive});
    Press(Raise);
    Press(Call);
    // Ann has paid 1 + 5 + 10, the last being the computer's raise, held to 10 in this round. Her
    // own Raise before the call did nothing, because the one raise was used.
    ExpectMoney(0, 984, 32);
    Press(Done);
    ExpectFaces(1, "DDDDD");
    Place(Bet, 0, {kFive});
    Press(Call);
    Press(Continue);
    PlayOne(kDraw5, {Person("Ann", 1000), test::Computer(0, 1000)});

    EXPECT_THAT(Speech(), ElementsAre("play2raz", "play2tak", "3", "play2raz", "play1has", "acehi",
                                      "play2has", "fulhouse", "play2win"));
    // Each side had put in 16 by the draw. The gain of 61 leaves 45 for the last round, which is
    // Ann's bet of 5 and a raise of 40.
    EXPECT_EQ(player[1].bank, 1061);
}

TEST_F(PokerHand, OnlyFiveCardStudCallsAHandThatIsLeftAloneInTheLastRound) {
    // Each round takes two checks. Six of them leave five card stud in its fourth and last round,
    // and eight leave seven card stud in its fifth, where Ann, with the higher open cards, folds
    // first.
    for (const int checks : {6, 8}) {
        AnteFor({"2d Ac Kh 9s 7d 3s 4s", "3d Tc Qh 8s 6d 2s 4h"});
        PressTimes(Check, checks);
        Press(Fold);
        ExpectFaces(1, checks == 6 ? "UUUUU" : "DDUUUUD");
        Press(Continue);
    }
    Play(annAndBob, [] {
        PlayHand(kStud5);
        PlayHand(kStud7);
    });
    EXPECT_THAT(Speech(),
                ElementsAre("fold", "play2has", "queenhi", "play2win", "fold", "play2win"));
}

TEST_F(PokerHand, SevenCardStudPlaysTheFiveThatAPersonKeeps) {
    AnteFor({"Ad Ac 3h 5s 7d 9c Jh", "Kd Kc 2h 4s 6d 8c Th"});
    PressTimes(Check, 8);
    ExpectFaces(0, "DDUUUUD");
    PressTimes(Check, 2);
    ClickCard(0, 0);
    Press(Done);
    ExpectPrompt("Select exactly two cards.");
    // The refusal has cleared Ann's first mark, so she now drops slots 1 and 3. That breaks her
    // pair of aces and leaves Ad 3h 7d 9c Jh. Bob drops the 2h and 4s and wins with his kings,
    // although Ann's seven cards held the better pair.
    for (const int who : {0, 1}) {
        ClickCard(who, who == 0 ? 1 : 2);
        ClickCard(who, 3);
        Press(Done);
    }
    Press(Continue);
    PlayOne(kStud7, annAndBob);
    EXPECT_THAT(Speech(),
                ElementsAre("play1has", "acehi", "play2has", "pair", "kings", "play2win"));
}

TEST_F(PokerHand, AComputerPlaysTheBoardWithItsOwnCards) {
    Play({Person("Ann"), test::Computer(0)}, [] {
        player[0].ok = false;
        for (const auto& [who, cards] : {std::pair{1, "Kh 2h"}, {kBoard, "9h 9c 5h 9d 7h"}}) {
            // The board is filled like a seat, with five cards against the computer's two. The
            // best five of the seven are the hearts K 9 7 5 2, a flush that uses both of its own
            // cards and beats the three nines.
            std::ranges::copy(Cards(cards), player[who].cards.begin());
            player[who].nrcards = who == kBoard ? 5 : 2;
        }
        HandlePKResults(kCommunity);
    });
    EXPECT_THAT(Speech(), ElementsAre("play2has", "flush", "kinghi"));
}

// A tournament is played at the house's settings: each set of buttons leaves Options showing but
// deaf, up to and with Continue.
TEST_F(PokerHand, InATournamentOptionsShowsButIsDeafInEverySet) {
    StackDeck({"2d 3c 5h 7s 9d", "Ad Ac Ah As Kd"});
    test::ClickOptionsInTournament(script, false, "ante");
    PressTimes(Ante, 2);
    test::ClickOptionsInTournament(script, false, "bet or check");
    Press(Bet);
    test::ClickOptionsInTournament(script, false, "placing a bet");
    DropChips(0, {kFive});
    Press(Done);
    test::ClickOptionsInTournament(script, false, "call or raise");
    Press(Call);
    test::ClickOptionsInTournament(script, false, "discard");
    PressTimes(Done, 2);
    PressTimes(Check, 2);
    test::ClickOptionsInTournament(script, false, "at Continue");
    Press(Continue);
    PlayOne(kDraw5, annAndBob, Tournament::Grand);
    // Bob pays 1 + 5 and his four aces take the pot of 12, which shows that the clicks on Options
    // did not disturb the hand.
    EXPECT_EQ(player[1].bank, 1006);
}

TEST_F(PokerHand, ABetOfHundredsOfChipsIsPaidInFull) {
    Play({Person("Ann", 200000)}, [] {
        // CallBet is called directly, past the limits that the buttons keep. The bets are cleared
        // first so that the pot counts from zero.
        ClearBets();
        CallBet(0, 100001);
    });
    EXPECT_EQ(player[0].bank, 99999);
    EXPECT_EQ(betting.TotalWager, 100001);
}

TEST_F(PokerHand, TheOptionsChangeOnlyBeforeTheDeal) {
    const RECT optionsButton = pkButtons[kOptionsButton - 1].area;
    script.Click(optionsButton);
    script.Click(kOptionsScreen.limits->upper.area);
    // The typed 0 is added behind the 50 that the field holds, which makes the limit on bets 500.
    // The limit on raises is not touched and stays at 50.
    script.Type("0");
    script.Key("Enter");
    script.Click(kRaiseCounts.back().topLeft);
    script.Click(Point{200, kOptionsScreen.buttonsTop});
    AnteFor({"Ad Kc", "2d 3c"});
    // After the antes the same button brings only a message, so the values tested at the end are
    // those set before the deal.
    script.Click(optionsButton);
    ExpectPrompt("Options Not Available!");
    Press(Fold);
    Press(Continue);
    PlayOne(kStud5, annAndBob);
    EXPECT_EQ(gMaximumBet, 500);
    EXPECT_EQ(option.maximumRaiseAmount, 50);
    EXPECT_EQ(option.maxnrRaises, 10000);
}

}  // namespace
}  // namespace tarrowyn::poker
