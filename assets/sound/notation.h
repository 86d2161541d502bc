// Reads the little text notation in which the music is written. Mistakes throw.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tarrowyn::assets {

constexpr int kOctave = 12;

// Times count steps, which in the music are quavers.
struct Note {
    int start = 0;
    int length = 0;
    // As in MIDI: 60 is middle C.
    int key = 0;
};

struct Melody {
    std::vector<Note> notes;
    int length = 0;
};

// Notes and rests with their lengths: "r:1 F#4:3 Bb4:4".
Melody ParseMelody(std::string_view text);

struct Chord {
    // Semitones above C.
    int root = 0;
    // The rest are semitones above the root.
    int third = 0;
    int fifth = 0;
    // What completes the chord when the bass has the root: a sixth, seventh or ninth.
    std::array<int, 2> colours{};
};

// "Gm7 C7".
std::vector<Chord> ParseChords(std::string_view text);

struct Stroke {
    int start = 0;
    int length = 0;
    char mark = 0;
};

// One character a step: '.' is a rest, '-' holds the stroke before it, any other starts a stroke.
std::vector<Stroke> ParseRhythm(std::string_view text);

}  // namespace tarrowyn::assets
