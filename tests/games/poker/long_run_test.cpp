// Thousands of hands, with a person who does anything that the buttons allow.
#include <map>
#include <random>
#include <set>

#include "common/display/table_sprites.h"
#include "common/display/text.h"
#include "tests/games/poker/poker_table.h"

namespace tarrowyn::poker {
namespace {

using enum PokerButton;

constexpr int kHands = 2000;
// This is Ann's place among the guests that Run seats, so a change in their order has to be made
// here as well.
constexpr int kPerson = 2;
// Small banks, refilled now and then, so that seats also run short and go broke.
constexpr int kHandsPerRefill = 10;
constexpr Money kBank = 400;

Money AllBanks() {
    Money total = 0;
    for (int who = 0; who < kSeats; ++who) total += player[who].bank;
    return total;
}

class PokerLongRun : public PokerTable {
protected:
    // No step is queued beforehand. Each time the script runs dry, the callback checks the cards
    // on the table and then queues the next presses, which keeps the hands going until the loop
    // below is done.
    void Run(const Variant& variant) {
        script.WhenOutOfSteps([&] {
            CheckCards();
            Act(variant);
        });
        const auto game = [&] {
            // Nobody watches, and without sprites the hands go several times as fast.
            cardbuf = {};
            fontbuf = {};
            chipbuf = buttonbuf = {};
            for (int hand = 0; hand < kHands && !HasFailure(); ++hand) {
                // The refill comes at hands 0, 10, 20 and so on, before PlayAndCheck notes the
                // banks, so the money put in upsets neither the sums nor the earnings.
                for (int who = 0; who < kSeats && hand % kHandsPerRefill == 0; ++who) {
                    player[who].bank = kBank;
                }
                PlayAndCheck(variant);
            }
        };
        Play({test::Computer(0), test::Computer(4), test::Person("Ann"), test::Computer(9)}, game);

        for (const PokerButton button : {Bet, Check, Call, Raise, Fold, FoldToBet}) {
            EXPECT_GT(presses_[button], 0) << static_cast<int>(button);
        }
        EXPECT_GT(showdowns_, kHands / 10);
        EXPECT_EQ(test::SavedPlayer(home, "Ann.DAT").gameEarnings[GameNumber(gGame)], earnings_);
    }

private:
    void PlayAndCheck(const Variant& variant) {
        const Money banksBefore = AllBanks();
        const Money ownBefore = player[kPerson].bank;
        holders_.clear();
        PlayHand(variant);
        script.TakeSounds();

        GradeTable gradetable;
        for (int who = 0; who < kSeats; ++who) {
            EXPECT_GE(player[who].bank, 0);
            if (player[who].ok) gradetable[who] = PKGrade(FirstFive(CardsOf(who)));
        }
        // Winners are worked out anew from the grades of the seats still in. Each gets the same
        // whole share, and the remainder leaves the banks for good: a pot of 41 with three winners
        // pays 13 each and loses 2.
        const auto winners = static_cast<Money>(BestSeats(gradetable).size());
        EXPECT_EQ(banksBefore - AllBanks(), betting.TotalWager % winners);
        earnings_ += player[kPerson].bank - ownBefore;
        if (IsContested()) ++showdowns_;
    }

    // A card that has been seen in one hand is never seen in another, nor twice at once.
    void CheckCards() {
        std::set<int> onTable;
        for (int who = 0; who < kSeats; ++who) {
            for (int slot = 0; slot < player[who].nrcards; ++slot) {
                const int card = player[who].cards[slot];
                EXPECT_TRUE(IsPlayingCard(card) && onTable.insert(card).second);
                // An earlier entry is left alone by emplace, so the seat compared is the first
                // that held the card in this hand. A discard that came back to another seat would
                // fail here.
                EXPECT_EQ(holders_.emplace(card, who).first->second, who);
            }
        }
    }

    int Pick(int choices) { return static_cast<int>(random_() % choices); }

    // A button listed more than once is pressed more often: Call fills six places of ten in Act's
    // first list, FoldToBet one.
    void PressOneOf(const std::vector<PokerButton>& buttons) {
        const PokerButton button = buttons[Pick(buttons.size())];
        ++presses_[button];
        script.Click(AreaOf(button));
    }

    void Act(const Variant& variant) {
        if (IsOffered(Call)) {
            PressOneOf({Call, Call, Call, Call, Call, Call, Raise, Raise, FoldToBet, ShowToBet});
        } else if (IsOffered(Bet)) {
            PressOneOf({Bet, Bet, Bet, Bet, Check, Check, Check, Check, Fold, Show});
        } else if (IsOffered(BetChange)) {
            PressOneOf({BetChange});
            // The chip of denomination 0 is always there, so the bet is never empty.
            DropChips(kPerson, {0, Pick(3), Pick(4)});
            PressOneOf({Done});
        } else if (IsOffered(Clear)) {
            // The same card may be hit twice, which unmarks it again. If Done is then refused,
            // Clear is still on offer and the next call tries afresh.
            for (int clicks = 2 + Pick(2); clicks > 0; --clicks) {
                ClickCard(kPerson, Pick(variant.finalCards));
            }
            PressOneOf({Done});
        } else {
            PressOneOf({IsOffered(Ante) ? Ante : Continue});
        }
    }

    // The seed is fixed, and each test has its own fixture, so every run makes the same picks.
    std::minstd_rand random_{7};
    std::map<int, int> holders_;
    std::map<PokerButton, int> presses_;
    int showdowns_ = 0;
    Money earnings_ = 0;
};

TEST_F(PokerLongRun, FiveCardStud) {
    Run(kStud5);
}

TEST_F(PokerLongRun, SevenCardStud) {
    Run(kStud7);
}

TEST_F(PokerLongRun, FiveCardDraw) {
    Run(kDraw5);
}

}  // namespace
}  // namespace tarrowyn::poker
