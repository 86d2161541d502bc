// A turn travels as the seat's record. Over a modem a list of its bets follows, in 16-bit numbers:
// for each pile its region, height, wager and ten chip images, and then an end mark.

#include <cstdint>

#include "common/display/mouse.h"
#include "common/link/link.h"
#include "games/craps/felt.h"
#include "games/craps/racks.h"
#include "games/craps/turns.h"

namespace tarrowyn::craps {
namespace {

constexpr int kEndOfBets = 66;
constexpr int kImagesSent = 10;

std::optional<int> AwaitAnyNumber(int who) {
    return link::AwaitNumber(who, INT16_MIN, INT16_MAX);
}

void SharePile(const Pile& pile) {
    link::ShareNumber(pile.chipAmount);
    link::ShareNumber(static_cast<std::int16_t>(pile.wager));
    for (int chip = 0; chip < kImagesSent; ++chip) {
        link::ShareNumber(chip < kMaxPileImages ? pile.denom[chip] : 0);
    }
}

std::optional<Pile> AwaitPile(int who) {
    const auto height = link::AwaitNumber(who, 0, kMaxPileImages);
    const auto wager = height ? AwaitAnyNumber(who) : std::nullopt;
    if (!wager) return std::nullopt;

    // Only the wager's low half comes across, but it is never a debt.
    Pile pile{.wager = static_cast<std::uint16_t>(*wager)};
    for (int chip = 0; chip < kImagesSent; ++chip) {
        const auto image = AwaitAnyNumber(who);
        if (!image) return std::nullopt;
        if (chip < *height) pile.AddImage(*image >= 0 && *image < kRackStacks ? *image : 0);
    }
    return pile;
}

// A region that is not listed is empty: its bet may have been taken back.
std::optional<Bets> AwaitBets(int who) {
    Bets bets;
    while (const auto region = AwaitAnyNumber(who)) {
        if (*region < 0 || *region >= kRegions) return bets;
        const auto pile = AwaitPile(who);
        if (!pile) break;
        bets[*region] = *pile;
    }
    return std::nullopt;
}

}  // namespace

void ShareTurn(int who) {
    link::ShareRecord(who);
    if (!link::IsModem()) return;
    for (int region = 0; region < kRegions; ++region) {
        const Pile& pile = BetsOf(who)[region];
        if (pile.chipAmount == 0) continue;
        link::ShareNumber(region);
        SharePile(pile);
    }
    link::ShareNumber(kEndOfBets);
}

void AwaitTurn(int who) {
    const HiddenCursor hidden;
    if (!link::AwaitRecord(who, who) || !link::IsModem()) return;
    if (const auto bets = AwaitBets(who)) {
        SetBets(who, *bets);
        CRDrawPlayerChips(who);
    }
}

}  // namespace tarrowyn::craps
