// The shipped phrases, effects and music, read and played as the games do it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "common/display/sound_names.h"
#include "platform/files.h"
#include "platform/mixer/music.h"
#include "platform/wave.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn {
namespace {

using namespace std::chrono_literals;
using Samples = std::span<const std::int16_t>;

// Gives the largest swing to either side of zero as a share of full scale. The negation is done in
// int, so a lowest sample of -32768 counts as 32768 and yields exactly 1.0. The span must hold at
// least one sample, as minmax needs one.
double Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest) / 32768.0;
}

// The first and the last entry of each table are blank.
template <typename Name>
std::vector<std::string> Paths(std::string (*pathOf)(Name), int entries) {
    std::vector<std::string> paths;
    // With 5 entries this takes indexes 1, 2 and 3.
    for (int index = 1; index < entries - 1; ++index) {
        paths.push_back(pathOf(static_cast<Name>(index)));
    }
    return paths;
}

class ShippedSound : public testing::Test {
    test::TemporaryHome home_;
};

TEST_F(ShippedSound, EveryNamedFileIsAudibleAndLeavesRoomForTheMusic) {
    for (const auto& paths :
         {Paths(PhrasePath, Speeches.size()), Paths(EffectPath, Sounds.size())}) {
        for (const std::string& path : paths) {
            const auto wave = platform::LoadWave(path);
            // Ends the test at once, because the next lines read through the result.
            ASSERT_TRUE(wave) << path;
            EXPECT_GT(Peak(wave->samples), 0.2) << path;
            EXPECT_LT(Peak(wave->samples), 0.81) << path;
        }
    }
}

TEST_F(ShippedSound, SoxReadsEveryFileWithoutComplaint) {
    // The directory is handed over as $0, so the shell does not parse it as part of the command.
    // The loop's status is that of its last sox alone; trouble with an earlier file can show only
    // in the output.
    test::ChildProcess sox({"sh", "-c", R"(for file in "$0"/*/*.wav; do sox "$file" -n; done)",
                            test::BuildPath("share/tarrowyn")});
    EXPECT_EQ(sox.ReadAll(), "");
    EXPECT_EQ(sox.Wait(), 0);
}

TEST_F(ShippedSound, PhrasesChainWithoutPauses) {
    for (const std::string& path : Paths(PhrasePath, Speeches.size())) {
        const platform::Wave wave = platform::LoadWave(path).value();
        const Samples samples = wave.samples;
        // A twentieth of a second, 800 samples at a rate of 16000. Sound must be present within
        // that time of both ends, so that chained phrases follow closely.
        const std::size_t edge = wave.rate / 20;
        EXPECT_GT(Peak(samples.first(edge)), 0.002) << path;
        EXPECT_GT(Peak(samples.last(edge)), 0.002) << path;
        EXPECT_LT(wave.Length(), 2500ms) << path;
    }
}

// The root mean square over the whole file, in decibels of full scale.
double Loudness(Samples samples) {
    // Ten times the logarithm of the mean square equals twenty times that of its root. A constant
    // half of full scale has a mean square of 0.25 and gives about -6 dB; pure silence gives minus
    // infinity.
    double energy = 0;
    for (const std::int16_t sample : samples) energy += std::pow(sample / 32768.0, 2);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

// A sentence is chained from phrases, so none may stand out from the others. Holding the peaks down
// must not flatten them, as clipping would.
TEST_F(ShippedSound, EveryPhraseIsAsLoudAsTheOthersAndNoneIsClipped) {
    // These two sit in the phrase table but are not speech, so their loudness must not widen the
    // range measured below.
    const std::set<std::string> effects{PhrasePath(Phrase::Bell), PhrasePath(Phrase::Buzzer)};
    std::vector<std::pair<double, std::string>> phrases;
    for (const std::string& path : Paths(PhrasePath, Speeches.size())) {
        if (effects.contains(path)) continue;
        const platform::Wave wave = platform::LoadWave(path).value();
        const Samples samples = wave.samples;
        phrases.emplace_back(Loudness(samples), path);
        // Two equal neighbours above 0.7 of full scale count as flat: 22938 twice does, 22937
        // twice does not.
        const auto flat = std::ranges::adjacent_find(samples, [](int sample, int next) {
            return sample == next && std::abs(sample) > 0.7 * 32768;
        });
        EXPECT_TRUE(flat == samples.end()) << path << " is flat at " << flat - samples.begin();
    }
    // The minmax below needs at least one element, and a short list would prove little.
    ASSERT_GT(phrases.size(), 100);
    // Pairs compare by loudness first; the path comes along for the message.
    const auto [quietest, loudest] = std::ranges::minmax(phrases);
    EXPECT_LT(loudest.first - quietest.first, 1.0)
        << quietest.second << " is " << quietest.first << " dB, " << loudest.second << " is "
        << loudest.first << " dB";
}

TEST_F(ShippedSound, ButtonsAndChipsDoNotHoldThePlayerUp) {
    for (const Effect effect : {Effect::ButtonDown, Effect::ButtonUp, Effect::PickUpChip,
                                Effect::PickUpChips, Effect::DropChip, Effect::DropChips}) {
        EXPECT_LT(platform::LoadWave(EffectPath(effect)).value().Length(), 80ms)
            << EffectPath(effect);
    }
}

// The peak of each quarter of a second.
std::vector<double> Listen(ByteView midi, bool loop, int seconds) {
    // Both divisions round down, so a slot may be slightly shorter than a quarter of a second.
    constexpr int kBlocksPerQuarter = platform::kMixRate / platform::kBlockFrames / 4;
    const auto music = platform::Music::Open(midi, loop);
    // If the music does not open, the list is empty, the loop below never touches the null result,
    // and the caller sees the failure as an empty list.
    std::vector<double> peaks(music ? seconds * 4 : 0);
    for (double& peak : peaks) {
        for (int block = 0; block < kBlocksPerQuarter; ++block) {
            peak = std::max(peak, Peak(music->Render()));
        }
    }
    return peaks;
}

TEST_F(ShippedSound, FourDifferentPiecesLastAMinuteAndGoRoundWithoutAGap) {
    constexpr int kLongerThanAnyPiece = 180;
    constexpr double kAudible = 0.01;
    std::set<Bytes> pieces;
    for (int piece = 0; piece < kMusicPieces; ++piece) {
        SCOPED_TRACE(MusicPath(piece));
        const Bytes midi = platform::ReadFile(MusicPath(piece)).value();
        pieces.insert(midi);

        const std::vector<double> once = Listen(midi, false, kLongerThanAnyPiece);
        ASSERT_FALSE(once.empty());
        // Four peaks a second put the end of the first minute at index 240. The last slot, just
        // before 180 seconds, must be silent, which shows that the piece has ended by then.
        EXPECT_GT(once[60 * 4], kAudible);
        EXPECT_LT(once.back(), kAudible);

        // The result holds copies of the values, so it outlives the temporary list. The quietest
        // slot of all 720 must be audible, so no silence at the restart may fill a whole slot.
        const auto [quietest, loudest] =
            std::ranges::minmax(Listen(midi, true, kLongerThanAnyPiece));
        EXPECT_GT(quietest, kAudible);
        EXPECT_LT(loudest, 0.38);
    }
    // Equal files would have merged into one entry of the set.
    EXPECT_EQ(pieces.size(), kMusicPieces);
}

}  // namespace
}  // namespace tarrowyn
