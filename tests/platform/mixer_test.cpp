/*
 * Renders the mixer's output block by block, with no audio device, and measures what would be
 * heard. Test tones go through DecodeWave and Resample before they are played, and music comes
 * from a small MIDI file. Most checks ask how strong one frequency is or how long the output stays
 * silent, so they don't depend on exact samples. The last test feeds broken files through the same
 * path.
 */
#include "platform/mixer/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/mixer/resample.h"
#include "platform/wave.h"
#include "tests/support/sound_files.h"

namespace tarrowyn::platform {
namespace {

using Samples = std::vector<std::int16_t>;
using test::kToneAmplitude;

// The left channel.
Samples Listen(Mixer& mixer, double seconds) {
    Samples heard;
    // Whole blocks are rendered, so the result may run a little past the time asked for. The next
    // call goes on from there, which lets a test listen in stretches.
    while (std::ssize(heard) < seconds * kMixRate) {
        const Block block = mixer.Render();
        for (std::size_t i = 0; i < block.size(); i += kMixChannels) heard.push_back(block[i]);
    }
    return heard;
}

double Strength(const Samples& samples, double frequency) {
    return test::Strength(samples, frequency, kMixRate);
}

Samples Sound(const test::Tone& tone) {
    return Resample(DecodeWave(test::WaveFile(tone)).value(), kMixRate);
}

double LongestSilence(const Samples& samples) {
    int longest = 0;
    int run = 0;
    for (const int sample : samples) {
        // A sample below 50 in size counts as silent, and a single louder one starts the run
        // again.
        run = std::abs(sample) < 50 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<double>(longest) / kMixRate;
}

TEST(Sounds, KeepTheirPitchLengthAndLevelInEveryFormat) {
    for (const test::Tone tone :
         {test::Tone{5000, 1, 16000, 16, 1}, test::Tone{3000, 1, 11025, 8, 1},
          test::Tone{5000, 1, 22050, 8, 1}, test::Tone{5000, 1, 44100, 16, 2}}) {
        SCOPED_TRACE(tone.rate);
        const Samples samples = Sound(tone);
        // Each tone lasts one second, so whatever rate its file has, it must come out as exactly
        // kMixRate samples.
        EXPECT_EQ(samples.size(), kMixRate);
        EXPECT_NEAR(Strength(samples, tone.frequency), kToneAmplitude, kToneAmplitude / 50);
    }
    // Crude resampling mirrors a tone about half the lower rate.
    EXPECT_LT(Strength(Sound({5000, 1, 16000}), 11000), kToneAmplitude / 100);
    // This tone goes down in rate: 22050 - 17050 = 5000, so without filtering it would be heard at
    // 5000.
    EXPECT_LT(Strength(Sound({17050, 1, 44100}), 5000), kToneAmplitude / 100);
}

TEST(Mixer, PlaysOneSoundAtATimeOverQuieterMusic) {
    Mixer mixer;
    mixer.PlayMusic(Music::Open(test::MidiFile(), true));
    mixer.PlaySound(Sound({.frequency = 1000}));
    const Samples both = Listen(mixer, 0.25);
    EXPECT_NEAR(Strength(both, 1000), kToneAmplitude, kToneAmplitude / 50);
    EXPECT_GT(Strength(both, test::kNoteFrequency), 300);
    // The music must be audible, but at less than a quarter of the sound's level.
    EXPECT_LT(Strength(both, test::kNoteFrequency), kToneAmplitude / 4);

    mixer.PlaySound(Sound({.frequency = 3000, .seconds = 0.25}));
    // The new sound takes the place of the one before, which does not come back once the short
    // tone is over.
    EXPECT_LT(Strength(Listen(mixer, 0.25), 1000), 100);
    EXPECT_LT(Strength(Listen(mixer, 0.25), 3000), 100);
}

TEST(Mixer, PausedMusicGoesOnWhereItStopped) {
    Mixer paused;
    Mixer unbroken;
    for (Mixer* mixer : {&paused, &unbroken}) {
        mixer->PlayMusic(Music::Open(test::MidiFile(), false));
        // Both mixers have rendered the same number of blocks here. The samples after the pause
        // can therefore be compared one for one with those of the mixer that never paused.
        Listen(*mixer, 0.3);
    }
    paused.PauseMusic(true);
    EXPECT_GE(LongestSilence(Listen(paused, 2)), 2);
    paused.PauseMusic(false);
    EXPECT_EQ(Listen(paused, 0.3), Listen(unbroken, 0.3));
}

TEST(Mixer, MusicRepeatsWithoutAGapOnlyWhenLooped) {
    Mixer mixer;
    // Where in a block the piece ends makes a difference.
    for (std::uint8_t length = 40; length < 50; ++length) {
        mixer.PlayMusic(Music::Open(test::MidiFile(length), true));
        // The cast makes the length print as a number, since a std::uint8_t would print as a
        // character.
        EXPECT_LT(LongestSilence(Listen(mixer, 2)), 0.02) << int{length};
    }
    mixer.PlayMusic(Music::Open(test::MidiFile(), false));
    EXPECT_GT(LongestSilence(Listen(mixer, 5)), 3);
}

// Every shorter file, and many with a few bytes changed.
std::vector<Bytes> DamagedCopies(const Bytes& file) {
    std::vector<Bytes> copies;
    // Stops before the whole file, so the copies run from empty to one byte short.
    for (auto end = file.begin(); end != file.end(); ++end) copies.emplace_back(file.begin(), end);
    std::minstd_rand random;
    for (int i = 0; i < 1000; ++i) {
        Bytes& copy = copies.emplace_back(file);
        // One, two or three hits in turn, as i % 3 runs from 0 to 2. The generator has its default
        // seed, so every run damages the same bytes. The file must not be empty, because its size
        // is the divisor.
        for (int hit = 0; hit <= i % 3; ++hit) copy[random() % copy.size()] = random() >> 8U;
    }
    return copies;
}

TEST(Mixer, SurvivesDamagedFiles) {
    Mixer mixer;
    for (const Bytes& file : DamagedCopies(test::WaveFile({.seconds = 0.001}))) {
        const std::optional<Wave> wave = DecodeWave(file);
        if (!wave) continue;
        // A sample takes at least one byte, so a damaged length field must not yield more samples
        // than the file has bytes.
        EXPECT_LE(wave->samples.size(), file.size());
        mixer.PlaySound(Resample(*wave, kMixRate));
        mixer.Render();
    }
    for (const Bytes& file : DamagedCopies(test::MidiFile())) {
        // Whatever Open makes of the damaged file is handed on unchecked, so the mixer has to cope
        // with that too.
        mixer.PlayMusic(Music::Open(file, true));
        Listen(mixer, 0.02);
    }
    EXPECT_FALSE(DecodeWave(test::MidiFile()));
    EXPECT_FALSE(Music::Open(test::WaveFile({}), true));
}

}  // namespace
}  // namespace tarrowyn::platform
