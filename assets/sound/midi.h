// Writes standard MIDI files of one track.
#pragma once

#include <vector>

#include "platform/bytes.h"

namespace tarrowyn::assets {

constexpr int kTicksPerBeat = 120;
constexpr int kDrumChannel = 9;

// General MIDI programs.
enum class Instrument {
    Piano = 0,
    ElectricPiano = 4,
    Vibraphone = 11,
    NylonGuitar = 24,
    JazzGuitar = 26,
    DoubleBass = 32,
    MutedTrumpet = 59,
    Clarinet = 71,
    Flute = 73,
};

// General MIDI percussion keys.
enum class Drum { Kick = 36, SideStick = 37, Snare = 38, PedalHiHat = 44, Ride = 51, Cabasa = 69 };

enum class Controller { Volume = 7, Pan = 10 };

// Events may be added in any order.
class MidiTrack {
public:
    explicit MidiTrack(int beatsPerMinute);

    void SetInstrument(int channel, Instrument instrument);
    void Set(int channel, Controller controller, int value);
    void Play(int channel, int key, int velocity, int fromTick, int toTick);

    // The track ends, and so repeats, exactly at `endTick`. Throws if a note outlasts it.
    Bytes Encode(int endTick) const;

private:
    struct Event {
        int tick;
        Bytes message;
    };

    void Add(int tick, std::initializer_list<int> message);

    std::vector<Event> events_;
};

}  // namespace tarrowyn::assets
