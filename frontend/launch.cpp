#include "frontend/launch.h"

#include <stdexcept>

#include "frontend/persons.h"
#include "platform/files.h"
#include "platform/session.h"

namespace tarrowyn::casino {

CurrentGame AdmitParty(const GameEntry& game, CurrentGame party,
                       const std::function<void(const Notice&)>& tell) {
    for (SeatChoice& seat : party.seats) {
        if (!seat.IsPerson()) continue;
        const Admission admission = Admit(seat.name, party.tournament, game);
        seat.name = admission.name;
        if (!admission.restaked) continue;
        tell({seat.name + " cannot meet the $" + std::to_string(game.minimumBet) + " minimum.",
              "The house stakes a fresh $" + std::to_string(kFirstStake) + "."});
    }
    return party;
}

int PlayGame(const GameEntry& game, const CurrentGame& party, bool silent, const LinkChoice& link) {
    const PreparedLink prepared(link);
    if (!platform::ReplaceFile(kCurrentGamePath, EncodeCurrentGame(party),
                               platform::Durability::Scratch)) {
        throw std::runtime_error("cannot write " + platform::LastFileError());
    }
    std::vector<std::string> arguments;
    if (silent) arguments.emplace_back("1");
    const int status = platform::RunSibling(std::string(game.program), arguments);
    // A game that fails before its players are seated leaves the file behind.
    platform::RemoveFile(kCurrentGamePath);
    return status;
}

}  // namespace tarrowyn::casino
