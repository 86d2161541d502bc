/*
 * Renders speech, effects and music and hands the results to Output. MakeSpeech and MakeEffects
 * first pass their expected paths to Require, then write what the script and the recipes provide.
 * Effects, and the two phrases that are not words, go through Record, which sets their level.
 */
#include "assets/sound/sound.h"

#include "assets/sound/band.h"
#include "assets/sound/recipes.h"
#include "assets/sound/script.h"

namespace tarrowyn::assets {
namespace {

// The games wait for many effects, so a tail that nobody can hear is cut off.
Bytes Record(Strike make, double peak) {
    constexpr double kInaudible = 0.01;
    constexpr double kFadeSeconds = 0.004;
    // A new generator for each sound starts from the same default seed, so changing one effect
    // leaves the noise in the others as it was.
    Chance chance;
    Waveform sound = make(chance);
    // Comes before Trim, whose threshold is a share of the final peak: 0.005 for a peak of 0.5.
    sound.Amplify(peak / sound.Peak());
    sound.Trim(peak * kInaudible, kFadeSeconds);
    sound.Fade(0, kFadeSeconds);
    return EncodeWav(sound);
}

// Counts through an enum from 0 to count - 1, so its values must have no gaps. Names with an empty
// path are passed over.
template <typename Name>
void RequireAll(Output& output, std::string (*pathOf)(Name), std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        const std::string path = pathOf(static_cast<Name>(index));
        if (!path.empty()) output.Require(path);
    }
}

}  // namespace

void MakeSpeech(Output& output) {
    RequireAll(output, PhrasePath, Speeches.size());
    for (const Line& line : Script()) {
        output.Write(PhrasePath(line.phrase), EncodeWav(Say(line.voice, line.words)));
    }
    output.Write(PhrasePath(Phrase::Bell), Record(Bell, 0.5));
    output.Write(PhrasePath(Phrase::Buzzer), Record(Buzzer, 0.3));
}

void MakeEffects(Output& output) {
    RequireAll(output, EffectPath, Sounds.size());
    for (const auto recipes : {TableRecipes(), MachineRecipes(), ChimeRecipes()}) {
        for (const Recipe& recipe : recipes) {
            output.Write(EffectPath(recipe.effect), Record(recipe.make, recipe.peak));
        }
    }
}

void MakeMusic(Output& output) {
    constexpr std::size_t kMidiBlockSize = 65535;
    for (int piece = 0; piece < kMusicPieces; ++piece) {
        const std::string path = MusicPath(piece);
        output.Write(DataFile{path, kMidiBlockSize}, Perform(kTunes.at(piece)));
    }
}

}  // namespace tarrowyn::assets
