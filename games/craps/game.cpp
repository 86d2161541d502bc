#include "games/craps/game.h"

#include "common/display/clocks.h"
#include "common/display/mouse.h"
#include "common/display/phase.h"
#include "common/display/random.h"
#include "common/display/sound.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/chips.h"
#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "common/framework/program.h"
#include "common/framework/seats.h"
#include "common/framework/sheets.h"
#include "common/framework/table_buttons.h"
#include "common/link/link.h"
#include "games/craps/felt.h"
#include "games/craps/options.h"
#include "games/craps/racks.h"
#include "games/craps/results.h"
#include "games/craps/throw.h"
#include "games/craps/turns.h"

namespace tarrowyn::craps {
namespace {

constexpr std::string_view kBetsPlease = "Bets, please.";
constexpr int kDieSendPauseMs = 10;

void SetUpBettingButtons() {
    SetGameButtons(crButtons);
    ShowButtons(kMenuButton, kChangeButton);
    LockOptionsInTournament();
    gMode = Mode::Betting;
}

bool IsBroke(int who) {
    return player[who].bank < gMinimumBet && TotalWager(BetsOf(who)) == 0;
}

// Drops the persons who cannot bet any more, and ends the program when none is left. A person
// dropped while a point is on has not seen the pass line decided, so the round is not counted for
// them; the books take their bank when they leave the casino.
void CheckPlayerStatus() {
    bool anyPerson = false;
    for (int who = 0; who < kSeats; ++who) {
        if (player[who].human && (!player[who].ok || IsBroke(who))) {
            player[who].ok = false;
            player[who].observing = false;
        }
        anyPerson = anyPerson || (player[who].human && player[who].ok);
    }
    if (!anyPerson) goodbye(ExitStatus::Done);
}

void CallForBets() {
    const HiddenCursor hidden;
    SetUpBettingButtons();
    Speak(Phrase::BetsPlease, Wait::Yes);
    DisplayPrompt(kBetsPlease);
    if (passPoint == kNoPoint) {
        CollectBankData();
        DrawMarker();
    }
}

// The prompt calls for bets until a person's or another station's turn puts its own words there.
// From then on a person's turn starts on the person's own hand and wager, not on another seat's.
void TakeTurn(int who, bool betsCalledFor) {
    DisplayName(who);
    DisplayBank(who);
    if (player[who].bank <= kFullRack) CRReStackChips(who);
    CRDrawPlayerChips(who);

    if (player[who].human) {
        if (!betsCalledFor) ShowHandWager(who);
        CRDoWager(who);
        ShareTurn(who);
    } else if (link::IsRemoteSeat(who)) {
        AwaitTurn(who);
    } else if (player[who].bank > 0 && !link::IsLinked()) {
        HandleComputerPlay(who);
    }
}

int AgreeOnDie(int own) {
    if (link::IsLeader() && !link::IsModem()) mydelay(kDieSendPauseMs);
    return link::AgreeOnNumber(own, 1, kDieFaces);
}

void CRHandlePlay() {
    bool betsCalledFor = true;
    for (int who = 0; who < kSeats; ++who) {
        if (!player[who].ok) continue;
        const bool mayLeaveAPrompt = player[who].human || link::IsRemoteSeat(who);
        TakeTurn(who, betsCalledFor);
        betsCalledFor = betsCalledFor && !mayLeaveAPrompt;
    }
    const HiddenCursor hidden;
    ClearAllMessages();
    const Dice own = RandomDice();
    const Dice dice{AgreeOnDie(own.first), AgreeOnDie(own.second)};
    RollTheDice(randomer(kThrowPaths), dice);
    CRHandleResults(dice);
}

void GameOfChance() {
    OpenTable();
    for (;;) PlayRound();
}

}  // namespace

void OpenTable() {
    SetDefaultOptions();
    ShowTable();
    CreateRandomStacks();
    InitializePlayers();
    InitChipLocations();
    for (int who = 0; who < kSeats; ++who) SetBets(who, {});
}

void PlayRound() {
    CheckPlayerStatus();
    CallForBets();
    CRHandlePlay();
    if (passPoint == kNoPoint) HandleBankData();
}

}  // namespace tarrowyn::craps

namespace tarrowyn {

const GameId gGame = GameId::Craps;
const GameModule gameModule{
    .files = craps::kFiles,
    .GameOfChance = craps::GameOfChance,
    .HandleOptionButton = craps::HandleOptionButton,
    .StandingStakes = [](int who) { return craps::TotalWager(craps::BetsOf(who)); },
};

}  // namespace tarrowyn
