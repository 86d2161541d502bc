// The five-card draw program.
#include "common/framework/program.h"
#include "games/poker/game.h"

namespace tarrowyn {

const GameId gGame = poker::kDraw5.game;
const GameModule gameModule = poker::ModuleOf<poker::kDraw5>();

}  // namespace tarrowyn

int main(int argc, char** argv) {
    return tarrowyn::RunProgram(argc, argv);
}
