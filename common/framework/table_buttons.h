// The buttons of the table's console: how they go down, spring back and come up.
#pragma once

#include <span>
#include <vector>

#include "common/display/button.h"
#include "common/framework/table_layout.h"

namespace tarrowyn {

// Numbered from 1; entry 0 is never hit.
extern std::vector<Button> gameButtons;

// The first of `buttons` becomes number 1.
void SetGameButtons(std::span<const Button> buttons);
void DrawButton(int buttonNumber);
// Switches buttons `first` to `last` on and draws them, or off, which draws nothing.
void ShowButtons(int first, int last);
void DisableButtons(int first, int last);
// A tournament is played at the house's settings: there the Options button keeps its picture, but
// a press on it goes unheard.
void LockOptionsInTournament();

// The button under the pointer, or kNoButton.
int FindGameButton();

// For a left press: pushes the button under the pointer; false when there is none.
bool PressGameButton();
// For a move: lets the pushed button spring back once the pointer has left it.
void TrackGameButton();
// When a released button is heard: the tables sound it before it is drawn up, the slot machines
// once it is up.
enum class UpSound { BeforeDrawing, AfterDrawing };
// For a left release: the pushed button, now up again, if the pointer is on it; else kNoButton.
int ReleaseGameButton(UpSound sound = UpSound::BeforeDrawing);
// Lets go of a button that an earlier loop left pushed.
void ForgetGameButton();

// Opens the menu, the options or the help, if `button` is one of those three.
void OpenScreenOfButton(int button, int who);

}  // namespace tarrowyn
