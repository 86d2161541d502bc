// The one seam to the outside: what the platform asks of a host. A program is linked with the SDL
// host, which gives it a window and sound, or with the headless host, which tests drive.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace tarrowyn::platform::host {

// The desktop's pointer is at `position` on a picture of the screen that has the size `picture`.
// That stays true when the mode changes.
struct PointerMoved {
    Point position;
    Size picture;

    bool IsOnPicture() const { return RectAt({}, picture).Contains(position); }
};

struct ButtonChanged {
    MouseButtonBit button = kLeftButton;
    bool down = false;
};

struct CloseRequested {};

using Event = std::variant<PointerMoved, ButtonChanged, KeyStroke, CloseRequested>;

enum class Activity {
    Busy,  // pausing in the middle of something
    Idle,  // all input is handled, and the program waits for more
};

// Time since the program started, and the ticks since midnight at that start.
Duration Now();
std::uint32_t TicksAtStart();

// Sleeps until `deadline` or the next events, which it returns. It may return early without any.
std::vector<Event> Wait(Duration deadline, Activity activity);

// The screen has this size from now on. Opens the window unless it is open.
void OpenScreen(Size size);
// The screen may have changed: what ComposeFrame gives is to be shown.
void PresentScreen();
void CloseScreen();

// False when there is no audio device. The four calls that follow are made only while it is open.
bool OpenAudio();
// Starts a WAV file in place of the sound that is playing, and tells how long it takes.
std::optional<Duration> PlaySound(std::string_view path);
bool PlayMusic(ByteView midiFile, bool loop);
void PauseMusic(bool paused);
void CloseAudio();

void Print(std::string_view text);
// Where a window can be shown, shows the line in a message box until the user closes it.
void ShowMessageBox(std::string_view line);
[[noreturn]] void Exit(int status);

}  // namespace tarrowyn::platform::host
