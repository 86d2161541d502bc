#include "games/slots/coins.h"

#include <algorithm>
#include <array>

#include "common/display/clocks.h"
#include "common/display/random.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/display/table_sprites.h"
#include "games/slots/layout.h"

namespace tarrowyn::slots {
namespace {

using namespace std::chrono_literals;

// How far a coin falls from one frame to the next.
constexpr int kFallRows = 20;

constexpr int kMostCoinsShown = 50;
constexpr platform::Duration kShowerFrame = 50ms;
// A few coins fall more slowly, so that even one is seen to land.
constexpr platform::Duration kShortestShower = 1s;
constexpr int kFallStages = 7;
// At this stage a coin's top is at the top of the tray.
constexpr int kLevelStage = 5;
constexpr int kTrayColumns = 16;
constexpr std::array<int, kTrayColumns> droppingCoinCols{0,   16,  32,  48,  64,  80,  96,  112,
                                                         128, 144, 160, 176, 192, 208, 224, 250};
constexpr int kFewCoins = 4;
constexpr int kSomeCoins = 10;
constexpr int kMostWithoutRattle = 5;

struct FallingCoin {
    int stage = 0;  // counts down; 0 is an idle column
    int image = 0;
};
using CoinColumns = std::array<FallingCoin, kTrayColumns>;

int RandomCoinImage() {
    return kFirstCoinImage + randomer(kCoinImages);
}

// Draws the rows of a coin that lie within `area`. `offset` is from its top left corner.
void DrawCoin(RECT area, Point offset, int image) {
    DrawPartialObject(area.TopLeft() + offset, image, buttonbuf, std::max(0, -offset.y),
                      std::min(kCoinSize.height, area.Height() - offset.y));
}

// One coin starts in a frame and is gone long before the columns run out, so one is always idle.
void StartCoin(CoinColumns& columns) {
    int column = randomer(kTrayColumns);
    while (columns[column].stage != 0) column = (column + 1) % kTrayColumns;
    columns[column] = {kFallStages, RandomCoinImage()};
}

void DrawAndDrop(CoinColumns& columns) {
    for (int column = 0; column < kTrayColumns; ++column) {
        FallingCoin& coin = columns[column];
        if (coin.stage == 0) continue;
        DrawCoin(kTray, {droppingCoinCols[column], (kLevelStage - coin.stage) * kFallRows},
                 coin.image);
        --coin.stage;
    }
}

Effect LandingSound(int coins) {
    if (coins <= kFewCoins) return Effect::OneCoin;
    return coins <= kSomeCoins ? Effect::SomeCoins : Effect::ManyCoins;
}

}  // namespace

void DropCoinInSlot() {
    const SavedArea background(SLCoinArea);
    const int image = RandomCoinImage();
    for (int sunk = 0; sunk <= SLCoinArea.Height(); sunk += kFallRows) {
        background.Restore();
        DrawCoin(SLCoinArea, {0, sunk}, image);
        if (sunk == kFallRows) StartEffect(Effect::InsertCoin, Wait::No);
        Delay(1);
    }
    WaitForSoundOver();
}

void DropPayoffCoins(Money coins2drop) {
    const int coins = std::min<Money>(coins2drop, kMostCoinsShown);
    const SavedArea background(kTray);
    CoinColumns coinDropData{};
    // The last frame shows the tray empty again.
    const int frames = coins + kFallStages;
    Animate(frames, std::max(frames * kShowerFrame, kShortestShower), [&](int frame) {
        if (frame < coins) StartCoin(coinDropData);
        background.Restore();
        DrawAndDrop(coinDropData);
        if (coins > 0 && frame == kFallStages - 1) StartEffect(LandingSound(coins), Wait::No);
    });
    if (coins > kMostWithoutRattle) StartEffect(Effect::Rattle, Wait::No);
    WaitForSoundOver();
}

}  // namespace tarrowyn::slots
