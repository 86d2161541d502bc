#include "games/slots/reels.h"

#include <algorithm>

#include "common/display/clocks.h"
#include "common/display/memory_picture.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/display/table_sprites.h"
#include "games/slots/layout.h"

namespace tarrowyn::slots {
namespace {

using namespace std::chrono_literals;

// A reel moves in steps of ten rows.
constexpr int kStepRows = 10;
constexpr int kStepsPerSymbol = kSymbolSize.height / kStepRows;

// Long spins run faster, so that every spin takes three to four seconds: the last reel runs on for
// 64 to 133 symbols on three reels, and up to 156 on four.
constexpr platform::Duration kSpinBaseTime = 2310ms;
constexpr platform::Duration kSpinTimePerSymbol = 10800us;

RECT StagedSymbol(int symbol) {
    return RectAt({symbol * kSymbolSize.width, kFirstWorkRow}, kSymbolSize);
}

// Decodes the symbols once, into the rows below the screen, from where every frame copies them.
void SetupReels(int numpics) {
    for (int symbol = 0; symbol < numpics; ++symbol) {
        DrawObject(StagedSymbol(symbol).TopLeft(), symbol, cardbuf[0]);
    }
}

// Shows a reel `steps` on from its resting place. The symbols move down the window.
void DrawReel(const Machine& machine, int reel, int steps) {
    const RECT window = ReelWindow(machine, reel);
    int place = reelptr[reel] + steps / kStepsPerSymbol;
    int top = window.bottom - kSymbolSize.height + steps % kStepsPerSymbol * kStepRows;
    for (; top + kSymbolSize.height > window.top; top -= kSymbolSize.height, ++place) {
        RECT visible = StagedSymbol(SymbolAt(machine.ReelLUT[reel], place));
        visible.top += std::max(0, window.top - top);
        visible.bottom -= std::max(0, top + kSymbolSize.height - window.bottom);
        BitBlt({window.left, std::max(top, window.top)}, BlitSource::Screen, visible);
    }
}

// The sound of the reels once `stopped` of them have come to rest.
Effect SpinSound(int stopped, int nrreels) {
    if (stopped == 0) return Effect::Reels1;
    return stopped == 1 || stopped == nrreels - 1 ? Effect::Reels2 : Effect::Reels3;
}

}  // namespace

void DrawVisibleReels(const Machine& machine) {
    SetupReels(machine.numpics);
    for (int reel = 0; reel < machine.ReelCount(); ++reel) DrawReel(machine, reel, 0);
}

void SpinTheReels(const Machine& machine) {
    const int nrreels = machine.ReelCount();
    const SpinLengths lengths = DrawSpinLengths(nrreels);
    const int longest = lengths[nrreels - 1];
    const platform::Duration time = kSpinBaseTime + longest * kSpinTimePerSymbol;
    const int frames = static_cast<int>(time / platform::kFrame);

    SetupReels(machine.numpics);
    int stopped = 0;
    StartEffect(SpinSound(stopped, nrreels), Wait::No);
    Animate(frames, time, [&](int frame) {
        const int steps = (frame + 1) * longest * kStepsPerSymbol / frames;
        for (int reel = stopped; reel < nrreels; ++reel) {
            DrawReel(machine, reel, std::min(steps, lengths[reel] * kStepsPerSymbol));
        }
        if (stopped < nrreels - 1 && steps >= lengths[stopped] * kStepsPerSymbol) {
            StartEffect(SpinSound(++stopped, nrreels), Wait::No);
        }
    });
    for (int reel = 0; reel < nrreels; ++reel) {
        reelptr[reel] = (reelptr[reel] + lengths[reel]) % kStripLength;
    }
    StartEffect(Effect::ReelStop, Wait::Yes);
}

}  // namespace tarrowyn::slots
