// The console along the foot of every table, and the look of its buttons.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "assets/kit/canvas.h"
#include "common/display/button.h"

namespace tarrowyn::assets {

// Everything from kConsoleTop down: the message, name and bank fields, and an empty bed for the
// buttons. On a picture taller than the screen, `offset` moves it.
void DrawConsole(Canvas& table, Point offset = {});

enum class ButtonLook { Up, Pressed };

// Opaque, so that it hides whichever button was there before.
Canvas ButtonImage(Size size, std::string_view label, ButtonLook look = ButtonLook::Up);

struct LabelledButton {
    Button button;
    std::string_view label;
};

// Each button up and pressed, at the image numbers that it names.
std::vector<Canvas> ButtonSheet(const std::vector<LabelledButton>& buttons);
// The same for a game's table of buttons, with their labels in the same order.
std::vector<Canvas> ButtonSheet(std::span<const Button> buttons,
                                const std::vector<std::string_view>& labels);

}  // namespace tarrowyn::assets
