/*
 * Picks the sheet and the image for a card, chip or button and passes them to DrawObject.
 */
#include "common/display/table_sprites.h"

#include "common/display/cards.h"
#include "platform/run_state.h"

namespace tarrowyn {
namespace {

// The four suits lie between these two, in the order of their numbers.
constexpr int kBacksSheet = 0;
constexpr int kGameSheet = 5;

}  // namespace

std::array<SpriteSheet, 6> cardbuf;
SpriteSheet chipbuf;
SpriteSheet buttonbuf;
const platform::RunState atStart(cardbuf, chipbuf, buttonbuf);

void DrawCard(Point at, int card) {
    if (card == kNoCard) card = kCardBack;
    if (card == kFirstJoker || card == kLastJoker) card = kJokerPicture;

    if (IsPlayingCard(card)) {
        // Images count from 0, so the ace is image 0 of its suit's sheet. The suit number is
        // itself the index into `cardbuf`.
        DrawObject(at, RankOf(card) - kAce, cardbuf[SuitOf(card)]);
    } else if (card >= kFirstShoeFrame) {
        DrawObject(at, card - kFirstShoeFrame, cardbuf[kGameSheet]);
    } else {
        // The remaining codes count from kCardBack, which is image 0 of this sheet.
        DrawObject(at, card - kCardBack, cardbuf[kBacksSheet]);
    }
}

void DrawChip(Point at, int chip) {
    DrawObject(at, chip, chipbuf);
}

void DrawButton(const Button& button, const SpriteSheet& sheet) {
    DrawObject(button.area.TopLeft(), button.Image(), sheet);
}

}  // namespace tarrowyn
