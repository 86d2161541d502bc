/*
 * Runs one station under a test that feeds it through a queue of steps. Tick tries the front step
 * at each tick and drops it once it returns true, so steps take effect strictly in the order
 * queued. Play seats the guests first, and only then sets up the players and runs the game inside
 * the script.
 */
#include "tests/common/link/station_fixture.h"

#include "common/display/clocks.h"
#include "common/framework/program.h"
#include "common/framework/seats.h"
#include "common/framework/sheets.h"
#include "platform/devices.h"
#include "platform/key_table.h"

namespace tarrowyn::test {

StationTest::StationTest() {
    StartMachine();
    ShowTable();
    platform::SetTickHandler(Tick);
}

StationTest::~StationTest() {
    // The queue is static, so steps left by one test would otherwise run in the next.
    steps_.clear();
}

// In place of the program's own handler. The link uses one of its clocks.
void StationTest::Tick() {
    if (cclok > 0) --cclok;
    if (!steps_.empty() && steps_.front()()) steps_.pop_front();
}

void StationTest::QueueKey(std::string_view name) {
    // The step keeps only a view of the name, whose text must live until the step runs.
    Queue([name] {
        platform::Receive(*platform::StrokeOf(name, 0));
        return true;
    });
}

Ending StationTest::Play(const std::vector<Guest>& guests, const Script::Action& game) {
    SeatPlayers(home, guests);
    return script.Run([&game] {
        InitializePlayers();
        game();
    });
}

PlayerStuff StationTest::Remote(const std::string& name, Money bank) {
    return {.pname = name, .fname = name, .ok = true, .human = true, .bank = bank};
}

}  // namespace tarrowyn::test
