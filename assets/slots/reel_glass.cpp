/*
 * Paints the reels into the cabinet picture in layers: the dark opening with its drums, the pay
 * lines, the lamps, and last the symbols. The order matters, since each layer hides parts of the
 * one before, and the symbols cover the rods inside the windows. All the positions come from the
 * machine's layout, which InPlay converts to the cabinet picture. DrawReelSymbols also serves on
 * its own to supply the symbol pictures.
 */
#include "assets/slots/reel_glass.h"

#include <algorithm>
#include <string>

#include "assets/slots/fittings.h"
#include "games/slots/layout.h"
#include "games/slots/rules.h"

namespace tarrowyn::assets {
namespace {

using slots::kMaxCoins;
using slots::kSymbolSize;
using slots::Machine;

// How much of a drum shows above and below the window in which its symbols move.
constexpr int kDrumAbove = 12;
// The opening in DrawReelFrame is sized from these same two values, so the drums stay inside it
// when they change.
constexpr int kDrumBelow = 9;

// Converts a rectangle from the layout of the play view to the coordinates of the cabinet picture.
RECT InPlay(RECT area) {
    return slots::InCabinet(area, slots::View::Play);
}

RECT Window(const Machine& machine, int reel) {
    return InPlay(slots::ReelWindow(machine, reel));
}

// Takes top and bottom from the first reel alone, so it relies on windows of equal height that run
// from left to right.
RECT AllWindows(const Machine& machine) {
    RECT all = Window(machine, 0);
    all.right = Window(machine, machine.ReelCount() - 1).right;
    return all;
}

// Rows count upwards from the bottom of the window: row 0 is the lowest symbol, and row 1 lies one
// symbol height above it.
int RowTop(const Machine& machine, int row) {
    return Window(machine, 0).bottom - (row + 1) * kSymbolSize.height;
}

int LineRow(const Machine& machine, int line) {
    return RowTop(machine, slots::kPayLineRows[line]) + kSymbolSize.height / 2;
}

// A drum turns away into the dark above and below its window. Its metal rims are nearest the eye
// in the middle, and bow out there.
void DrawDrum(Canvas& cabinet, RECT window, Tones metal) {
    const RECT paper{window.left, window.top - kDrumAbove, window.right,
                     window.bottom + kDrumBelow};
    const Vec middle = Middle(paper);
    const double half = paper.Height() / 2.0;
    const double side = paper.Width() / 2.0;
    // Only the right half is described, about the origin, and Symmetric mirrors it. The sides
    // start 4 pixels inside the paper's edge and bulge to 9.5 pixels beyond it halfway down, which
    // the 11 pixels of the opening on either side just accommodate.
    const Path outline =
        Symmetric(Path()
                      .MoveTo({0, -half})
                      .LineTo({side - 4, -half})
                      .CurveTo({side + 14, -half * 0.8}, {side + 14, half * 0.8}, {side - 4, half})
                      .LineTo({0, half}));
    const Shape drum = outline.Moved(middle);
    const auto [shade, body, light] = metal;
    cabinet.Fill(drum,
                 LinearRamp({0, paper.top}, {0, paper.bottom},
                            {kBlack, shade, shade, body, light, body, body, shade, shade, kBlack},
                            Grain::Checker));
    // Blacks out all but the bulging rims, one pixel wider than the paper so that a dark line
    // parts it from the metal. The window itself stays black until the symbols are drawn.
    cabinet.Fill(drum & paper.Inset(-1), kBlack);

    const std::vector<Pixel> dusk{kWhite, kSilver, kSilver, kSlate, kBlack};
    // The ramp runs away from the window, from white at its edge to black at the end of the drum.
    // It starts 2 pixels inside the window, so the paper is already dimming where it emerges.
    cabinet.Fill(drum & RECT{paper.left, paper.top, paper.right, window.top},
                 LinearRamp({0, window.top + 2}, {0, paper.top}, dusk, Grain::Fine));
    cabinet.Fill(drum & RECT{paper.left, window.bottom, paper.right, paper.bottom},
                 LinearRamp({0, window.bottom - 2}, {0, paper.bottom + 1}, dusk, Grain::Fine));
}

void DrawReelFrame(Canvas& cabinet, const Theme& theme) {
    const Machine& machine = *theme.machine;
    const RECT all = AllWindows(machine);
    const Shape opening = RoundRect(
        {all.left - 11, all.top - kDrumAbove, all.right + 11, all.bottom + kDrumBelow + 8}, 8);
    // The black must come before the drums, which leave it showing between them and in the extra 8
    // pixels below.
    cabinet.Fill(opening, kBlack);
    DrawBezel(cabinet, opening, theme.trim, 5);
    for (int reel = 0; reel < machine.ReelCount(); ++reel) {
        DrawDrum(cabinet, Window(machine, reel), theme.trim);
    }
}

// A rod that runs behind the reels, with its number between them and at an end without a lamp.
void DrawPayLine(Canvas& cabinet, const Machine& machine, int line) {
    const int y = LineRow(machine, line);
    const RECT all = AllWindows(machine);
    const bool lampOnLeft = machine.coinLights.front()[line].left < all.left;
    // With a lamp on the left the rod runs further out, 56 pixels instead of 36. Otherwise it ends
    // under its number, whose disc is centred on that point.
    const int left = all.left - (lampOnLeft ? 56 : 36);
    const Pen pen(cabinet);
    pen.Solid(RECT{left, y - 2, InPlay(machine.coinLights.back()[line]).left, y + 2},
              kLineTones[line]);

    const auto drawNumber = [&](int x, int radius, const Typeface& font) {
        pen.Solid(Circle({x, y}, radius), kLineTones[line]);
        // An empty rectangle at the centre, grown by the radius, gives the square that the digit
        // is centred in: a radius of 7 makes it 14 by 14.
        cabinet.Fill(TextIn(std::to_string(line + 1), font, RECT{x, y, x, y}.Inset(-radius)),
                     InkOn(kLineTones[line]));
    };
    // Starts at 1 because each number sits midway between a reel and the one before it. Edges at
    // 200 and 212 put it at 206.
    for (int reel = 1; reel < machine.ReelCount(); ++reel) {
        drawNumber((Window(machine, reel - 1).right + Window(machine, reel).left) / 2, 7,
                   kSansBold8);
    }
    if (!lampOnLeft) drawNumber(left, 13, kSansBold14);
}

// Within a lamp's rectangle only its lens has the unlit colour, and nothing is gold.
void DrawLamps(Canvas& cabinet, const Theme& theme, const slots::CoinLights& side) {
    const Machine& machine = *theme.machine;
    for (int line = 0; line < kMaxCoins; ++line) {
        const RECT lamp = InPlay(side[line]);
        const RECT housing = lamp.Inset(-1);
        cabinet.Fill(housing, kSlate);
        // The trim may be gold, which is allowed here because the bezel lies outside the housing,
        // itself a pixel larger than the lamp.
        DrawBezel(cabinet, RoundRect(housing, 3), theme.trim, 3);
        const Shape lens = RoundRect(lamp, 5);
        cabinet.FillOutlined(lens, machine.unlitColor, kBlack);
        cabinet.Bevel(lens, kSilver, kWood);
        // On a dark ground of its own, the legend reads whether the lamp is lit or not.
        const Shape legend =
            TextIn(kCoinLabels[line], lamp.Height() > 20 ? kSansBold9 : kSansBold8, lamp);
        // Trimmed to the letters themselves, so the ground fits the width of each legend.
        const RECT letters = legend.Trimmed().Bounds();
        const RECT ground{letters.left - 5, letters.top - 2, letters.right + 5, letters.bottom + 2};
        cabinet.Fill(RoundRect(ground, 6), kBlack);
        cabinet.Fill(legend, kWhite);
    }
}

}  // namespace

// The pictures keep the order of theme.symbols, because DrawReelGlass looks them up by symbol
// number.
std::vector<Canvas> DrawReelSymbols(const Theme& theme) {
    std::vector<Canvas> symbols;
    for (const Figure figure : theme.symbols) {
        Canvas& cell = symbols.emplace_back(kSymbolSize, kWhite);
        // A figure's reach of 28 units becomes just under 27 pixels from the middle of the cell.
        figure(Pen(cell).At(Middle(cell.Area()), 0.96));
    }
    return symbols;
}

void DrawReelGlass(Canvas& cabinet, const Theme& theme) {
    const Machine& machine = *theme.machine;
    DrawReelFrame(cabinet, theme);
    for (int line = 0; line < kMaxCoins; ++line) DrawPayLine(cabinet, machine, line);
    for (const slots::CoinLights& side : machine.coinLights) DrawLamps(cabinet, theme, side);

    const std::vector<Canvas> symbols = DrawReelSymbols(theme);
    for (int reel = 0; reel < machine.ReelCount(); ++reel) {
        for (int row = 0; row < slots::kSymbolsInWindow; ++row) {
            // SymbolAt and RowTop are given the same row number, so both must count rows in the
            // same direction. The white cells are opaque and hide the rods and the black of the
            // drum.
            cabinet.Draw(symbols[slots::SymbolAt(machine.ReelLUT[reel], row)],
                         {Window(machine, reel).left, RowTop(machine, row)});
        }
    }
}

}  // namespace tarrowyn::assets
