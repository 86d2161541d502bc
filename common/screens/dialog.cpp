/*
 * Runs a modal screen from a sheet and a list of buttons. Run draws it once, then turns each event
 * into a call of a handler, and the handlers call the virtual hooks that a derived screen
 * overrides. Press, move and release share buttonDepressed_, which holds the index of the button
 * that is down, and a click counts only if the release finds the pointer on that same button.
 */
#include "common/screens/dialog.h"

#include <algorithm>
#include <utility>

#include "common/display/phase.h"
#include "common/display/sound.h"
#include "common/framework/events.h"
#include "common/framework/screen_switch.h"

namespace tarrowyn {

// gMode is Dialog during both screen switches, and gets its old value back only after ComeFrom320.
void VisitDialogScreen(const std::function<void()>& visit) {
    const Mode oldMode = std::exchange(gMode, Mode::Dialog);
    GoTo320();
    visit();
    ComeFrom320();
    gMode = oldMode;
}

Dialog::Dialog(SpriteSheet sheet, std::span<const Button> buttons)
    : extrabuf_(std::move(sheet)), buttons_(buttons.begin(), buttons.end()) {}

void Dialog::Run() {
    // Cleared here so that a closed dialog can run again. Close() only sets the flag, so the
    // handler that calls it still runs to its end.
    closed_ = false;
    Draw();
    while (!closed_) {
        OnPass();
        switch (NextEvent()) {
            case EventType::Move: HandleMove(); break;
            case EventType::LeftPress: HandleLeftButtonDown(); break;
            case EventType::LeftRelease: HandleLeftButtonUp(); break;
            case EventType::Key: OnKey(Mevent.key); break;
            default: break;
        }
    }
}

void Dialog::DrawButton(int button) {
    DrawObject(ButtonAt(button).area.TopLeft(), ButtonAt(button).Image(), extrabuf_);
}

void Dialog::DrawButtons() {
    for (int button = 0; button < std::ssize(buttons_); ++button) DrawButton(button);
}

int Dialog::FindButton() const {
    // Where areas overlap, the button that comes first in the list wins.
    const auto hit =
        std::ranges::find_if(buttons_, [](const Button& b) { return b.IsHit(Mevent.position); });
    return hit == buttons_.end() ? kNone : static_cast<int>(hit - buttons_.begin());
}

void Dialog::HandleMove() {
    const int button = FindButton();
    OnMove(button);
    if (buttonDepressed_ == kNone || button == buttonDepressed_ || KeepsPressOver(button)) return;
    OnSlideOff();
    // This forgets the press as well, so sliding back onto the button and releasing there does
    // nothing.
    RaiseDepressed();
}

void Dialog::HandleLeftButtonDown() {
    // A full queue may have dropped the last release.
    RaiseDepressed();
    const int button = FindButton();
    if (button == kNone) return;
    StartEffect(Effect::ButtonDown, Wait::Yes);
    ButtonAt(button).position = 1;
    DrawButton(button);
    buttonDepressed_ = button;
    OnPress(button);
}

void Dialog::HandleLeftButtonUp() {
    const int button = FindButton();
    // Must be worked out before RaiseDepressed, which resets buttonDepressed_ to kNone.
    const bool clicked = button != kNone && button == buttonDepressed_;
    if (clicked) StartEffect(Effect::ButtonUp, Wait::Yes);
    RaiseDepressed();
    if (clicked) OnRelease(button);
}

void Dialog::RaiseDepressed() {
    const int button = std::exchange(buttonDepressed_, kNone);
    if (button == kNone) return;
    ButtonAt(button).position = 0;
    DrawButton(button);
}

}  // namespace tarrowyn
