#include "assets/fonts/fonts.h"

#include <algorithm>
#include <array>

#include "assets/kit/save.h"
#include "assets/kit/text.h"
#include "common/display/text.h"

namespace tarrowyn::assets {
namespace {

constexpr int kCharacterCodes = 256;
// It switches bold, and is counted in a text's width although it is never drawn.
constexpr char kBoldSwitch = '`';

struct FontDesign {
    Typeface typeface;
    // The row of the capitals' tops, and the rows that a glyph may use.
    int capitalsRow;
    int height;
    // Pixels that the program adds to each glyph's width.
    int addedWidth = 0;
};

// The first two are centred in the console's fields; the small font fills a line of ten rows.
constexpr FontDesign kFigures{{kSerifBold11.name, 0, 1}, 5, 22};
constexpr FontDesign kPrompt{kSansBold11, 3, 18, 1};
constexpr FontDesign kSmall{kSans8, 0, 10};

struct Banner {
    char code;
    std::string_view word;
    // No wider than what the games repaint around it: for WIN, 44 pixels at one baccarat seat.
    int width;
};

constexpr int kBannerHeight = 20;
constexpr std::array<Banner, 5> kBanners{{
    {'#', "BLACKJACK", 124},
    {'$', "BUST", 64},
    {'%', "WIN", 44},
    {'&', "LOSE", 64},
    {'\'', "PUSH", 64},
}};

Canvas GlyphImage(char code, const FontDesign& design) {
    const std::string_view text(&code, 1);
    Shape ink = Text(text, design.typeface, {0, design.capitalsRow});
    // An image cannot reach left of the pen or above the line.
    ink = ink.Moved({std::max(0, -ink.Bounds().left), 0});
    const int width =
        std::max(TextWidth(text, design.typeface) - design.addedWidth, ink.Bounds().right);
    Canvas image({width, std::min(design.height, ink.Bounds().bottom)});
    image.Fill(ink, kGlyphInk);
    return image;
}

std::vector<Canvas> TextFont(const FontDesign& design) {
    std::vector<Canvas> glyphs(kCharacterCodes);
    for (char code = '!'; code <= '~'; ++code) {
        if (code != kBoldSwitch) glyphs[code] = GlyphImage(code, design);
    }
    return glyphs;
}

// A black plaque, so that the word stands out from cards and felt alike, in whatever colour.
Canvas BannerImage(const Banner& banner) {
    Canvas image({banner.width, kBannerHeight});
    const Shape plaque = RoundRect(image.Area(), 4);
    image.Fill(plaque, kBlack);
    image.Fill(Border(plaque) - RECT{0, 3, banner.width, kBannerHeight - 3}, kGold);
    image.Fill(TextIn(banner.word, kSansBold14, image.Area().Inset(2)), kGlyphInk);
    return image;
}

std::vector<Canvas> BannerFont() {
    std::vector<Canvas> glyphs(kCharacterCodes);
    for (const Banner& banner : kBanners) glyphs[banner.code] = BannerImage(banner);
    return glyphs;
}

void SaveFont(Output& output, Font font, const std::vector<Canvas>& glyphs) {
    const auto index = static_cast<std::size_t>(font);
    SaveSheet(output, {fontimgfilenames[index], ProgramFiles().fontbufsizes[index]}, glyphs);
}

}  // namespace

void MakeFonts(Output& output) {
    SaveFont(output, Font::Figures, TextFont(kFigures));
    SaveFont(output, Font::Prompt, TextFont(kPrompt));
    SaveFont(output, Font::Banner, BannerFont());
    SaveFont(output, Font::Small, TextFont(kSmall));
}

}  // namespace tarrowyn::assets
