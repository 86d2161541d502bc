/*
 * Drives the options screen with its groups of ticks and its two amount boxes, and checks the
 * values that it hands back. A test queues clicks and keys in script, and CloseWith adds the
 * closing button and runs RunTheOption over them with fixed starting values. Accept expects a
 * result, whereas cancelling yields none. Nothing queued has taken effect before that run, so
 * expectations about the picture are queued among the steps as well.
 */
#include <functional>

#include "common/display/data_file.h"
#include "common/display/mouse.h"
#include "common/display/screen.h"
#include "common/display/sprites.h"
#include "common/screens/options_layout.h"
#include "common/screens/options_screen.h"
#include "tests/common/screens/dialog_fixture.h"
#include "tests/support/picture.h"

namespace tarrowyn::test {
namespace {

// Each choice pairs the corner of its tick box with the value that it stands for, and that value,
// not its index, comes back in ticked.
constexpr std::array<TickChoice, 2> kDecks{{{{92, 30}, 1}, {{126, 30}, 6}}};
constexpr std::array<TickChoice, 2> kPayoffs{{{{92, 60}, 0}, {{160, 60}, 1}}};
constexpr std::array<TickGroup, 2> kGroups{{{"", kDecks}, {"", kPayoffs}}};
constexpr RECT kUpper{92, 94, 228, 111};
constexpr RECT kLower{92, 125, 228, 142};

class OptionsTest : public DialogTest {
protected:
    void Enter(RECT box, std::string_view keys, std::string_view ending = "Enter") {
        script.Click(box);
        // Seven strokes are more than enough to empty the box, which takes six characters, and the
        // surplus ones do nothing.
        for (int i = 0; i < 7; ++i) script.Key("Backspace");
        script.Type(keys);
        script.Key(ending);
    }
    void ExpectInBox(RECT box, const std::string& text) {
        ExpectText(text, box.TopLeft() + Point{4, 6}, kBlack);
    }
    // Runs the queued steps on a screen that starts with ticks 6 and 0, an upper amount of 400 and
    // a lower one of 5. The result stays empty if the answer was Cancel.
    std::optional<OptionValues> CloseWith(Button answer) {
        std::optional<OptionValues> values;
        script.Click(answer.area);
        ExpectReturnToTable([&] { values = RunTheOption(screen, {{6, 0}, 400, 5}); });
        return values;
    }
    // value() throws if the screen gave no result, so a test cannot go on with values that were
    // never accepted.
    OptionValues Accept() { return CloseWith(AcceptButton(screen.buttonsTop)).value(); }

    OptionsScreen screen{.picture = "pic\\menu.pcx",
                         .tickGroups = kGroups,
                         .limits = LimitBoxes{{"", kUpper, 2, 100001}, {"", kLower, 1, 500}},
                         .buttonsTop = 146};
};

TEST_F(OptionsTest, ATickMovesWithinItsOwnGroup) {
    const auto looksOf = [](const TickChoice& choice) {
        // The inset by one pixel leaves the rim out of the comparison.
        return Crop(CurrentScreen(), RectAt(choice.topLeft, kTickSize).Inset(1)).pixels;
    };
    script.Click(RectAt(kPayoffs[1].topLeft, kTickSize));
    script.Move({5, 5});
    script.Then([&] {
        // The decks start at 6 and are never clicked, so they supply the look of a ticked and an
        // unticked box to compare the payoffs with.
        EXPECT_EQ(looksOf(kPayoffs[1]), looksOf(kDecks[1]));
        EXPECT_EQ(looksOf(kPayoffs[0]), looksOf(kDecks[0]));
        EXPECT_NE(looksOf(kPayoffs[0]), looksOf(kPayoffs[1]));
    });
    EXPECT_THAT(Accept().ticked, testing::ElementsAre(6, 1));
}

TEST_F(OptionsTest, CancelDropsEverything) {
    Enter(kUpper, "900");
    // The 900 was confirmed with Enter, yet Cancel still returns no values at all.
    EXPECT_FALSE(CloseWith(CancelButton(screen.buttonsTop)));
}

TEST_F(OptionsTest, AnAmountIsTakenOnlyWithinItsRangeAndOnItsSideOfTheOther) {
    struct Case {
        RECT box;
        std::string_view keys;
        Money kept;
    };
    // An entry that is refused brings back the starting amount. The upper one must exceed the
    // lower: 6 is above 5, but 5 is not. The lower one must stay below 400, so 399 is the most it
    // takes here. Of "1000009" the seventh digit finds no room, which leaves 100000. Letters,
    // spaces and dots are dropped, while the digits after a minus do not count: "80-5" gives 80.
    for (const Case& c : std::vector<Case>{{kUpper, "100001", 100001},
                                           {kUpper, "100002", 400},
                                           {kUpper, "1000009", 100000},
                                           {kUpper, "6", 6},
                                           {kUpper, "5", 400},
                                           {kUpper, "7a0 .", 70},
                                           {kUpper, "80-5", 80},
                                           {kLower, "399", 399},
                                           {kLower, "400", 5},
                                           {kLower, "-5", 5},
                                           {kLower, "0", 5},
                                           {kLower, "", 5}}) {
        SCOPED_TRACE(c.keys);
        Enter(c.box, c.keys);
        ExpectInBox(c.box, std::to_string(c.kept));
        const OptionValues values = Accept();
        // The box that was not edited must keep its starting amount.
        EXPECT_EQ(values.upper, c.box == kUpper ? c.kept : 400);
        EXPECT_EQ(values.lower, c.box == kLower ? c.kept : 5);
    }
}

TEST_F(OptionsTest, AnEditBlinksIgnoresTheMouseAndEndsWithEsc) {
    const auto expectPointerInView = [this] {
        script.Then([] {
            // The pointer is in view if hiding it changes the picture, so the first snapshot must
            // be taken before it is hidden.
            const Picture shown = CurrentScreen();
            const HiddenCursor hidden;
            EXPECT_NE(ChangedArea(CurrentScreen(), shown), RECT{});
        });
    };
    // The cursor blinks off first.
    script.Click(kUpper);
    ExpectInBox(kUpper, "400");
    expectPointerInView();
    script.Key("7");
    ExpectInBox(kUpper, "4007");
    script.Wait(10);
    // The dash at the end is the cursor, which has blinked on after ten ticks and is gone again
    // ten ticks later.
    ExpectInBox(kUpper, "4007-");
    // During an edit this click must do nothing; if it cancelled the screen, the Accept at the end
    // would find no values.
    script.Click(CancelButton(screen.buttonsTop).area);
    expectPointerInView();
    script.Wait(10);
    ExpectInBox(kUpper, "4007");
    script.Key("Esc");
    ExpectInBox(kUpper, "400");
    EXPECT_EQ(Accept().upper, 400);
}

TEST_F(OptionsTest, APressedOrSlidOffBoxIsBareUntilItIsEdited) {
    const SpriteSheet sheet = LoadDataFile(kOptionsSheet);
    // Whether the box shows just this image, with no amount in it.
    const auto isBare = [&](RECT box, int image) {
        // The pointer is hidden first, or it would be caught in the snapshot and in the saved
        // area.
        const HiddenCursor hidden;
        const Picture shown = Crop(CurrentScreen(), box);
        const SavedArea under(box);
        DrawObject(box.TopLeft(), image, sheet);
        const bool same = Crop(CurrentScreen(), box) == shown;
        under.Restore();
        return same;
    };
    const Point away{5, 5};
    const auto press = [&] {
        script.Move(kLower.Centre());
        script.Send("press left");
    };
    const auto slideOff = [&] {
        press();
        script.Move(away);
        script.Send("release left");
    };
    struct Case {
        std::string_view what;
        std::function<void()> steps;
        std::optional<int> image;  // none: it shows its amount
    };
    for (const auto& [what, steps, image] : std::vector<Case>{
             {"opened", [] {}, std::nullopt},
             {"pressed", press, kEditBoxImage + 1},
             {"slid off", slideOff, kEditBoxImage},
             {"slid off, then a tick clicked",
              [&] {
                  slideOff();
                  script.Click(RectAt(kDecks[0].topLeft, kTickSize));
              },
              kEditBoxImage},
             {"edited", [&] { Enter(kLower, "7"); }, std::nullopt},
         }) {
        steps();
        script.Then([&, what = what, image = image] {
            // Where an amount is expected, the box is compared with the plain image and must
            // differ from it.
            EXPECT_EQ(isBare(kLower, image.value_or(kEditBoxImage)), image.has_value()) << what;
            const std::string amount = image ? "" : what == "edited" ? "7" : "5";
            EXPECT_TRUE(Shows(amount, kLower.TopLeft() + Point{4, 6}, kBlack)) << what;
            EXPECT_FALSE(isBare(kUpper, kEditBoxImage)) << what;
        });
        // In the "pressed" case the button is still down here. It is let go away from the box, so
        // that the click on Cancel starts afresh and no edit begins.
        script.Move(away);
        script.Send("release left");
        CloseWith(CancelButton(screen.buttonsTop));
    }
}

TEST_F(OptionsTest, ABoxThatStartsAfreshForgetsAnEarlierEdit) {
    for (const bool afresh : {false, true}) {
        screen.limits->lower.startsAfresh = afresh;
        Enter(kLower, "20");
        Enter(kLower, "30", "Esc");
        // Esc takes back the 30. An ordinary box then returns to the 20 entered before, but one
        // that starts afresh returns to the 5 with which the screen opened.
        EXPECT_EQ(Accept().lower, afresh ? 5 : 20);
    }
}

TEST_F(OptionsTest, ClosingTheWindowEndsAnEdit) {
    script.Click(kUpper);
    script.CloseWindow();
    // Closing the window ends the program instead of returning, so this uses script.Run and reads
    // the exit status.
    script.Run([this] { RunTheOption(screen, {{6, 0}, 400, 5}); });
    EXPECT_EQ(script.ExitStatus(), 255);
}

}  // namespace
}  // namespace tarrowyn::test
