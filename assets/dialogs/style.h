// The look that all 320x200 screens share: dark wood, brass, baize and cream, their panels,
// lettering and buttons.
#pragma once

#include <string_view>
#include <vector>

#include "assets/kit/painting.h"
#include "assets/kit/text.h"

namespace tarrowyn::assets::dialogs {

inline constexpr Rgb kInk = 0x201008;
inline constexpr Rgb kIvory = 0xF8ECC8;
inline constexpr Rgb kPaper = 0xF4E8C8;
inline constexpr Rgb kPaleGold = 0xF8D870;
inline constexpr Rgb kCrimson = 0xC01820;
// Text on baize that is to stay in the background.
inline constexpr Rgb kFadedText = 0x80BC94;

constexpr Tint Shade(double opacity) {
    return {0x000000, opacity};
}

constexpr Tint Gleam(double opacity) {
    return {0xFFF4D8, opacity};
}

Brush TopToBottom(RECT area, std::vector<Tint> tints);
Brush Mahogany();
// Polished, with its highlights spread over `area`.
Brush Brass(RECT area);
Brush Baize(RECT area);

void CastShadow(Painting& painting, const Shape& shape, int reach);
void Emboss(Painting& painting, const Shape& shape, double strength);
// Baize in a wooden frame with a brass inlay.
void DrawPanel(Painting& painting, RECT area, int frameWidth = 6);
// A dark hollow for figures.
void DrawWell(Painting& painting, const Shape& well);
// A brass line that fades towards its ends, with a lozenge in the middle.
void DrawRule(Painting& painting, int left, int right, int y);

void DrawGilt(Painting& painting, const Path& lettering);
void DrawTitle(Painting& painting, std::string_view title, RECT area);
// Small text with a shadow.
void DrawLabel(Painting& painting, const Shape& text, Rgb color = kIvory);
// A faded line of the smallest text, in the middle of the area.
void DrawFootnote(Painting& painting, std::string_view text, RECT area);

enum class Finish { Brass, Ruby, Walnut };

// A raised button with a mark, which is given in the button's own coordinates.
Painting ButtonFace(Size size, const Shape& mark, Finish finish, bool pressed);
// Appends its two images, up and pressed.
void AddButton(std::vector<Painting>& sheet, Size size, const Shape& mark,
               Finish finish = Finish::Brass);
void AddButton(std::vector<Painting>& sheet, Size size, std::string_view label,
               Finish finish = Finish::Brass);

// A red sign in a ring of lamps.
void DrawSign(Painting& painting, RECT area, std::string_view text);
// That ring alone. Every third lamp is lit, and `step` moves them on.
Painting SignLamps(Size size, int step);

}  // namespace tarrowyn::assets::dialogs
