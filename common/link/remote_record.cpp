/*
 * Decodes a record from another station and checks it before it may join the players here. The
 * cards are judged first and on their own, then the other fields; last, the fields that say whose
 * record it is are overwritten, whatever the sender put there.
 */
#include "common/link/remote_record.h"

#include "common/display/cards.h"

namespace tarrowyn::link {
namespace {

// Stud poker keeps codes from the jokers' on in the seven places that are still to be dealt.
constexpr int kLastFiller = kFirstJoker + 6;

bool HoldsSoundCards(const PlayerStuff& record) {
    const auto isCode = [](int card) { return card >= kNoCard && card <= kLastFiller; };
    // The count comes first, since taking more cards than the array holds is undefined.
    return record.nrcards >= 0 && record.nrcards <= kMaxCards &&
           std::ranges::all_of(std::span(record.cards).first(record.nrcards), IsPlayingCard) &&
           std::ranges::all_of(record.cards, isCode);
}

bool IsSound(PlayerStuff record) {
    if (!HoldsSoundCards(record)) return false;
    // This is a copy, so the caller's record keeps its cards.
    record.cards = {};
    return ConfineToRanges(record) && record.control < kSeats && record.chair < kSeats &&
           record.wager >= 0 && record.insurance >= 0;
}

}  // namespace

std::optional<PlayerStuff> DecodeRemoteRecord(ByteView bytes, int who, int slot) {
    PlayerStuff record = DecodePlayer(bytes);
    if (bytes.size() != kPlayerRecordBytes || !IsSound(record)) return std::nullopt;
    record.human = false;
    record.nr = slot;
    record.control = who;
    record.chair = who;
    record.tournament = Tournament::None;
    return record;
}

}  // namespace tarrowyn::link
