/*
 * Splits text into words and eats each word from the front: TakePitch removes the note's name, and
 * what is left is an octave for ParseMelody or a quality suffix for ParseChords. ParseRhythm needs
 * no words and goes character by character. Start times are not written in the text; they are
 * running totals of the lengths or steps read so far.
 */
#include "assets/sound/notation.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tarrowyn::assets {
namespace {

struct Quality {
    std::string_view suffix;
    int third;
    int fifth;
    std::array<int, 2> colours;
};

// Where a ninth would often fall outside the key, the root stands in for it.
constexpr auto kQualities = std::to_array<Quality>({
    {"maj7", 4, 7, {11, 2}},
    {"6", 4, 7, {9, 2}},
    {"7", 4, 7, {10, 0}},
    {"m7", 3, 7, {10, 0}},
    {"m6", 3, 7, {9, 0}},
    {"m7b5", 3, 6, {10, 0}},
});

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// Takes a note's name off the front of `word`, and gives its semitones above C.
int TakePitch(std::string& word) {
    // A letter's position here is its semitones above C, with spaces holding the places of the
    // black keys: F is at 5, so F# gives 6, and Bb gives 11 - 1 = 10.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t natural = kScale.find(word.at(0));
    if (natural == std::string_view::npos) throw std::runtime_error("no such note: " + word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    word.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

}  // namespace

Melody ParseMelody(std::string_view text) {
    Melody melody;
    for (std::string& word : Words(text)) {
        const int length = std::stoi(word.substr(word.find(':') + 1));
        if (!word.starts_with('r')) {
            const int pitch = TakePitch(word);
            // Of "F#4:3" only "4:3" is left by now, and stoi stops at the colon, so the key is (4
            // + 1) * 12 + 6 = 66.
            melody.notes.push_back(
                {melody.length, length, (std::stoi(word) + 1) * kOctave + pitch});
        }
        melody.length += length;
    }
    return melody;
}

std::vector<Chord> ParseChords(std::string_view text) {
    std::vector<Chord> chords;
    for (std::string& word : Words(text)) {
        const int root = TakePitch(word);
        // The whole remainder has to match a suffix, so a bare "C" throws.
        const auto quality = std::ranges::find(kQualities, word, &Quality::suffix);
        if (quality == kQualities.end()) throw std::runtime_error("no such chord: " + word);
        chords.push_back({root, quality->third, quality->fifth, quality->colours});
    }
    return chords;
}

std::vector<Stroke> ParseRhythm(std::string_view text) {
    std::vector<Stroke> strokes;
    int step = 0;
    for (const char mark : text) {
        if (mark == '-') {
            // With no stroke to hold, size() - 1 wraps round to a huge index and at() throws.
            ++strokes.at(strokes.size() - 1).length;
        } else if (mark != '.') {
            strokes.push_back({step, 1, mark});
        }
        ++step;
    }
    return strokes;
}

}  // namespace tarrowyn::assets
