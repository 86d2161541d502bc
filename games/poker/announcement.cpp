/*
 * Builds the phrases for a graded hand from its grade and its one or two leading card values. An
 * empty list means that there is nothing to say, as for a leading value out of range or for five
 * of a kind.
 */
#include "games/poker/announcement.h"

namespace tarrowyn::poker {

std::vector<Phrase> HandPhrases(const HandRank& rank) {
    // Both phrases below are looked up for every grade, even a full house, which names no card, so
    // the range is checked first.
    if (rank.hicard < kAce || rank.hicard > kAceHigh) return {};
    const Phrase high = HighCardPhrase(rank.hicard);
    const Phrase plural = PluralPhrase(rank.hicard);
    switch (rank.finalgrade) {
        case Grade::HighCard: return {high};
        case Grade::LowPair:
        case Grade::JacksOrBetter: return {Phrase::Pair, plural};
        case Grade::TwoPair:
            return {Phrase::TwoPair, plural, Phrase::And, PluralPhrase(rank.nxthicard)};
        case Grade::ThreeOfAKind: return {Phrase::ThreeOfAKind, plural};
        case Grade::Straight: return {Phrase::Straight, high};
        case Grade::Flush: return {Phrase::Flush, high};
        case Grade::FullHouse: return {Phrase::FullHouse};
        case Grade::FourOfAKind: return {Phrase::FourOfAKind, plural};
        case Grade::StraightFlush: return {Phrase::StraightFlush, high};
        case Grade::RoyalFlush: return {Phrase::RoyalFlush};
        case Grade::FiveOfAKind: break;
    }
    return {};
}

}  // namespace tarrowyn::poker
