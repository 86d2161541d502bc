// What every 320x200 screen is built on: a sheet, a few buttons and the one event loop.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "common/display/button.h"
#include "common/display/sprites.h"

namespace tarrowyn {

// Parks the table, calls `visit` on the dialog screen, and brings the table back as it was.
void VisitDialogScreen(const std::function<void()>& visit);

// A button acts when it is pressed and released without the pointer leaving it in between.
// Buttons are known by their index in the list that the dialog was given.
class Dialog {
public:
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog() = default;

    // Draws the screen and handles its events until it calls Close().
    void Run();

protected:
    static constexpr int kNone = -1;

    Dialog(SpriteSheet sheet, std::span<const Button> buttons);

    // The whole screen, picture and all.
    virtual void Draw() = 0;
    // The button's action. It has been drawn up again.
    virtual void OnRelease(int button) = 0;

    virtual void DrawButton(int button);
    // The pointer has moved, to this button or to kNone.
    virtual void OnMove(int /*button*/) {}
    virtual void OnPress(int /*button*/) {}
    // The pointer has left the pressed button.
    virtual void OnSlideOff() {}
    // Whether the pressed button stays down while the pointer is on this other one.
    virtual bool KeepsPressOver(int /*button*/) const { return false; }
    virtual void OnKey(int /*key*/) {}
    // Before every event, and at every timer tick.
    virtual void OnPass() {}

    void Close() { closed_ = true; }
    void DrawButtons();
    // The button that is held down, or kNone.
    int Depressed() const { return buttonDepressed_; }
    Button& ButtonAt(int button) { return buttons_.at(button); }
    const SpriteSheet& Sheet() const { return extrabuf_; }

private:
    int FindButton() const;
    void HandleMove();
    void HandleLeftButtonDown();
    void HandleLeftButtonUp();
    void RaiseDepressed();

    SpriteSheet extrabuf_;
    std::vector<Button> buttons_;
    int buttonDepressed_ = kNone;
    bool closed_ = false;
};

}  // namespace tarrowyn
