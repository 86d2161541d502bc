// The front end's side of a linked game.

#include <gmock/gmock.h>

#include <filesystem>

#include "common/link/setup_files.h"
#include "games/baccarat/layout.h"
#include "tests/common/link/telephone.h"
#include "tests/support/headless_program.h"
#include "tests/support/table_home.h"

namespace tarrowyn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;

constexpr int kSpeed = 50;
constexpr int kFiveDollarChip = 1;

// One station: a front end with its own home folder and its own Ann, so that two of them on one
// machine share nothing but the link. The folder is declared before the program and is therefore
// removed after the program is gone.
struct Casino {
    explicit Casino(Arguments arguments, int ticks) {
        arguments.insert(arguments.begin(), {"baccarat", "--player", "Ann"});
        // The program is optional because the full argument list has to be put together before it
        // can start.
        program.emplace("casino", home, Launch{arguments, ticks, kSpeed});
    }

    // Picks up one five-dollar chip, bets it with a right click and presses Done. The seat must be
    // the one this station plays, since racks and betting spots differ from seat to seat.
    void BetOnThePlayer(int seat) {
        program->Click(cardtable::kRacks[seat][kFiveDollarChip] + Point{12, 24});
        program->RightClick(baccarat::kSpotPieces[seat].back()[1]);
        program->Click(baccarat::bcButtons[kDoneButton - 1].area);
    }

    TemporaryFolder home;
    std::optional<HeadlessProgram> program;
};

// Plays one hand with both stations and compares the cards on their screens pixel by pixel, which
// fails if the two deal differently. The order counts: first must be the station in seat 0 and
// second the one in seat 1.
void ExpectToPlayAHandTogether(Casino& first, Casino& second) {
    first.BetOnThePlayer(0);
    second.BetOnThePlayer(1);
    const RECT hands{216, 81, 430, 160};
    EXPECT_EQ(Crop(first.program->Shot(), hands).pixels,
              Crop(second.program->Shot(), hands).pixels);
    for (Casino* casino : {&first, &second}) {
        EXPECT_EQ(casino->program->Finish(), 255);
        // A stake of 5 from 1000 is either lost or paid one to one. A tie would leave 1000 and is
        // not accepted here.
        EXPECT_THAT(SavedPlayer(casino->home, "Ann.DAT").bank, testing::AnyOf(995, 1005));
        // Nothing but the player's file may remain, so the set-up files of the link are gone as
        // well.
        EXPECT_THAT(casino->home.Names(), ElementsAre("Ann.DAT"));
    }
}

// The two stations know each other just by the shared directory and their numbers. Station 0 plays
// seat 0 and station 1 seat 1.
TEST(LinkedCasinoTest, TwoStationsMeetInAnEmptyDirectory) {
    const TemporaryFolder shared;
    Casino master({"--network", shared.Path(), "--station", "0", "--stations", "2"}, 1);
    Casino slave({"--network", shared.Path(), "--station", "1", "--stations", "2"}, 2);
    ExpectToPlayAHandTogether(master, slave);
}

TEST(LinkedCasinoTest, WhenTheOtherStationLeavesThisOneSaysWhyAndGetsItsStakeBack) {
    const TemporaryFolder shared;
    Casino master({"--network", shared.Path(), "--station", "0", "--stations", "2"}, 1);
    Casino slave({"--network", shared.Path(), "--station", "1", "--stations", "2"}, 2);
    // The master bets first, and waits for the slave, who leaves.
    master.BetOnThePlayer(0);
    EXPECT_EQ(slave.program->Finish(), 255);
    // A lost partner has an exit status of its own, 3, unlike the 255 of a player who leaves.
    EXPECT_EQ(master.program->AwaitExit(), 3);
    EXPECT_THAT(master.program->Output(), HasSubstr("Another station has left the table"));
    // The stake of 5 was already on the table; 995 here would mean that it was lost with the link.
    EXPECT_EQ(SavedPlayer(master.home, "Ann.DAT").bank, 1000);
}

TEST(LinkedCasinoTest, OneStationDialsAndTheOtherAnswers) {
    const Telephone telephone;
    Casino answerer({"--answer", telephone.Address()}, 2);
    // The caller must not start before the other side is listening, or its call could find nobody
    // there.
    telephone.AwaitAnswering();
    Casino caller({"--dial", telephone.Address()}, 1);
    ExpectToPlayAHandTogether(caller, answerer);
}

TEST(LinkedCasinoTest, ALeftoverSetUpFileDoesNotLinkALaterGame) {
    const TemporaryFolder home;
    const TemporaryFolder shared;
    // The file names a directory that exists and could be used, so the empty directory at the end
    // shows that the front end did not pass this old set-up on to a game with two local players.
    home.Write("network.dta", std::string("\2\1\2") + shared.Path() + "/\n");
    HeadlessProgram casino("casino", home,
                           {.arguments = {"baccarat", "--player", "A", "--player", "B"}});
    EXPECT_EQ(casino.Finish(), 255);
    EXPECT_THAT(shared.Names(), testing::IsEmpty());
}

// Left by hand, or gone since the front end looked: nobody could meet the station there.
TEST(LinkedCasinoTest, AGameWhoseSharedDirectoryWillNotOpenSaysWhichAndWhyAtOnce) {
    const TemporaryFolder shared;
    const std::string gone = shared.PathOf("gone") + '/';
    // Both stations are tried, because either may be the first to look for the directory. Ann's
    // chair has to match the station number.
    for (const int station : {0, 1}) {
        const TemporaryFolder home;
        std::vector<Guest> guests(kSeats);
        guests[station] = Person("Ann");
        SeatPlayers(home, guests);
        home.Write("NETWORK.DTA", EncodeSetup(link::NetworkSetup{station, 2, gone}));
        HeadlessProgram game("craps", home, {.speed = kSpeed});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(game.AwaitExit(), 255) << station;
        // A station that waited for its partner in the missing directory would take longer than
        // this.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << station;
        EXPECT_THAT(game.Output(), HasSubstr("Cannot open the shared directory \"" + gone +
                                             "\": No such file or directory"));
        EXPECT_EQ(SavedPlayer(home, "Ann.DAT").bank, 1000);
    }
    // The missing directory must not be created as a way out either.
    EXPECT_THAT(shared.Names(), testing::IsEmpty());
}

TEST(LinkedCasinoTest, ALinkThatCannotBeGetsOneClearLine) {
    const TemporaryFolder home;
    const TemporaryFolder shared;
    // Creates the directory first, so that the complaint is about its name or the station numbers
    // and not about a missing directory.
    const auto network = [&shared](const std::string& name, const char* station,
                                   const char* count) {
        std::filesystem::create_directory(shared.PathOf(name));
        return Arguments{"craps",      "--network", shared.PathOf(name), "--station", station,
                         "--stations", count};
    };
    // Each case breaks one rule. Sixty letters after the shared path exceed the limit of 63,
    // station 2 of 2 is out of range because stations count from 0, and 70000 is above the highest
    // port, 65535.
    const std::vector<std::pair<Arguments, std::string>> cases{
        {network("a b", "0", "2"), "no spaces"},
        {network(std::string(60, 'x'), "0", "2"), "at most 63"},
        {network("a", "2", "2"), "0 to 1"},
        {network("a", "0", "5"), "2 to 4"},
        {{"craps", "--network", shared.PathOf("none"), "--station", "0", "--stations", "2"},
         "no directory"},
        {{"craps", "--network", shared.Path()}, "go together"},
        {{"craps", "--dial", "somewhere"}, "HOST:PORT"},
        {{"craps", "--dial", "here:70000"}, "HOST:PORT"},
        {{"craps", "--dial", "here:1", "--answer"}, "one of"},
        {{"craps", "--answer", "--computer", "1"}, "one person"},
        {{"slotfb", "--answer"}, "table game"},
        {{"--answer"}, "table game"}};
    for (const auto& [arguments, complaint] : cases) {
        HeadlessProgram casino("casino", home, {.arguments = arguments});
        EXPECT_EQ(casino.Finish(), 2) << complaint;
        EXPECT_THAT(casino.Output(), HasSubstr(complaint));
    }
    // Wrong arguments are refused before anything is written, so not even a player's file appears.
    EXPECT_THAT(home.Names(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarrowyn::test
