/*
 * Shows a banner over a hand, at rest, flashing, or spoken and then flashing. A flash ends in the
 * colour that DrawBanner uses, so the word looks the same afterwards either way.
 */
#include "games/cardtable/banner.h"

#include "common/display/clocks.h"
#include "common/display/mouse.h"
#include "common/display/sound.h"
#include "common/display/text.h"

namespace tarrowyn::cardtable {

void DrawBanner(const Banner& banner, Point at) {
    DisplayMessage(banner.glyph, at, banner.restColor, Font::Banner);
}

void FlashBanner(const Banner& banner, Point at) {
    const HiddenCursor hidden;
    for (int flash = 0; flash < banner.flashes; ++flash) {
        // The resting colour must come last. The win banner goes red, green, red, green, one tick
        // each.
        for (const Color color : {banner.flashColor, banner.restColor}) {
            DisplayMessage(banner.glyph, at, color, Font::Banner);
            Delay(banner.ticksPerColor);
        }
    }
}

void AnnounceBanner(const Banner& banner, Point at) {
    const HiddenCursor hidden;
    Speak(banner.phrase, Wait::Yes);
    FlashBanner(banner, at);
}

}  // namespace tarrowyn::cardtable
