/*
 * Fetches keyboard and mouse events and carries out the keys for quitting, sound and music.
 */
#include "common/framework/events.h"

#include "common/display/keyboard.h"
#include "common/display/mouse.h"
#include "common/display/sound.h"
#include "common/framework/program.h"
#include "platform/clock.h"

namespace tarrowyn {
namespace {

void SwitchMusic() {
    gameOptions.music = !gameOptions.music;
    if (gameOptions.music) {
        RestartMidi();
    } else {
        KillMidiBlock();
    }
}

EventType TakeEvent() {
    HandleKeyboard();
    const EventType type = GetMouseEvent();
    // The input that ends the wait is not fetched here: the caller gets None and has to ask again.
    if (type == EventType::None) platform::WaitForInput();
    return type;
}

}  // namespace

EventType AwaitEvent() {
    ShowCursor();
    return TakeEvent();
}

EventType NextEvent() {
    ShowCursor();
    const EventType type = TakeEvent();
    if (type == EventType::Key) HandleAltQ();
    // The key is still returned, so the caller sees it as well.
    return type;
}

void HandleAltQ() {
    switch (Mevent.key) {
        // There is no break: control would fall into the sound switch if goodbye returned.
        case kKeyAltQ: goodbye(ExitStatus::Quit);
        case kKeySound: gTableSoundOn = !gTableSoundOn; break;
        case kKeyAltM: SwitchMusic(); break;
        default: break;
    }
}

}  // namespace tarrowyn
