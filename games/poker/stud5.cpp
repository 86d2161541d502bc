// The five-card stud program.
#include "common/framework/program.h"
#include "games/poker/game.h"

namespace tarrowyn {

const GameId gGame = poker::kStud5.game;
const GameModule gameModule = poker::ModuleOf<poker::kStud5>();

}  // namespace tarrowyn

int main(int argc, char** argv) {
    return tarrowyn::RunProgram(argc, argv);
}
