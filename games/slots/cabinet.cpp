/*
 * The screen is a window on a taller picture of the cabinet, and ScrollTo moves it by bringing in
 * rows from the stored copy. ShowCabinet has to run first, as it loads that copy and sets the view
 * to the top. `gWindowScrolled` keeps the old view until a scroll has ended, and the steps within
 * ScrollTo depend on that. The lamps, the arm and the jackpot light are drawn straight onto the
 * screen.
 */
#include "games/slots/cabinet.h"

#include <cstdlib>

#include "common/display/clocks.h"
#include "common/display/data_file.h"
#include "common/display/memory_picture.h"
#include "common/display/mouse.h"
#include "common/display/pcx.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/display/sprites.h"
#include "common/framework/sheets.h"
#include "games/slots/credits.h"

namespace tarrowyn::slots {
namespace {

using namespace std::chrono_literals;

constexpr platform::Duration kScrollStepTime = 11ms;

// The arm goes down and comes back: nine frames of 2 ticks, 18 in all.
constexpr std::array kArmPull{0, 1, 2, 3, 4, 3, 2, 1, 0};
constexpr int kArmFrameTicks = 2;

constexpr std::array kFlashColors{kGold, kRed, kBlue};
constexpr int kFlashRounds = 15;
constexpr int kFlashTicks = 2;

View gWindowScrolled = View::Top;

// Whether a lamp is lit is recorded only in its pixels. The on and off calls use the same two
// colours in opposite order.
void SwapLampColors(const Machine& machine, int line, Color from, Color to) {
    for (const CoinLights& side : machine.coinLights) SwapColors(side[line], from, to);
}

}  // namespace

void ShowCabinet(const Machine& machine) {
    const ProgramFiles files = FilesOf(machine);
    DrawPCX(LoadDataFile(machine.screenPicture));
    LoadSCN(files.tablePicture.path, files.tablePicture.bufferSize, kCabinetRows);
    LoadButtons(files.buttonSheet.path);
    gWindowScrolled = View::Top;
}

View CurrentView() {
    return gWindowScrolled;
}

void ScrollTo(View view) {
    // The same view would give 0 steps and 0 frames, and the steps are divided by the frames
    // below.
    if (view == gWindowScrolled) return;
    const HiddenCursor hidden;
    if (gWindowScrolled == View::Play) {
        // The band may have changed since it was loaded, so it is copied into the stored picture
        // before it scrolls away. Otherwise the old reels would come back.
        CreateMemorySCN(kReelBand, InCabinet(kReelBand, View::Play).top);
    }
    const int from = FirstRow(gWindowScrolled);
    const int steps = std::abs(FirstRow(view) - from) / kScrollStep;
    const platform::Duration time = steps * kScrollStepTime;
    // The steps come faster than the display shows them, so those due by a frame are made at once:
    // moving the whole window costs more than anything else that a machine draws.
    const int frames =
        static_cast<int>((time + platform::kFrame - platform::Duration{1}) / platform::kFrame);
    int done = 0;
    Animate(frames, time, [&](int frame) {
        // Counted from the start, so that rounding does not add up: 10 steps in 7 frames are due
        // as 1, 2, 4, 5, 7, 8, 10. The last frame always reaches the full number.
        const int due = steps * (frame + 1) / frames;
        const int rows = (due - done) * kScrollStep;
        if (rows == 0) return;
        if (FirstRow(view) > from) {
            // Going down the cabinet, the new rows begin just below those already in the window.
            ScrollWindowUpFromSCN(from + kScrollWindowRows + done * kScrollStep, rows);
        } else {
            // Going up, they begin at the row that will be the window's top after this move, hence
            // `due` and not `done`.
            ScrollWindowDownFromSCN(from - due * kScrollStep, rows);
        }
        done = due;
    });
    // The stored band shows the meter as it was when the play view was left, and the credits may
    // have changed since.
    if (gWindowScrolled == View::Tray) DisplayCredits();
    gWindowScrolled = view;
    PlaceCashOutButton(view);
}

void TurnOnCoinLight(const Machine& machine, int line) {
    SwapLampColors(machine, line, machine.unlitColor, kGold);
}

void TurnOffCoinLight(const Machine& machine, int line) {
    SwapLampColors(machine, line, kGold, machine.unlitColor);
}

void HandleSlotArmMove() {
    // Read at the first pull, and kept: decoding the frames again would cost every play.
    static const SpriteSheet arm = LoadDataFile(kArmSheet.path, kArmSheet.bufferSize);
    StartEffect(Effect::ArmPull, Wait::No);
    for (const int frame : kArmPull) {
        FillRect(kArmArea, kBlack);
        DrawObject(kArmArea.TopLeft(), frame, arm);
        Delay(kArmFrameTicks);
    }
}

void FlashJackpotLight() {
    const SavedArea whiteLight(actualLight);
    StartEffect(Effect::Jackpot, Wait::No);
    for (int round = 0; round < kFlashRounds; ++round) {
        for (const Color color : kFlashColors) {
            // SwapColors looks for white, and after the first colour none would be left without
            // this.
            whiteLight.Restore();
            SwapColors(actualLight, kWhite, color);
            Delay(kFlashTicks);
        }
    }
    WaitForSoundOver();
    whiteLight.Restore();
}

}  // namespace tarrowyn::slots
