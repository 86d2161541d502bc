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

constexpr std::array kArmPull{0, 1, 2, 3, 4, 3, 2, 1, 0};
constexpr int kArmFrameTicks = 2;

constexpr std::array kFlashColors{kGold, kRed, kBlue};
constexpr int kFlashRounds = 15;
constexpr int kFlashTicks = 2;

View gWindowScrolled = View::Top;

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
    if (view == gWindowScrolled) return;
    const HiddenCursor hidden;
    if (gWindowScrolled == View::Play) {
        CreateMemorySCN(kReelBand, InCabinet(kReelBand, View::Play).top);
    }
    const int from = FirstRow(gWindowScrolled);
    const int steps = std::abs(FirstRow(view) - from) / kScrollStep;
    Animate(steps, steps * kScrollStepTime, [&](int step) {
        if (FirstRow(view) > from) {
            ScrollWindowUpFromSCN(from + kScrollWindowRows + step * kScrollStep);
        } else {
            ScrollWindowDownFromSCN(from - (step + 1) * kScrollStep);
        }
    });
    if (gWindowScrolled == View::Tray) DisplayCredits();
    gWindowScrolled = view;
}

void TurnOnCoinLight(const Machine& machine, int line) {
    SwapLampColors(machine, line, machine.unlitColor, kGold);
}

void TurnOffCoinLight(const Machine& machine, int line) {
    SwapLampColors(machine, line, kGold, machine.unlitColor);
}

void HandleSlotArmMove() {
    const SpriteSheet arm = LoadDataFile(kArmSheet.path, kArmSheet.bufferSize);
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
            whiteLight.Restore();
            SwapColors(actualLight, kWhite, color);
            Delay(kFlashTicks);
        }
    }
    WaitForSoundOver();
    whiteLight.Restore();
}

}  // namespace tarrowyn::slots
