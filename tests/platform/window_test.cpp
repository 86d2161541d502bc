// The SDL host, in a real window on a private X server.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

#include "platform/mixer/music.h"
#include "tests/support/sound_files.h"
#include "tests/support/temporary_home.h"
#include "tests/support/virtual_desktop.h"

namespace tarrowyn::test {
namespace {

using Samples = std::vector<std::int16_t>;
using platform::kMixRate;

// The probe's exit status after Alt+Q and after SIGTERM, and also when it cannot open a window.
constexpr int kQuit = 255;
// What even a 16-bit desktop keeps of a colour.
constexpr platform::Rgb kHighBits = 0xF0F0F0;
// The picture's ground as it looks once masked with kHighBits, which leaves this value unchanged.
constexpr platform::Rgb kGround = 0x0000F0;

class Window : public testing::Test {
protected:
    explicit Window(int depth = 24) : desktop({1400, 1100}, depth) {
        home.Write("bell.wav", WaveFile({.frequency = 1000, .seconds = 0.5}));
        home.Write("tune.mid", MidiFile());
    }

    // Returns what the probe says of its audio.
    std::string Start(Environment settings = {}) {
        // merge leaves names that are already present alone, so a test's own settings win over the
        // desktop's.
        settings.merge(desktop.Settings());
        probe.emplace(std::vector{BuildPath("tests/probe")}, settings);
        std::string greeting = probe->ReadLine().value();
        desktop.FindWindow();
        desktop.MovePointer({1, 1});
        return greeting;
    }

    // Takes just one line of the answer. A key that causes a second line, such as "b" or "r",
    // leaves it for the caller to read; otherwise it would pass for the answer to the next key.
    std::string Press(const std::string& key) {
        desktop.Key(key);
        return probe->ReadLine().value();
    }

    // Compares everything still unread, so a report that nobody expected, such as one from a click
    // beside the picture, fails here too. The probe reports the same key whether Alt+Q or SIGTERM
    // ends it.
    void ExpectCleanEnd() {
        EXPECT_EQ(probe->ReadAll(), "key 188 8\n");
        EXPECT_EQ(probe->Wait(), kQuit);
    }

    void Quit() {
        desktop.Key("alt+q");
        ExpectCleanEnd();
    }

    // The window is black around `picture`, and the pointer's picture begins at `corner`.
    void ExpectPointerAt(Point corner, RECT picture) {
        RECT drawn;
        // The window may take a while to be resized and drawn, so shots are taken until one fits.
        // The result is dropped on purpose: `drawn` keeps the last attempt, and the checks below
        // tell a wrong place from leftover pixels.
        Eventually([&] {
            Picture shot = desktop.Shot();
            for (platform::Rgb& pixel : shot.pixels) pixel &= kHighBits;
            Picture bare{shot.size, std::vector<platform::Rgb>(shot.pixels.size())};
            // While the window still has its old, smaller size, the fill below would run past the
            // end of the pixels.
            if (shot.size.width < picture.right || shot.size.height < picture.bottom) return false;
            for (int y = picture.top; y < picture.bottom; ++y) {
                std::fill_n(&bare.pixels[y * shot.size.width + picture.left], picture.Width(),
                            kGround);
            }
            // Everything that is neither ground nor black border counts as the pointer. Remains of
            // it at an earlier place stretch this area, which the limit of 100 pixels catches.
            drawn = ChangedArea(bare, shot);
            return drawn.TopLeft() == corner && drawn.Width() < 100 && drawn.Height() < 100;
        });
        ASSERT_EQ(drawn.TopLeft(), corner);
        EXPECT_LT(std::max(drawn.Width(), drawn.Height()), 100) << "pixels were left behind";
    }

    // The left channel of the last quarter of a second that the disk audio driver has written.
    Samples LastHeard() const {
        constexpr std::size_t kFrameBytes = 4;
        Samples samples(kMixRate / 4);
        const Bytes file = home.Read("audio.raw").value_or(Bytes{});
        // Division drops a frame that is only partly written: 10,003 bytes are 2,500 frames. The
        // maximum keeps the subtraction below from wrapping round while the file is shorter than a
        // quarter of a second.
        const std::size_t frames = std::max(file.size() / kFrameBytes, samples.size());
        ByteReader reader(file, (frames - samples.size()) * kFrameBytes);
        // The cast keeps the low 16 bits of the four-byte frame and drops the other channel.
        for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(reader.U32());
        return samples;
    }

    bool Hears(double frequency, double strength) const {
        return Strength(LastHeard(), frequency, kMixRate) > strength;
    }

    // Members are destroyed in reverse order, so the probe is gone before its desktop and the
    // folder it uses.
    TemporaryHome home;
    VirtualDesktop desktop;
    std::optional<ChildProcess> probe;
};

TEST_F(Window, ThePointerStaysUnderTheDesktopsThroughModesAndSizes) {
    Start();
    // Twice 640 by 480, the largest whole multiple that the desktop of 1400 by 1100 can hold.
    const RECT whole{0, 0, 1280, 960};
    EXPECT_EQ(desktop.Shot().size, whole.Extent());
    desktop.MovePointer({401, 865});
    // A pixel of the table's screen covers 2 by 2 here, so the pointer at 401, 865 is drawn from
    // 400, 864.
    ExpectPointerAt({400, 864}, whole);

    // A pixel of this screen is 4 by 4.8.
    Press("d");
    // 401 / 4 and 865 / 4.8 round down to pixel 100, 180, whose corner is again 400, 864.
    ExpectPointerAt({400, 864}, whole);
    desktop.Click({318, 7}, platform::kDialogScreen);
    EXPECT_EQ(probe->ReadLine(), "left 318 7");

    // At a height of 480 the picture is 640 wide, which leaves (900 - 640) / 2 = 130 on either
    // side.
    const RECT between{130, 0, 770, 480};
    desktop.PlaceWindow({0, 0, 900, 480});
    desktop.MovePointer({330, 120});
    ExpectPointerAt({330, 120}, between);
    Press("t");
    desktop.MovePointer({471, 433});
    ExpectPointerAt({471, 433}, between);
    desktop.MovePointer({5, 420});
    // The pointer is left of the picture, so it is drawn at the picture's edge, 130, and keeps its
    // height.
    ExpectPointerAt({130, 420}, between);
    // Beside the picture a click means nothing, so the probe has none to report.
    desktop.Click({1, 420});
    Quit();
}

TEST_F(Window, KeysArriveOnceAndWithTheirCodes) {
    struct Case {
        std::string key;
        // A character stands for itself and the arrows are 1 to 4. Keypad keys give the codes of
        // their counterparts, and Ctrl+Pause differs from Escape only in the shift state.
        int code;
        // 2 with Shift, 4 with Ctrl, 8 with Alt and 0 with none. Names that need Shift to type,
        // such as "S" and "question", report 2 as well.
        int shiftState;
    };
    Start();
    for (const auto& [key, code, shiftState] : std::vector<Case>{{"alt+m", 0xC0, 8},
                                                                 {"S", 'S', 2},
                                                                 {"s", 's', 0},
                                                                 {"alt+s", 'S', 8},
                                                                 {"Up", 1, 0},
                                                                 {"Right", 2, 0},
                                                                 {"Down", 3, 0},
                                                                 {"Left", 4, 0},
                                                                 {"Return", 0x0D, 0},
                                                                 {"Escape", 0x1B, 0},
                                                                 {"BackSpace", 8, 0},
                                                                 {"minus", '-', 0},
                                                                 {"7", '7', 0},
                                                                 {"space", ' ', 0},
                                                                 {"question", '?', 2},
                                                                 {"F1", 0x80, 0},
                                                                 {"shift+F10", 0x99, 2},
                                                                 {"F12", 7, 0},
                                                                 {"alt+9", 0xC9, 8},
                                                                 {"ctrl+Prior", 0x15, 4},
                                                                 {"ctrl+Pause", 0x1B, 4},
                                                                 {"KP_Subtract", '-', 0},
                                                                 {"KP_Up", 1, 0},
                                                                 {"KP_Enter", 0x0D, 0}}) {
        // A key that arrived twice would leave a line behind and fail the next comparison, or the
        // one in Quit.
        EXPECT_EQ(Press(key), "key " + std::to_string(code) + ' ' + std::to_string(shiftState))
            << key;
    }
    Quit();
}

TEST_F(Window, SoundIsHeardOverMusicThatPausesAndGoesOn) {
    constexpr double kAudible = 200;
    ASSERT_EQ(Start({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", home.PathOf("audio.raw")}}),
              "audio");
    Press("m");
    EXPECT_TRUE(Eventually([&] { return Hears(kNoteFrequency, kAudible); }));
    EXPECT_TRUE(Eventually([&] {
        // The bell lasts only half a second, so each attempt rings it anew. The second line of the
        // answer has to be read, or the next Press would return it.
        Press("b");
        probe->ReadLine();
        return Hears(1000, kToneAmplitude / 4) && Hears(kNoteFrequency, kAudible);
    }));

    Press("p");
    // Paused music must give exact zeros, and the comparison holds only once a full quarter of a
    // second of them has been written.
    EXPECT_TRUE(Eventually([&] { return LastHeard() == Samples(kMixRate / 4); }));
    Press("c");
    EXPECT_TRUE(Eventually([&] { return Hears(kNoteFrequency, kAudible); }));
    Quit();
}

TEST_F(Window, WithoutAnAudioDeviceTheProgramRunsSilent) {
    ASSERT_EQ(Start({{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "no-such-card"}}), "no audio");
    // Every key is still answered without a device; the bell's second line is left for the check
    // below.
    for (const char* key : {"m", "p", "c", "b"}) Press(key);
    EXPECT_EQ(probe->ReadLine(), "rung");
    Quit();
}

TEST_F(Window, OpensAgainAfterItWasClosedAndASignalCutsAWaitShort) {
    Start();
    Press("m");
    for (int game = 0; game < 5; ++game) {
        Press("r");
        ASSERT_EQ(probe->ReadLine(), "audio");
        // Each round opens a new window, so the one found before no longer serves.
        desktop.FindWindow();
    }
    desktop.MovePointer({600, 900});
    ExpectPointerAt({600, 900}, {0, 0, 1280, 960});

    Press("z");
    const auto start = std::chrono::steady_clock::now();
    probe->Signal(SIGTERM);
    ExpectCleanEnd();
    // kPatience is 90 seconds, so ReadAll would sit through the whole wait without complaint; only
    // this check shows that the signal cut it short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{40});  // of 55
}

class ShallowWindow : public Window {
protected:
    // The shots of a 16-bit screen lose the low bits of each colour, which is why ExpectPointerAt
    // masks them.
    ShallowWindow() : Window(16) {}
};

TEST_F(ShallowWindow, ShowsThePictureToo) {
    Start();
    desktop.MovePointer({600, 900});
    ExpectPointerAt({600, 900}, {0, 0, 1280, 960});
    Quit();
}

TEST(NoDesktop, IsToldInOneLine) {
    for (const char* display : {"", ":65000"}) {
        ChildProcess probe({BuildPath("tests/probe")}, WindowSettings(display));
        // ReadAll returns standard output and error together, and the pattern allows a single line
        // end, so any further message fails the match.
        EXPECT_THAT(probe.ReadAll(),
                    testing::MatchesRegex("Casino Tarrowyn cannot open its window: [^\n]+\n"));
        EXPECT_EQ(probe.Wait(), kQuit);
    }
}

}  // namespace
}  // namespace tarrowyn::test
