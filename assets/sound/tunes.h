// The lounge band's book: four tunes, and how each is accompanied. notation.h reads the texts.
#pragma once

#include <array>
#include <string_view>

#include "assets/sound/midi.h"
#include "common/display/sound_names.h"

namespace tarrowyn::assets {

// Two chords share a bar equally.
struct Bar {
    std::string_view chords;
    std::string_view melody;
};

// In the rhythms of drums and chords, 'X' is an accent and 'x' a lighter stroke.
struct DrumPart {
    Drum drum;
    int velocity;
    std::array<std::string_view, 2> oddAndEvenBars;
};

struct Groove {
    int beatsPerBar;
    bool swung;
    // '1', '3' and '5' are notes of the chord; 'a' approaches the next root by a semitone.
    std::string_view bass;
    std::string_view bassUnderTwoChords;
    std::array<std::string_view, 2> chordsInOddAndEvenBars;
    std::array<DrumPart, 3> drums;
};

// The synthesizer's instruments differ by some 15 dB, which the volume evens out.
struct Musician {
    Instrument instrument;
    int volume;
};

// A song of 32 bars, AABA. The first ending turns back to the opening, so it closes the last A too
// and the piece can go round for ever.
struct Tune {
    int beatsPerMinute;
    Groove groove;
    Musician accompanist;
    // Each takes one chorus.
    std::array<Musician, 2> soloists;
    std::array<Bar, 6> opening;
    std::array<Bar, 2> firstEnding;
    std::array<Bar, 2> secondEnding;
    std::array<Bar, 8> bridge;
};

extern const std::array<Tune, kMusicPieces> kTunes;

}  // namespace tarrowyn::assets
