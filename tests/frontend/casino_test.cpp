// The real program, starting real games.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "common/screens/menu_layout.h"
#include "common/screens/tour_layout.h"
#include "frontend/game_list.h"
#include "frontend/lobby_layout.h"
#include "tests/support/headless_program.h"
#include "tests/support/table_home.h"
#include "tests/support/virtual_desktop.h"

namespace tarrowyn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr Point kTablesMenuButton{337, 461};
constexpr Point kBetOneCoinButton{337, 431};
// The tiles are picked by index, so these numbers must follow any change in the order of the
// lobby's games.
constexpr RECT kStud5Tile = casino::GameArea(3);
constexpr RECT kFathomBelleTile = casino::GameArea(7);

// The order of a directory listing is not defined, so a caller with several names must compare
// them without regard to order.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Works only while a table is on the screen, as the first click aims at the table's own menu
// button.
void LeaveByMenu(HeadlessProgram& program, MenuButton button) {
    program.Click(kTablesMenuButton);
    program.Click(MenuButtons[button].area);
}

class CasinoTest : public testing::Test {
protected:
    // Each program started by a test uses the same home, so files left by one are found by the
    // next, and two at once compete for it.
    HeadlessProgram Casino(std::vector<std::string> arguments) {
        return {"casino", home, {.arguments = std::move(arguments), .ticks = 1}};
    }

    TemporaryHome home;
};

TEST_F(CasinoTest, ABadArgumentGetsOneLineAndChangesNoFile) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"roulette"}, "no game \"roulette\"; choose blackjack, baccarat,"},
        {{"craps", "stud5"}, "stud5"},
        {{"craps", "--loud"}, "--loud"},
        {{"craps", "--player"}, "--player"},
        {{"craps", "--player", "Ann", "--player", "../Bo"}, "cannot be a name"},
        {{"craps", "--player", "Ann\nBo"}, "cannot be a name"},
        {{"craps", "--player", "HoldIt"}, "the house keeps"},
        {{"craps", "--player", "Alexandra"}, "cannot be a name"},
        {{"craps", "--player", "Ann", "--player", "ANN"}, "only one seat"},
        {{"craps", "--computer", "4"}, "four seats"},
        {{"craps", "--computer", "-1"}, "0 to 3"},
        {{"craps", "--computer", "two"}, "two"},
        {{"craps", "--tournament", "darts"}, "choose grand, slots, video-poker or blackjack"},
        {{"slotfb", "--computer", "1"}, "one person"},
        {{"slotfb", "--player", "Ann", "--player", "Bo"}, "one person"}};
    for (const auto& [arguments, complaint] : cases) {
        HeadlessProgram casino = Casino(arguments);
        EXPECT_EQ(casino.Finish(), 2) << complaint;
        EXPECT_THAT(casino.Output(), HasSubstr(complaint));
        // The pattern must match the whole output: one line with the program's name in front and
        // nothing after its line break.
        EXPECT_THAT(casino.Output(), testing::MatchesRegex("casino: [^\n]*\n"));
    }
    // Checked after all the cases, so a file left by any one of them fails here.
    EXPECT_THAT(home.Names(), IsEmpty());
}

TEST_F(CasinoTest, HelpNamesTheOptionsAndTheGames) {
    HeadlessProgram casino = Casino({"--help"});
    EXPECT_EQ(casino.Finish(), 0);
    EXPECT_THAT(casino.Output(), testing::AllOf(HasSubstr("--tournament"), HasSubstr("slotfj")));
    // Three line breaks in a row would mean two blank lines, a gap in the help.
    EXPECT_THAT(casino.Output(), testing::Not(HasSubstr("\n\n\n")));
    EXPECT_THAT(home.Names(), IsEmpty());
}

TEST_F(CasinoTest, ANewcomerGetsAThousandAndTheGamesStatusIsPassedOn) {
    // The casino must end with the status of the game that it started: 0 after Leave and 255 after
    // Quit. The second round finds the file of the first, and as nothing was bet the bank is still
    // 1000.
    for (const auto& [button, status] : {std::pair{kMenuLeave, 0}, {kMenuQuit, 255}}) {
        HeadlessProgram casino = Casino({"stud5", "--player", "Ann", "--silent"});
        LeaveByMenu(casino, button);
        EXPECT_EQ(casino.AwaitExit(), status);
        EXPECT_THAT(casino.Sounds(), IsEmpty());
    }
    const PlayerStuff ann = SavedPlayer(home, "Ann.DAT");
    EXPECT_EQ(ann.bank, 1000);
    EXPECT_EQ(ann.startBank, 1000);
    EXPECT_EQ(ann.fname, "Ann");
}

// The game would take a name in other letter case for tampering, and delete the file.
TEST_F(CasinoTest, ANameInOtherCaseFindsTheSameBank) {
    SeatPlayers(home, {Person("Ann", 77)});
    EXPECT_EQ(Casino({"slotfb", "--player", "aNN"}).Finish(), 255);
    // Exactly one file, under the name as first written, shows that no second person was made for
    // "aNN".
    EXPECT_THAT(home.Names(), ElementsAre("Ann.DAT"));
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT").bank, 77);
}

TEST_F(CasinoTest, APennilessPersonIsToldOfTheFreshStake) {
    SeatPlayers(home, {Person("Ann", 0)});
    HeadlessProgram casino = Casino({"slotfb", "--player", "Ann"});
    casino.Finish();
    // The whole output is compared, so the notice must appear once and nothing else may be
    // printed.
    EXPECT_EQ(casino.Output(), "Ann cannot meet the $1 minimum. The house stakes a fresh $1000.\n");
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT").bank, 1000);
}

// The table would show such a person the door before the first hand, every time.
TEST_F(CasinoTest, TheBlackjackTournamentsHigherMinimumCountsForTheFreshStake) {
    // The least bank for this tournament is 10: with 9 the person is staked afresh to 1000, while
    // 10 is enough and stays as it is.
    for (const auto& [bank, staked] : {std::pair{9, 1000}, {10, 10}}) {
        SeatPlayers(home, {Person("Ann", bank)}, Tournament::Blackjack);
        HeadlessProgram casino = Casino({"blackjack", "--tournament", "blackjack"});
        EXPECT_EQ(casino.Finish(), 255) << "still at the table when the window closes";
        EXPECT_EQ(SavedPlayer(home, "Ann.BJT").bank, staked);
    }
}

TEST_F(CasinoTest, ASecondCasinoIsRefusedUntilTheFirstHasGone) {
    HeadlessProgram first = Casino({"slotfb", "--player", "Ann"});
    HeadlessProgram second = Casino({"slotfb", "--player", "Bo"});
    EXPECT_EQ(second.Finish(), 255);
    EXPECT_EQ(second.Output(), "casino: another casino is already using " + home.Path() + "\n");
    // The refusal must come before anything is written for Bo.
    EXPECT_FALSE(home.Read("Bo.DAT"));

    // The signal goes to the casino while a game is running, and the status 255 shows that the
    // game ended by it as well.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.AwaitExit(), 255) << "the game must hear of the signal";
    // The lobby's mode appears only if the first casino has given up its hold on the home.
    EXPECT_THAT(Casino({}).Modes(), ElementsAre("320x200"));
}

// Started from the desktop, a program has no terminal to show it.
TEST_F(CasinoTest, AStartUpFailureIsShownInAMessageBoxToo) {
    VirtualDesktop desktop;
    const auto expectBox = [&](const std::string& program, const std::string& line) {
        ChildProcess casino({program}, desktop.Settings());
        std::optional<std::string> said = casino.ReadLine();
        // A fatal error's line has one to itself.
        if (said == "") said = casino.ReadLine();
        EXPECT_EQ(said, line);
        // The line must be printed before the box is answered, and the program must still be
        // waiting then. Silence for 200 milliseconds is taken as the sign of that.
        EXPECT_FALSE(casino.LineComes(std::chrono::milliseconds{200})) << "it waits for the box";
        ASSERT_TRUE(desktop.AnswerMessageBox()) << line;
        EXPECT_EQ(casino.ReadAll(), "");
        EXPECT_EQ(casino.Wait(), 255);
    };

    const TemporaryFolder withoutData;
    std::filesystem::create_directory(withoutData.PathOf("bin"));
    // Only the program is copied, so the first data file that it asks for is absent.
    std::filesystem::copy_file(BuildPath("bin/casino"), withoutData.PathOf("bin/casino"));
    expectBox(withoutData.PathOf("bin/casino"), "File <spr\\gxfont0.img>Not Found Error!");

    // Kept in a variable so that the first casino is still running while the second one is
    // refused.
    const HeadlessProgram first = Casino({"slotfb", "--player", "Ann"});
    expectBox(BuildPath("bin/casino"), "casino: another casino is already using " + home.Path());
}

TEST_F(CasinoTest, TheLobbyComesBackAfterLeavingButNotAfterQuitting) {
    HeadlessProgram casino = Casino({});
    casino.Click(kStud5Tile);
    LeaveByMenu(casino, kMenuLeave);
    casino.Click(kFathomBelleTile);
    LeaveByMenu(casino, kMenuQuit);
    EXPECT_EQ(casino.AwaitExit(), 255);
    // The tables use 640x480, so two such modes mean that both games ran. The second could only be
    // started from a lobby that had come back after Leave.
    EXPECT_EQ(std::ranges::count(casino.Modes(), "640x480"), 2);
}

TEST_F(CasinoTest, TheWindowStaysPutOnTheWayToAGameAndBack) {
    VirtualDesktop desktop({1400, 1100});
    ChildProcess casino({BuildPath("bin/casino"), "--silent"}, desktop.Settings());
    desktop.FindWindow();

    const RECT inLobby = RectAt({30, 50}, {800, 600});
    desktop.PlaceWindow(inLobby);
    // Lobby and menu positions are given in the coordinates of kDialogScreen; clicks on the table
    // go without it.
    desktop.Click(kStud5Tile.Centre(), platform::kDialogScreen);
    // The game brings its own window, so it has to be looked up again before its area is read.
    desktop.FindWindow();
    EXPECT_EQ(desktop.WindowArea(), inLobby);

    // A different place and size from the lobby's, so the check after leaving shows that the lobby
    // took over the table's area and not its own earlier one.
    const RECT atTable = RectAt({400, 200}, {960, 720});
    desktop.PlaceWindow(atTable);
    // A click counts only once the table is laid.
    ASSERT_TRUE(Eventually([&] {
        desktop.Click(kTablesMenuButton);
        // The file is there once the menu has opened, which ends the repeated clicking. The next
        // click can then rely on the menu's buttons.
        return home.Read("holdit.dat").has_value();
    }));
    desktop.Click(MenuButtons[kMenuLeave].area.Centre(), platform::kDialogScreen);
    desktop.FindWindow();
    EXPECT_EQ(desktop.WindowArea(), atTable);

    // The lobby is still open at this point, so the program is ended by a signal and waited for.
    casino.Signal(SIGTERM);
    casino.Wait();
}

TEST_F(CasinoTest, AnInstallPutsOnlyCasinoOnThePathAndItsGamesFindTheirData) {
    const TemporaryFolder prefix;
    ChildProcess install({TARROWYN_CMAKE, "--install", BuildPath(""), "--prefix", prefix.Path()});
    // Read to the end before waiting, since a child that fills its pipe would block and never
    // exit. The text also explains a failure below.
    const std::string said = install.ReadAll();
    ASSERT_EQ(install.Wait(), 0) << said;

    std::vector<std::string> games;
    // The expected names come from the casino's own list, so a game that is listed but not
    // installed fails the test, and so does a stray program.
    for (const casino::GameEntry& game : casino::kGames) games.emplace_back(game.program);
    EXPECT_THAT(NamesIn(prefix.PathOf("bin")), ElementsAre("casino"));
    EXPECT_THAT(NamesIn(prefix.PathOf("libexec/tarrowyn")), UnorderedElementsAreArray(games));
    EXPECT_THAT(LinesOf(prefix.PathOf("share/applications/casino-tarrowyn.desktop")),
                Contains("Exec=\"" + prefix.PathOf("bin/casino") + '"'));

    // Started as the desktop starts it, from a folder of no account.
    VirtualDesktop desktop;
    const TemporaryFolder elsewhere;
    Environment settings = desktop.Settings();
    // With only the installed folder on the path, "casino" can be no other copy, and the games
    // have to be found without the path's help. This is also why env is named by its full path.
    settings["PATH"] = prefix.PathOf("bin");
    ChildProcess casino({"/usr/bin/env", "-C", elsewhere.Path(), "casino", "--silent"}, settings);
    desktop.FindWindow();
    desktop.Click(kStud5Tile.Centre(), platform::kDialogScreen);
    desktop.FindWindow();
    // Only a game that has found its pictures lays its table and opens the menu.
    ASSERT_TRUE(Eventually([&] {
        desktop.Click(kTablesMenuButton);
        return home.Read("holdit.dat").has_value();
    }));
    desktop.Click(MenuButtons[kMenuQuit].area.Centre(), platform::kDialogScreen);
    EXPECT_EQ(casino.Wait(), 255);
    EXPECT_THAT(casino.ReadAll(), IsEmpty());
    // Nothing may be written to the folder from which the program was started.
    EXPECT_THAT(NamesIn(elsewhere.Path()), IsEmpty());
}

TEST_F(CasinoTest, AfterATournamentTheLobbyOffersAnotherOrOrdinaryPlay) {
    for (const auto& [button, nextFile] :
         {std::pair{kEndPlayAnother, "Ann.SLT"}, {kEndLeave, "Ann.DAT"}}) {
        // A bank of 1 lets the tournament end after few pulls. Seating Ann again also resets what
        // the first round left in the home.
        SeatPlayers(home, {Person("Ann", 1)}, Tournament::Slots);
        HeadlessProgram casino = Casino({"--player", "Ann", "--tournament", "slots"});
        casino.Click(kFathomBelleTile);
        // A pull may win, so the number needed is not known. The loop stops when the mode is no
        // longer the table's, which means that the end screen is up, and its limit keeps a run of
        // luck from going on for ever.
        for (int pull = 0; pull < 19 && casino.Modes().back() == "640x480"; ++pull) {
            casino.Click(kBetOneCoinButton);
        }
        // Fatal on failure, because the clicks below aim at the end screen. The finished
        // tournament is kept in the .SLF file with an empty bank.
        ASSERT_EQ(SavedPlayer(home, "Ann.SLF").bank, 0);
        casino.Click(kEndButtons[button].area);
        casino.Click(kFathomBelleTile);
        // Playing another starts a new .SLT file, leaving goes on with ordinary play in .DAT, and
        // either one begins with 1000.
        EXPECT_EQ(SavedPlayer(home, nextFile).bank, 1000);
    }
}

}  // namespace
}  // namespace tarrowyn::test
