/*
 * Makes the Bumble Orchard program: hands the framework this machine's id and module, then lets it
 * run.
 */
#include "common/framework/program.h"
#include "games/slots/machines.h"
#include "games/slots/slot_game.h"

const tarrowyn::GameId tarrowyn::gGame = slots::kBumbleOrchard.game;
const tarrowyn::GameModule tarrowyn::gameModule = slots::ModuleOf<slots::kBumbleOrchard>();

int main(int argc, char** argv) {
    return tarrowyn::RunProgram(argc, argv);
}
