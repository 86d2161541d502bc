/*
 * Runs one chosen slot machine inside the test's process and steers its reels to a wanted stop.
 * Run puts the machine in machineInPlay and starts the program under the script; the module's
 * GameOfChance then reads that pointer to load the symbol sheet and play. Stops are found by
 * trying every position of the reels, and a queued step turns the wanted stop into starting
 * positions just before the bet. That step also reads machineInPlay, so it can only work during
 * Run.
 */
#include "tests/games/slots/machine_fixture.h"

#include "common/display/data_file.h"
#include "common/display/random.h"
#include "common/display/screen.h"
#include "common/display/table_sprites.h"
#include "common/framework/program.h"
#include "games/slots/reels.h"
#include "games/slots/slot_game.h"

namespace tarrowyn {
namespace {

const slots::Machine* machineInPlay = nullptr;

void PlayChosenMachine() {
    cardbuf[0] = LoadDataFile(machineInPlay->symbolSheet);
    slots::GameOfChance(*machineInPlay);
}

// A machine's own module, but for which machine it plays.
constexpr GameModule WithChosenMachine(GameModule module) {
    module.GameOfChance = PlayChosenMachine;
    return module;
}

}  // namespace

const GameId gGame = GameId::SlotDF;
const GameModule gameModule = WithChosenMachine(slots::ModuleOf<slots::kWyrnsHoard>());

namespace slots {

INSTANTIATE_TEST_SUITE_P(Slots, EveryMachineTest, kEveryMachine, kByProgram);

// Takes the two characters after the folder prefix of the picture's path. GoogleTest uses the
// result as a test name suffix, so it has to be unique for each machine.
std::string ProgramName(const Machine& machine) {
    return "slot" + std::string(machine.screenPicture.substr(std::string_view("pic\\").size(), 2));
}

void ForEveryStop(const Machine& machine, const std::function<void(const ReelPositions&)>& visit) {
    ReelPositions stop{};
    // Counts like an odometer with the first reel turning fastest: a reel that wraps goes back to
    // 0 and carries into the next, so {kStripLength - 1, 0, 0} is followed by {0, 1, 0}. When the
    // last reel wraps, reel equals ReelCount and the walk ends.
    for (int reel = 0; reel < machine.ReelCount();) {
        visit(stop);
        for (reel = 0; reel < machine.ReelCount() && ++stop[reel] == kStripLength; ++reel) {
            stop[reel] = 0;
        }
    }
}

// Keeps the first match in visiting order. If no stop wins that amount, value() throws and the
// test fails.
ReelPositions StopThatWins(const Machine& machine, int winnings) {
    std::optional<ReelPositions> found;
    ForEveryStop(machine, [&](const ReelPositions& stop) {
        if (!found && Evaluate(machine, stop, kMaxCoins).winnings == winnings) found = stop;
    });
    return found.value();
}

ReelPositions JackpotStop(const Machine& machine) {
    return StopThatWins(machine, machine.payoffFacts.front().pays.back());
}

Bytes PixelsOf(RECT area) {
    Bytes pixels;
    // The right and bottom edges are left out, and rows are joined without their position, so
    // areas of equal size can be compared wherever they lie.
    for (int y = area.top; y < area.bottom; ++y) {
        Append(pixels, platform::ReadVideoRow(y).subspan(area.left, area.Width()));
    }
    return pixels;
}

// Looks ahead at the spin that a seed gives, and sets the reels back by its lengths.
void MachineTest::BetAndStopAt(int coins, const ReelPositions& stop) {
    script_.Then([=] {
        constexpr std::uint16_t kSeed = 7;
        SeedRandom(kSeed);
        // One for the picture of each coin that is dropped, and two that every spin passes over.
        const int drawsBeforeSpin = (gCredits < coins ? coins : 0) + 2;
        for (int draw = 0; draw < drawsBeforeSpin; ++draw) randomer(1);
        const SpinLengths lengths = DrawSpinLengths(machineInPlay->ReelCount());
        for (int reel = 0; reel < kMaxReels; ++reel) {
            // Adding the strip length keeps the result from going negative. On a strip of 20, say,
            // stop 3 and length 47 give 3 + 20 - 7 = 16, and 16 + 47 = 63 comes round to 3 again.
            reelptr[reel] =
                (stop[reel] + kStripLength - lengths[reel] % kStripLength) % kStripLength;
        }
        // Looking ahead used up numbers, so the seed is set again for the spin to draw the same
        // ones.
        SeedRandom(kSeed);
    });
    Bet(coins);
}

test::Ending MachineTest::Run(const Machine& machine) {
    machineInPlay = &machine;
    const char* const name = "slots";
    return script_.Run([&] { RunProgram(1, &name); });
}

void MachineTest::StorePot(Money pot) const {
    Bytes bytes;
    Append32(bytes, pot);
    home_.Write("QUIRN.$$$", bytes);
}

Money MachineTest::StoredPot() const {
    const Bytes bytes = home_.Read("QUIRN.$$$").value();
    EXPECT_EQ(bytes.size(), 4U);
    return ByteReader(bytes).I32();
}

}  // namespace slots
}  // namespace tarrowyn
