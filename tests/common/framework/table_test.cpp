/*
 * Drives a whole table, from seating to saving, with scripted mouse and keyboard input, and checks
 * banks, chip stacks, sounds, pixels and files. A test first queues its steps on the script; Run
 * then seats the guest, hands the test's play function to the sample game and starts the program,
 * which uses up the steps as it asks for input. Checks on a state in between are queued as steps
 * too, while those on the final state follow Run. The tests outside the fixture call the music,
 * speech, card flight and prompt functions directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "common/display/cards.h"
#include "common/display/data_file.h"
#include "common/display/input_queue.h"
#include "common/display/memory_picture.h"
#include "common/display/phase.h"
#include "common/display/random.h"
#include "common/display/sound.h"
#include "common/display/table_sprites.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/card_display.h"
#include "common/framework/chips.h"
#include "common/framework/messages.h"
#include "common/framework/program.h"
#include "common/framework/screen_switch.h"
#include "common/framework/seats.h"
#include "common/framework/sheets.h"
#include "common/framework/shoe.h"
#include "common/framework/table_buttons.h"
#include "common/framework/table_events.h"
#include "platform/sound_kit.h"
#include "platform/wave.h"
#include "tests/common/framework/sample_game.h"
#include "tests/support/picture.h"
#include "tests/support/script.h"
#include "tests/support/table_home.h"

namespace tarrowyn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The buttons stand side by side: button 1 covers x from 60 to 120, and button 2 begins at 120.
constexpr RECT ButtonArea(int number) {
    return RectAt({number * 60, 420}, {60, 30});
}

constexpr RECT StackArea(int stack) {
    return RectAt({100 + stack * 24, 300}, kChipStackSize);
}

// Stack heights of seat 0, lowest denomination first. They need not add up to the bank, because a
// stack is not built higher than ten chips.
std::vector<int> BankStacks() {
    std::vector<int> heights;
    for (int i = 0; i < kDenominations; ++i) heights.push_back(player[0].chips[i].chipAmount);
    return heights;
}

// Holds the home folder, the script and the program arguments for one run. A test may replace argv
// before it calls Run, which reads it when the program starts.
class Table : public ::testing::Test {
protected:
    // Starts the program, seats `guest` and calls `play`.
    Ending Run(const Guest& guest, const std::function<void()>& play,
               Tournament tournament = Tournament::None) {
        SeatPlayers(home, {guest}, tournament);
        // play is held by reference, which is enough because the program runs and ends inside
        // script.Run below, before this function returns.
        samplePlay = [&] {
            ShowTable();
            InitializePlayers();
            play();
        };
        return script.Run([this] { RunProgram(static_cast<int>(argv.size()), argv.data()); });
    }

    Ending RunBetting(Money bank, Tournament tournament = Tournament::None) {
        return Run(Person("Ann", bank), Bet, tournament);
    }

    // Lays out the smallest betting table and waits there for the player's decision. Buttons and
    // stacks need their places before DoDecide, since the scripted clicks aim at ButtonArea and
    // StackArea.
    static void Bet() {
        std::vector<Button> buttons;
        for (int n = 1; n <= kChangeButton; ++n)
            buttons.push_back({ButtonArea(n), 0, n == kDoneButton});
        SetGameButtons(buttons);
        // The bound is inclusive, so the first bet's own stack gets a place along with the bank's
        // stacks.
        for (int i = 0; i <= kFirstBetStack; ++i)
            PlaceStack(0, i, StackArea(i), StackArea(i).TopLeft());
        player[0].nrBettingAreas = 1;
        ReStackChips(0);
        gMode = Mode::Betting;
        DoDecide(0);
    }

    // Stands in for one round of play. CollectBankData has to come before the bank changes,
    // because HandleBankData books the difference: a bank of 900 that becomes 1100 counts as
    // earnings of 200.
    static std::function<void()> RoundEndingWith(Money bank) {
        return [bank] {
            CollectBankData();
            player[0].bank = bank;
            HandleBankData();
        };
    }

    // Queues one click for each chip. Nothing is picked up until Run starts the program, and a
    // click on an empty stack or with a full hand adds nothing.
    void PickUp(int stack, int chips) {
        for (int i = 0; i < chips; ++i) script.Click(StackArea(stack));
    }

    std::vector<const char*> argv{"sample"};
    TemporaryHome home;
    Script script;
};

TEST_F(Table, MoneyLeavesTheBankOnlyWhenChipsAreBetAndClearBringsItBack) {
    // The stacks show 10 + 50 + 250 + 600 = 910 of the 1000; the other 90 are in the bank without
    // a chip on the table.
    script.Then([] { EXPECT_THAT(BankStacks(), ElementsAre(10, 10, 10, 6, 0)); });
    PickUp(4, 1);
    PickUp(1, 2);
    // With two fives in hand the ninth click finds the hand full, so eight ones join them: 2 * 5 +
    // 8 = 18.
    PickUp(0, 9);
    script.Then([] {
        EXPECT_EQ(AmountInHand(), 18) << "an empty stack gives nothing, and a hand holds ten";
        EXPECT_EQ(player[0].bank, 1000);
    });
    // A right click on the betting area bets the whole hand. The two bets add up to 18 + 100 =
    // 118.
    script.RightClick(kSampleBettingArea);
    PickUp(3, 1);
    script.RightClick(kSampleBettingArea);
    PickUp(2, 1);
    // Away from the betting area a right click puts the hand back: the stack of 25s is at ten
    // again below.
    script.RightClick(Point{10, 10});
    script.Then([] {
        EXPECT_THAT(BankStacks(), ElementsAre(2, 8, 10, 5, 0));
        EXPECT_EQ(player[0].bank, 882);
        EXPECT_EQ(gWagerAmount, 118);
        EXPECT_EQ(player[0].chips[kFirstBetStack].wager, 118);
        // Eleven chips were bet, yet the stack is ten high. The amount must therefore be read from
        // wager and not from the height.
        EXPECT_EQ(player[0].chips[kFirstBetStack].chipAmount, 10);
    });
    script.Click(ButtonArea(kClearButton));
    script.Then([] {
        EXPECT_THAT(BankStacks(), ElementsAre(10, 10, 10, 6, 0));
        EXPECT_EQ(player[0].bank, 1000);
        EXPECT_EQ(player[0].wager, 0);
    });
    // Running out of steps means that the program was still waiting for input, so Clear did not
    // end the betting.
    EXPECT_EQ(RunBetting(1000), Ending::OutOfSteps);
}

TEST_F(Table, AChipWorthMoreThanTheBankIsNotBet) {
    PickUp(1, 2);
    PickUp(0, 1);
    // Lowers the bank while 5, 5 and 1 are already in hand. One five and the one can be paid, 7 -
    // 5 - 1 = 1, and the other five is refused.
    script.Then([] { player[0].bank = 7; });
    script.RightClick(kSampleBettingArea);
    RunBetting(30);
    EXPECT_EQ(player[0].bank, 1);
    EXPECT_THAT(script.Sounds(), ElementsAre("1chppkup", "1chppkup", "1chppkup", "4chpdrop"));
}

TEST_F(Table, ChangeEmptiesTheHandAndLeavesThePromptAsItWas) {
    PickUp(2, 1);
    script.Click(ButtonArea(kChangeButton));
    RunBetting(1000);
    EXPECT_THAT(BankStacks(), ElementsAre(10, 10, 10, 6, 0));
    EXPECT_THAT(ChipsHeld(), IsEmpty());
    const Picture shown = CurrentScreen();
    // Draws the prompt again with the old hand of $25. No pixel changes, so this text was still on
    // the screen although the hand is empty.
    DisplayPrompt("Hand $25 Wager $0");
    EXPECT_EQ(ChangedArea(shown, CurrentScreen()), RECT{});
}

// The first press leaves the button and comes back before the release. That must not count as
// Done: the chip picked up afterwards shows that betting went on, and the first buttndwn has no
// buttnup.
TEST_F(Table, AButtonActsOnlyIfThePointerStaysOnIt) {
    script.Move(ButtonArea(kDoneButton).Centre());
    script.Send("press left");
    script.Move({10, 10});
    script.Move(ButtonArea(kDoneButton).Centre());
    script.Send("release left");
    PickUp(0, 1);
    script.Click(ButtonArea(kOptionsButton));
    // Opening the options has returned the chip in hand to the bank.
    script.Then([] { EXPECT_THAT(ChipsHeld(), IsEmpty()); });
    script.Click(ButtonArea(kDoneButton));
    RunBetting(100);
    EXPECT_EQ(script.ExitStatus(), 0);
    EXPECT_EQ(sampleOptionsOpened, 1);
    EXPECT_THAT(script.Sounds(),
                ElementsAre("buttndwn", "1chppkup", "buttndwn", "buttnup", "buttndwn", "buttnup"));
}

TEST_F(Table, ATournamentHasNoOptions) {
    script.Click(ButtonArea(kOptionsButton));
    RunBetting(100, Tournament::Grand);
    EXPECT_EQ(sampleOptionsOpened, 0);
}

TEST_F(Table, HotKeysSwitchEffectsAndMusicAndQuit) {
    // If both s and S flipped the switch, the effects would be on again and the chip below would
    // be heard. Speech does not depend on this switch, so the phrase still sounds.
    script.Type("sS");
    script.Key("Alt-M");
    PickUp(0, 1);
    script.Then([] { Speak(Phrase::Bust, Wait::Yes); });
    script.Key("Alt-Q");
    RunBetting(100);
    EXPECT_THAT(script.Sounds(), ElementsAre("bust"));
    EXPECT_FALSE(gameOptions.music);
    EXPECT_EQ(script.ExitStatus(), 255);
}

// Music off and on again goes on with the piece that was read, even one that the sound device
// would not start; a new piece is chosen only when none could be read. Choosing takes a draw.
TEST(Music, IsChosenAgainOnlyWhenNoPieceWasRead) {
    // Each case gives the number of draws that starting and restarting the music should take from
    // the random sequence.
    struct Case {
        const char* name;
        bool deviceStarts;
        bool tableSoundsAtStart;
        int draws;
    };
    for (const auto& [name, deviceStarts, tableSoundsAtStart, draws] :
         {Case{"played", true, true, 1}, Case{"read but not started", false, true, 1},
          Case{"never read", true, false, 2}}) {
        constexpr std::uint16_t kSeed = 77;
        SeedRandom(kSeed);
        WorxInitialize();
        // Closing the device after the start leaves a piece that can be read but not played.
        if (!deviceStarts) platform::CloseWorx();
        // With the table sounds off, the first choice takes its draw but no piece is read, so
        // RestartMidi has to choose again: two draws in all.
        gTableSoundOn = tableSoundsAtStart;
        PlayBackGroundMidi();
        gTableSoundOn = true;
        KillMidiBlock();
        RestartMidi();
        // The next number shows how far the sequence has moved, without a look into the music
        // code.
        const int next = randomer(kRandomRange);
        WorxTerminate();

        // Replays the same sequence with the expected number of draws. One draw too many or too
        // few above would give a different next number.
        SeedRandom(kSeed);
        for (int draw = 0; draw < draws; ++draw) randomer(kMusicPieces);
        EXPECT_EQ(next, randomer(kRandomRange)) << name;
    }
}

TEST_F(Table, TheArgumentOneSilencesSpeechAndEffects) {
    // The silencing 1 is the second argument after the program name; the x just fills the first
    // place.
    argv = {"sample", "x", "1"};
    PickUp(0, 1);
    script.Then([] { Speak(Phrase::Bust, Wait::Yes); });
    RunBetting(100);
    EXPECT_THAT(script.Sounds(), IsEmpty());
}

// What is said is often shown too: a phrase that is waited for takes as long, heard or not. An
// effect that is not heard takes no time, and S silences only the effects.
TEST(Speech, AWaitedPhraseTakesItsTimeEvenWhenNobodyHearsIt) {
    const TemporaryHome home;
    Script script;
    const platform::Duration phrase = platform::WaveLength(PhrasePath(Phrase::BetExceeded)).value();
    const platform::Duration click = platform::WaveLength(EffectPath(Effect::ButtonDown)).value();
    // Measures on the platform's clock how long a sound call holds up its caller. The results are
    // compared with the lengths of the wave files exactly, without a tolerance.
    const auto timeTaken = [](const std::function<void()>& sound) {
        const platform::Duration start = platform::Now();
        sound();
        return platform::Now() - start;
    };
    struct Case {
        const char* name;
        std::function<void()> silence;
        bool clickHeard;
        std::vector<std::string> heard;
    };
    // The case without a sound device has to stay last: the loop resets the three switches but
    // does not give the device back.
    for (const auto& [name, silence, clickHeard, heard] :
         std::vector<Case>{{"heard", [] {}, true, {"betexced", "betexced", "buttndwn"}},
                           {"S", [] { gTableSoundOn = false; }, false, {"betexced", "betexced"}},
                           {"--silent", [] { debug = true; }, false, {}},
                           {"the menu's switch", [] { gameOptions.soundfx = false; }, false, {}},
                           {"no sound device", [&] { script.RemoveSoundDevice(); }, false, {}}}) {
        gTableSoundOn = true;
        // Comes before WorxInitialize, so that the sound system starts up with the silence already
        // in force.
        silence();
        WorxInitialize();
        EXPECT_EQ(timeTaken([] { Speak(Phrase::BetExceeded, Wait::No); }), platform::Duration{})
            << name;
        EXPECT_EQ(timeTaken([] { Speak(Phrase::BetExceeded, Wait::Yes); }), phrase) << name;
        EXPECT_EQ(timeTaken([] { StartEffect(Effect::ButtonDown, Wait::Yes); }),
                  clickHeard ? click : platform::Duration{})
            << name;
        // Taking the sounds also empties the list, so each case sees just its own.
        EXPECT_EQ(script.TakeSounds(), heard) << name;
        WorxTerminate();
        debug = false;
        gameOptions.soundfx = true;
    }
}

TEST_F(Table, ARoundIsBookedAndSavedWithoutWrapping) {
    Guest ann = Person("Ann", 900);
    ann.record->gameEarnings[1] = INT32_MAX - 100;
    Run(ann, [this] {
        // Earnings start 100 below the largest value and the round wins 200, so they stop at
        // INT32_MAX instead of turning negative.
        RoundEndingWith(1100)();
        EXPECT_EQ(SavedPlayer(home, "Ann.DAT").gameEarnings[1], INT32_MAX);
        // The bank falls from 1100 to 950. The loss of 150 is taken from the capped value, and the
        // highest bank stays at 1100.
        RoundEndingWith(950)();
        const PlayerStuff saved = SavedPlayer(home, "Ann.DAT");
        EXPECT_EQ(saved.gameEarnings[1], INT32_MAX - 150);
        EXPECT_EQ(saved.highestBank, 1100);
    });
    EXPECT_THAT(home.Names(), ElementsAre("Ann.DAT"));
}

// A bank of 0 ends the tournament. The record then stands in Ann.WYF without a chair, and both the
// running file Ann.WYR and register.dta are gone.
TEST_F(Table, AFinishedTournamentLeavesItsFinalFileAlone) {
    home.Write("register.dta", "x");
    Run(Person("Ann"), RoundEndingWith(0), Tournament::Grand);
    EXPECT_THAT(home.Names(), ElementsAre("Ann.WYF", "holdit.dat"));
    EXPECT_EQ(SavedPlayer(home, "Ann.WYF").chair, kNoChair);
}

TEST_F(Table, TheRunningFileStaysWhenTheFinalOneCannotBeWritten) {
    // The directory blocks the name of the final file. The running file must then survive, with
    // this round counted, or the player would have no record left.
    std::filesystem::create_directories(home.PathOf("Ann.WYF/in the way"));
    ::testing::internal::CaptureStderr();
    Run(Person("Ann"), RoundEndingWith(0), Tournament::Grand);
    EXPECT_EQ(SavedPlayer(home, "Ann.WYR").tourGames[1], 1);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Could not save Ann"));
}

TEST_F(Table, AFileLargerThanItsBufferEndsTheProgram) {
    home.Write("big", Bytes(11));
    Run(Person("Ann"), [] {
        // Exactly as large as the limit still loads. The message appears once in the output, so it
        // comes from the second call with its limit of 10.
        LoadDataFile("c:\\wyrn\\big", 11);
        LoadDataFile("c:\\wyrn\\big", 10);
    });
    EXPECT_EQ(script.Output(), "\nFile <c:\\wyrn\\big> Is Too Large!\n");
    EXPECT_EQ(script.ExitStatus(), 255);
}

TEST_F(Table, APictureLargerThanItsBufferHasItsOwnMessage) {
    Run(Person("Ann"), [] { LoadFullPCX("pic\\bj.pcx", 1000); });
    EXPECT_EQ(script.Output(), "\nTable file too big for allocated space\n");
}

TEST_F(Table, ClicksOnTheTableDoNotReachADialog) {
    Run(Person("Ann"), [] {
        QueueEvent({.act = EventType::LeftPress, .position = {100, 180}});
        // The switch to the dialog's screen has to drop events that are still queued. Otherwise
        // the press meant for the table would be the first one the dialog reads.
        GoTo320();
        EXPECT_EQ(GetMouseEvent(), EventType::None);
    });
}

// With six decks the mark is at 290, so a fifth is 58 places. An empty tray is image 206, and
// after that the image is 207 + dealt / 58, at most 211: 57 gives 207, 58 gives 208, 232 gives
// 211. The counts in the list must rise, since the shoe is not refilled between them.
TEST_F(Table, TheDiscardTrayFillsInFifthsOfTheWayToTheMark) {
    Run(Person("Ann"), [] {
        cardbuf.back() = LoadDataFile("spr\\bjmisc.img");
        gNumberOfDecks = 6;
        FreshenTheDeck();
        const std::size_t places = UndealtCards().size();
        std::ranges::fill(UndealtCards(), kAce);  // no jokers to pass over
        for (const auto& [dealt, image] : std::vector<std::pair<std::size_t, int>>{
                 {0, 206}, {1, 207}, {57, 207}, {58, 208}, {231, 210}, {232, 211}, {324, 211}}) {
            while (places - UndealtCards().size() < dealt) DealTopCard();
            DrawDiscardBox();
            const Picture shown = CurrentScreen();
            // Draws the expected image over the tray. If the tray already shows it, no pixel
            // changes.
            DrawCard(kDiscardTray, image);
            EXPECT_EQ(ChangedArea(shown, CurrentScreen()), RECT{}) << dealt;
        }
    });
}

TEST_F(Table, AFlightAndALongPromptLeaveNothingBehind) {
    Run(Person("Ann"), [] {
        const Picture before = CurrentScreen();
        MoveCard(kFlyingCard, {488, 80}, {8, 168});
        DisplayPrompt("%s", {std::string(80, 'W')});
        // Makes sure that the long prompt was really drawn; without this the last check could pass
        // with nothing to clear.
        EXPECT_NE(ChangedArea(before, CurrentScreen()), RECT{});
        ClearMessageArea();
        EXPECT_EQ(ChangedArea(before, CurrentScreen()), RECT{});
    });
}

// The downward path moves 24 at a time from 124 to 268; the next point, 292, would be only 8 from
// the target and is left out. Sideways the step is 48, and 96 is left out in the same way. A
// target that is too near gives an empty path.
TEST(CardFlight, StopsShortOfItsTarget) {
    const std::vector<Point> down = FlightPath({50, 100}, {50, 300});
    ASSERT_EQ(down.size(), 7U);
    EXPECT_EQ(down.front(), (Point{50, 124}));
    EXPECT_EQ(down.back(), (Point{50, 268}));
    EXPECT_THAT(FlightPath({0, 0}, {100, 0}), ElementsAre(Point{48, 0}));
    EXPECT_THAT(FlightPath({20, 20}, {10, 10}), IsEmpty());
}

// If the text put in were searched again, the %s inside the first filler would take the 25 and the
// result would be "A25 bets spare." A filler too many is ignored.
TEST(Prompt, AFillerIsNotSearchedAgain) {
    EXPECT_EQ(smungef("%s bets %s.", {"A%s", "25", "spare"}), "A%s bets 25.");
}

}  // namespace
}  // namespace tarrowyn::test
