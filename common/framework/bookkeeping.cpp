/*
 * Follows the banks from round to round. CollectBankData notes them in `holdBank` before the bets,
 * and BookEarnings later books the difference and moves the note forward. HandleBankData adds the
 * tournament count and the save, and clears the seat when the count says that the player must
 * leave.
 */
#include "common/framework/bookkeeping.h"

#include <algorithm>
#include <optional>

#include "common/framework/current_game.h"
#include "common/framework/game_contract.h"
#include "common/framework/player_file.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"
#include "platform/files.h"
#include "platform/run_state.h"

namespace tarrowyn {
namespace {

constexpr std::string_view kRegisterPath = "c:\\wyrn\\register.dta";

// Each bank as the books last saw it.
std::array<std::optional<Money>, kSeats> holdBank;
const platform::RunState atStart(holdBank);

// The final file takes the running file's place, but only once it is safely written.
void SavePlayerTournamentInfo(const PlayerStuff& record) {
    // A tournament without legs gets no final file, and the name must be fit to stand in a path.
    if (LegsOf(record.tournament).empty() || !IsDosBaseName(record.pname)) return;
    if (WritePlayerFile(FinalFilePath(record.pname, record.tournament), record)) {
        platform::RemoveFile(PlayerFilePath(record.pname, record.tournament));
    }
}

void LeaveTournamentTable(int who, TourFlag tourFlag) {
    PlayerStuff& seat = player[who];
    seat.chair = kNoChair;
    seat.ok = false;
    // The files are dealt with before HandleTourScreen, since the end of a tournament may end the
    // program.
    if (tourFlag == TourFlag::Over) {
        SavePlayerTournamentInfo(seat);
        platform::RemoveFile(kRegisterPath);
        platform::RemoveFile(kCurrentGamePath);
    }
    HandleTourScreen(who, tourFlag);
}

}  // namespace

void CollectBankData() {
    for (int who = 0; who < kSeats; ++who) {
        if (player[who].chair != kNoChair) holdBank[who] = player[who].bank;
    }
}

void BookEarnings(int who) {
    if (!IsSeatedPerson(who) || !holdBank[who]) return;
    PlayerStuff& seat = player[who];
    // A second call books only what came after the first: with 500 noted and 620 now, this adds
    // 120 and notes 620, after which an unchanged bank adds 0.
    AddMoney(seat.gameEarnings[GameNumber(gGame)], std::int64_t{seat.bank} - *holdBank[who]);
    seat.highestBank = std::max(seat.highestBank, seat.bank);
    holdBank[who] = seat.bank;
}

void CallOffRound() {
    for (int who = 0; who < kSeats; ++who) {
        if (!IsSeatedPerson(who) || !holdBank[who]) continue;
        // A game that can name its standing stakes has just these added, so what was already won
        // or lost stays. Otherwise the bank goes back to the last note, which BookEarnings may
        // have moved since the round began.
        if (gameModule.StandingStakes != nullptr) {
            AddMoney(player[who].bank, gameModule.StandingStakes(who));
        } else {
            player[who].bank = *holdBank[who];
            player[who].winnings = 0;
        }
    }
}

void HandleBankData() {
    for (int who = 0; who < kSeats; ++who) {
        if (player[who].ok) HandleBankData(who);
    }
}

void HandleBankData(int who) {
    if (!IsSeatedPerson(who)) return;
    PlayerStuff& seat = player[who];
    BookEarnings(who);

    // One save holds the round's money and its count, so that neither is ever on file alone.
    const TourFlag tourFlag = seat.tournament == Tournament::None
                                  ? TourFlag::GoOn
                                  : CountTournamentRound(seat, gGame, gMinimumBet);
    SavePlayerInfo(who);
    if (tourFlag != TourFlag::GoOn) LeaveTournamentTable(who, tourFlag);
}

}  // namespace tarrowyn
