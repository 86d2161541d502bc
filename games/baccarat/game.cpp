// The baccarat program's run: one hand after another, from the bets to Continue.
#include "common/display/phase.h"
#include "common/display/sound.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/chips.h"
#include "common/framework/game_contract.h"
#include "common/framework/seats.h"
#include "common/framework/sheets.h"
#include "common/framework/shoe.h"
#include "common/framework/table_buttons.h"
#include "common/link/link.h"
#include "games/baccarat/coup.h"
#include "games/baccarat/layout.h"
#include "games/baccarat/options.h"
#include "games/baccarat/settlement.h"
#include "games/cardtable/hands.h"
#include "games/cardtable/piles.h"
#include "games/cardtable/table.h"

namespace tarrowyn {
namespace baccarat {
namespace {

using cardtable::DisplayNameAndBank;

// By spot.
constexpr std::array<std::string_view, kSpots.size()> kComputerBetsOn{
    "%s bets on the Banker.", "%s bets on the Player.", "%s bets on a tie."};

// What the modem's caller sends when it has settled, for the answerer to wait for.
constexpr int kSettled = 1;
// A person who has this much stays for the next hand, if only to watch it.
constexpr Money kLeastBank = 1;

void ClearBCHandVariables() {
    cardtable::ClearCards(player[kPlayerHand]);
    cardtable::ClearCards(player[kBankerHand]);
    for (int who = 0; who < kSeats; ++who) cardtable::ClearBets(who);
}

// The commission boxes are left alone: what is owed stays in view from the hand that showed it.
void SetBCTable() {
    SetGameButtons(bcButtons);
    DisableButtons(kContinueButton, kContinueButton);
    ShowButtons(kMenuButton, kChangeButton);
    cardtable::SweepTable(kHandCloth);
}

void PrepareHand() {
    FreshenTheDeck();
    ClearBCHandVariables();
    cardtable::UnseatThoseBelowMinimum();
    SetBCTable();
    CheckForReshuffle();
    CollectBankData();
    // The other stations would wait for a bet that is not coming.
    if (link::IsLinked()) cardtable::CheckPlayerStatus(gMinimumBet);
}

// A computer names its spot even when it bets nothing, and then leaves the table for good.
void BCDoComputerWager(int who) {
    PlayerStuff& seat = player[who];
    seat.wager = ComputerBet(NPC[who], seat.bank, gMinimumBet);
    seat.bank -= seat.wager;
    seat.ok = seat.wager > 0;

    const Spot spot = ComputerSpot(NPC[who]);
    DisplayPrompt(kComputerBetsOn[static_cast<int>(spot)], {seat.pname});
    const int chips = cardtable::SetBetChips(who, BetPileOf(spot), seat.wager);
    DrawBetChips(who);
    PlayChipsDown(chips);
    DrawPlayerChips(who);
}

void TakeBet(int who) {
    HandleChangeButton(who);
    DisplayNameAndBank(who);
    if (player[who].human) {
        cardtable::DoWager(who);
    } else if (link::IsRemoteSeat(who) && link::AwaitRecord(who, who)) {
        DrawBetChips(who);
    } else if (player[who].ok) {  // unless it went with a broken link
        BCDoComputerWager(who);
    }
}

void TakeBets() {
    gMode = Mode::Betting;
    Speak(Phrase::BetsPlease, Wait::Yes);
    cardtable::TakeBets(TakeBet);
}

void Settle(Spot winner) {
    link::ExchangeRecords();
    for (int who = 0; who < kSeats; ++who) GetBCResult(who, winner);
    if (link::IsModem()) link::AgreeOnNumber(kSettled, kSettled, kSettled);
    ClearAllMessages();
    cardtable::MoveWinningsChipsToStack();
    CollectVigorish();
}

void GameOfChance() {
    cardtable::InitializeOptionsAndVariables();
    ShowTable();
    InitializePlayers();
    cardtable::InitChipLocations(kPiles, kSpots.size());
    while (true) {
        PrepareHand();
        TakeBets();
        Settle(PlayCoup());
        HandleBankData();
        cardtable::HandleContinue(kContinueButton);
        cardtable::CheckPlayerStatus(kLeastBank);
    }
}

}  // namespace
}  // namespace baccarat

const GameId gGame = GameId::Baccarat;
const GameModule gameModule{.files = baccarat::kFiles,
                            .GameOfChance = baccarat::GameOfChance,
                            .HandleOptionButton = baccarat::HandleOptionButton,
                            .BettingRegion = baccarat::BettingRegion};

}  // namespace tarrowyn
