/*
 * Drives a whole card table program in the test's process from a script of queued steps, then
 * looks at what it left on the screen, in the sounds and in the player file. A test seats its
 * guests first, then queues cards, clicks and bets; Play runs them, and the checks after it see
 * the state in which the run stopped. Steps that touch the game's globals, such as the shoe and
 * the buttons, read them when they run, not when they are queued.
 */
#include "tests/games/cardtable/table_fixture.h"

#include <algorithm>
#include <array>

#include "common/display/cards.h"
#include "common/display/memory_picture.h"
#include "common/framework/chips.h"
#include "common/framework/player_file.h"
#include "common/framework/program.h"
#include "common/framework/seats.h"
#include "common/framework/shoe.h"
#include "common/framework/table_buttons.h"
#include "common/framework/table_layout.h"
#include "games/cardtable/layout.h"
#include "tests/support/table_home.h"

namespace tarrowyn::test {

// Suits start at 1 and follow the number of cards made so far, so blanks do not use one up: in "A
// 8 T K" the 8 gets suit 2. Every other character must be one of the rank letters, with T for ten.
std::vector<int> Cards(std::string_view ranks) {
    constexpr std::string_view kRankLetters = "A23456789TJQK";
    std::vector<int> cards;
    for (const char letter : ranks) {
        const int suit = 1 + static_cast<int>(cards.size()) % kSuits;
        if (letter != ' ') cards.push_back(CardOf(kAce + kRankLetters.find(letter), suit));
    }
    return cards;
}

void CardTableTest::Seat(Money bank, const std::vector<Money>& computerBanks, Tournament tournament,
                         int vigorish) {
    std::vector guests{Person("Ada", bank)};
    guests[0].record->vigorish = vigorish;
    for (const Money computerBank : computerBanks) {
        // The list already holds Ada, so the first computer is made with number 1.
        guests.push_back(Computer(std::ssize(guests), computerBank));
    }
    SeatPlayers(home, guests, tournament);
}

void CardTableTest::StackShoe(std::string_view ranks) {
    // The ranks become cards now, but are laid over the front of the undealt cards only when the
    // step runs; the cards behind them stay as they were.
    script.Then([cards = Cards(ranks)] { std::ranges::copy(cards, UndealtCards().begin()); });
}

void CardTableTest::Press(int button) {
    script.Then([this, button] {
        EXPECT_TRUE(IsOffered(button)) << "button " << button;
        script.Click(gameButtons[button].area);
    });
}

void CardTableTest::PickUp(const std::vector<int>& chips, int seat) {
    for (const int chip : chips) {
        script.Click(RectAt(cardtable::kRacks[seat][chip], kChipStackSize));
    }
}

void CardTableTest::Bet(const std::vector<int>& chips, RECT area, int seat) {
    PickUp(chips, seat);
    script.RightClick(area);
}

Ending CardTableTest::Play() {
    return script.Run([] {
        constexpr std::array kArguments{"table"};
        RunProgram(kArguments.size(), kArguments.data());
    });
}

bool CardTableTest::IsOffered(int button) {
    return gameButtons[button].active;
}

RECT CardTableTest::RackArea(int seat) {
    RECT area = RectAt(cardtable::kRacks[seat][0], kChipStackSize);
    for (const Point pile : cardtable::kRacks[seat]) {
        const RECT box = RectAt(pile, kChipStackSize);
        area = {std::min(area.left, box.left), std::min(area.top, box.top),
                std::max(area.right, box.right), std::max(area.bottom, box.bottom)};
    }
    return area;
}

PlayerStuff CardTableTest::Saved() const {
    return ReadPlayerFile(PlayerFilePath("Ada", tournamentMode)).value();
}

void CardTableTest::PlayOnAfterSeatOneHasLeft(Point rest) {
    script.Move(rest);
    Play();
    EXPECT_TRUE(IsOffered(kDoneButton));
    EXPECT_FALSE(player[1].ok);
}

void CardTableTest::ExpectSweptKeeping(const Picture& before, const std::vector<RECT>& kept,
                                       std::span<const RECT> swept) {
    const Picture shown = CurrentScreen();
    // The screen had to be saved in `shown` first, because the expected cloth is drawn over it
    // with the game's own routines.
    ClearRect(cardtable::kTableTop);
    for (int who = 0; who < kSeats; ++who) DrawPlayerChips(who);
    DrawDiscardBox();
    Picture expected = CurrentScreen();
    for (const RECT& area : kept) {
        // Areas are patched in one after another, so one lying wholly inside earlier ones could
        // already match and fail here.
        EXPECT_NE(ChangedArea(Crop(expected, area), Crop(before, area)), RECT{})
            << testing::PrintToString(area);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const auto covers = [x, y](const RECT& cloth) { return cloth.Contains({x, y}); };
                if (std::ranges::none_of(swept, covers)) {
                    expected.pixels[y * expected.size.width + x] = before.At({x, y});
                }
            }
        }
    }
    EXPECT_EQ(ChangedArea(Crop(expected, cardtable::kTableTop), Crop(shown, cardtable::kTableTop)),
              RECT{});
}

std::string CardTableTest::TakeSpeech() {
    constexpr std::array<std::string_view, 6> kNoises{"buttndwn", "buttnup", "deal",
                                                      "1chppkup", "1chpdrp", "4chpdrop"};
    std::string speech;
    for (const std::string& sound : script.TakeSounds()) {
        // Words are joined by single blanks: deal, x, 1chpdrp, y gives "x y".
        if (std::ranges::count(kNoises, sound) == 0) speech += (speech.empty() ? "" : " ") + sound;
    }
    return speech;
}

}  // namespace tarrowyn::test
