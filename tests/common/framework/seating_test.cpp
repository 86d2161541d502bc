// How the real programs end when their players cannot be seated.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/headless_program.h"
#include "tests/support/table_home.h"

namespace tarrowyn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each test prepares a home folder with player files and a current game file, then starts a real
// program in it. What the program leaves in the folder is checked as well as its exit status and
// output.
class Seating : public ::testing::Test {
protected:
    // Runs the program until it ends by itself. The message need only occur somewhere in the
    // output, so other text around it does no harm.
    void ExpectRefusal(const std::string& program, int status, const std::string& message) {
        HeadlessProgram game(program, home);
        EXPECT_EQ(game.AwaitExit(), status) << program;
        EXPECT_THAT(game.Output(), HasSubstr(message)) << program;
    }

    TemporaryHome home;
};

// The list position is the chair: the empty first entry leaves chair 0 free, so Ann sits in chair
// 1. After the first run only her file remains, so the second run finds no current game and sends
// the player to the front end.
TEST_F(Seating, TheCurrentGameFileServesOneRun) {
    SeatPlayers(home, {{}, Person("Ann"), Computer(0)});
    EXPECT_EQ(HeadlessProgram("blackjack", home).Finish(), 255);
    EXPECT_THAT(home.Names(), ElementsAre("Ann.DAT"));
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT").chair, 1);
    ExpectRefusal("blackjack", 255, "type \"casino\" at the Dos\nPrompt. \n\nPress <enter>");
}

TEST_F(Seating, ADamagedCurrentGameFile) {
    home.Write("curgame.dta", "Q@@@\na\nb\nc\nd\n@");
    ExpectRefusal("blackjack", 255, "\nInvalid Character in curgame.dta file.\n");
}

// This guest has a kind and a name but no record, so the game file names Ann while Ann.DAT does
// not exist.
TEST_F(Seating, AMissingPlayerFile) {
    SeatPlayers(home, {{{kFirstPersonKind, "Ann"}}});
    ExpectRefusal("blackjack", 255, "\nFile <c:\\wyrn\\Ann.DAT>Not Found Error!\n");
}

// The copy lies in Bob.DAT but says inside that it is Ann's. Saving by the inner name would put
// 999999 over her real 50.
TEST_F(Seating, ARenamedCopyIsDeletedAndNeverSavedOverTheRealPlayer) {
    Guest copy = Person("Bob", 999999);
    copy.record->pname = "Ann";
    copy.record->human = true;
    // Ann's real file has to exist first. The second call then makes a game that seats just the
    // copy.
    SeatPlayers(home, {Person("Ann", 50)});
    SeatPlayers(home, {copy});
    ExpectRefusal("blackjack", 255, "has been tampered with");
    EXPECT_FALSE(home.Read("Bob.DAT"));
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT").bank, 50);
}

TEST_F(Seating, NoPersonIsAnErrorOnlyAtPokerAndTheSlots) {
    SeatPlayers(home, {Computer(0), Computer(1)});
    const std::string message = "\nNo Human or computer players in the game.\n";
    ExpectRefusal("blackjack", 0, message);
    ExpectRefusal("craps", 0, message);
    ExpectRefusal("stud5", 255, message);
    ExpectRefusal("slotfb", 255, message);
}

TEST_F(Seating, APersonWhoHasMetTheQuotaIsBarred) {
    Guest ann = Person("Ann");
    ann.record->tourGames[1] = 20;
    // In the Grand tournament 20 rounds meet the blackjack quota. The comparison of bytes shows
    // that a barred player's file is left as it was.
    SeatPlayers(home, {ann}, Tournament::Grand);
    const std::optional<Bytes> before = home.Read("Ann.WYR");
    ExpectRefusal("blackjack", 0, "No Human");
    EXPECT_EQ(home.Read("Ann.WYR"), before);
}

TEST_F(Seating, ACharacterFileCutShort) {
    SeatPlayers(home, {Person("Ann"), Computer(0)});
    // 3071 bytes, one short of six blocks of 512.
    home.Write("chars.dta", Bytes(6 * 512 - 1));
    ExpectRefusal("blackjack", 255, "\nCannot Find Or Load Character File\n");
}

TEST_F(Seating, ATableThatCannotBeParkedEndsTheProgramWithThePlayerSaved) {
    SeatPlayers(home, {Person("Ann")});
    // A directory with something in it can neither be opened for writing nor be removed like a
    // file, so parking the table under this name must fail.
    std::filesystem::create_directories(home.PathOf("holdit.dat/in the way"));
    HeadlessProgram game("blackjack", home);
    game.Click(Point{330, 460});
    EXPECT_EQ(game.AwaitExit(), 255);
    EXPECT_THAT(game.Output(), HasSubstr("holdit.dat>Not Found Error!"));
    EXPECT_TRUE(SavedPlayer(home, "Ann.DAT").human);
}

}  // namespace
}  // namespace tarrowyn::test
