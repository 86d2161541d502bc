// The host's audio device, which SDL feeds from the mixer on a thread of its own.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <utility>

#include "platform/descriptor.h"
#include "platform/host.h"
#include "platform/mixer/mixer.h"
#include "platform/mixer/resample.h"

namespace tarrowyn::platform::host {
namespace {

// 46 ms: a click is still heard with the press that made it, and the thread wakes 22 times a
// second rather than 43, which takes a third off what the music costs a table at rest.
constexpr int kBufferFrames = 8 * kBlockFrames;

// On a machine without sound, the sound libraries fill the terminal with complaints.
class MutedStandardError {
public:
    MutedStandardError() { dup2(Descriptor(open("/dev/null", O_WRONLY)).Number(), STDERR_FILENO); }
    ~MutedStandardError() { dup2(saved_.Number(), STDERR_FILENO); }

private:
    Descriptor saved_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

class AudioDevice {
public:
    AudioDevice() {
        const MutedStandardError muted;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        const SDL_AudioSpec format{.freq = kMixRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = kMixChannels,
                                   .samples = kBufferFrames,
                                   .callback = Fill,
                                   .userdata = &mixer_};
        id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (IsOpen()) SDL_PauseAudioDevice(id_, 0);
    }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice() {
        if (IsOpen()) SDL_CloseAudioDevice(id_);
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return id_ != 0; }

    // Calls `change` with the mixer while the audio thread is kept out.
    void Change(const auto& change) {
        SDL_LockAudioDevice(id_);
        change(mixer_);
        SDL_UnlockAudioDevice(id_);
    }

private:
    static void Fill(void* mixer, Uint8* buffer, int length) {
        constexpr int kBlockBytes = sizeof(Block);
        for (int offset = 0; offset + kBlockBytes <= length; offset += kBlockBytes) {
            std::memcpy(buffer + offset, static_cast<Mixer*>(mixer)->Render().data(), kBlockBytes);
        }
    }

    Mixer mixer_;
    SDL_AudioDeviceID id_ = 0;
};

std::unique_ptr<AudioDevice> device;

}  // namespace

bool OpenAudio() {
    device = std::make_unique<AudioDevice>();
    if (!device->IsOpen()) device.reset();
    return device != nullptr;
}

std::optional<Duration> PlaySound(std::string_view path) {
    const std::optional<Wave> wave = LoadWave(path);
    if (!wave) return std::nullopt;
    std::vector<std::int16_t> samples = Resample(*wave, kMixRate);
    // Whole buffers, so that the next sound does not cut off the end of this one.
    const auto buffers = (std::ssize(samples) + kBufferFrames - 1) / kBufferFrames;
    device->Change([&samples](Mixer& mixer) { mixer.PlaySound(std::move(samples)); });
    return Duration{std::chrono::seconds{buffers * kBufferFrames}} / kMixRate;
}

bool PlayMusic(ByteView midiFile, bool loop) {
    std::unique_ptr<Music> music = Music::Open(midiFile, loop);
    if (!music) return false;
    device->Change([&music](Mixer& mixer) { mixer.PlayMusic(std::move(music)); });
    return true;
}

void PauseMusic(bool paused) {
    device->Change([paused](Mixer& mixer) { mixer.PauseMusic(paused); });
}

void CloseAudio() {
    device.reset();
}

}  // namespace tarrowyn::platform::host
