// One line of text in one of the four fonts, on either screen. A backquote switches bold.
#pragma once

#include <array>
#include <string_view>

#include "common/display/sprites.h"

namespace tarrowyn {

enum class Font { Figures, Prompt, Banner, Small };
inline constexpr int kFonts = 4;

extern std::array<SpriteSheet, kFonts> fontbuf;

// Measures the glyphs, once the fonts are loaded.
void GetFontWidths();
int StringWidth(std::string_view text, Font font);

// `at` is the top left corner of the first glyph, or the middle of the line's top edge.
void DisplayMessage(std::string_view text, Point at, Color color, Font font);
void DisplayCenteredMessage(std::string_view text, Point at, Color color, Font font);

}  // namespace tarrowyn
