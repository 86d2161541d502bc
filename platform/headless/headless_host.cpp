// The host without window or audio. Its time is virtual: a wait takes none, and none passes while
// it waits for a command. TARROWYN_SPEED makes it follow the real clock instead, so many times
// faster, and TARROWYN_TICKS is the time of day at which it starts.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/console.h"
#include "platform/frame.h"
#include "platform/headless/commands.h"
#include "platform/headless/driver.h"
#include "platform/host.h"
#include "platform/run_state.h"
#include "platform/video.h"
#include "platform/wave.h"

namespace tarrowyn::platform {
namespace {

constexpr int kDefaultTicks = 1000;

headless::Driver* testDriver = nullptr;
Duration virtualTime{0};
// Until then the last "wait" holds back the next command.
Duration pauseEnd{0};
const RunState atStart(virtualTime, pauseEnd);

headless::Driver& CurrentDriver() {
    return testDriver != nullptr ? *testDriver : headless::StandardInputDriver();
}

std::optional<int> NumberSetting(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? headless::ParseNumber(value) : std::nullopt;
}

// 0 for virtual time.
int Speed() {
    static const int speed = std::max(NumberSetting("TARROWYN_SPEED").value_or(0), 0);
    return speed;
}

Duration RealTimeUntil(Duration time) {
    return std::max((time - host::Now()) / Speed(), Duration{1});
}

void PassTimeUntil(Duration time) {
    if (Speed() == 0) {
        virtualTime = std::max(virtualTime, time);
    } else {
        std::this_thread::sleep_for(RealTimeUntil(time));
    }
}

void SaveShot(const std::string& path) {
    Frame frame;
    ComposeFrame(frame);
    std::string samples(frame.pixels.size() * 3, '\0');
    char* sample = samples.data();
    for (const Rgb pixel : frame.pixels) {
        *sample++ = static_cast<char>(pixel >> 16U);
        *sample++ = static_cast<char>(pixel >> 8U);
        *sample++ = static_cast<char>(pixel);
    }
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << frame.size.width << ' ' << frame.size.height << "\n255\n" << samples;
    if (!file.flush()) Warn("Cannot write " + path);
}

std::vector<host::Event> Obey(const std::string& line) {
    const std::optional<headless::Command> command = headless::ParseCommand(line, ScreenSize());
    if (!command) {
        Warn("Not a command: " + line);
    } else if (const auto* const pause = std::get_if<headless::Pause>(&*command)) {
        pauseEnd = kTick * (host::Now() / kTick + pause->ticks);
    } else if (const auto* const shot = std::get_if<headless::Shot>(&*command)) {
        SaveShot(shot->file);
    } else {
        return {std::get<host::Event>(*command)};
    }
    return {};
}

// Lower case, without folder or extension.
std::string SoundName(std::string_view path) {
    path.remove_prefix(path.rfind('\\') + 1);
    std::string name(path.substr(0, path.rfind('.')));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void headless::SetDriver(Driver* driver) {
    testDriver = driver;
}

namespace host {

Duration Now() {
    if (Speed() == 0) return virtualTime;
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start) * Speed();
}

std::uint32_t TicksAtStart() {
    return NumberSetting("TARROWYN_TICKS").value_or(kDefaultTicks);
}

std::vector<Event> Wait(Duration deadline, Activity activity) {
    if (activity == Activity::Busy) {
        PassTimeUntil(deadline);
        // As a window may be closed at any time.
        if (Speed() != 0 && CurrentDriver().InputEnded()) return {CloseRequested{}};
        return {};
    }
    // An idle program may sleep through ticks, but the command after a "wait" comes on time.
    if (Now() < pauseEnd) {
        PassTimeUntil(std::min(deadline, pauseEnd));
        return {};
    }
    if (Speed() != 0 && !CurrentDriver().AwaitCommand(RealTimeUntil(deadline))) return {};
    const std::optional<std::string> line = CurrentDriver().NextCommand();
    if (!line) return {CloseRequested{}};
    return Obey(*line);
}

void OpenScreen(Size size) {
    CurrentDriver().Report("mode " + std::to_string(size.width) + 'x' +
                           std::to_string(size.height));
}

void PresentScreen() {}

void CloseScreen() {}

bool OpenAudio() {
    return CurrentDriver().HasSoundDevice();
}

std::optional<Duration> PlaySound(std::string_view path) {
    const std::optional<Duration> length = WaveLength(path);
    if (length) CurrentDriver().Report("sound " + SoundName(path));
    return length;
}

bool PlayMusic(ByteView midiFile, bool /*loop*/) {
    return !midiFile.empty();
}

void PauseMusic(bool /*paused*/) {}

void CloseAudio() {}

void Print(std::string_view text) {
    CurrentDriver().Print(text);
}

// Without a window, the terminal has the line and no more.
void ShowMessageBox(std::string_view /*line*/) {}

void Exit(int status) {
    CurrentDriver().Exiting(status);
    std::exit(status);
}

}  // namespace host
}  // namespace tarrowyn::platform
