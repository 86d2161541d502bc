// What the effects are built from: struck things that ring, rubbed things that hiss, and chance.
#pragma once

#include <initializer_list>
#include <random>

#include "assets/sound/waveform.h"

namespace tarrowyn::assets {

// The same numbers on every machine, which the standard distributions do not promise.
class Chance {
public:
    double Between(double low, double high);
    // 1, give or take `spread`.
    double Near1(double spread) { return Between(1 - spread, 1 + spread); }

private:
    std::minstd_rand generator_;
};

// One way in which a body vibrates. It dies to 1/e of its level in `decay` seconds.
struct Mode {
    double hertz;
    double decay;
    double level;
};

// A body struck once; `pitch` scales all its frequencies.
Waveform Ring(std::initializer_list<Mode> modes, double pitch = 1);

// Noise in a band that glides from one frequency to another, swelling and dying away.
struct Friction {
    double seconds;
    double fromHertz;
    double toHertz;
    // The share of its time that it takes to reach its loudest.
    double swell = 0.3;
    // The band's centre divided by its width.
    double sharpness = 1;
};

// Peaks at 1.
Waveform Hiss(Chance& chance, const Friction& friction);

// The instant of contact between two hard things.
Waveform Click(Chance& chance, double hertz);

using Strike = Waveform (*)(Chance& chance);

// Gaps and loudness are multiplied by their factors from one strike to the next.
struct Volley {
    int count;
    double gap;
    double gapFactor = 1;
    double gainFactor = 1;
    // How far each gap and each loudness may stray, as a share of itself.
    double scatter = 0.3;
};

Waveform Repeat(Chance& chance, Strike strike, const Volley& volley);

}  // namespace tarrowyn::assets
