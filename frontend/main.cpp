// `casino`: chooses the game, the seats and the tournament, and starts the game's program.

#include <algorithm>

#include "common/framework/game_contract.h"
#include "common/framework/program.h"
#include "frontend/command_line.h"
#include "frontend/failure.h"
#include "frontend/launch.h"
#include "frontend/lobby.h"
#include "frontend/party.h"
#include "frontend/persons.h"
#include "platform/console.h"
#include "platform/session.h"

namespace tarrowyn {

// The lobby runs on the games' library, as a program that has no game of its own.
const GameId gGame{};
const GameModule gameModule{};

namespace casino {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kDone = static_cast<int>(ExitStatus::Done);
constexpr int kTournamentOver = static_cast<int>(ExitStatus::TournamentOver);

int PlayOneGame(const GameEntry& game, const Request& request) {
    const CurrentGame party = AdmitParty(game, request.party, [](const Notice& notice) {
        platform::Print(notice.what + ' ' + notice.consequence + '\n');
    });
    const int status = PlayGame(game, party, request.silent, request.link);
    // The window closed without a word from this player, who should know that it was no crash.
    // The master's letting go of this station at the start ends it the same way.
    if (status == static_cast<int>(ExitStatus::LinkLost)) {
        platform::Print(
            "Another station has left the table, or has let this one go, so it has closed here.\n");
    }
    return status;
}

bool TournamentGoesOn(const CurrentGame& party) {
    return std::ranges::any_of(PersonsOf(party), [&party](const std::string& name) {
        return FindPerson(name, party.tournament).has_value();
    });
}

int PlayFromLobby(const Request& request) {
    CurrentGame party = request.party;
    while (const std::optional<Table> table = VisitLobby(party, request.silent)) {
        const int status = PlayGame(table->game, table->party, request.silent);
        if (status != kDone && status != kTournamentOver) return status;
        // At the end of a tournament, status 1 asks for another of its kind.
        if (status == kDone && !TournamentGoesOn(party)) party.tournament = Tournament::None;
    }
    return kDone;
}

// A mistyped argument comes from a terminal, where the line is seen; a failure to start may come
// from the desktop, which has no terminal, so it is shown in a box as well.
enum class Audience { Terminal, Desktop };

int Complain(const std::exception& error, int status, Audience audience) {
    std::string line = error.what();
    // It may quote an argument.
    std::ranges::replace(line, '\n', ' ');
    line.insert(0, "casino: ");
    if (audience == Audience::Desktop) {
        platform::ReportFailure(line);
    } else {
        platform::Warn(line);
    }
    return status;
}

int Run(int argc, const char* const* argv) {
    try {
        const std::optional<Request> request = ParseCommandLine(argc, argv);
        if (!request) return kDone;
        platform::ClaimHome();
        return request->game ? PlayOneGame(*request->game, *request) : PlayFromLobby(*request);
    } catch (const BadArgument& error) {
        return Complain(error, kUsageStatus, Audience::Terminal);
    } catch (const std::runtime_error& error) {
        return Complain(error, static_cast<int>(ExitStatus::Quit), Audience::Desktop);
    }
}

}  // namespace
}  // namespace casino
}  // namespace tarrowyn

int main(int argc, char** argv) {
    tarrowyn::platform::Exit(tarrowyn::casino::Run(argc, argv));
}
