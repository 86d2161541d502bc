/*
 * Holds the music as data: four grooves, four tunes built on them, and the array through which
 * they are reached. Text is in the notation that ParseMelody, ParseChords and ParseRhythm read,
 * with two steps to a beat. A pattern or a bar of melody therefore fills 8 steps in four-four and
 * 6 in the waltz, rests included, and an edit must keep that sum. The six opening bars and either
 * ending make eight, as long as the bridge. The compiler does not check the notation: a misspelt
 * chord builds and throws only when it is parsed.
 */
#include "assets/sound/tunes.h"

namespace tarrowyn::assets {
namespace {

// The synthesizer has no brush kit; a soft cabasa makes the same swish.
constexpr Groove kSwing = {
    .beatsPerBar = 4,
    .swung = true,
    .bass = "1-3-5-a-",
    .bassUnderTwoChords = "1-a-1-a-",
    .chordsInOddAndEvenBars = {"X--..x-.", ".x-.X--."},
    .drums = {{
        {Drum::Cabasa, 74, {"x.Xxx.Xx", "x.Xxx.X."}},
        {Drum::PedalHiHat, 70, {"..X...X.", "..X...X."}},
        {Drum::Ride, 62, {"X.x.X.xx", "X.xxX.xx"}},
    }},
};

// The one groove of the four that is not swung. Both bass patterns and the kick start their
// strokes on steps 0, 3, 4 and 7, so a change to one should be matched in the others. The side
// stick's pattern takes two bars to complete, with strokes on steps 0, 3 and 6 of the first and 2
// and 5 of the second, while the cabasa fills all eight steps.
constexpr Groove kBossa = {
    .beatsPerBar = 4,
    .swung = false,
    .bass = "1--55--a",
    .bassUnderTwoChords = "1--51--a",
    .chordsInOddAndEvenBars = {"X-.x-.x-", ".x-..X--"},
    .drums = {{
        {Drum::Cabasa, 70, {"XxxxXxxx", "XxxxXxxx"}},
        {Drum::SideStick, 54, {"X..X..X.", "..X..X.."}},
        {Drum::Kick, 40, {"X..xX..x", "X..xX..x"}},
    }},
};

// Three beats give six steps. Under two chords the second "1" falls on step 4, the third beat, so
// the chords share the bar as four steps and two. The melody of kChandelierWaltz follows this:
// over "Fm7 Bb7" in the second ending, "Ab4:2 C5:2 D5:2" reaches D, the third of Bb7, exactly on
// step 4. The chord patterns have no stroke on step 0, which leaves the first beat to the bass.
constexpr Groove kWaltz = {
    .beatsPerBar = 3,
    .swung = true,
    .bass = "1---5-",
    .bassUnderTwoChords = "1---1-",
    .chordsInOddAndEvenBars = {".X--x-", "..X-x-"},
    .drums = {{
        {Drum::Cabasa, 72, {"X.xxx.", "X.x.xx"}},
        {Drum::PedalHiHat, 66, {"..X.x.", "..X.x."}},
        {Drum::Ride, 60, {"X.....", "X..x.."}},
    }},
};

// The chords fall on steps 0 and 4, the first and third beats, and are held for four steps in one
// bar and three in the other. The snare answers on steps 2 and 6 together with the pedal hi-hat,
// and its second bar adds a stroke on step 7 that leads into the next bar. The "a" at the end of
// the bass patterns lasts a single step, just before the next bar's "1".
constexpr Groove kStroll = {
    .beatsPerBar = 4,
    .swung = true,
    .bass = "1---5--a",
    .bassUnderTwoChords = "1--a1--a",
    .chordsInOddAndEvenBars = {"X---x---", "X--.x--."},
    .drums = {{
        {Drum::Cabasa, 74, {"x.Xxx.Xx", "x.Xxx.Xx"}},
        {Drum::PedalHiHat, 68, {"..X...X.", "..X...X."}},
        {Drum::Snare, 46, {"..X...X.", "..X...Xx"}},
    }},
};

// Medium swing in F.
constexpr Tune kGreenBaize = {
    .beatsPerMinute = 120,
    .groove = kSwing,
    .accompanist = {Instrument::Piano, 77},
    .soloists = {{{Instrument::Vibraphone, 117}, {Instrument::JazzGuitar, 89}}},
    .opening = {{
        {"Fmaj7", "r:1 A4:1 C5:1 E5:3 D5:1 C5:1"},
        {"Am7 D7", "E5:2 C5:1 A4:1 F#4:1 A4:3"},
        {"Gm7", "r:1 Bb4:1 D5:1 F5:3 E5:1 D5:1"},
        {"C7", "E5:3 G4:5"},
        {"Cm7 F7", "r:1 G4:1 Bb4:1 D5:1 Eb5:2 D5:1 C5:1"},
        {"Bbmaj7 Eb7", "D5:3 F5:1 Db5:2 Bb4:2"},
    }},
    .firstEnding = {{
        {"Am7 D7", "C5:3 A4:1 F#4:1 A4:1 C5:2"},
        {"Gm7 C7", "Bb4:2 A4:1 G4:3 r:2"},
    }},
    .secondEnding = {{
        {"Gm7 C7", "A4:1 Bb4:1 D5:2 C5:1 G4:2 E4:1"},
        {"F6", "F4:6 r:2"},
    }},
    .bridge = {{
        {"Cm7", "G5:3 F5:1 Eb5:2 D5:1 C5:1"},
        {"F7", "D5:3 A4:5"},
        {"Bbmaj7", "F5:3 D5:1 C5:1 Bb4:1 A4:1 Bb4:1"},
        {"Bb6", "D5:6 r:2"},
        {"Dm7", "A5:3 G5:1 F5:2 E5:1 D5:1"},
        {"G7", "E5:3 B4:5"},
        {"Gm7", "D5:1 F5:2 D5:1 Bb4:2 A4:2"},
        {"C7", "G4:2 Bb4:1 C5:3 r:2"},
    }},
};

// A bossa nova in D minor.
constexpr Tune kTerraceAtDusk = {
    .beatsPerMinute = 132,
    .groove = kBossa,
    .accompanist = {Instrument::NylonGuitar, 96},
    .soloists = {{{Instrument::Flute, 54}, {Instrument::ElectricPiano, 83}}},
    .opening = {{
        {"Dm7", "A4:3 D5:3 E5:2"},
        {"Dm7", "F5:3 E5:1 D5:1 A4:3"},
        {"Gm7", "Bb4:3 D5:3 F5:2"},
        {"C7", "A5:3 G5:1 E5:1 D5:3"},
        {"Fmaj7", "C5:3 E5:3 G5:2"},
        {"Bbmaj7", "F5:3 D5:1 C5:1 A4:3"},
    }},
    .firstEnding = {{
        {"Em7b5", "Bb4:3 D5:2 G5:3"},
        {"A7", "E5:2 C#5:4 r:2"},
    }},
    .secondEnding = {{
        {"Em7b5 A7", "G4:1 Bb4:2 D5:1 C#5:2 E5:2"},
        {"Dm7 D7", "D5:6 r:2"},
    }},
    .bridge = {{
        {"Gm7", "r:1 D5:1 F5:1 A5:2 A5:2 G5:1"},
        {"C7", "A5:1 G5:2 E5:5"},
        {"Fmaj7", "r:1 C5:1 E5:1 G5:2 G5:2 F5:1"},
        {"Bbmaj7", "G5:1 F5:2 D5:5"},
        {"Ebmaj7", "r:1 Bb4:1 D5:1 F5:2 F5:2 Eb5:1"},
        {"Ebmaj7", "D5:3 Bb4:3 G4:2"},
        {"Em7b5", "Bb4:3 A4:1 G4:2 Bb4:2"},
        {"A7", "A4:6 r:2"},
    }},
};

// A jazz waltz in E flat.
constexpr Tune kChandelierWaltz = {
    .beatsPerMinute = 138,
    .groove = kWaltz,
    .accompanist = {Instrument::ElectricPiano, 69},
    .soloists = {{{Instrument::Piano, 84}, {Instrument::Clarinet, 74}}},
    .opening = {{
        {"Ebmaj7", "G4:2 Bb4:1 D5:3"},
        {"Cm7", "Eb5:3 D5:1 C5:2"},
        {"Fm7", "Ab4:2 C5:1 G5:3"},
        {"Bb7", "F5:4 D5:2"},
        {"Gm7", "Bb4:2 D5:1 F5:3"},
        {"C7", "E5:3 D5:1 C5:1 Bb4:1"},
    }},
    .firstEnding = {{
        {"Fm7", "Ab4:3 C5:3"},
        {"Bb7", "F4:4 r:2"},
    }},
    .secondEnding = {{
        {"Fm7 Bb7", "Ab4:2 C5:2 D5:2"},
        {"Eb6", "Eb5:4 r:2"},
    }},
    .bridge = {{
        {"Abmaj7", "C5:1 Eb5:1 G5:4"},
        {"Db7", "F5:3 Eb5:1 B4:2"},
        {"Gm7", "Bb4:1 D5:1 F5:4"},
        {"Cm7", "Eb5:3 D5:1 C5:2"},
        {"Am7b5", "C5:1 Eb5:1 G5:4"},
        {"D7", "F#5:3 D5:1 C5:2"},
        {"Gm7 C7", "Bb4:2 D5:2 E5:2"},
        {"Fm7 Bb7", "F5:2 C5:2 Ab4:2"},
    }},
};

// A slow, bluesy stroll in C.
constexpr Tune kLastChip = {
    .beatsPerMinute = 92,
    .groove = kStroll,
    .accompanist = {Instrument::JazzGuitar, 84},
    .soloists = {{{Instrument::MutedTrumpet, 108}, {Instrument::Piano, 94}}},
    .opening = {{
        {"C6", "r:2 G4:1 A4:1 C5:1 Eb5:1 E5:2"},
        {"E7", "D5:1 B4:2 G#4:5"},
        {"A7", "r:2 A4:1 B4:1 C#5:1 E5:1 G5:2"},
        {"Dm7", "F5:1 D5:2 A4:5"},
        {"F6 Fm6", "r:1 A4:1 C5:1 D5:1 F5:2 D5:1 Ab4:1"},
        {"Em7 A7", "G4:1 B4:1 E5:2 C#5:3 A4:1"},
    }},
    .firstEnding = {{
        {"D7", "F#4:1 A4:1 C5:1 E5:3 D5:2"},
        {"Dm7 G7", "C5:2 A4:2 B4:2 r:2"},
    }},
    .secondEnding = {{
        {"Dm7 G7", "F5:1 E5:1 D5:1 A4:1 B4:1 D5:2 B4:1"},
        {"C6", "C5:6 r:2"},
    }},
    .bridge = {{
        {"Gm7 C7", "D5:2 F5:1 D5:1 E5:3 C5:1"},
        {"F6", "D5:1 C5:1 A4:6"},
        {"Fm6 Bb7", "Ab4:2 C5:1 D5:1 F5:3 D5:1"},
        {"Cmaj7", "E5:6 r:2"},
        {"Am7", "E5:2 G5:1 E5:1 C5:3 A4:1"},
        {"D7", "B4:1 A4:1 F#4:6"},
        {"Dm7", "F4:1 A4:1 C5:1 E5:3 D5:2"},
        {"G7", "B4:2 G4:4 r:2"},
    }},
};

}  // namespace

// The position matters: MakeMusic uses the same index to choose the tune and to ask MusicPath for
// its file, so reordering the list puts the tunes under each other's names. New tunes go in
// together with a larger kMusicPieces, since more entries than that do not compile.
const std::array<Tune, kMusicPieces> kTunes = {kGreenBaize, kTerraceAtDusk, kChandelierWaltz,
                                               kLastChip};

}  // namespace tarrowyn::assets
