/*
 * Computes effects sample by sample. Ring adds up decaying sine waves, while Hiss sends noise
 * through a BandPass and shapes it with Envelope; Click is a very short Hiss, and Repeat lays down
 * a series of strikes. Random values come from the caller's Chance in sequence, so one extra draw
 * changes everything drawn after it in that effect.
 */
#include "assets/sound/synthesis.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace tarrowyn::assets {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kEffectRate;

Waveform Silence(double seconds) {
    Waveform sound;
    sound.samples.resize(sound.SamplesIn(seconds));
    return sound;
}

// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    // Call once per sample, in order, as the state carries over. The centre must stay below half
    // the sample rate, where the tangent runs off to infinity.
    double Filter(double input, double hertz, double sharpness) {
        const double gain = std::tan(hertz * kRadiansPerHertz / 2);
        const double band = (band_ + gain * (input - low_)) / (1 + gain * (gain + 1 / sharpness));
        band_ = 2 * band - band_;
        low_ += 2 * gain * band;
        return band;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

// A rise and fall in straight lines, then squared: with a swell of 0.3, progress 0.15 gives 0.5 *
// 0.5 = 0.25. Progress stays below 1, so even a swell of 1 never divides by zero.
double Envelope(double progress, double swell) {
    const double level = progress < swell ? progress / swell : (1 - progress) / (1 - swell);
    return level * level;
}

}  // namespace

double Chance::Between(double low, double high) {
    return std::lerp(low, high, static_cast<double>(generator_()) / std::minstd_rand::max());
}

Waveform Ring(std::initializer_list<Mode> modes, double pitch) {
    constexpr double kDecaysToSilence = 7;
    Waveform sound;
    for (const Mode& mode : modes) {
        const double hertz = mode.hertz * pitch;
        // Anything higher would fold back as a false note.
        if (hertz >= kEffectRate / 2.0) continue;
        const auto step =
            std::polar(std::exp(-1 / (mode.decay * kEffectRate)), hertz * kRadiansPerHertz);
        // Starting on the real axis makes the first sample zero, so the partial begins without a
        // jump. Each step turns the phasor and shrinks it a little.
        std::complex<double> phasor = mode.level;
        Waveform partial = Silence(mode.decay * kDecaysToSilence);
        for (double& sample : partial.samples) {
            sample = phasor.imag();
            phasor *= step;
        }
        sound.Add(partial);
    }
    return sound;
}

Waveform Hiss(Chance& chance, const Friction& friction) {
    Waveform sound = Silence(friction.seconds);
    BandPass filter;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double progress = static_cast<double>(i) / sound.samples.size();
        const double hertz = std::lerp(friction.fromHertz, friction.toHertz, progress);
        sound.samples[i] = filter.Filter(chance.Between(-1, 1), hertz, friction.sharpness) *
                           Envelope(progress, friction.swell);
    }
    sound.Amplify(1 / sound.Peak());
    return sound;
}

Waveform Click(Chance& chance, double hertz) {
    return Hiss(chance, {.seconds = 0.005, .fromHertz = hertz, .toHertz = hertz, .swell = 0.05});
}

Waveform Repeat(Chance& chance, Strike strike, const Volley& volley) {
    Waveform sound;
    double time = 0;
    double gap = volley.gap;
    double gain = 1;
    for (int i = 0; i < volley.count; ++i) {
        const Waveform blow = strike(chance);
        // The scatter is drawn anew for each blow and does not build up in gain or gap; with 0.3 a
        // blow has 0.7 to 1.3 times its planned level.
        sound.Add(blow, time, gain * chance.Near1(volley.scatter));
        time += gap * chance.Near1(volley.scatter);
        gap *= volley.gapFactor;
        gain *= volley.gainFactor;
    }
    return sound;
}

}  // namespace tarrowyn::assets
