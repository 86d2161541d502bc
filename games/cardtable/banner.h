// The words that flash over a hand. Each is a single glyph of the banner font.
#pragma once

#include <string_view>

#include "common/display/colors.h"
#include "common/display/sound_names.h"
#include "platform/geometry.h"

namespace tarrowyn::cardtable {

struct Banner {
    std::string_view glyph;
    Phrase phrase = Phrase::None;
    // A flash shows the first colour and then the one in which the banner comes to rest.
    Color flashColor = kBlack;
    Color restColor = kBlack;
    int flashes = 2;
    int ticksPerColor = 1;
};

inline constexpr Banner kWinBanner{"%", Phrase::Win, kRed, kBrightGreen};

// At once, and at rest.
void DrawBanner(const Banner& banner, Point at);
void FlashBanner(const Banner& banner, Point at);
// Says the word, and then flashes it.
void AnnounceBanner(const Banner& banner, Point at);

}  // namespace tarrowyn::cardtable
