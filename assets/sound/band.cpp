/*
 * Turns a tune into a MIDI recording. Perform lays the sections out as one chorus and plays it
 * once for each soloist, handing Band a bar at a time together with the bar after it. Band parses
 * the written chords, melody and rhythms and adds the notes to a single track. Its parts share a
 * count of bars played, which fixes both where notes fall in time and which of two alternating
 * patterns is used.
 */
#include "assets/sound/band.h"

#include <span>
#include <stdexcept>
#include <string>

#include "assets/sound/notation.h"
#include "assets/sound/synthesis.h"

namespace tarrowyn::assets {
namespace {

struct Desk {
    int channel;
    int pan;
};

constexpr Desk kBass = {.channel = 0, .pan = 64};
constexpr Desk kAccompanist = {.channel = 1, .pan = 44};
constexpr Desk kDrummer = {.channel = kDrumChannel, .pan = 64};
// With 64 as the centre, both soloists sit a little to the right, opposite the accompanist at 44.
constexpr std::array<Desk, 2> kSoloists = {{{.channel = 2, .pan = 76}, {.channel = 3, .pan = 72}}};

constexpr Musician kBassist = {Instrument::DoubleBass, 86};
constexpr int kDrumVolume = 127;

constexpr int kMelodyVelocity = 96;
constexpr int kChordVelocity = 60;
constexpr int kBassVelocity = 88;

// The bass takes its roots from the octave above A1, and chords lie in the octave above F3. Keeping
// to one octave makes each voice move to the nearest note of the next chord.
constexpr int kLowestRoot = 33;
constexpr int kLowestChordNote = 53;

int InOctaveFrom(int lowest, int pitch) {
    // The second remainder is for pitches below `lowest`, where the first is negative. From 53,
    // pitch 48 gives -5, then 7, and so 60: the same note, within 53 to 64.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

int Accented(int velocity, const Stroke& stroke) {
    return stroke.mark == 'X' ? velocity : velocity * 4 / 5;
}

std::vector<Bar> Chorus(const Tune& tune) {
    // Four parts: the opening with its first ending, again with the second, the bridge, and the
    // opening with the first ending once more.
    const std::array<std::span<const Bar>, 7> form = {
        tune.opening, tune.firstEnding, tune.opening,    tune.secondEnding,
        tune.bridge,  tune.opening,     tune.firstEnding};
    std::vector<Bar> bars;
    for (const std::span<const Bar> section : form) {
        bars.insert(bars.end(), section.begin(), section.end());
    }
    return bars;
}

class Band {
public:
    explicit Band(const Tune& tune)
        : groove_(tune.groove),
          stepsPerBar_(2 * tune.groove.beatsPerBar),
          track_(tune.beatsPerMinute) {
        Seat(kBass, kBassist);
        Seat(kAccompanist, tune.accompanist);
        for (std::size_t i = 0; i < kSoloists.size(); ++i) Seat(kSoloists[i], tune.soloists[i]);
        track_.Set(kDrummer.channel, Controller::Volume, kDrumVolume);
    }

    void PlayBar(const Bar& bar, const Bar& next, const Desk& soloist) {
        const std::vector<Chord> chords = ParseChords(bar.chords);
        PlayMelody(bar.melody, soloist);
        PlayChords(chords);
        // The bass needs the next bar's first chord to lead into it, so that bar must name at
        // least one.
        PlayBass(chords, ParseChords(next.chords).front());
        PlayDrums();
        // Must come last, as the parts above read this count for their ticks and patterns.
        ++barsPlayed_;
    }

    Bytes Recording() const { return track_.Encode(TickOf(0)); }

private:
    void Seat(const Desk& desk, Musician musician) {
        track_.SetInstrument(desk.channel, musician.instrument);
        track_.Set(desk.channel, Controller::Volume, musician.volume);
        track_.Set(desk.channel, Controller::Pan, desk.pan);
    }

    // Of a step of the current bar.
    int TickOf(int step) const {
        // A step is half a beat, and swing delays the odd ones from tick 60 to 80. With four swung
        // beats, step 3 of the second bar is (4 + 1) * 120 + 80 = 680. A step equal to the bar's
        // length gives the next bar line, which note ends rely on.
        const int offBeat = groove_.swung ? kTicksPerBeat * 2 / 3 : kTicksPerBeat / 2;
        return (barsPlayed_ * groove_.beatsPerBar + step / 2) * kTicksPerBeat + step % 2 * offBeat;
    }

    const Chord& ChordAt(const std::vector<Chord>& chords, int step) const {
        // Shares the bar evenly: of 8 steps under two chords, 0 to 3 get the first and 4 to 7 the
        // second. A step past the bar throws.
        return chords.at(step * chords.size() / stepsPerBar_);
    }

    // No two notes are struck quite alike, and each ends just before the next.
    void Play(const Desk& desk, const Note& note, int velocity) {
        // Six ticks of silence let a repeated key be released before it is struck again. The
        // shortest swung note, 40 ticks, still sounds for 34.
        constexpr int kBreath = kTicksPerBeat / 20;
        track_.Play(desk.channel, note.key, static_cast<int>(velocity * chance_.Near1(0.07)),
                    TickOf(note.start), TickOf(note.start + note.length) - kBreath);
    }

    void PlayMelody(std::string_view text, const Desk& soloist) {
        const Melody melody = ParseMelody(text);
        if (melody.length != stepsPerBar_) {
            throw std::runtime_error("not one bar: " + std::string(text));
        }
        for (const Note& note : melody.notes) {
            const bool passing = note.length == 1;
            Play(soloist, note, passing ? kMelodyVelocity * 9 / 10 : kMelodyVelocity);
        }
    }

    void PlayChords(const std::vector<Chord>& chords) {
        for (const Stroke& stroke : ParseRhythm(groove_.chordsInOddAndEvenBars[barsPlayed_ % 2])) {
            const Chord& chord = ChordAt(chords, stroke.start);
            // The root is left out, since the bass has it.
            for (const int interval :
                 {chord.third, chord.fifth, chord.colours[0], chord.colours[1]}) {
                const int key = InOctaveFrom(kLowestChordNote, chord.root + interval);
                Play(kAccompanist, {stroke.start, stroke.length, key},
                     Accented(kChordVelocity, stroke));
            }
        }
    }

    void PlayBass(const std::vector<Chord>& chords, const Chord& nextBar) {
        for (const Stroke& stroke :
             ParseRhythm(chords.size() == 1 ? groove_.bass : groove_.bassUnderTwoChords)) {
            const int end = stroke.start + stroke.length;
            // The chord sounding when this note ends, which for a note reaching the bar line
            // belongs to the next bar.
            const Chord& next = end < stepsPerBar_ ? ChordAt(chords, end) : nextBar;
            const int key = BassKey(stroke.mark, ChordAt(chords, stroke.start), next);
            Play(kBass, {stroke.start, stroke.length, key}, kBassVelocity);
        }
    }

    static int BassKey(char mark, const Chord& chord, const Chord& next) {
        const int root = InOctaveFrom(kLowestRoot, chord.root);
        const int goal = InOctaveFrom(kLowestRoot, next.root);
        switch (mark) {
            case '3': return root + chord.third;
            case '5': return root + chord.fifth;
            // Approaches the next root by a semitone, from the side the bass is on: from 38 to 33
            // it plays 34, from 33 to 38 it plays 37. If the root stays, it comes from below.
            case 'a': return goal < root ? goal + 1 : goal - 1;
            default: return root;
        }
    }

    void PlayDrums() {
        for (const DrumPart& part : groove_.drums) {
            for (const Stroke& stroke : ParseRhythm(part.oddAndEvenBars[barsPlayed_ % 2])) {
                Play(kDrummer, {stroke.start, stroke.length, static_cast<int>(part.drum)},
                     Accented(part.velocity, stroke));
            }
        }
    }

    Groove groove_;
    int stepsPerBar_;
    MidiTrack track_;
    Chance chance_;
    int barsPlayed_ = 0;
};

}  // namespace

Bytes Perform(const Tune& tune) {
    const std::vector<Bar> bars = Chorus(tune);
    Band band(tune);
    for (const Desk& soloist : kSoloists) {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // The last bar looks ahead to the first, so the bass leads smoothly into the second
            // soloist's chorus and into the repeat.
            band.PlayBar(bars[i], bars[(i + 1) % bars.size()], soloist);
        }
    }
    return band.Recording();
}

}  // namespace tarrowyn::assets
