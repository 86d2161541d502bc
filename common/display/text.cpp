/*
 * Draws single lines of text from glyph sprites and measures them. GetFontWidths must run after
 * `fontbuf` is loaded and before text is drawn: until then the widths are 0 and the glyphs would
 * land on top of one another.
 */
#include "common/display/text.h"

#include "platform/run_state.h"

namespace tarrowyn {
namespace {

constexpr int kGlyphs = 256;
constexpr char kBoldSwitch = '`';
constexpr int kSpacesPerTab = 4;

std::array<std::array<std::uint8_t, kGlyphs>, kFonts> fontWidths{};

int GlyphOf(char character) {
    // A plain char may be signed; without the cast, codes above 127 could give negative indexes.
    return static_cast<unsigned char>(character);
}

int Advance(char character, Font font) {
    return fontWidths[static_cast<int>(font)][GlyphOf(character)];
}

void DrawChar(Point at, char whichchar, Color color, Font font) {
    DrawTintedObject(at, GlyphOf(whichchar), fontbuf[static_cast<int>(font)], color);
}

}  // namespace

std::array<SpriteSheet, kFonts> fontbuf;
const platform::RunState atStart(fontWidths, fontbuf);

void GetFontWidths() {
    for (int font = 0; font < kFonts; ++font) {
        auto& widths = fontWidths[font];
        const int spacing = static_cast<Font>(font) == Font::Prompt ? 1 : 0;
        for (int glyph = 0; glyph < kGlyphs; ++glyph) {
            widths[glyph] = ObjectSize(glyph, fontbuf[font]).width + spacing;
        }
        // Space and tab take their width from the A, whatever their own glyphs measure: an A of 9
        // gives a space of 4 and a tab of 16.
        widths[' '] = widths['A'] / 2;
        widths['\t'] = widths[' '] * kSpacesPerTab;
    }
}

int StringWidth(std::string_view text, Font font) {
    int width = 0;
    for (const char character : text) width += Advance(character, font);
    return width;
}

void DisplayMessage(std::string_view text, Point at, Color color, Font font) {
    bool bold = false;
    for (const char character : text) {
        if (character == '\r' || character == '\n') continue;
        if (character == kBoldSwitch) {
            bold = !bold;
            continue;
        }
        DrawChar(at, character, color, font);
        if (bold) {
            // Bold is the glyph drawn twice, one pixel apart. The pixel stays in `at.x`, so a bold
            // letter takes up one more.
            ++at.x;
            DrawChar(at, character, color, font);
        }
        at.x += Advance(character, font);
    }
}

void DisplayCenteredMessage(std::string_view text, Point at, Color color, Font font) {
    DisplayMessage(text, {at.x - StringWidth(text, font) / 2, at.y}, color, font);
}

}  // namespace tarrowyn
