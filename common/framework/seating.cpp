// Seats the players that the front end named in the current-game file.

#include <algorithm>

#include "common/display/fatal_error.h"
#include "common/framework/chips.h"
#include "common/framework/current_game.h"
#include "common/framework/game_contract.h"
#include "common/framework/player_file.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/video.h"

namespace tarrowyn {
namespace {

constexpr std::string_view kNoFrontEnd =
    "  Casino Tarrowyn can not be run from the\n"
    "Dos Prompt. To run the game, type \"casino\" at the Dos\n"
    "Prompt. \n";
constexpr std::string_view kTampered =
    "  This File has been tampered with or has been corrupted.\n"
    "  The File will be deleted.\n";

[[noreturn]] void Refuse(std::string_view reason) {
    // The window would stand frozen in front of the terminal while it waits.
    platform::CloseVideo();
    platform::Print(reason);
    platform::Print("\nPress <enter> to return to the DOS prompt.\n");
    platform::WaitForConsoleKey();
    goodbye(ExitStatus::Quit);
}

CurrentGame ReadCurrentGame() {
    const std::optional<Bytes> file = platform::ReadFile(kCurrentGamePath);
    if (!file) Refuse(kNoFrontEnd);
    const std::optional<CurrentGame> game = DecodeCurrentGame(*file);
    if (!game) fatalerror(FatalError::InvalidCharacter);
    return *game;
}

// A record that is not its file's own never reaches a seat, where the exit would save it.
PlayerStuff LoadPlayer(const SeatChoice& choice) {
    const std::string path = choice.IsComputer() ? CharacterFilePath(choice.name)
                                                 : PlayerFilePath(choice.name, tournamentMode);
    const std::optional<PlayerStuff> record = ReadPlayerFile(path);
    if (!record) fatalerror(FatalError::FileNotFound, path);
    if (record->pname != choice.name) {
        platform::RemoveFile(path);
        Refuse(kTampered);
    }
    return *record;
}

void FillSeat(int who, const SeatChoice& choice) {
    PlayerStuff& seat = player[who];
    if (choice.IsEmpty()) {
        seat = {.chair = kNoChair};
        return;
    }
    seat = LoadPlayer(choice);
    seat.ok = !IsBarred(seat, tournamentMode, gGame);
    seat.chair = seat.ok ? who : kNoChair;
    seat.observing = false;
    seat.nr = who;
    seat.control = who;
    seat.human = choice.IsPerson();
    ReStackChips(who);
}

// Without the character file the computer players have no temper at all, which is no error.
void LoadThePlayers(const CurrentGame& game) {
    const std::optional<Bytes> file = platform::ReadFile(charsfilename);
    if (!file) return;
    for (int who = 0; who < kSeats; ++who) {
        ByteReader reader(*file, game.seats[who].kind * NPC[who].size());
        std::ranges::copy(reader.Take(NPC[who].size()), NPC[who].begin());
        if (reader.Overrun()) fatalerror(FatalError::NoCharacterFile);
    }
}

}  // namespace

void InitializePlayers() {
    const CurrentGame game = ReadCurrentGame();
    tournamentMode = game.tournament;
    bool anyPerson = false;
    for (int who = 0; who < kSeats; ++who) {
        FillSeat(who, game.seats[who]);
        anyPerson = anyPerson || IsSeatedPerson(who);
    }
    if (!anyPerson) fatalerror(FatalError::NoPlayers);

    LoadThePlayers(game);
    StartLink();
    platform::RemoveFile(kCurrentGamePath);
}

}  // namespace tarrowyn
