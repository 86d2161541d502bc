// The menu and its score screens, and through them the rules that all dialogs' buttons follow.

#include "common/display/data_file.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/display/sprites.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"
#include "common/screens/menu_layout.h"
#include "common/screens/score_layout.h"
#include "common/screens/score_screens.h"
#include "tests/common/screens/dialog_fixture.h"
#include "tests/support/picture.h"
#include "tests/support/table_home.h"

namespace tarrowyn::test {
namespace {

using testing::ElementsAre;

class MenuTest : public DialogTest {
protected:
    static void OpenMenu() { HandleMenuButton(0); }
    void Click(MenuButton button) { script.Click(MenuButtons[button].area); }
    void Click(ScoreButton button) { script.Click(ScoreButtons[button].area); }
    void ExpectFigure(const std::string& text, Point at) { ExpectText(text, at, kDialogWhite); }
    // The score screen lies over the menu, so it takes two clicks to get back to the table. This
    // call also runs all that was queued before it.
    void CloseScoresAndMenu() {
        Click(kBackToMenu);
        Click(kMenuResume);
        ExpectReturnToTable(OpenMenu);
    }
};

TEST_F(MenuTest, AButtonActsOnlyIfThePointerStaysOnIt) {
    const Point quit = MenuButtons[kMenuQuit].area.Centre();
    const Point aside{10, 10};
    // Filled and compared while the script runs, so it has to outlive the run.
    Picture untouched;
    // The pointer is part of the picture, so it is parked at the same spot for both snapshots.
    script.Move(aside);
    script.Then([&] { untouched = CurrentScreen(); });

    // The three releases fall on bare ground, back on the button first pressed, and on another
    // button. Even the return to Quit must not quit, as leaving the button has spent the press.
    for (const Point end : {aside, quit, MenuButtons[kMenuLeave].area.Centre()}) {
        script.Move(quit);
        script.Send("press left");
        script.Move(aside);
        script.Move(end);
        script.Send("release left");
    }
    // A leap on to a switch keeps the button down until the release.
    script.Move(quit);
    script.Send("press left");
    script.Move(MenuButtons[kMenuSound].area.Centre());
    script.Send("release left");
    script.RightClick(quit);
    script.Move(aside);
    script.Then([&] { EXPECT_EQ(ChangedArea(untouched, CurrentScreen()), RECT{}); });
    Click(kMenuResume);

    ExpectReturnToTable(OpenMenu);
    // Five presses sound: three from the loop, the leap to the switch and Resume. Only Resume is
    // completed, so there is a single "buttnup", and the right click is silent.
    EXPECT_THAT(script.Sounds(),
                ElementsAre("buttndwn", "buttndwn", "buttndwn", "buttndwn", "buttndwn", "buttnup"));
}

TEST_F(MenuTest, LeavingEndsWithZeroAndSavesTheBank) {
    Seat(0, "Ann", 1234);
    Click(kMenuLeave);
    script.Run(OpenMenu);
    EXPECT_EQ(script.ExitStatus(), 0);
    EXPECT_EQ(SavedPlayer(home, "Ann.DAT").bank, 1234);
}

TEST_F(MenuTest, QuittingEndsWithMinusOne) {
    Click(kMenuQuit);
    script.Run(OpenMenu);
    // The system keeps only the low eight bits of an exit status, so -1 reads as 255.
    EXPECT_EQ(script.ExitStatus(), 255);
}

TEST_F(MenuTest, TheSwitchesOutlastTheMenu) {
    Click(kMenuMusic);
    Click(kMenuSound);
    Click(kMenuResume);
    ExpectReturnToTable(OpenMenu);
    EXPECT_FALSE(gameOptions.music || gameOptions.soundfx || gTableSoundOn);
    // The sound switch acts between its two noises: its press is still heard, its release is not,
    // and Resume is then silent.
    EXPECT_THAT(script.TakeSounds(), ElementsAre("buttndwn", "buttnup", "buttndwn"));

    script.Key("Alt-M");
    Click(kMenuSound);
    Click(kMenuResume);
    ExpectReturnToTable(OpenMenu);
    EXPECT_TRUE(gameOptions.music && gameOptions.soundfx && gTableSoundOn);
    // The other way round, the press on the sound switch is silent and its release is heard,
    // followed by both noises of Resume. TakeSounds emptied the list after the first visit, so
    // only these three remain.
    EXPECT_THAT(script.TakeSounds(), ElementsAre("buttnup", "buttndwn", "buttnup"));
}

TEST_F(MenuTest, HighScoresAddUpTheGamesThatTheyShow) {
    PlayerStuff& ann = Seat(0, "Ann", 1500);
    ann.highestBank = 1700;
    // Each game earns a different amount, so a figure in the wrong row or a game added to the
    // wrong sum shows up.
    for (int game = 0; game < kGameNumbers; ++game) ann.gameEarnings[game] = 1000 + game;
    Click(kMenuHighScores);
    // The gain is 1500 - 1000 = 500, which is 50 percent. 15285 and 3012 are sums over several
    // games. The last figure, 28426, is the sum of the two columns above it, 6099 on the left and
    // 22327 on the right, so earnings of games without a row are left out.
    const std::vector<std::pair<std::string, Point>> figures{
        {"Ann", {43, 5}},     {"1500", {207, 11}},  {"1000", {207, 21}},  {"500", {207, 31}},
        {"50", {207, 42}},    {"1700", {207, 52}},  {"1001", {103, 92}},  {"1028", {103, 102}},
        {"1030", {103, 112}}, {"1002", {103, 122}}, {"1027", {103, 132}}, {"1011", {103, 142}},
        {"15285", {236, 92}}, {"3012", {236, 102}}, {"1007", {236, 112}}, {"1008", {236, 122}},
        {"1006", {236, 132}}, {"1009", {236, 142}}, {"28426", {236, 152}}};
    for (const auto& [text, at] : figures) ExpectFigure(text, at);
    CloseScoresAndMenu();
}

TEST_F(MenuTest, PagingGoesRoundThePersonsAndLeavesNoTrace) {
    // The computer player is passed over, which leaves a ring of three: Maximili, Bo, Cy. Two
    // steps back from Bo go round the start to Cy, and one step on returns to Maximili.
    Seat(0, "Robot").human = false;
    // An eight-letter name and the largest bank make wide figures, so the short ones of the next
    // person reveal whatever was not wiped.
    Seat(1, "Maximili", INT32_MAX);
    Seat(2, "Bo", 7);
    Seat(3, "Cy");
    Click(kMenuHighScores);
    ExpectFigure("Maximili", kScoreNameAt);
    Click(kNextPerson);
    ExpectFigure("Bo", kScoreNameAt);
    // From a start of 1000 down to 7 is a loss of 993, or 99.3 percent.
    ExpectText("-99.3", kScorePercentAt, kDialogWhite, 100);
    Click(kPreviousPerson);
    Click(kPreviousPerson);
    ExpectFigure("Cy", kScoreNameAt);
    Click(kNextPerson);
    ExpectFigure("Maximili", kScoreNameAt);
    CloseScoresAndMenu();
}

TEST_F(MenuTest, StandingsShowEachCounterInItsRow) {
    using Rows = std::vector<std::pair<std::string, Point>>;
    const std::vector<std::pair<Tournament, Rows>> cases{
        {Tournament::Grand, {{"1 of 20", {164, 96}}, {"5 of 15", {164, 136}}}},
        {Tournament::Slots,
         {{"8 of 20", {94, 81}}, {"5 of 20", {94, 151}}, {"3 of 20", {228, 141}}}},
        {Tournament::VideoPoker, {{"0 of 30", {164, 96}}, {"2 of 20", {164, 116}}}},
        {Tournament::Blackjack, {{"0 of 100", {164, 106}}}}};
    PlayerStuff& ann = Seat(2, "Ann", 875);
    // Counter i holds the value i, so the number on the screen tells which counter a row reads: "5
    // of 15" is counter 5.
    for (std::int8_t i = 0; i < kTourCounters; ++i) ann.tourGames[i] = i;
    for (const auto& [kind, rows] : cases) {
        tournamentMode = ann.tournament = kind;
        Click(kMenuStandings);
        ExpectFigure("Ann", {133, 30});
        ExpectFigure("875", {191, 42});
        for (const auto& [text, at] : rows) ExpectFigure(text, at);
        CloseScoresAndMenu();
    }
}

// Whether the screen shows this image of the menu's sheet there.
bool ShowsImage(RECT area, int image) {
    const auto pixels = [area] {
        std::vector<Color> colors;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) colors.push_back(getapixel({x, y}));
        }
        return colors;
    };
    // The shown pixels must be read before the image is drawn over them. The area is saved as well
    // and put back afterwards, so the check leaves the running screen as it found it.
    const std::vector<Color> shown = pixels();
    const SavedArea screen(area);
    DrawObject(area.TopLeft(), image, SpriteSheet(LoadDataFile(kMenuSheet)));
    const bool same = pixels() == shown;
    screen.Restore();
    return same;
}

// The standings button looks and moves alike in and out of a tournament, but only a tournament has
// standings to show.
TEST_F(MenuTest, TheStandingsButtonOpensTheStandingsOnlyInATournament) {
    const RECT standings = MenuButtons[kMenuStandings].area;
    const auto expectImage = [&](int image, const char* when) {
        // Captured by value, because the step runs long after this call and its parameters have
        // gone.
        script.Then([=] { EXPECT_TRUE(ShowsImage(standings, image)) << when; });
    };
    for (const Tournament kind : {Tournament::None, Tournament::Grand}) {
        tournamentMode = Seat(0, "Ann").tournament = kind;
        expectImage(kStandingsImage, "open");
        script.Move(standings.Centre());
        script.Send("press left");
        expectImage(kStandingsImage + 1, "pressed");
        script.Send("release left");
        // Without a tournament the release leaves the menu open, so Resume alone closes it.
        // Otherwise the standings cover it and must be closed first.
        if (kind == Tournament::None) {
            expectImage(kStandingsImage, "released");
            Click(kMenuResume);
            ExpectReturnToTable(OpenMenu);
        } else {
            ExpectFigure("Ann", kStandingsNameAt);
            CloseScoresAndMenu();
        }
    }
}

// S switches the effects at the table and in the menu alike, and the menu shows what it left.
// Silenced from the command line, the sound stays off, and the switch says so.
TEST_F(MenuTest, TheSoundSwitchShowsTheSoundAsItIs) {
    const RECT sound = MenuButtons[kMenuSound].area;
    const auto expectImage = [&](int image, std::string when) {
        script.Then([=] { EXPECT_TRUE(ShowsImage(sound, image)) << when; });
    };
    struct Case {
        const char* what;
        bool effects;
        bool speech;
        bool silent = false;
    };
    for (const auto& [what, effects, speech, silent] :
         {Case{"all on", true, true}, Case{"S at the table", false, true},
          Case{"S after the menu's switch", true, false}, Case{"--silent", true, true, true}}) {
        gTableSoundOn = effects;
        gameOptions.soundfx = speech;
        debug = silent;
        // The switch shows on only if both flags are set and nothing silences them. A click then
        // sets both flags alike: with effects off and speech on it shows off, and the click turns
        // both on.
        const bool on = !silent && effects && speech;
        const bool onWhenClicked = !silent && !on;
        expectImage(on ? kSoundOnImage : kSoundOffImage, std::string(what) + ", opened");
        Click(kMenuSound);
        expectImage(onWhenClicked ? kSoundOnImage : kSoundOffImage,
                    std::string(what) + ", clicked");
        // S flips the effects alone. After a click both flags agree, so one S always sets them
        // apart and the switch shows off, whichever way the click went. The second S undoes this
        // before the flags are compared below.
        script.Type("S");
        expectImage(kSoundOffImage, std::string(what) + ", S in the menu");
        script.Type("S");
        Click(kMenuResume);
        ExpectReturnToTable(OpenMenu);
        // Under silence the click changes neither flag, and the two presses of S cancel out, so
        // both keep their starting values.
        EXPECT_EQ(gTableSoundOn, silent ? effects : onWhenClicked) << what;
        EXPECT_EQ(gameOptions.soundfx, silent ? speech : onWhenClicked) << what;
    }
}

TEST(GainInPercent, HasEightDigitsAndNeverDividesByZero) {
    const auto gain = [](Money start, Money bank) {
        return GainInPercent({.bank = bank, .startBank = start});
    };
    EXPECT_EQ(gain(100, 100), "0");
    // A start of zero or less gives no base for a percentage, so the gain reads as "0".
    EXPECT_EQ(gain(0, 100), "0");
    EXPECT_EQ(gain(-5, 100), "0");
    EXPECT_EQ(gain(3, 2), "-33.333333");
    EXPECT_EQ(gain(1, INT32_MAX), "2.1474836e+11");
    // The difference of these two amounts does not fit in 32 bits, so it has to be taken in a
    // wider type.
    EXPECT_EQ(gain(INT32_MAX, INT32_MIN), "-200");
}

}  // namespace
}  // namespace tarrowyn::test
