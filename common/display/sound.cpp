#include "common/display/sound.h"

#include "common/display/random.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "platform/sound_kit.h"

namespace tarrowyn {
namespace {

constexpr std::size_t kLargestPiece = 65535;

bool CardPresent = false;
bool pieceLoaded = false;

// Silenced by the command line or the menu, or for want of a sound device.
bool IsHeard() {
    return !debug && gameOptions.soundfx && CardPresent;
}

void WorxPlayWAV(const std::string& path, Wait wait) {
    if (!IsHeard() || path.empty()) return;
    if (platform::PlayWAVFile(path) && wait == Wait::Yes) platform::WaitForVOC();
}

std::optional<Bytes> LoadFullMidi(const std::string& path) {
    if (!gTableSoundOn || !CardPresent) return std::nullopt;
    std::optional<Bytes> piece = platform::ReadFile(path);
    if (piece && (piece->empty() || piece->size() > kLargestPiece)) return std::nullopt;
    return piece;
}

}  // namespace

GameOptions gameOptions;
bool gTableSoundOn = false;
bool debug = false;
const platform::RunState atStart(CardPresent, pieceLoaded, gameOptions, gTableSoundOn, debug);

void WorxInitialize() {
    CardPresent = platform::StartWorx();
}

void WorxTerminate() {
    platform::CloseWorx();
    CardPresent = false;
    pieceLoaded = false;
}

// What is said is often on the screen too: a player who cannot hear it has as long to read it.
void Speak(Phrase speech, Wait wait) {
    const std::string path = PhrasePath(speech);
    if (IsHeard()) {
        WorxPlayWAV(path, wait);
    } else if (wait == Wait::Yes && !path.empty()) {
        platform::WaitAsLongAsWAVFile(path);
    }
}

void StartEffect(Effect sound, Wait wait) {
    if (gTableSoundOn) WorxPlayWAV(EffectPath(sound), wait);
}

void WaitForSoundOver() {
    if (!debug && gTableSoundOn && CardPresent) platform::WaitForVOC();
}

// A piece that was read stays the piece, even if it would not start: Alt-M and the menu then
// continue it rather than choose again.
void PlayBackGroundMidi() {
    const std::optional<Bytes> midiblock = LoadFullMidi(MusicPath(randomer(kMusicPieces)));
    pieceLoaded = midiblock.has_value();
    if (!pieceLoaded) return;
    platform::SetLoopMode(true);
    platform::PlayMIDBlock(*midiblock);
}

void KillMidiBlock() {
    if (pieceLoaded) platform::StopSequence();
}

void RestartMidi() {
    if (!pieceLoaded) PlayBackGroundMidi();
    if (pieceLoaded) platform::ContinueSequence();
}

}  // namespace tarrowyn
