// What the command line and the lobby make of the user's choices.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "common/display/screen.h"
#include "common/display/text.h"
#include "common/framework/game_contract.h"
#include "common/framework/player_file.h"
#include "common/framework/roster.h"
#include "common/framework/sheets.h"
#include "frontend/command_line.h"
#include "frontend/lobby.h"
#include "frontend/lobby_display.h"
#include "frontend/lobby_layout.h"
#include "frontend/lobby_wording.h"
#include "frontend/party.h"
#include "frontend/persons.h"
#include "platform/bytes.h"
#include "platform/video.h"
#include "tests/support/script.h"
#include "tests/support/table_home.h"

namespace tarrowyn {

const GameId gGame{};
const GameModule gameModule{};

namespace test {
namespace {

using namespace casino;

// These index kGames and are also what GameArea takes to find a game's button.
constexpr int kBlackjack = 0;
constexpr int kCraps = 2;
constexpr int kFarJourney = 9;

// The current-game file on one line.
std::string Written(const CurrentGame& party) {
    std::string text;
    // Newlines become spaces, so one string holds the whole party: a letter for each seat, the
    // four names, then the tournament. In the letters A is a person, @ an empty seat and E onwards
    // the characters, Agnes being E. In the last place @ means no tournament, A the grand one, B
    // slots and C video poker.
    for (const std::uint8_t byte : EncodeCurrentGame(party)) text += byte == '\n' ? ' ' : byte;
    return text;
}

// With no --computer, the number of opponents depends on the game: stud7 fills the table with
// three, while craps and a slot machine seat none. People take the first seats in the order they
// are named, and the characters follow them, as in "AAE@ Ann Bo Agnes -".
TEST(CommandLine, FillsTheSeats) {
    const TemporaryHome home;
    // Ten small letters, of which the party keeps eight and capitalises the first: Maximili.
    setenv("USER", "maximilian", 1);
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{}, "AEFG Maximili Agnes Barnaby Carmen @"},
        {{"craps"}, "A@@@ Maximili - - - @"},
        {{"stud7", "--player", "Ann"}, "AEFG Ann Agnes Barnaby Carmen @"},
        {{"draw5", "--player", "Ann", "--computer", "0"}, "A@@@ Ann - - - @"},
        {{"--player", "Ann", "baccarat", "--player", "Bo", "--computer", "1"},
         "AAE@ Ann Bo Agnes - @"},
        {{"slotdf", "--tournament", "slots"}, "A@@@ Maximili - - - B"},
        {{"--tournament", "video-poker", "--computer", "1"}, "AE@@ Maximili Agnes - - C"}};
    // Taken by value, because the program's name has to be put in front of the words and the table
    // of cases is const.
    for (auto [words, expected] : cases) {
        words.insert(words.begin(), "casino");
        EXPECT_EQ(Written(ParseCommandLine(std::ssize(words), words.data())->party), expected);
    }
}

// The login ends up in a file name, so it is cut at the first character that does not belong
// there: "ann.smith" gives Ann. Nothing usable is left of "../x", and the name falls back to
// Player.
TEST(DefaultName, IsAlwaysFitForAFile) {
    const TemporaryHome home;
    for (const auto& [login, name] : {std::pair{"ann.smith", "Ann"}, {"../x", "Player"}}) {
        setenv("USER", login, 1);
        EXPECT_EQ(DefaultName(), name);
    }
}

TEST(DefaultName, IsThatOfWhoeverPlayedLast) {
    using namespace std::chrono_literals;
    const TemporaryHome home;
    const auto now = std::filesystem::file_time_type::clock::now();
    // The time is set after the write, which would otherwise stamp the file with the present
    // moment. A larger age means an older file.
    const auto save = [&](std::string_view file, const PlayerStuff& record, auto age) {
        home.Write(file, Scramble(EncodePlayer(record)));
        std::filesystem::last_write_time(home.PathOf(file), now - age);
    };
    // Bo's file is an hour newer than Ann's, so Bo is the last player, although his record belongs
    // to a tournament and hers does not.
    save("Ann.DAT", {.pname = "Ann"}, 3h);
    save("Bo.BJF", {.pname = "Bo", .nr = 2, .tournament = Tournament::Blackjack}, 2h);
    EXPECT_EQ(DefaultName(), "Bo");

    // Di's file is 50 ms newer than Cy's, which is close enough to count as one table saved
    // together. Within a table the seat number decides, so Cy with 1 comes before Di with 3.
    save("Cy.WYR", {.pname = "Cy", .nr = 1, .tournament = Tournament::Grand}, 1h + 50ms);
    save("Di.WYR", {.pname = "Di", .nr = 3, .tournament = Tournament::Grand}, 1h);
    EXPECT_EQ(DefaultName(), "Cy") << "the first seat of the last table";

    // These three are newer than Cy's file and still must not win: a record whose name is not that
    // of its file, a character's record, and a file that does not decode.
    save("Copy.DAT", {.pname = "Ann"}, 1min);
    save("Agnes.NPC", {.pname = "Agnes"}, 1min);
    home.Write("Ed.DAT", "not a player's record");
    EXPECT_EQ(DefaultName(), "Cy");
}

// Clicks and keys are only queued on the script. Nothing reaches the lobby until Visit runs it, so
// a check on the state in between has to be queued with script.Then. The lobby works on the party
// member itself, which is why tests can look at it after Visit returns.
class LobbyTest : public testing::Test {
protected:
    // The occupant's number is also the place of its button within the seat.
    void Click(int seat, Occupant occupant) {
        script.Click(OccupantArea(seat, static_cast<int>(occupant)));
    }
    // The click on the Person button opens the name for typing. An ending of "Esc" abandons the
    // name instead of entering it.
    void TypeName(int seat, std::string_view name, std::string_view ending = "Enter") {
        Click(seat, Occupant::Person);
        script.Type(name);
        script.Key(ending);
    }
    // The party that goes to the table.
    std::string Visit() {
        std::optional<Table> table;
        // The lobby has to return by itself and use up the queued steps. Steps left over would
        // mean that it closed earlier than the test meant it to, and running out of them that it
        // never closed.
        EXPECT_EQ(script.Run([&] { table = VisitLobby(party, false); }), Ending::Returned);
        EXPECT_FALSE(script.StepsLeft());
        // No table means that the user quit. Otherwise the game's program name goes in front, as
        // in "craps: A@@@ Ann - - - @".
        return table ? std::string(table->game.program) + ": " + Written(table->party) : "quit";
    }

    TemporaryHome home;
    Script script;
    CurrentGame party = MakeParty({"Ann"}, 3, Tournament::None);
};

// Seat 1 gets Dex because Agnes, Barnaby and Carmen are already seated. Of the typed name the
// slash, space, dot and digits do not survive: eight letters make SamSonit, and Backspace leaves
// SamSoni. No Enter follows, so the click on the tournament is what accepts the name.
TEST_F(LobbyTest, SeatsAndTournamentAreChosenByClicks) {
    Click(1, Occupant::Computer);
    Click(2, Occupant::Nobody);
    Click(3, Occupant::Person);
    script.Type("S/a m.Sonite99");
    script.Key("Backspace");
    script.Click(TournamentArea(1));
    script.Click(GameArea(kCraps));
    EXPECT_EQ(Visit(), "craps: AH@A Ann Dex - SamSoni A");
    // The record is written when the game is chosen, under the ending of the grand tournament.
    EXPECT_EQ(SavedPlayer(home, "SamSoni.WYR").tournament, Tournament::Grand);
}

// Ten of the eleven clicks change the character in seat 3. They pass over Agnes and Barnaby, who
// sit in seats 1 and 2, and come round to Carmen again.
TEST_F(LobbyTest, TheRosterGoesRoundWithoutSeatingAnyoneTwice) {
    // The first click only picks the seat out.
    for (int click = 0; click < 11; ++click) script.Click(SeatArea(3).TopLeft());
    script.Click(GameArea(kCraps));
    EXPECT_EQ(Visit(), "craps: AEFG Ann Agnes Barnaby Carmen @");
}

// The colours of a rectangle of the screen, without the pointer.
Bytes PixelsOf(RECT area) {
    Bytes pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        // Rows come from the screen at full width, so each is cut to the columns of the area.
        Append(pixels, platform::ReadVideoRow(y).subspan(area.left, area.Width()));
    }
    return pixels;
}

TEST_F(LobbyTest, AFirstClickPicksASeatOutAndEscPutsBackWhoSatThere) {
    const RECT agnes = SeatArea(1);
    // A strip at the left end of the seat's buttons. Whether the seat is picked out is told by
    // comparing these pixels with those of the unpicked seat.
    const RECT buttons = RectAt(OccupantArea(1, 0).TopLeft(), {50, kSeatRoleArea.Height()});
    Bytes unpicked;
    // Queues a check instead of making one. The pointer is first parked on the hint line, so that
    // hovering over a button cannot alter the pixels. Both arguments are copied into the step,
    // which runs in Visit, after this call has returned and its string_view may have nothing to
    // point at.
    const auto expect = [&](std::string_view seats, bool picked) {
        script.Move(kHintArea.Centre());
        script.Then([&, seats = std::string(seats), picked] {
            EXPECT_EQ(Written(party), seats);
            EXPECT_EQ(PixelsOf(buttons) != unpicked, picked) << seats;
        });
    };
    script.Move(kHintArea.Centre());
    // Has to come before the first click on the seat, as the later checks compare with this
    // picture.
    script.Then([&] { unpicked = PixelsOf(buttons); });
    script.Click(agnes);
    expect("AEFG Ann Agnes Barnaby Carmen @", true);
    // The seat is picked out by now, so these two clicks change who sits there: Agnes to Dex, then
    // Dex to Elspeth, whose letter is I. Esc goes back past both to Agnes.
    script.Click(agnes);
    script.Click(agnes);
    expect("AIFG Ann Elspeth Barnaby Carmen @", true);
    script.Key("Esc");
    expect("AEFG Ann Agnes Barnaby Carmen @", false);

    // A button acts at once, and Esc takes that back too, even after a name was begun.
    Click(1, Occupant::Nobody);
    expect("A@FG Ann - Barnaby Carmen @", true);
    Click(1, Occupant::Person);
    script.Type("Bo");
    script.Key("Esc");
    expect("AEFG Ann Agnes Barnaby Carmen @", false);

    // Enter, or a click elsewhere, lets the change stand.
    TypeName(1, "Bo");
    // Bo was accepted by Enter, so this Esc finds nothing to take back. The same holds for the one
    // after the click on the tournament, which lets Dex keep seat 2.
    script.Key("Esc");
    Click(2, Occupant::Computer);
    script.Click(TournamentArea(0));
    script.Key("Esc");
    script.Click(kQuitArea);
    EXPECT_EQ(Visit(), "quit");
    EXPECT_EQ(Written(party), "AAHG Ann Bo Dex Carmen @");
}

// Whether the hint line says exactly this.
bool ShowsHint(std::string_view hint) {
    const auto creamPixels = [] {
        std::vector<bool> cream;
        for (const std::uint8_t pixel : PixelsOf(kHintArea)) cream.push_back(pixel == kLobbyCream);
        return cream;
    };
    // The cream pixels are the letters. The hint is drawn again over a plain ground and the two
    // patterns are compared, which spares the test from reading text off the screen.
    const std::vector<bool> shown = creamPixels();
    const SavedArea saved(kHintArea);
    // Any colour but cream will do: it wipes out the old letters, so that the cream found
    // afterwards comes from DisplayHint alone.
    FillRect(kHintArea, kLobbyCream + 1);
    DisplayHint(hint);
    const bool same = creamPixels() == shown;
    // The script is still in the middle of the lobby, which goes on with the screen it had.
    saved.Restore();
    return same;
}

// Away from its buttons, a seat that was clicked tells what it holds, and not what the button
// under the pointer last said.
TEST_F(LobbyTest, APickedSeatKeepsAHintOfItsOwnAwayFromItsButtons) {
    // The hint is a function because it may depend on the party at the time of the check. SeatHint
    // for seat 2 has to see the character that the queued click seats there, and that has not
    // happened while the steps are being queued.
    const auto expectHint = [&](std::function<std::string()> hint, std::string when) {
        script.Then([=] { EXPECT_TRUE(ShowsHint(hint())) << when << ": " << hint(); });
    };
    const auto fixed = [](std::string hint) { return [hint] { return hint; }; };
    // Two pixels in from the corner, on the seat but off its buttons.
    const auto onSeat = [](int seat) { return SeatArea(seat).TopLeft() + Point{2, 2}; };
    struct Case {
        int seat;
        std::optional<Occupant> clicked;  // none: the seat itself
        std::function<std::string()> away;
    };
    for (const auto& [seat, clicked, away] : std::vector<Case>{
             {1, Occupant::Nobody, fixed("An empty seat. Click it to seat a person.")},
             {2, Occupant::Computer,
              [this] { return SeatHint(party.seats[2], Occupant::Computer); }},
             {0, std::nullopt, fixed("Click to type another name.")}}) {
        const std::string when = "seat " + std::to_string(seat);
        if (clicked) {
            Click(seat, *clicked);
        } else {
            script.Click(onSeat(seat));
        }
        // Goes over a button first, so that a hint left behind by it would show up in the checks
        // that follow.
        script.Move(OccupantArea(seat, static_cast<int>(Occupant::Person)).Centre());
        if (clicked == Occupant::Nobody) expectHint(fixed("Seat a person here."), when);
        script.Move(kHintArea.Centre());
        expectHint(away, when + ", away");
        script.Move(onSeat(seat));
        expectHint(away, when + ", on the seat");
        // Puts the seat back as it was and ends the pick before the next case.
        script.Key("Esc");
    }
    script.Click(kQuitArea);
    EXPECT_EQ(Visit(), "quit");
}

// The empty name, "aNN", which is Ann's own in other capitals, and "holdit" are refused even with
// Enter. Bo is given up with Esc. As no game is started, no player's file is created either.
TEST_F(LobbyTest, ANameThatIsEmptyTakenOrAbandonedChangesNothing) {
    TypeName(1, "");
    TypeName(2, "aNN");
    TypeName(3, "holdit");
    TypeName(0, "Bo", "Esc");
    script.Click(kQuitArea);
    EXPECT_EQ(Visit(), "quit");
    EXPECT_EQ(Written(party), "AEFG Ann Agnes Barnaby Carmen @");
    EXPECT_THAT(home.Names(), testing::IsEmpty());
}

TEST_F(LobbyTest, NoGameStartsWithoutAPersonAndASlotMachineTakesTheFirst) {
    // Ann was the only person, so a click on a game now brings up a notice, and its button leads
    // back to the lobby.
    Click(0, Occupant::Computer);
    script.Click(GameArea(kFarJourney));
    script.Click(kNoticeButton.area);
    // Cy sits down first but in seat 3. The slot machine goes by the order of the seats, so Bo in
    // seat 2 plays, moves to the first seat and is the only one to get a file.
    TypeName(3, "Cy");
    TypeName(2, "Bo");
    script.Click(GameArea(kFarJourney));
    EXPECT_EQ(Visit(), "slotfj: A@@@ Bo - - - @");
    EXPECT_THAT(home.Names(), testing::ElementsAre("Bo.DAT"));
}

TEST_F(LobbyTest, OnlyABankBelowTheTablesMinimumIsStakedAfresh) {
    Guest ann = Person("Ann", 4);
    // The earnings and the highest bank are there to show that fresh money leaves the rest of the
    // record alone.
    ann.record->gameEarnings[1] = -996;
    ann.record->highestBank = 2500;
    SeatPlayers(home, {ann});
    // Four dollars are enough for craps, and the record comes through unchanged.
    script.Click(GameArea(kCraps));
    Visit();
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT"), ann.record);

    // The same four dollars are below the blackjack table's minimum. A notice says so first, and
    // then the bank becomes 1000.
    script.Click(GameArea(kBlackjack));
    script.Click(kNoticeButton.area);
    Visit();
    ann.record->bank = 1000;
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT"), ann.record);
}

// The machine itself would let a slot player on, only to cash out every spin.
TEST_F(LobbyTest, AGameWhoseQuotaIsMetIsNotStarted) {
    const std::vector<std::tuple<Tournament, int, int, std::string>> cases{
        {Tournament::Grand, 1, kBlackjack, "Ann.WYR"},
        {Tournament::Slots, 8, kFarJourney, "Ann.SLT"}};
    for (const auto& [kind, counter, game, file] : cases) {
        Guest ann = Person("Ann");
        // Twenty games meet the quota in both cases. The counter is the place in tourGames that
        // belongs to the game.
        ann.record->tourGames[counter] = 20;
        SeatPlayers(home, {ann}, kind);
        party.tournament = kind;
        script.Click(GameArea(game));
        // Closes the notice that refuses the game. That craps can still be chosen afterwards, and
        // is what Visit reports, shows that the first game was not started.
        script.Key("Enter");
        script.Click(GameArea(kCraps));
        EXPECT_THAT(Visit(), testing::StartsWith("craps"));
        EXPECT_EQ(SavedPlayer(home, file).tourGames[counter], 20);
    }
}

TEST_F(LobbyTest, InATournamentAGamesHintSaysHowItCounts) {
    Guest ann = Person("Ann");
    // Place 5 counts craps, and the hint takes its 7 from Ann's saved record.
    ann.record->tourGames[5] = 7;
    SeatPlayers(home, {ann}, Tournament::Grand);
    party.tournament = Tournament::Grand;
    EXPECT_EQ(GameHint(kGames[kCraps], party), "Craps counts. Ann has played 7 of 15.");
    EXPECT_EQ(GameHint(kGames[kFarJourney], party),
              "Far Journey does not count in this tournament.");
}

TEST_F(LobbyTest, TheHintsFitTheirLine) {
    // GameHint and the others are called directly here. No lobby runs to load the fonts that
    // StringWidth measures with.
    LoadTheFonts();
    // Eight letters are the longest name, and W is a wide one.
    party = MakeParty({"WWWWWWWW"}, 0, Tournament::None);
    std::vector<std::string> hints;
    for (int kind = 0; kind < kTournamentCount; ++kind) {
        party.tournament = static_cast<Tournament>(kind);
        hints.emplace_back(kTournaments.at(kind).summary);
        for (const GameEntry& game : kGames) hints.push_back(GameHint(game, party));
    }
    for (int kind = kFirstCharacterKind; kind <= kLastCharacterKind; ++kind) {
        // Kinds of character are numbered from kFirstCharacterKind and the roster from 0, hence
        // the subtraction.
        const SeatChoice character{kind, std::string(kRoster.at(kind - kFirstCharacterKind).name)};
        hints.push_back(PickSeatHint(character));
        hints.push_back(SeatHint(character, Occupant::Computer));
    }
    hints.push_back(PickedSeatHint({}));
    for (const std::string& hint : hints) {
        EXPECT_LE(StringWidth(hint, Font::Small), kHintArea.Width()) << hint;
    }
}

TEST_F(LobbyTest, ADamagedFileIsNeverOverwritten) {
    // An empty file counts as damaged just like one with the wrong contents. It must not be taken
    // for a new player and filled with a fresh record.
    for (const std::string_view damaged : {"", "not a player's record"}) {
        home.Write("Ann.DAT", damaged);
        script.Click(GameArea(kCraps));
        Visit();
        EXPECT_EQ(home.Read("Ann.DAT"), BytesOf(damaged));
    }
}

}  // namespace
}  // namespace test
}  // namespace tarrowyn
