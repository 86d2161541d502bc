// The end of a game program, wanted or not.

#include <string>

#include "common/display/clocks.h"
#include "common/display/fatal_error.h"
#include "common/display/mouse.h"
#include "common/display/sound.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/game_contract.h"
#include "common/framework/program.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"
#include "platform/console.h"
#include "platform/video.h"

namespace tarrowyn {
namespace {

std::string MessageOf(FatalError type, std::string_view oopsname) {
    const std::string file = "File <" + std::string(oopsname) + ">";
    switch (type) {
        case FatalError::OutOfMemory: return "Out Of Memory Error! - 0";
        case FatalError::FileNotFound: return file + "Not Found Error!";
        case FatalError::TableTooBig: return "Table file too big for allocated space";
        case FatalError::FileTooLarge: return file + " Is Too Large!";
        case FatalError::NoCharacterFile: return "Cannot Find Or Load Character File";
        case FatalError::InvalidCharacter: return "Invalid Character in curgame.dta file.";
        case FatalError::NoPlayers: return "No Human or computer players in the game.";
    }
    return {};
}

// `failure`, if any, is the line of what went wrong, for a message box.
[[noreturn]] void Leave(ExitStatus status, std::string_view message, std::string_view failure) {
    CloseLink(status);
    if (gameModule.BeforeLastSave != nullptr) gameModule.BeforeLastSave();
    // The books follow the bank: what changed it since the last round, a stake left on the table
    // or credits just cashed out, is booked too. A tournament does not count a round left undone.
    for (int who = 0; who < kSeats; ++who) {
        if (!IsSeatedPerson(who)) continue;
        BookEarnings(who);
        SavePlayerInfo(who);
    }
    ResetInterrupts();
    ResetMouseInterrupt();
    platform::CloseVideo();
    WorxTerminate();
    platform::Print(message);
    // Once the window has gone. Started from the desktop, the program has no terminal.
    if (!failure.empty()) platform::ShowFailure(failure);
    platform::Exit(static_cast<int>(status));
}

}  // namespace

void goodbye(ExitStatus status) {
    goodbye(status, {});
}

void goodbye(ExitStatus status, std::string_view message) {
    Leave(status, message, {});
}

void CannotStart(std::string_view why) {
    Leave(ExitStatus::Quit, "\n" + std::string(why) + "\n", why);
}

void fatalerror(FatalError type, std::string_view oopsname) {
    // At craps, blackjack and baccarat an empty table only sends the player back to the lobby.
    const bool harmless = type == FatalError::NoPlayers && !IsPoker(gGame) && !IsSlotMachine(gGame);
    const std::string line = MessageOf(type, oopsname);
    Leave(harmless ? ExitStatus::Done : ExitStatus::Quit, "\n" + line + "\n", harmless ? "" : line);
}

}  // namespace tarrowyn
