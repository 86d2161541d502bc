// The pointer on both screens: the mouse handler that moves it and queues its events, and its look.
#pragma once

namespace tarrowyn {

// Starts following the mouse on whichever screen is up. On a dialog screen the pointer starts from
// the top left corner.
void SetMouseInterrupt();
void ResetMouseInterrupt();

// Over the table the pointer is a hand that holds this many chips, 0 to 10.
void SetChipsInCursor(int chips);

// The pointer lies over the picture, so drawing need not hide it. The games hide it while they
// deal, throw, speak or pay, to show that it is not the player's turn.
void HideCursor();
void ShowCursor();

// Hides the pointer for a scope, and then leaves it as it was.
class HiddenCursor {
public:
    HiddenCursor();
    ~HiddenCursor();
    HiddenCursor(const HiddenCursor&) = delete;
    HiddenCursor& operator=(const HiddenCursor&) = delete;

private:
    bool wasHidden_;
};

}  // namespace tarrowyn
