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

constexpr int kOne = 0;
constexpr int kFive = 1;
constexpr int kTwentyFive = 2;

std::vector<Color> PixelsOf(RECT area) {
    std::vector<Color> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) pixels.push_back(getapixel({x, y}));
    }
    return pixels;
}

// The seat's cards from the left: U for a face, D for a back and M for a marked face.
std::string FacesOf(int who) {
    std::string faces;
    for (int slot = 0; slot < player[who].nrcards; ++slot) {
        const auto strip =
            PixelsOf(RectAt(CardLocation(who, slot), {kCardSpacing, kCardSize.height}));
        const auto mostly = [&](Color color) {
            return std::ranges::count(strip, color) > std::ssize(strip) * 3 / 5;
        };
        faces += mostly(kMarkedCard) ? 'M' : mostly(kWhite) ? 'U' : 'D';
    }
    return faces;
}

class PokerHand : public PokerTable {
protected:
    void PlayOne(const Variant& variant, const std::vector<test::Guest>& guests,
                 Tournament tournament = Tournament::None) {
        Play(
            guests, [&] { PlayHand(variant); }, tournament);
    }

    // The seats are to get these cards, and after them the `replacements`.
    void StackDeck(const std::vector<std::string_view>& hands, std::string_view replacements = "") {
        script.Then([=] {
            std::vector<int> order;
            for (int slot = 0; slot < kCardSlots; ++slot) {
                for (const std::string_view hand : hands) order.push_back(Cards(hand)[slot]);
            }
            std::ranges::copy(Cards(replacements), std::back_inserter(order));
            std::ranges::copy_if(order, UndealtCards().begin(), IsPlayingCard);
        });
    }

    void AnteFor(const std::vector<std::string_view>& hands, std::string_view replacements = "") {
        StackDeck(hands, replacements);
        PressTimes(Ante, hands.size());
    }

    void PressTimes(PokerButton button, std::size_t times) {
        for (; times > 0; --times) Press(button);
    }

    void Place(PokerButton button, int who, const std::vector<int>& chips) {
        Press(button);
        DropChips(who, chips);
        Press(Done);
    }

    void ExpectPrompt(std::string_view prompt) {
        script.Then([prompt] {
            const std::vector<Color> shown = PixelsOf(msgTextArea);
            DisplayPrompt(prompt);
            EXPECT_TRUE(PixelsOf(msgTextArea) == shown) << prompt;
        });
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
        std::vector<std::string> heard = script.TakeSounds();
        std::erase_if(heard, [](const std::string& name) {
            return name.starts_with("buttn") || name.find("chp") != std::string::npos ||
                   name == "deal" || name == "wish2do" || name == "ante";
        });
        return heard;
    }

    const std::vector<test::Guest> annAndBob{Person("Ann", 1000), Person("Bob", 1000)};
};

TEST_F(PokerTable, AClickMadeDuringTheDealDoesNotAnswerForThePerson) {
    Press(Check);
    Play({Person("Ann")}, [] {
        SetupAnteButtons();
        for (const EventType act : {EventType::LeftPress, EventType::LeftRelease}) {
            QueueEvent({.act = act, .position = AreaOf(Fold).Centre()});
        }
        OfferButtons({Check, Fold});
        EXPECT_EQ(AwaitChoice(0), Check);
    });
}

TEST_F(PokerHand, TheBestOpenCardsStartEachStudRoundAndTheBestHandWins) {
    AnteFor({"Ad 2c 2h 7s As", "Kd Qc 9h 4s Kc"});
    ExpectFaces(0, "DU");
    Press(Show);
    ExpectFaces(1, "UU");
    Place(Bet, 1, {kFive});
    Press(Call);
    ExpectFaces(1, "DUU");
    Place(Bet, 0, {kOne, kOne});
    Place(Raise, 1, {kTwentyFive});
    ExpectMoney(1, 967, 41);
    Press(Call);
    PressTimes(Check, 4);
    Press(Continue);
    PlayOne(kStud5, annAndBob);

    EXPECT_THAT(Speech(), ElementsAre("play1has", "2pair", "aces", "and", "2s", "play2has", "pair",
                                      "kings", "play1win"));
    EXPECT_EQ(FacesOf(1), "UUUUU");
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
    EXPECT_THAT((std::array{player[0].bank, player[1].bank, player[2].bank}),
                ElementsAre(10, 10, 9));
}

TEST_F(PokerHand, APersonWhoFoldsIsBookedAndCountedInTheTournament) {
    AnteFor({"Ad Kc", "2d 3c"});
    Press(Fold);
    script.Then([] { EXPECT_FALSE(gameButtons[kOptionsButton].active); });
    ExpectFaces(1, "UU");
    Press(Continue);
    PlayOne(kStud5, annAndBob, Tournament::Blackjack);

    EXPECT_THAT(Speech(), ElementsAre("fold", "play2win"));
    const PlayerStuff ann = test::SavedPlayer(home, "Ann.BJT");
    EXPECT_EQ(ann.bank, 999);
    EXPECT_EQ(ann.gameEarnings[GameNumber(gGame)], -1);
    EXPECT_THAT(ann.tourGames, Contains(1));
}

TEST_F(PokerHand, AnEmptyBankMayNotBetAndIsFoldedByABet) {
    AnteFor({"Ad Ac Ah As Kd", "2d 3c 5h 7s 9d"});
    Press(Bet);
    Press(Check);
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
    PressTimes(Continue, 2);
    Play(annAndBob, [&] {
        PlayHand(kStud5);
        player[0].bank = player[1].bank = 0;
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
    script.Click(kStackPlaces[0][kOne].chipLoc);
    Press(Done);
    script.Then([] { EXPECT_THAT(ChipsHeld(), IsEmpty()); });

    Press(Raise);
    Press(Done);
    ExpectPrompt("Minimum bet not yet reached!");
    DropChips(1, {kTwentyFive});
    Press(Done);
    ExpectMoney(1, 949, 102);
    DropChips(1, {kFive});
    Press(Done);

    Press(Raise);
    ExpectMoney(0, 949, 107);
    Press(FoldToBet);
    Press(Continue);
    PlayOne(kDraw5, annAndBob);
    EXPECT_THAT(Speech(), ElementsAre("betexced", "betminim", "betexced", "fold", "play2win"));
    EXPECT_EQ(player[1].bank, 1051);
}

TEST_F(PokerHand, ABankOfExactlyTheBetMayCallButNotRaise) {
    AnteFor({"2d 3c 5h 7s 9d", "Ad Ac Ah As Kd"});
    Place(Bet, 0, {kFive});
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
    for (const int slot : {0, 1, 2, 3}) ClickCard(0, slot);
    ExpectFaces(0, "MMMMU");
    Press(Done);
    ExpectPrompt("Must have ACE in hand!");
    ClickCard(0, 1);
    Press(Clear);
    ExpectFaces(0, "UUUUU");
    for (const int slot : {0, 1, 2, 2, 3}) ClickCard(0, slot);
    script.Click(CardLocation(0, 4) + Point{kCardSize.width - 1, 0});
    PressTimes(Done, 2);
    PressTimes(Check, 2);
    Press(Continue);
    PlayOne(kDraw5, annAndBob);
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
    ExpectMoney(0, 984, 32);
    Press(Done);
    ExpectFaces(1, "DDDDD");
    Place(Bet, 0, {kFive});
    Press(Call);
    Press(Continue);
    PlayOne(kDraw5, {Person("Ann", 1000), test::Computer(0, 1000)});

    EXPECT_THAT(Speech(), ElementsAre("play2raz", "play2tak", "3", "play2raz", "play1has", "acehi",
                                      "play2has", "fulhouse", "play2win"));
    EXPECT_EQ(player[1].bank, 1061);
}

TEST_F(PokerHand, OnlyFiveCardStudCallsAHandThatIsLeftAloneInTheLastRound) {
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
    EXPECT_EQ(player[1].bank, 1006);
}

TEST_F(PokerHand, ABetOfHundredsOfChipsIsPaidInFull) {
    Play({Person("Ann", 200000)}, [] {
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
    script.Type("0");
    script.Key("Enter");
    script.Click(kRaiseCounts.back().topLeft);
    script.Click(Point{200, kOptionsScreen.buttonsTop});
    AnteFor({"Ad Kc", "2d 3c"});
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
