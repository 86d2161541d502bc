/*
 * Readies a party for one game and then runs that game's program to its end. AdmitParty settles
 * names and stakes first, and its result is what PlayGame writes to the current-game file.
 * Everything PlayGame puts on disk for the program is temporary.
 */
#include "frontend/launch.h"

#include "frontend/failure.h"
#include "frontend/persons.h"
#include "platform/files.h"
#include "platform/session.h"

namespace tarrowyn::casino {

CurrentGame AdmitParty(const GameEntry& game, CurrentGame party,
                       const std::function<void(const Notice&)>& tell) {
    const Money minimum = MinimumBet(game.id, party.tournament);
    for (SeatChoice& seat : party.seats) {
        if (!seat.IsPerson()) continue;
        const Admission admission = Admit(seat.name, party.tournament, minimum);
        // Stored before the notice is worded, so that the person reads the name as the file spells
        // it.
        seat.name = admission.name;
        if (!admission.restaked) continue;
        tell({seat.name + " cannot meet the $" + std::to_string(minimum) + " minimum.",
              "The house stakes a fresh $" + std::to_string(kFirstStake) + "."});
    }
    return party;
}

int PlayGame(const GameEntry& game, const CurrentGame& party, bool silent, const LinkChoice& link) {
    // Needs a name: its destructor removes the set-up files on return, after the program has
    // ended, whereas an unnamed temporary would remove them at once.
    const PreparedLink prepared(link);
    WriteOrFail(kCurrentGamePath, EncodeCurrentGame(party), platform::Durability::Scratch);
    std::vector<std::string> arguments;
    if (silent) arguments.emplace_back("1");
    const int status = platform::RunGame(std::string(game.program), arguments);
    // A game that fails before its players are seated leaves the file behind.
    platform::RemoveFile(kCurrentGamePath);
    return status;
}

}  // namespace tarrowyn::casino
