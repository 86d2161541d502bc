/*
 * HandlePKResults settles and shows the hands that are still in, and FindPokerWinner then grades
 * the same seats and pays the best. Both grade a seat by its first five cards, so where two cards
 * are dropped, the drop must come before any grading. The pot is read but not emptied here;
 * ClearBets does that for the next hand.
 */
#include "games/poker/showdown.h"

#include "common/display/clocks.h"
#include "common/display/mouse.h"
#include "common/display/sound.h"
#include "common/display/text.h"
#include "common/framework/seats.h"
#include "games/poker/announcement.h"
#include "games/poker/discards.h"
#include "games/poker/hands.h"
#include "games/poker/layout.h"
#include "games/poker/pot.h"
#include "games/poker/prompts.h"

namespace tarrowyn::poker {
namespace {

// Each flash shows two colours for kBriefPause ticks apiece, so a winner flashes for 4 * 2 * 5 =
// 40 ticks.
constexpr int kWinnerFlashes = 4;

HandRank RankOfSeat(int who) {
    return PKGrade(FirstFive(CardsOf(who)));
}

void DoPlayerHas(int who) {
    Speak(SeatPhrase(who, SeatLine::Has), Wait::Yes);
    for (const Phrase phrase : HandPhrases(RankOfSeat(who))) Speak(phrase, Wait::Yes);
}

void ShowWinner(int who) {
    for (int flash = 0; flash < kWinnerFlashes; ++flash) {
        for (const Color color : {kRed, kBrightGreen}) {
            DisplayMessage(kWinnerBanner, playerFlashingMessage[who], color, Font::Banner);
            Delay(kBriefPause);
        }
    }
}

void DoPokerPayoff(int winner, Phrase phrase, Money share) {
    Speak(phrase, Wait::Yes);
    ShowWinner(winner);
    AddMoney(player[winner].bank, share);
}

}  // namespace

void HandlePKResults(const Variant& variant) {
    for (int who = 0; who < kSeats; ++who) {
        if (!player[who].ok) continue;
        if (variant.dropsTwo) DropTwoCards(variant, who);
        ShowTheCards(who);
        DoPlayerHas(who);
    }
}

void FindPokerWinner() {
    GradeTable gradetable;
    // Seats that have folded keep the table's default entry.
    for (int who = 0; who < kSeats; ++who) {
        if (player[who].ok) gradetable[who] = RankOfSeat(who);
    }
    const std::vector<int> winners = BestSeats(gradetable);

    const HiddenCursor paying;
    if (winners.size() == 1) {
        const int winner = winners.front();
        DoPokerPayoff(winner, SeatPhrase(winner, SeatLine::Wins), betting.TotalWager);
    } else if (!winners.empty()) {
        // A tie is announced once, and then each winner is named, flashed and paid in turn.
        Speak(Phrase::Tie, Wait::Yes);
        // Whole dollars: a pot of 100 among three winners pays 33 each, and 1 is left over.
        const Money share = betting.TotalWager / static_cast<Money>(winners.size());
        for (const int winner : winners) {
            if (winner != winners.front()) Speak(Phrase::And, Wait::Yes);
            DoPokerPayoff(winner, SeatPhrase(winner), share);
        }
    }
}

}  // namespace tarrowyn::poker
