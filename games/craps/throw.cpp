#include "games/craps/throw.h"

#include "common/display/clocks.h"
#include "common/display/data_file.h"
#include "common/display/random.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/display/table_sprites.h"
#include "games/craps/felt.h"
#include "games/craps/stickman.h"

namespace tarrowyn::craps {
namespace {

// In every frame the first die is up to this far below its track, and the second above.
constexpr int kJitter = 24;
constexpr std::chrono::seconds kTimeToLook{2};

// A die runs straight from each of these frames to the next: it comes in from the left, slows
// down, hits the far wall and comes back.
constexpr std::array<int, 4> kKeyFrames{0, 8, 11, kTumbleFrames};
using Track = std::array<Point, kKeyFrames.size()>;

struct Path {
    int frames;
    Track first;
    Track second;
};

constexpr std::array<Path, kThrowPaths> DicePlacement{{
    {kTumbleFrames,
     {{{0, 160}, {432, 130}, {584, 168}, {504, 264}}},
     {{{0, 184}, {408, 176}, {592, 240}, {536, 296}}}},
    {kTumbleFrames - 1,
     {{{0, 248}, {360, 144}, {584, 120}, {552, 184}}},
     {{{0, 280}, {424, 200}, {592, 208}, {552, 248}}}},
    {kTumbleFrames,
     {{{0, 72}, {352, 136}, {592, 176}, {576, 240}}},
     {{{0, 168}, {408, 152}, {592, 248}, {544, 280}}}},
    {kTumbleFrames,
     {{{0, 168}, {504, 280}, {576, 200}, {496, 128}}},
     {{{0, 208}, {528, 288}, {592, 256}, {520, 136}}}},
}};

Point PlaceOnTrack(const Track& track, int frame) {
    std::size_t leg = 0;
    while (frame > kKeyFrames[leg + 1]) ++leg;
    const int gone = frame - kKeyFrames[leg];
    const int length = kKeyFrames[leg + 1] - kKeyFrames[leg];
    const Point run = track[leg + 1] - track[leg];
    return track[leg] + Point{run.x * gone / length, run.y * gone / length};
}

// Both dice in one frame of a path, on the screen for as long as this lives.
class DiceOnTable {
public:
    DiceOnTable(int path, int frame, int firstImage, int secondImage)
        : first_(PlaceOnTrack(DicePlacement[path].first, frame) + Point{0, randomer(kJitter)}),
          second_(PlaceOnTrack(DicePlacement[path].second, frame) - Point{0, randomer(kJitter)}),
          underFirst_(RectAt(first_, kDieArea)),
          underSecond_(RectAt(second_, kDieArea)) {
        DrawObject(first_, firstImage, cardbuf[path]);
        DrawObject(second_, secondImage, cardbuf[path]);
    }
    ~DiceOnTable() {
        underFirst_.Restore();
        underSecond_.Restore();
    }
    DiceOnTable(const DiceOnTable&) = delete;
    DiceOnTable& operator=(const DiceOnTable&) = delete;

private:
    Point first_;
    Point second_;
    SavedArea underFirst_;
    SavedArea underSecond_;
};

void Say(const Call& call) {
    for (const Phrase phrase : call) Speak(phrase, Wait::Yes);
}

void LoadTheDice(Dice dice) {
    cardbuf[kCloseUpSheet] = LoadDataFile(CloseUpPath(dice.first, dice.second),
                                          kFiles.cardSheets[kCloseUpSheet].bufferSize);
}

void ShowAndCall(int path, Dice dice) {
    const DiceOnTable atRest(path, kTumbleFrames, RestImage(0, dice.first),
                             RestImage(1, dice.second));
    LoadTheDice(dice);
    const SavedArea corner(kCloseUpArea);
    DrawObject(kCloseUpArea.TopLeft(), 0, cardbuf[kCloseUpSheet]);
    Delay(1);
    Say(HandleDiceResults(dice, passPoint));
    platform::Sleep(kTimeToLook);
    corner.Restore();
}

// Six faces cannot share the generator's values evenly, so the few left over are drawn again.
int RollDie() {
    constexpr int kValuesPerFace = kRandomRange / kDieFaces;
    int value = 0;
    do {
        value = randomer(kRandomRange);
    } while (value >= kValuesPerFace * kDieFaces);
    return value / kValuesPerFace + 1;
}

}  // namespace

Dice RandomDice() {
    return {RollDie(), RollDie()};
}

void RollTheDice(int path, Dice dice) {
    Say(DiceRollSpeech(passPoint));
    StartEffect(Effect::ShakeDice, Wait::Yes);
    StartEffect(Effect::RollDice, Wait::No);
    for (int frame = 0; frame < DicePlacement[path].frames; ++frame) {
        const DiceOnTable tumbling(path, frame, TumbleImage(0, frame), TumbleImage(1, frame));
        Delay(1);
    }
    ShowAndCall(path, dice);
    WaitForSoundOver();
}

}  // namespace tarrowyn::craps
