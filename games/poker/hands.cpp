/*
 * Keeps each seat's cards in its player record and, in pictures, whether they were last drawn
 * hidden and which are marked. Discards and the board's cards alter the record alone, and
 * ShowTheCards or HideTheCards paints it afterwards. Drawing leaves the mark bits set, so
 * UnmarkCards has to come before a marked hand is changed or redrawn.
 */
#include "games/poker/hands.h"

#include <algorithm>

#include "common/display/input_queue.h"
#include "common/display/memory_picture.h"
#include "common/display/screen.h"
#include "common/framework/seats.h"
#include "games/poker/layout.h"
#include "games/poker/pot.h"
#include "platform/run_state.h"

namespace tarrowyn::poker {
namespace {

struct HandPicture {
    bool cardsHidden = true;
    Marks highlightedCards;
};

std::array<HandPicture, CardRegion.size()> pictures;
const platform::RunState atStart(pictures);

constexpr int kMarkOnTopWidth = 96;

void SetCards(int who, const SevenCards& cards, int count) {
    std::ranges::copy(cards, player[who].cards.begin());
    player[who].nrcards = count;
}

void DrawHand(int who, const std::array<Face, kCardSlots>& faces) {
    ClearRect(CardRegion[who]);
    for (int slot = 0; slot < player[who].nrcards; ++slot) {
        DisplayCard(player[who].cards[slot], CardLocation(who, slot), faces[slot]);
    }
}

RECT VisiblePart(int who, int slot) {
    // Later cards cover earlier ones. With three cards at seat 0, strips of 12 pixels begin at 488
    // and 500, and the whole last card at 512.
    const bool onTop = slot == player[who].nrcards - 1;
    return RectAt(CardLocation(who, slot),
                  {onTop ? kCardSize.width : kCardSpacing, kCardSize.height});
}

// A mark reaches past the card on top, over felt that has neither colour, to the end of the strip
// that the hand is drawn in.
RECT MarkedPart(int who, int slot) {
    // At seat 0 a fifth card's mark runs from 536 to 632, the region's edge; a seventh's would run
    // from 560 to 656 and is clipped.
    const bool onTop = slot == player[who].nrcards - 1;
    const RECT mark =
        RectAt(CardLocation(who, slot), {onTop ? kMarkOnTopWidth : kCardSpacing, kCardSize.height});
    return Intersection(mark, CardRegion[who]);
}

}  // namespace

bool IsContested() {
    return !IsCalledOff() && std::count_if(player.begin(), player.begin() + kSeats,
                                           [](const PlayerStuff& seat) { return seat.ok; }) > 1;
}

void ClearHand(const Variant& variant, int who) {
    SevenCards slots{};
    if (variant.IsStud() && who != kBoard) {
        // Fillers let a partly dealt stud hand be graded; other hands and the board start with
        // zeros.
        for (int slot = 0; slot < kCardSlots; ++slot) slots[slot] = FillerFor(slot);
    }
    SetCards(who, slots, 0);
    pictures[who] = {};
    ClearRect(CardRegion[who]);
}

SevenCards CardsOf(int who) {
    SevenCards cards{};
    std::copy_n(player[who].cards.begin(), kCardSlots, cards.begin());
    return cards;
}

SevenCards CardsWithBoard(const Variant& variant, int who) {
    SevenCards cards = CardsOf(who);
    if (variant.hasBoard) {
        const int own = player[who].nrcards;
        std::copy_n(player[kBoard].cards.begin(), kCardSlots - own, cards.begin() + own);
    }
    return cards;
}

void MoveCardsToHand(const Variant& variant, int who) {
    if (!variant.hasBoard) return;
    // Two own cards and five on the board make seven. A seat that already holds seven takes no
    // more, and its count stays there.
    SetCards(who, CardsWithBoard(variant, who),
             std::min(kCardSlots, player[who].nrcards + player[kBoard].nrcards));
}

void ShowTheCards(int who) {
    std::array<Face, kCardSlots> faces{};
    faces.fill(Face::Up);
    DrawHand(who, faces);
    pictures[who].cardsHidden = false;
}

void HideTheCards(const Variant& variant, int who) {
    DrawHand(who, variant.visibilityFactor);
    pictures[who].cardsHidden = true;
}

bool AreCardsHidden(int who) {
    return pictures[who].cardsHidden;
}

int FindCardRegion(int who) {
    for (int slot = 0; slot < player[who].nrcards; ++slot) {
        if (VisiblePart(who, slot).Contains(Mevent.position)) return slot;
    }
    return -1;
}

// The two colours are exchanged, so a second call restores the card. The area depends on how many
// cards are held, so that count must not change in between.
void HighlightCardSelected(int whichcard, int who) {
    Marks& marks = pictures[who].highlightedCards;
    if (marks[whichcard]) {
        SwapColors(MarkedPart(who, whichcard), kMarkedCard, kWhite);
    } else {
        SwapColors(MarkedPart(who, whichcard), kWhite, kMarkedCard);
    }
    marks.flip(whichcard);
}

Marks HighlightedCards(int who) {
    return pictures[who].highlightedCards;
}

void UnmarkCards(int who) {
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (HighlightedCards(who)[slot]) HighlightCardSelected(slot, who);
    }
}

void HandleDiscard(int who, Marks discards) {
    // With five cards and slots 1 and 3 marked, three are kept and move to slots 0, 1 and 2; the
    // slots behind them become zero.
    const int kept = std::max(0, player[who].nrcards - static_cast<int>(discards.count()));
    SetCards(who, WithoutMarked(CardsOf(who), discards), kept);
}

}  // namespace tarrowyn::poker
