// Loading the game's pictures and sheets. A file that is missing or too large ends the program.
#pragma once

#include <string_view>

namespace tarrowyn {

// The card, chip and font sheets; done before the game is called.
void Setup();
void LoadTheFonts();
// Replaces the button sheet.
void LoadButtons(std::string_view path);
// Loads the game's table picture and buttons, and draws the table.
void ShowTable();

}  // namespace tarrowyn
