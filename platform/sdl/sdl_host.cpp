// The host that players use: the real clock, a window and its input. Its sound is in audio.cpp.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <utility>

#include "platform/console.h"
#include "platform/host.h"
#include "platform/sdl/desktop_pointer.h"
#include "platform/sdl/key_translator.h"
#include "platform/sdl/window.h"

namespace tarrowyn::platform::host {
namespace {

// The status with which the programs end after any fatal error.
constexpr int kFailure = -1;

std::unique_ptr<Window> window;
KeyTranslator keys;
DesktopPointer desktopPointer;

bool WindowIsUp() {
    return window && !window->IsHidden();
}

void Add(std::vector<Event>& events, const auto& optionalEvent) {
    if (optionalEvent) events.emplace_back(*optionalEvent);
}

void TranslateButton(const SDL_MouseButtonEvent& click, std::vector<Event>& events) {
    const bool down = click.state == SDL_PRESSED;
    // A press beside the picture is dropped, but a release counts anywhere, or a button let go
    // outside would seem to be held down.
    if (down && !window->Locate({click.x, click.y}).IsOnPicture()) return;
    if (click.button == SDL_BUTTON_LEFT) events.emplace_back(ButtonChanged{kLeftButton, down});
    if (click.button == SDL_BUTTON_RIGHT) events.emplace_back(ButtonChanged{kRightButton, down});
}

void TranslateWindowEvent(const SDL_WindowEvent& change, std::vector<Event>& events) {
    const bool resized = change.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (resized || change.event == SDL_WINDOWEVENT_EXPOSED) window->Repaint();
    // After a resize the same spot in the window is another point of the picture, so the pointer
    // has moved without the mouse.
    if (resized || change.event == SDL_WINDOWEVENT_ENTER) Add(events, window->LocatePointer());
}

void Translate(const SDL_Event& event, std::vector<Event>& events) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Points beside the picture are passed on too, as DesktopPointer needs them to bring
            // the desktop's pointer back.
            events.emplace_back(window->Locate({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateButton(event.button, events); break;
        case SDL_KEYDOWN: Add(events, keys.Press(event.key.keysym)); break;
        case SDL_TEXTINPUT: Add(events, keys.Text(event.text)); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(event.window, events); break;
        case SDL_QUIT: events.emplace_back(CloseRequested{}); break;
        default: break;
    }
}

}  // namespace

Duration Now() {
    // The first call sets the zero. `start` is taken before the reading below it, so the result is
    // not negative even then.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start);
}

std::uint32_t TicksAtStart() {
    using namespace std::chrono;
    static const auto ticks = [] {
        // The wall clock when Now was zero, however late the first call comes. A start at 10:00
        // UTC with an offset of 3600 seconds is 11:00 local time, so 39600 seconds since midnight
        // are divided into ticks. The result is kept, so setting the system clock later does not
        // shift it.
        const auto start = system_clock::now() - Now();
        const std::time_t time = system_clock::to_time_t(start);
        std::tm local{};
        localtime_r(&time, &local);
        return (start.time_since_epoch() + seconds{local.tm_gmtoff}) % days{1} / kTick;
    }();
    return static_cast<std::uint32_t>(ticks);
}

std::vector<Event> Wait(Duration deadline, Activity /*activity*/) {
    const Duration left = std::max(deadline - Now(), Duration{0});
    std::vector<Event> events;
    // With no window in sight no event is read, and the time is slept through to the deadline.
    if (!WindowIsUp()) {
        std::this_thread::sleep_for(left);
        return events;
    }

    // Rounded up, as 0.4 ms cut down to 0 would end the wait before the deadline.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    SDL_Event event;
    // Only the first call waits, and the others empty the queue. So an event ends the wait early,
    // and a deadline already past still collects what is queued.
    for (int found = SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)); found != 0;
         found = SDL_PollEvent(&event)) {
        Translate(event, events);
    }
    // Called even without events, since it also notes when the game's pointer was last in the
    // frame.
    desktopPointer.Update(events);
    return events;
}

void OpenScreen(Size /*size*/) {
    if (WindowIsUp()) return;
    // Window::Open runs before the exchange, so the hidden window stays until the attempt at a new
    // one is over. Window has no destructor that closes it, hence the call to Destroy.
    if (const auto earlier = std::exchange(window, Window::Open())) earlier->Destroy();
    if (window) return;
    // The box may yet open where the window could not, as on another display server.
    ReportFailure(std::string("Casino Tarrowyn cannot open its window: ") + SDL_GetError());
    platform::Exit(kFailure);
}

void PresentScreen() {
    if (WindowIsUp()) window->Present();
}

void CloseScreen() {
    if (window) window->Hide();
}

void Print(std::string_view text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void ShowMessageBox(std::string_view line) {
    // With no display it fails at once, and the terminal has the line.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Casino Tarrowyn", std::string(line).c_str(),
                             nullptr);
}

void Exit(int status) {
    // Stops the audio thread before std::exit begins to destroy static objects.
    CloseAudio();
    std::exit(status);
}

}  // namespace tarrowyn::platform::host
