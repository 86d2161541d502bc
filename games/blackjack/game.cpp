// The blackjack program's run: one hand after another, from the bets to Continue.
#include <string>
#include <vector>

#include "common/display/phase.h"
#include "common/display/sound.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/chips.h"
#include "common/framework/game_contract.h"
#include "common/framework/seats.h"
#include "common/framework/sheets.h"
#include "common/framework/shoe.h"
#include "common/link/link.h"
#include "games/blackjack/computer.h"
#include "games/blackjack/dealer.h"
#include "games/blackjack/layout.h"
#include "games/blackjack/options.h"
#include "games/blackjack/rules.h"
#include "games/blackjack/settlement.h"
#include "games/blackjack/table.h"
#include "games/blackjack/turns.h"
#include "games/cardtable/hands.h"
#include "games/cardtable/piles.h"
#include "games/cardtable/table.h"
#include "platform/run_state.h"

namespace tarrowyn {
namespace blackjack {
namespace {

using cardtable::DisplayNameAndBank;

constexpr std::string_view kComputerBets = "%s bets %s.";

// From the first turn, in which a blackjack may be paid, until the winnings reach the banks.
bool winningsWait = false;
const platform::RunState atStart(winningsWait);

void ClearBJHandVariables() {
    for (int slot = 0; slot < kHandSlots; ++slot) {
        PlayerStuff& hand = player[slot];
        cardtable::ClearCards(hand);
        cardtable::ClearBets(slot);
        hand.control = OwnerOf(slot);
        hand.final = 0;
        hand.insurance = 0;
        hand.bj = hand.bust = hand.doubled = false;
        if (slot >= kDealer) hand.ok = slot == kDealer;
    }
}

// Where the cards and stakes of the last hand lie: the card and bet areas, and as far as a long
// hand ran past its card area.
std::vector<RECT> ClothOfLastHand() {
    std::vector<RECT> cloth(CardRegion.begin(), CardRegion.end());
    cloth.insert(cloth.end(), ClearBettingRect.begin(), ClearBettingRect.end());
    for (int slot = 0; slot < kHandSlots; ++slot) {
        const int cards = player[slot].nrcards;
        if (cards == 0) continue;
        const Point first = CardLocation(slot, 0);
        const Point last = CardLocation(slot, cards - 1);
        cloth.push_back(RectAt(first, {last.x - first.x + kCardSize.width, kCardSize.height}));
    }
    return cloth;
}

void SetBJTable(std::span<const RECT> cloth) {
    SetUpBettingButtons();
    cardtable::SweepTable(cloth);
}

void PrepareHand() {
    if (tournamentMode == Tournament::Blackjack) gMinimumBet = gMaximumBet = kTournamentBet;
    FreshenTheDeck();
    const std::vector<RECT> cloth = ClothOfLastHand();
    ClearBJHandVariables();
    cardtable::UnseatThoseBelowMinimum();
    SetBJTable(cloth);
    CheckForReshuffle();
    CollectBankData();
    cardtable::CheckPlayerStatus(gMinimumBet);
}

// A computer that bets nothing leaves the table for good.
void BJDoComputerWager(int who) {
    PlayerStuff& seat = player[who];
    seat.wager = ComputerBet(NPC[who], seat.bank, gMinimumBet);
    if (tournamentMode == Tournament::Blackjack) seat.wager = kTournamentBet;
    DisplayPrompt(kComputerBets, {seat.pname, std::to_string(seat.wager)});
    PlaceStake(who, kBetPile, seat.wager);
    seat.ok = seat.wager > 0;
}

void TakeBet(int who) {
    if (player[who].human) Speak(Phrase::BetsPlease, Wait::Yes);
    DisplayNameAndBank(who);
    if (player[who].human) {
        cardtable::DoWager(who);
    } else if (link::IsRemoteSeat(who) && link::AwaitRecord(who, who)) {
        DrawPlayerChips(who);
        DrawBetChips(who);
    } else if (player[who].ok) {  // unless it went with a broken link
        BJDoComputerWager(who);
    }
}

void PlayTurns() {
    SetUpPlayingButtons();
    winningsWait = true;
    // An empty seat, too, has its turn on the name and bank panel.
    for (int who = 0; who < kSeats; ++who) {
        ClearMessageArea();
        DisplayNameAndBank(who);
        HandleBJPlay(who);
    }
    ClearAllMessages();
    HandleBJDealer();
}

void Settle() {
    gMode = Mode::Idle;
    ClearAllMessages();
    for (int who = 0; who < kSeats; ++who) {
        GetBJResult(who);
        GetBJResult(SplitSlotOf(who));
    }
    cardtable::MoveWinningsChipsToStack();
    winningsWait = false;
    for (int who = 0; who < kSeats; ++who) HandleChangeButton(who);
}

// The program may end during the turn of someone who sits after a blackjack.
void BankWinnings() {
    if (!winningsWait) return;
    for (PlayerStuff& seat : std::span(player).first<kSeats>()) AddMoney(seat.bank, seat.winnings);
}

void GameOfChance() {
    cardtable::InitializeOptionsAndVariables();
    ShowTable();
    InitializePlayers();
    cardtable::InitChipLocations(kPiles, kStakePiles);
    while (true) {
        PrepareHand();
        cardtable::TakeBets(TakeBet);
        BJInitialDeal();
        if (!CheckForDealerBJ()) PlayTurns();
        Settle();
        HandleBankData();
        cardtable::HandleContinue(kContinueButton);
    }
}

}  // namespace
}  // namespace blackjack

const GameId gGame = GameId::Blackjack;
const GameModule gameModule{.files = blackjack::kFiles,
                            .GameOfChance = blackjack::GameOfChance,
                            .HandleOptionButton = blackjack::HandleOptionButton,
                            .BettingRegion = blackjack::BettingRegion,
                            .BeforeLastSave = blackjack::BankWinnings};

}  // namespace tarrowyn
