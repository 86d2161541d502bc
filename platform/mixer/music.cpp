/*
 * Plays a MIDI file through Sonivox, which reads it from memory by way of two callbacks. Open
 * copies the bytes, starts the synthesiser and hands out a Music only if every step succeeded.
 * Each Render then yields one block, after going back to the beginning if a looping piece is about
 * to end.
 */
#include "platform/mixer/music.h"

#include <eas.h>

#include <algorithm>
#include <cstring>

namespace tarrowyn::platform {
namespace {

int FileSize(void* file) {
    return static_cast<int>(static_cast<const Bytes*>(file)->size());
}

// The returned count may be less than asked for, which is how the synthesiser learns that the data
// has ended.
int ReadAt(void* file, void* buffer, int offset, int count) {
    if (offset < 0 || count < 0) return 0;
    const ByteView bytes = ByteReader(*static_cast<const Bytes*>(file), offset).Take(count);
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(buffer));
    return static_cast<int>(bytes.size());
}

}  // namespace

// The locator points at midiFile in this same object, so the object must stay where it is while
// the stream is open.
struct Music::Synthesiser {
    Bytes midiFile;
    EAS_FILE locator{&midiFile, ReadAt, FileSize};
    EAS_DATA_HANDLE engine = nullptr;
    EAS_HANDLE stream = nullptr;
    EAS_I32 milliseconds = 0;

    bool Start() {
        // Block has a fixed size, so a library built for another format must be refused before it
        // renders into one.
        const S_EAS_LIB_CONFIG& format = *EAS_Config();
        return format.sampleRate == kMixRate && format.numChannels == kMixChannels &&
               format.mixBufferSize == kBlockFrames && EAS_Init(&engine) == EAS_SUCCESS &&
               EAS_OpenFile(engine, &locator, &stream) == EAS_SUCCESS &&
               EAS_Prepare(engine, stream) == EAS_SUCCESS &&
               EAS_ParseMetaData(engine, stream, &milliseconds) == EAS_SUCCESS && milliseconds > 0;
    }

    // Sonivox's own repeat would first let the last notes die away, which leaves a gap. The
    // position stands still once the end is reached, so rewind before the block that reaches it.
    void RewindIfOver() const {
        // Rounded up, 5 + 1 = 6 ms for 128 frames, so that the rewind never comes a block late.
        constexpr int kBlockMilliseconds = kBlockFrames * 1000 / kMixRate + 1;
        EAS_I32 position = 0;
        EAS_GetLocation(engine, stream, &position);
        if (position + kBlockMilliseconds >= milliseconds) EAS_Locate(engine, stream, 0, EAS_FALSE);
    }
};

Music::Music(ByteView midiFile, bool loop)
    : synthesiser_(std::make_unique<Synthesiser>()), loop_(loop) {
    synthesiser_->midiFile.assign(midiFile.begin(), midiFile.end());
}

// Also runs when Start gave up halfway, hence the null checks. The stream is closed before its
// engine.
Music::~Music() {
    if (synthesiser_->stream != nullptr) EAS_CloseFile(synthesiser_->engine, synthesiser_->stream);
    if (synthesiser_->engine != nullptr) EAS_Shutdown(synthesiser_->engine);
}

std::unique_ptr<Music> Music::Open(ByteView midiFile, bool loop) {
    // Sonivox would try its parsers for ring tones on anything else.
    if (!std::ranges::equal(ByteReader(midiFile).Take(4), std::string_view("MThd"))) return nullptr;
    std::unique_ptr<Music> music(new Music(midiFile, loop));
    if (!music->synthesiser_->Start()) return nullptr;
    return music;
}

Block Music::Render() {
    if (loop_) synthesiser_->RewindIfOver();
    // Zeroed first, so whatever the synthesiser leaves unwritten is silence.
    Block block{};
    EAS_I32 frames = 0;
    EAS_Render(synthesiser_->engine, block.data(), kBlockFrames, &frames);
    return block;
}

}  // namespace tarrowyn::platform
