// The start of a game program.

#include <new>

#include "common/display/clocks.h"
#include "common/display/fatal_error.h"
#include "common/display/keyboard.h"
#include "common/display/mouse.h"
#include "common/display/random.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/framework/game_contract.h"
#include "common/framework/program.h"
#include "common/framework/sheets.h"

namespace tarrowyn {
namespace {

// An argument asks for silence when the digits that it starts with make 1, in sixteen bits.
bool AsksForSilence(std::string_view argument) {
    std::uint16_t number = 0;
    for (const char digit : argument.substr(0, argument.find_first_not_of("0123456789"))) {
        number = static_cast<std::uint16_t>(number * 10 + (digit - '0'));
    }
    return number == 1;
}

[[noreturn]] void RunOutOfMemory() {
    std::set_new_handler(nullptr);
    fatalerror(FatalError::OutOfMemory);
}

}  // namespace

void StartMachine() {
    Set640x480Mode();
    SetMouseInterrupt();
    SetInterrupts();
    if (IsSlotMachine(gGame)) IgnoreCtrlBreak();
    WorxInitialize();
    SeedRandom(static_cast<std::uint16_t>(platform::TicksSinceMidnight()));
    Setup();

    gTableSoundOn = true;
    if (gameOptions.music) PlayBackGroundMidi();
}

int RunProgram(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) debug = debug || AsksForSilence(argv[i]);
    std::set_new_handler(RunOutOfMemory);
    StartMachine();
    gameModule.GameOfChance();
    goodbye(ExitStatus::Done);
}

}  // namespace tarrowyn
