// The files of the home, read as a game reads them when it starts.
#include <utility>

#include "common/framework/bookkeeping.h"
#include "common/framework/chips.h"
#include "common/framework/current_game.h"
#include "common/framework/messages.h"
#include "common/framework/player_file.h"
#include "common/framework/program.h"
#include "common/framework/roster.h"
#include "common/framework/seats.h"
#include "games/slots/digital_sign.h"
#include "games/slots/progressive.h"
#include "platform/files.h"
#include "tests/fuzz/fuzzers.h"
#include "tests/support/script.h"
#include "tests/support/table_home.h"

namespace tarrowyn::test {
namespace {

// A failed write ends the run, for otherwise the game would read the file of the previous input.
void Store(std::string_view path, ByteView contents) {
    Require(platform::ReplaceFile(path, contents, platform::Durability::Scratch), "a home");
}

Bytes AnnsRecord(Tournament kind) {
    return EncodePlayer({.pname = "Ann", .fname = "Ann", .bank = 1234, .tournament = kind});
}

// Puts a person, an empty seat and the last character of the roster at one table, so the three
// kinds of seat are read together.
Bytes AnnAndACharacter(Tournament kind = Tournament::None) {
    return EncodeCurrentGame(
        {{Person("Ann").choice, {}, Computer(kRoster.size() - 1).choice}, kind});
}

// Seats the players, shows them and books a round. To refuse a file and leave is in order.
void StartAGame(ByteView currentGame, ByteView record) {
    Store(kCurrentGamePath, currentGame);
    Store(PlayerFilePath("Ann", Tournament::None), Scramble(record));
    // The players are global and outlive an input. Without this the seats of the last run would
    // show through.
    player = {};
    Script script;
    script.Run([] {
        // The machine is started once in the life of the process. exchange returns the old value,
        // so only the first input gets past the test.
        static bool started = false;
        if (!std::exchange(started, true)) StartMachine();
        InitializePlayers();
        CollectBankData();
        // Goes over the empty seats as well.
        for (int who = 0; who < kSeats; ++who) {
            DisplayName(who);
            DisplayBank(who);
            DrawPlayerChips(who);
            DrawBetChips(who);
        }
        HandleBankData();
    });
}

Seeds PlayerFiles() {
    Seeds records{AnnsRecord(Tournament::None), AnnsRecord(Tournament::Grand)};
    // The shipped characters are stored scrambled, and ReadPlayer expects its input plain.
    for (const Bytes& file : ShippedFiles("wyrn", ".npc")) records.push_back(Unscramble(file));
    return records;
}

// The input is the record before it is scrambled, or no change to it would make any sense.
void ReadPlayer(ByteView input) {
    StartAGame(AnnAndACharacter(), input);
}

void ReadCurrentGame(ByteView input) {
    if (const std::optional<CurrentGame> game = DecodeCurrentGame(input)) {
        const Bytes again = EncodeCurrentGame(*game);
        // Compares the two encodings and not the input itself, which may put the same game in
        // other words. If the encoded game cannot be decoded, value() throws, and that too is a
        // crash to the fuzzer.
        Require(EncodeCurrentGame(DecodeCurrentGame(again).value()) == again, "it reads back");
    }
    // Starts the game even on an input that did not decode, because the game meets such a file as
    // well.
    StartAGame(input, AnnsRecord(Tournament::None));
}

void ReadCharacters(ByteView input) {
    // The characters come from the input while the party and Ann's record are sound, so that a
    // failure points to this one file.
    Store(charsfilename, input);
    StartAGame(AnnAndACharacter(), AnnsRecord(Tournament::None));
}

void ReadPot(ByteView input) {
    Store(slots::kProgressivePath, input);
    auto pot = slots::ProgressivePot::LoadProgData();
    // Adds a very large count of coins to whatever the input held, then takes the share, draws the
    // value and pays out, in that order on the same pot.
    pot.NoteCoins(INT16_MAX);
    pot.TakeShare();
    slots::DrawProgressives(pot.Value());
    Require(pot.Win() >= 0, "a pot takes nothing from its winner");
}

}  // namespace

std::vector<Fuzzer> HomeFuzzers() {
    return {{"player", PlayerFiles, ReadPlayer},
            {"current_game",
             [] {
                 return Seeds{AnnAndACharacter(), AnnAndACharacter(Tournament::Slots)};
             },
             ReadCurrentGame},
            {"characters", [] { return ShippedFiles("wyrn", "chars.dta"); }, ReadCharacters},
            {"pot",
             [] {
                 return Seeds{{0x88, 0x13, 0, 0}};
             },
             ReadPot}};
}

}  // namespace tarrowyn::test
