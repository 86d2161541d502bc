// The effects that have a pitch: bells, beeps and jingles.

#include <array>
#include <cmath>

#include "assets/sound/notation.h"
#include "assets/sound/recipes.h"

namespace tarrowyn::assets {
namespace {

double HertzOf(int key) {
    constexpr int kConcertA = 69;
    constexpr double kConcertAHertz = 440;
    // Twelve keys double the frequency: 69 gives 440, 81 gives 880, and C5 at 72 about 523.
    return kConcertAHertz * std::exp2(static_cast<double>(key - kConcertA) / kOctave);
}

// The partials of a free metal bar.
Waveform ChimeBar(double hertz) {
    return Ring({{1, 0.11, 1}, {2.76, 0.05, 0.35}, {5.4, 0.02, 0.2}}, hertz);
}

Waveform Beep(double hertz) {
    // Odd partials at roughly 1, 1/3 and 1/5 approach a square wave, hence the electronic tone.
    return Ring({{1, 0.025, 1}, {3, 0.02, 0.33}, {5, 0.015, 0.2}}, hertz);
}

Waveform Horn(double hertz) {
    Waveform note =
        Ring({{1, 0.14, 0.8}, {2, 0.13, 1}, {3, 0.11, 0.8}, {4, 0.09, 0.5}, {5, 0.07, 0.3}}, hertz);
    // Softens the struck attack that the chime and the beep keep.
    note.Fade(0.02, 0);
    return note;
}

Waveform Jingle(Waveform (*instrument)(double hertz), double secondsPerStep,
                std::string_view melody) {
    Waveform sound;
    for (const Note& note : ParseMelody(melody).notes) {
        // An instrument is told the pitch but not the length, so a note's length merely holds back
        // the next one: at 0.075 seconds a step, `G6:2` delays it by 0.15. Notes are mixed, and
        // one may ring on under its successors.
        sound.Add(instrument(HertzOf(note.key)), note.start * secondsPerStep);
    }
    return sound;
}

// The alarm bell and a peal over it, for as long as the jackpot light flashes.
Waveform Jackpot(Chance& chance) {
    constexpr double kStep = 0.1;
    Waveform sound =
        Jingle(ChimeBar, kStep,
               "C5:1 E5:1 G5:1 C6:1 G5:1 C6:1 E6:2 F5:1 A5:1 C6:1 F6:1 C6:1 F6:1 A6:2 "
               "G5:1 B5:1 D6:1 G6:1 D6:1 G6:1 B6:2 C7:1 G6:1 E6:1 C6:1 G6:1 E6:1 C6:1 G5:1 "
               "A5:1 C6:1 F6:2 B5:1 D6:1 G6:2 C6:1 E6:1 G6:1 C7:1 G6:1 C7:1");
    // The melody has 46 steps of 0.1 seconds, or 4.6 in all, and 66 strokes at 0.07 cover the same
    // time. Change one and the other must follow.
    return sound.Add(Repeat(chance, Bell, {.count = 66, .gap = 0.07, .scatter = 0.08}), 0, 0.25);
}

constexpr double kQuick = 0.075;
constexpr double kStately = 0.11;

// The jingles use no chance and ignore the argument, which is there to fit the signature that
// Jackpot shares.
constexpr auto kRecipes = std::to_array<Recipe>({
    {Effect::Win, 0.5, [](Chance&) { return Jingle(ChimeBar, kQuick, "C6:1 E6:1 G6:1 C7:1"); }},
    {Effect::Win2, 0.5,
     [](Chance&) { return Jingle(ChimeBar, kQuick, "G5:1 C6:1 E6:1 G6:2 E6:1 G6:1"); }},
    {Effect::Win3, 0.55,
     [](Chance&) {
         return Jingle(ChimeBar, kQuick, "C6:1 E6:1 G6:2 D6:1 F6:1 A6:2 G6:1 B6:1 C7:1");
     }},
    {Effect::Win4, 0.55,
     [](Chance&) {
         return Jingle(ChimeBar, kQuick,
                       "C5:1 G5:1 C6:1 E6:1 G6:2 F6:1 E6:1 F6:1 A6:1 G6:2 B6:2 C7:1");
     }},
    {Effect::Jackpot, 0.7, Jackpot},
    {Effect::VideoDeal, 0.3, [](Chance&) { return Jingle(Beep, kQuick, "E5:1"); }},
    {Effect::VideoTurn, 0.3, [](Chance&) { return Jingle(Beep, kQuick, "E5:1 G5:1 B5:1"); }},
    {Effect::FirstDown, 0.5, [](Chance&) { return Jingle(Horn, kStately, "G4:1 G4:1 C5:1"); }},
    {Effect::ItIsGood, 0.5,
     [](Chance&) { return Jingle(Horn, kStately, "E4:1 G4:1 A4:2 G4:1 C5:1"); }},
    {Effect::Touchdown, 0.55,
     [](Chance&) { return Jingle(Horn, kStately, "C4:1 G4:1 C5:2 D5:1 C5:1 D5:1 E5:3 G5:1"); }},
});

}  // namespace

std::span<const Recipe> ChimeRecipes() {
    return kRecipes;
}

// A gong bell. Its modes come in close pairs, which beat.
Waveform Bell(Chance& chance) {
    // The lowest pair differs by 7 hertz and so swells seven times a second; the next, 18 apart,
    // shimmers faster.
    return Ring({{1320, 0.06, 1},
                 {1327, 0.06, 0.6},
                 {3510, 0.04, 0.6},
                 {3528, 0.04, 0.4},
                 {6400, 0.02, 0.3}})
        .Add(Click(chance, 5000), 0, 0.6);
}

// An armature slapping its stop a hundred times a second.
Waveform Buzzer(Chance& chance) {
    const Strike slap = [](Chance&) {
        return Ring({{220, 0.008, 1}, {660, 0.004, 0.7}, {1450, 0.002, 0.4}});
    };
    // 22 slaps at 110 a second last 0.2 seconds.
    return Repeat(chance, slap, {.count = 22, .gap = 1.0 / 110, .scatter = 0.01});
}

}  // namespace tarrowyn::assets
