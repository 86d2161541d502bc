// A small program on the display layer, for testing the hosts. It shows the pointer on a plain
// ground, prints the input that reaches it and does a few things at the press of a key.
#include <string>

#include "common/display/clocks.h"
#include "common/display/fatal_error.h"
#include "common/display/input_queue.h"
#include "common/display/keyboard.h"
#include "common/display/mouse.h"
#include "common/display/screen.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/sound_kit.h"

namespace tarrowyn {
namespace {

using std::to_string;

void Say(const std::string& line) {
    platform::Print(line + '\n');
}

// The mode has to be set first, because the size to fill is read from the screen afterwards. All
// colours but the ground are white, so whatever is drawn in another colour stands out from the
// blue.
void ShowScreen(void (*setMode)()) {
    constexpr Color kGround = 5;
    setMode();
    vgapalette.fill({63, 63, 63});
    vgapalette[kGround] = {0, 0, 63};
    ApplyPalette();
    FillRect(RectAt({}, platform::ScreenSize()), kGround);
    SetMouseInterrupt();
    ShowCursor();
}

void StartSound() {
    Say(platform::StartWorx() ? "audio" : "no audio");
}

void RingBell() {
    // Waits only if the sound could be started. The line "rung" follows either way, so a test sees
    // that the key was dealt with.
    if (platform::PlayWAVFile(platform::HomePath("BELL.WAV"))) platform::WaitForVOC();
    Say("rung");
}

void PlayTune() {
    platform::SetLoopMode(true);
    // The file tune.mid must be in the home, since value() throws if it could not be read.
    platform::PlayMIDBlock(platform::ReadFile(platform::HomePath("tune.mid")).value());
}

// As the lobby does around a game.
void Reopen() {
    // Video and sound are both closed before either is opened again, with a tick in between.
    platform::CloseVideo();
    platform::CloseWorx();
    platform::Sleep(platform::kTick);
    ShowScreen(Set640x480Mode);
    StartSound();
}

void Obey(int key) {
    // The key is reported before it is obeyed, so what the action prints comes after it.
    Say("key " + to_string(key) + ' ' + to_string(Mevent.shiftState));
    switch (key) {
        case 't': ShowScreen(Set640x480Mode); break;
        case 'd': ShowScreen(Set320x200Mode); break;
        case 'b': RingBell(); break;
        case 'm': PlayTune(); break;
        case 'p': platform::StopSequence(); break;
        case 'c': platform::ContinueSequence(); break;
        case 'r': Reopen(); break;
        case 'n': Say("ticks " + to_string(platform::TicksSinceMidnight())); break;
        // A thousand ticks are about 55 seconds, long enough to measure when time is sped up.
        case 'z': Delay(1000); break;
        // An exit status keeps eight bits, so -1 reaches the parent process as 255.
        case kKeyAltQ: platform::Exit(-1);
        default: break;
    }
}

void HandleNextEvent() {
    HandleKeyboard();
    const EventType type = GetMouseEvent();
    const std::string where = to_string(Mevent.position.x) + ' ' + to_string(Mevent.position.y);
    // Sleeps only when no event was waiting, so queued input is worked off without a pause.
    if (type == EventType::None) platform::WaitForInput();
    if (type == EventType::Key) Obey(Mevent.key);
    if (type == EventType::LeftPress) Say("left " + where);
    if (type == EventType::RightPress) Say("right " + where);
}

}  // namespace

// Ends the program with the number of the error as its exit status. It stands outside the unnamed
// namespace so that other source files can link to it.
void fatalerror(FatalError type, std::string_view /*oopsname*/) {
    platform::Exit(static_cast<int>(type));
}

}  // namespace tarrowyn

int main() {
    tarrowyn::ShowScreen(tarrowyn::Set640x480Mode);
    tarrowyn::SetInterrupts();
    tarrowyn::StartSound();
    // The loop has no end of its own. The program leaves through Exit, for the quit key or a fatal
    // error.
    for (;;) tarrowyn::HandleNextEvent();
}
