/*
 * Collects MIDI messages stamped with absolute ticks and turns them into a file on request. Encode
 * orders a copy of the events, writes each as the delay since the one before plus its bytes, and
 * wraps the result in a header chunk and a track chunk.
 */
#include "assets/sound/midi.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowyn::assets {
namespace {

// The channel messages leave their low four bits free for the channel, which is why it is simply
// or-ed in.
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kControlChange = 0xb0;
constexpr int kProgramChange = 0xc0;
constexpr int kMeta = 0xff;
constexpr int kTempo = 0x51;
constexpr int kEndOfTrack = 0x2f;

void AppendBigEndian(Bytes& out, int value, int size) {
    for (int byte = size - 1; byte >= 0; --byte) Append8(out, value >> (8 * byte));
}

// Seven bits to a byte, highest first; the top bit says that more follow.
void AppendDelay(Bytes& out, int ticks) {
    if (ticks < 0) throw std::runtime_error("a note lies outside its piece");
    for (int shift = 21; shift > 0; shift -= 7) {
        // Tests everything left above the shift, so a zero group in the middle is still written.
        // 200 becomes 0x81 0x48, and 0 the single byte 0.
        if (ticks >> shift != 0) Append8(out, ticks >> shift | 0x80);
    }
    Append8(out, ticks & 0x7f);
}

void AppendChunk(Bytes& out, std::string_view tag, const Bytes& content) {
    Append(out, BytesOf(tag));
    AppendBigEndian(out, static_cast<int>(content.size()), 4);
    Append(out, content);
}

Bytes Header() {
    constexpr int kSingleTrackFormat = 0;
    constexpr int kTracks = 1;
    Bytes header;
    for (const int field : {kSingleTrackFormat, kTracks, kTicksPerBeat}) {
        AppendBigEndian(header, field, 2);
    }
    return header;
}

}  // namespace

MidiTrack::MidiTrack(int beatsPerMinute) {
    // Microseconds for a beat: 120 beats a minute give 500000, stored in three bytes.
    const int microseconds = 60'000'000 / beatsPerMinute;
    Add(0, {kMeta, kTempo, 3, microseconds >> 16, microseconds >> 8, microseconds});
}

void MidiTrack::SetInstrument(int channel, Instrument instrument) {
    Add(0, {kProgramChange | channel, static_cast<int>(instrument)});
}

void MidiTrack::Set(int channel, Controller controller, int value) {
    Add(0, {kControlChange | channel, static_cast<int>(controller), value});
}

void MidiTrack::Play(int channel, int key, int velocity, int fromTick, int toTick) {
    Add(fromTick, {kNoteOn | channel, key, velocity});
    Add(toTick, {kNoteOff | channel, key, 0});
}

Bytes MidiTrack::Encode(int endTick) const {
    std::vector<Event> events = events_;
    // Stability matters: instruments and volumes set at tick 0 stay ahead of notes added later for
    // that same tick.
    std::ranges::stable_sort(events, {}, &Event::tick);
    // Added after sorting, so an event beyond the end makes the final delay negative, and
    // AppendDelay throws.
    events.push_back({endTick, {kMeta, kEndOfTrack, 0}});

    Bytes track;
    int now = 0;
    for (const Event& event : events) {
        AppendDelay(track, event.tick - now);
        Append(track, event.message);
        now = event.tick;
    }
    Bytes file;
    AppendChunk(file, "MThd", Header());
    AppendChunk(file, "MTrk", track);
    return file;
}

void MidiTrack::Add(int tick, std::initializer_list<int> message) {
    events_.push_back({tick, Bytes(message.begin(), message.end())});
}

}  // namespace tarrowyn::assets
