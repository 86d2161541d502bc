#include "common/framework/table_buttons.h"

#include <utility>

#include "common/display/input_queue.h"
#include "common/display/sound.h"
#include "common/display/table_sprites.h"
#include "common/framework/game_contract.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"

namespace tarrowyn {
namespace {

int buttonDepressed = kNoButton;

void LetButtonUp() {
    gameButtons[buttonDepressed].position = 0;
    DrawButton(std::exchange(buttonDepressed, kNoButton));
}

}  // namespace

std::vector<Button> gameButtons(1);

void SetGameButtons(std::span<const Button> buttons) {
    buttonDepressed = kNoButton;
    gameButtons.assign(1, Button{});
    gameButtons.insert(gameButtons.end(), buttons.begin(), buttons.end());
}

void DrawButton(int buttonNumber) {
    DrawButton(gameButtons[buttonNumber]);
}

void ShowButtons(int first, int last) {
    for (int number = first; number <= last; ++number) {
        gameButtons[number].Enable(true);
        DrawButton(number);
    }
}

void DisableButtons(int first, int last) {
    for (int number = first; number <= last; ++number) gameButtons[number].Enable(false);
}

void LockOptionsInTournament() {
    if (tournamentMode != Tournament::None) DisableButtons(kOptionsButton, kOptionsButton);
}

int FindGameButton() {
    for (int number = 1; number < std::ssize(gameButtons); ++number) {
        if (gameButtons[number].IsHit(Mevent.position)) return number;
    }
    return kNoButton;
}

bool PressGameButton() {
    TrackGameButton();
    buttonDepressed = FindGameButton();
    if (buttonDepressed == kNoButton) return false;
    gameButtons[buttonDepressed].position = 1;
    StartEffect(Effect::ButtonDown, Wait::Yes);
    DrawButton(buttonDepressed);
    return true;
}

void TrackGameButton() {
    if (buttonDepressed != kNoButton && FindGameButton() != buttonDepressed) LetButtonUp();
}

int ReleaseGameButton(UpSound sound) {
    TrackGameButton();
    const int buttonSelected = buttonDepressed;
    if (buttonSelected != kNoButton) {
        if (sound == UpSound::BeforeDrawing) StartEffect(Effect::ButtonUp, Wait::Yes);
        LetButtonUp();
        if (sound == UpSound::AfterDrawing) StartEffect(Effect::ButtonUp, Wait::Yes);
    }
    return buttonSelected;
}

void ForgetGameButton() {
    gameButtons[std::exchange(buttonDepressed, kNoButton)].position = 0;
}

void OpenScreenOfButton(int button, int who) {
    if (button == kMenuButton) {
        HandleMenuButton(who);
    } else if (button == kOptionsButton && tournamentMode == Tournament::None) {
        gameModule.HandleOptionButton(who);
    } else if (button == kHelpButton) {
        HandleHelpButton(who, gGame);
    }
}

}  // namespace tarrowyn
