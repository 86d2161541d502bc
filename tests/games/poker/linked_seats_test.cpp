// A poker table that leads a network of two, with the test at the other station.
#include <gmock/gmock.h>

#include <set>

#include "common/display/clocks.h"
#include "common/display/input_queue.h"
#include "common/framework/seats.h"
#include "common/framework/shoe.h"
#include "common/link/link.h"
#include "common/link/network/token.h"
#include "common/link/setup_files.h"
#include "games/poker/deal.h"
#include "games/poker/hands.h"
#include "games/poker/layout.h"
#include "games/poker/linked_seats.h"
#include "games/poker/options.h"
#include "games/poker/pot.h"
#include "platform/comms/shared_file.h"
#include "tests/common/link/station_fixture.h"
#include "tests/games/poker/cards.h"
#include "tests/games/poker/poker_table.h"

namespace tarrowyn::poker {
namespace {

using namespace link;
using platform::SharedFile;
using platform::SharedFolder;
using test::Person;

constexpr int kBo = 1;

Token Short(int value) {
    return {kLeader, MessageType::Short, value};
}

Token Record(const PlayerStuff& record) {
    return {kLeader, MessageType::Record, 0, EncodePlayer(record)};
}

class LinkedPokerTest : public test::StationTest {
protected:
    LinkedPokerTest() {
        shared.Write("pdata", FreeTokenFile());
        home.Write("NETWORK.DTA", EncodeSetup(NetworkSetup{kLeader, 2, shared.Path() + '/'}));
        // The handshake: Bo's record comes, and all the records go back to him.
        QueueTake();
        QueuePut(Record(Remote("Bo")));
        QueueTake();
        QueueTake();
    }

    Token TokenNow() const { return *DecodeToken(*shared.Read("pdata")); }
    // As Bo writes it.
    bool PutToken(const Token& token) const {
        return OpenTokenFile(SharedFolder::Open(shared.Path()))->Write(EncodeToken(token));
    }

    // Bo's next message, once this station has handed him the token.
    void QueuePut(const Token& message) {
        Queue([=, this] {
            const Token token = TokenNow();
            return token.id == kBo && token.type == MessageType::None && PutToken(message);
        });
    }

    // Bo reads what this station has sent him.
    void QueueTake() {
        Queue([this] {
            const Token token = TokenNow();
            if (token.id != kBo || token.type == MessageType::None) return false;
            return PutToken({});
        });
    }

    // Bo's turn: his record, who bet last, and the raises.
    void QueueTurn(const PlayerStuff& bo, int bettingptr = 0) {
        QueuePut(Record(bo));
        QueuePut(Short(bettingptr));
        QueuePut(Short(0));
    }

    void Press(PokerButton button) { script.Click(AreaOf(button)); }

    test::TemporaryFolder shared;
};

TEST_F(LinkedPokerTest, AnotherStationsTurnIsToldInItsOwnWords) {
    PlayerStuff folded = Remote("Bo");
    folded.ok = false;
    const std::vector<std::pair<PlayerStuff, std::string_view>> turns{
        {Remote("Bo"), "Bo will check."}, {folded, "Bo will fold"}};
    for (const auto& [bo, told] : turns) QueueTurn(bo);
    Play({Person("Ann")}, [&] {
        for (const auto& [bo, told] : turns) {
            EXPECT_TRUE(AwaitTurn(kBo));
            EXPECT_TRUE(IsPromptShown(told)) << told;
        }
    });
    EXPECT_FALSE(StepsLeft());
}

TEST_F(LinkedPokerTest, ClicksMadeWhileAnotherStationPlaysStayQueued) {
    Queue([] {
        QueueEvent({.act = EventType::LeftPress, .position = {300, 430}});
        return true;
    });
    QueueTurn(Remote("Bo"));
    Play({Person("Ann")}, [] {
        EXPECT_TRUE(AwaitTurn(kBo));
        EXPECT_EQ(GetMouseEvent(), EventType::LeftPress);
    });
    EXPECT_FALSE(StepsLeft());
}

TEST_F(LinkedPokerTest, AnotherStationsHandIsShownWithItsHoleCardsDownAfterItsDiscards) {
    PlayerStuff bo = Remote("Bo");
    std::ranges::copy(Cards("Ad Kc 9h 7s 2s"), bo.cards.begin());
    std::fill(bo.cards.begin() + kHandCards, bo.cards.end(), 0);
    bo.nrcards = kHandCards;
    const std::vector<std::pair<const Variant*, std::string_view>> games{{&kDraw5, "DDDDD"},
                                                                         {&kStud7, "DDUUU"}};
    for (std::size_t game = 0; game < games.size(); ++game) QueuePut(Record(bo));
    Play({Person("Ann")}, [&] {
        for (const auto& [variant, faces] : games) {
            // As this station dealt them: Bo stands pat at the draw, and drops two of seven.
            std::ranges::copy(Cards("Ad Kc 9h 7s 2s 3d 4d"), player[kBo].cards.begin());
            player[kBo].nrcards = variant->dropsTwo ? kCardSlots : kHandCards;
            ShowTheCards(kBo);
            EXPECT_TRUE(AwaitHand(*variant, kBo));
            EXPECT_EQ(FacesOf(kBo), faces);
        }
    });
    EXPECT_FALSE(StepsLeft());
}

// When Bo's station tells of his ante or turn: the bet standing, what he has in his bank, and the
// raises made in the round.
struct Moment {
    Money bet = 10;
    Money bank = 700;
    bool ante = false;
    int raises = 0;
};

// Ann has bet $10.
constexpr Moment kFacingTen;
constexpr Moment kOpeningRich{0, 200'000};
constexpr Moment kAnte{0, 700, true};
constexpr Moment kAnteBroke{0, 0, true};
constexpr Moment kAfterThreeRaises{10, 700, false, 3};
constexpr Moment kAfterEveryRaise{10, 700, false, kNoRaiseLimit};

// Bo's ante or turn as his station tells it. This station keeps to its own limits of $50 for a bet
// and for a raise, and of three raises a round, but believes what any table allows.
struct Telling {
    std::string name;
    Money wager = 0;
    Money bank = 0;
    bool ok = true;
    int bettingptr = 0;
    int nrRaises = 0;
    bool believed = false;
    Moment moment = kFacingTen;
};

void PrintTo(const Telling& telling, std::ostream* out) {
    *out << telling.name;
}

class TellingTest : public LinkedPokerTest, public testing::WithParamInterface<Telling> {};

TEST_P(TellingTest, AnAnteOrATurnIsBelievedOnlyWhenTheSeatCanHaveMadeIt) {
    const Telling& told = GetParam();
    const Moment& at = told.moment;
    PlayerStuff bo = Remote("Bo");
    bo.wager = told.wager;
    bo.bank = told.bank;
    bo.ok = told.ok;
    QueuePut(Record(bo));
    if (!at.ante) {
        QueuePut(Short(told.bettingptr));
        QueuePut(Short(told.nrRaises));
    }
    // Bo has said all. The pause after a bet or raise that is believed needs the table's clock.
    Queue([] {
        SetInterrupts();
        return true;
    });
    Play({Person("Ann")}, [&] {
        InitializePokerOptions();
        player[kBo].bank = at.bank;
        betting.CurrentWager = betting.TotalWager = at.bet;
        betting.nrRaises = at.raises;
        if (at.ante) {
            AwaitAnte(kBo);
        } else {
            EXPECT_EQ(AwaitTurn(kBo), told.believed);
        }
        EXPECT_EQ(IsLinked(), told.believed);
        const Money paid = told.believed ? told.wager : 0;
        EXPECT_EQ(betting.TotalWager, at.bet + paid);
        EXPECT_EQ(player[kBo].bank, at.bank - paid);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Poker, TellingTest,
    testing::Values(
        Telling{"ACall", 10, 690, true, 0, 0, true}, Telling{"AFold", 0, 700, false, 0, 0, true},
        Telling{"ARaiseBeyondThisTable", 510, 190, true, kBo, 1, true},
        Telling{"ARaiseBeyondAnyTable", 511, 189, true, kBo, 1},
        Telling{"ARaiseBeyondThisTablesCount", 30, 670, true, kBo, 4, true, kAfterThreeRaises},
        Telling{"ARaiseBeyondAnyTablesCount", 30, 670, true, kBo, kNoRaiseLimit + 1, false,
                kAfterEveryRaise},
        Telling{"ABetBeyondThisTable", 100'001, 99'999, true, kBo, 0, true, kOpeningRich},
        Telling{"ABetBeyondAnyTable", 100'002, 99'998, true, kBo, 0, false, kOpeningRich},
        Telling{"AnAnte", 1, 699, true, 0, 0, true, kAnte},
        Telling{"NoAnteFromAnEmptyBank", 0, 0, true, 0, 0, true, kAnteBroke},
        Telling{"AnAnteFromAnEmptyBank", 1, -1, true, 0, 0, false, kAnteBroke},
        Telling{"ACallThatKeepsTheBank", 10, 700}, Telling{"AFoldThatPays", 10, 690, false},
        Telling{"MoreThanTheBank", INT32_MAX, INT32_MAX, true, kBo, 1},
        Telling{"ACallThatSaysItRaised", 10, 690, true, kBo, 1},
        Telling{"ARaiseThatIsNotCounted", 30, 670, true, kBo, 0},
        Telling{"AnotherSeatBetLast", 30, 670, true, 0, 1}),
    testing::PrintToStringParamName());

// Bo's hand after the draw, when this station dealt him the first five.
struct Draw {
    std::string name;
    std::string_view hand;
    bool believed = false;
};

void PrintTo(const Draw& draw, std::ostream* out) {
    *out << draw.name;
}

class DrawTest : public LinkedPokerTest, public testing::WithParamInterface<Draw> {};

TEST_P(DrawTest, AHandIsBelievedOnlyWhenItIsTheCardsKeptAndFreshOnes) {
    const Draw& draw = GetParam();
    PlayerStuff bo = Remote("Bo");
    std::ranges::copy(Cards(draw.hand), bo.cards.begin());
    bo.nrcards = kHandCards;
    QueuePut(Record(bo));
    Play({Person("Ann")}, [&] {
        ShuffleForHand();
        std::ranges::copy(Cards("Ad Kc 9h 7s 2s"), player[kBo].cards.begin());
        player[kBo].nrcards = kHandCards;
        std::ranges::copy(Cards("Qd Jd Td 3c 4c"), player[0].cards.begin());
        player[0].nrcards = kHandCards;
        NoteCardsDealt(kBo);
        NoteCardsDealt(0);
        EXPECT_EQ(AwaitHand(kDraw5, kBo), draw.believed);
        EXPECT_EQ(IsLinked(), draw.believed);
    });
}

INSTANTIATE_TEST_SUITE_P(Poker, DrawTest,
                         testing::Values(Draw{"StandingPat", "Ad Kc 9h 7s 2s", true},
                                         Draw{"ThreeFresh", "Ad Kc 5h 6h 8d", true},
                                         Draw{"FourBesideTheAce", "Ad 5h 6h 8d 8s", true},
                                         Draw{"FourWithoutAnAce", "Kc 5h 6h 8d 8s"},
                                         Draw{"ARoyalFlushNeverDealt", "As Ks Qs Js Ts"},
                                         Draw{"ACardThatAnnHolds", "Ad Kc 9h 7s Qd"},
                                         Draw{"ADiscardBack", "Ad Kc 9h 2s 7s"},
                                         Draw{"TheSameFreshCardTwice", "Ad Kc 9h 5h 5h"}),
                         testing::PrintToStringParamName());

// Bo's station dealt him the five cards that are left in this station's shoe, so that Ann's draw
// passes over all of them.
TEST_F(LinkedPokerTest, ADrawThatUsesTheShoeUpGoesOnFromAFreshOne) {
    Play({Person("Ann")}, [] {
        FreshenTheDeck();
        ShuffleForHand();
        std::vector<int> dealt;
        while (std::ranges::count_if(UndealtCards(), IsPlayingCard) > kHandCards) {
            dealt.push_back(DealTopCard());
        }
        std::ranges::copy_if(UndealtCards(), player[kBo].cards.begin(), IsPlayingCard);
        player[kBo].nrcards = kHandCards;
        std::ranges::copy_n(dealt.begin(), 2, player[0].cards.begin());
        player[0].nrcards = 2;
        NoteCardsDealt(kBo);
        NoteCardsDealt(0);

        DealReplacements(0, Face::Up);
        std::vector<int> inPlay;
        for (const int who : {0, kBo}) {
            std::ranges::copy(FirstFive(CardsOf(who)), back_inserter(inPlay));
        }
        EXPECT_THAT(inPlay, testing::Each(testing::Truly(IsPlayingCard)));
        EXPECT_EQ(std::set(inPlay.begin(), inPlay.end()).size(), inPlay.size()) << "a card twice";
    });
}

// The first hand loses Bo's station over a message that makes no sense, and the second is played
// against the computer in his seat.
TEST_F(LinkedPokerTest, ALostStationsSeatIsPlayedByTheComputerFromTheNextHandOn) {
    QueueTake();
    QueuePut(Short(5));
    // From here on the table needs all its clocks, and the test has no more to say as Bo.
    Queue([] {
        SetInterrupts();
        return true;
    });
    Press(PokerButton::Ante);
    Press(PokerButton::Continue);
    Press(PokerButton::Ante);
    Press(PokerButton::Fold);
    Press(PokerButton::Continue);
    std::vector<int> cardsDealt;
    Play({Person("Ann", 100)}, [&] {
        InitializePokerOptions();
        PInitChipLocations();
        for (int hand = 0; hand < 2; ++hand) {
            PlayHand(kDraw5);
            cardsDealt.push_back(player[kBo].nrcards);
        }
    });
    EXPECT_FALSE(IsLinked());
    EXPECT_THAT(cardsDealt, testing::ElementsAre(0, kHandCards));
    EXPECT_EQ(player[kBo].bank, 701);
    EXPECT_FALSE(StepsLeft() || script.StepsLeft());
}

}  // namespace
}  // namespace tarrowyn::poker
