#include "games/poker/linked_seats.h"

#include <algorithm>
#include <bitset>

#include "common/display/clocks.h"
#include "common/display/memory_picture.h"
#include "common/framework/game_contract.h"
#include "common/framework/seats.h"
#include "common/link/link.h"
#include "games/poker/console.h"
#include "games/poker/deal.h"
#include "games/poker/draw_rules.h"
#include "games/poker/hands.h"
#include "games/poker/layout.h"
#include "games/poker/pot.h"
#include "games/poker/prompts.h"

namespace tarrowyn::poker {
namespace {

constexpr int kSenderStaggerMs = 20;
constexpr int kReceiverStaggerMs = 10;
constexpr int kGlanceMs = 100;

// On a network each station waits by its number, so that they do not all want the token at once.
void Stagger(int msPerStation) {
    if (link::IsModem()) return;
    for (int station = 0; station < kSeats; ++station) {
        if (IsSeatedPerson(station)) mydelay(msPerStation * station);
    }
}

// The other station's record of the seat, which is left untouched: each caller takes from it only
// what that moment of the game can have changed.
std::optional<PlayerStuff> AwaitSeat(int who, const link::Belief& believable) {
    PlayerStuff record = player[who];
    if (!link::AwaitRecord(who, who, believable)) return {};
    std::swap(record, player[who]);
    return record;
}

// The stations' options may differ, but none can be set beyond these.
constexpr Money kWidestBet = kOptionsScreen.limits->upper.most;
constexpr Money kWidestRaise = kOptionsScreen.limits->lower.most;

// Only what the seat put in has left its bank, and it had that money.
bool HasPaid(const PlayerStuff& before, const PlayerStuff& record) {
    const std::int64_t paid = std::int64_t{record.wager} - before.wager;
    return paid >= 0 && paid <= std::max(before.bank, 0) && record.bank == before.bank - paid;
}

bool IsAnte(const PlayerStuff& before, const PlayerStuff& record) {
    const Money ante = before.bank >= gMinimumBet ? gMinimumBet : 0;
    return before.wager == 0 && record.wager == ante && HasPaid(before, record);
}

// A fold, a check or call, or a bet or raise within what any table allows.
bool IsMove(const PlayerStuff& before, const Betting& round, const PlayerStuff& record) {
    if (!HasPaid(before, record)) return false;
    if (!record.ok) return record.wager == before.wager;
    if (record.wager < round.CurrentWager) return false;
    const Money raise = record.wager - round.CurrentWager;
    if (round.CurrentWager == 0) return raise <= kWidestBet;
    return raise == 0 || (raise <= kWidestRaise && round.nrRaises < kNoRaiseLimit);
}

// The cards kept, in the order in which they lay, followed by fresh ones where the game draws.
bool IsOwnHand(const Variant& variant, const PlayerStuff& before, const PlayerStuff& record) {
    if (record.nrcards != kHandCards) return false;
    SevenCards known{};
    std::copy_n(before.cards.begin(), kCardSlots, known.begin());
    Marks dropped;
    int kept = 0;
    for (int slot = 0; slot < before.nrcards && slot < kCardSlots; ++slot) {
        if (kept < kHandCards && record.cards[kept] == known[slot]) {
            ++kept;
        } else {
            dropped.set(slot);
        }
    }
    if (!MayDiscard(variant, known, dropped)) return false;
    if (kept < kHandCards && !variant.hasDraw) return false;
    if (record.bank != before.bank || record.wager != before.wager) return false;
    std::bitset<kCardsInDeck + 1> fresh;
    for (int n = kept; n < kHandCards; ++n) {
        const int card = record.cards[n];
        if (!IsPlayingCard(card) || WasDealt(card) || fresh[card]) return false;
        fresh.set(card);
    }
    return true;
}

void AnnounceTurn(int who, Money wagerBefore) {
    const Money rise = betting.CurrentWager - wagerBefore;
    if (rise > 0) {
        DisplayPokerWillMessage(who, wagerBefore == 0 ? kWillBet : kWillRaise, rise);
        Delay(kReadingPause);
        return;
    }
    const std::string_view stays = wagerBefore == 0 ? kWillCheck : kWillCall;
    DisplayPokerWillMessage(who, player[who].ok ? stays : kFoldedElsewhere);
    mydelay(kGlanceMs);
}

}  // namespace

void ShareTurn(int who) {
    link::ShareRecord(who);
    Stagger(kSenderStaggerMs);
    link::ShareNumber(betting.bettingptr);
    link::ShareNumber(betting.nrRaises);
}

void AwaitAnte(int who) {
    const PlayerStuff before = player[who];
    const auto isAnte = [&before](const PlayerStuff& record) { return IsAnte(before, record); };
    if (const std::optional<PlayerStuff> record = AwaitSeat(who, isAnte)) {
        CallBet(who, record->wager);
    }
}

bool AwaitTurn(int who) {
    const PlayerStuff before = player[who];
    const Betting round = betting;
    const auto isMove = [&](const PlayerStuff& record) { return IsMove(before, round, record); };
    const std::optional<PlayerStuff> record = AwaitSeat(who, isMove);
    if (!record) return false;
    // A bet or a raise makes the seat the one that the others answer.
    const bool raises = record->ok && record->wager > round.CurrentWager;
    const int bettingptr = raises ? who : round.bettingptr;
    const int nrRaises = raises && round.CurrentWager > 0 ? round.nrRaises + 1 : round.nrRaises;
    Stagger(kReceiverStaggerMs);
    if (!link::AwaitNumber(who, bettingptr, bettingptr) ||
        !link::AwaitNumber(who, nrRaises, nrRaises)) {
        return false;
    }

    CallBet(who, record->wager);
    betting.CurrentWager = std::max(round.CurrentWager, player[who].wager);
    betting.bettingptr = bettingptr;
    betting.nrRaises = nrRaises;
    player[who].ok = record->ok;
    if (!record->ok) ClearRect(CardRegion[who]);
    AnnounceTurn(who, round.CurrentWager);
    return true;
}

bool AwaitHand(const Variant& variant, int who) {
    const PlayerStuff before = player[who];
    const auto isOwnHand = [&](const PlayerStuff& record) {
        return IsOwnHand(variant, before, record);
    };
    const std::optional<PlayerStuff> record = AwaitSeat(who, isOwnHand);
    if (!record) return false;
    player[who].cards = record->cards;
    player[who].nrcards = kHandCards;
    NoteCardsDealt(who);
    HideTheCards(variant, who);
    return true;
}

}  // namespace tarrowyn::poker
