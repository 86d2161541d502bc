/*
 * Lays out a machine's pay table as a jackpot plate above two panels that split the remaining rows
 * between them. DrawPayTable hands out the rectangles, and the row painters divide them further
 * with Column, so headings and figures line up. Symbols are drawn by the theme's own figures
 * through a scaled Pen, and the pays come straight from the machine's payoffFacts, whose first row
 * must be the jackpot.
 */
#include "assets/slots/pay_glass.h"

#include <algorithm>
#include <string>

#include "assets/slots/fittings.h"

namespace tarrowyn::assets {
namespace {

using slots::kMaxCoins;

constexpr int kJackpotHeight = 42;
constexpr int kHeadingHeight = 13;
constexpr int kGap = 6;
// A figure reaches 28 units each way, or 56 across, so a tile of 60 units leaves a margin of 2 on
// each side.
constexpr double kSymbolUnits = 60;

// The figures for each number of coins have the colour of that coin's heading.
constexpr std::array<Pixel, kMaxCoins> kCoinColors{kWhite, kSky, kGold};

// Multiplying before dividing makes each column end where the next begins, with no pixels lost. A
// width of 100 in three columns splits at 33 and 66, and the last column ends at 100.
RECT Column(RECT area, int column, int columns) {
    return {area.left + area.Width() * column / columns, area.top,
            area.left + area.Width() * (column + 1) / columns, area.bottom};
}

void DrawPlate(Canvas& canvas, RECT area, const Theme& theme, const Paint& paint) {
    const Shape plate = RoundRect(area, 5);
    canvas.Fill(plate, paint);
    DrawBezel(canvas, plate, theme.trim, 2);
}

// A row's symbols, each on a tile like a piece of its reel.
void DrawSymbols(Canvas& canvas, const Theme& theme, const slots::PayRow& row, RECT area) {
    const int reels = theme.machine->ReelCount();
    for (int reel = 0; reel < reels; ++reel) {
        const RECT tile = Column(area, reel, reels).Inset(1);
        // kAny stands for no particular symbol, so it has to be caught before the value is used as
        // an index into theme.symbols.
        if (row.symbols[reel] == slots::kAny) {
            canvas.Fill(Border(RoundRect(tile, 3)), kSlate);
            canvas.Fill(TextIn("ANY", kSans6, tile), kSilver);
            continue;
        }
        canvas.Fill(RoundRect(tile, 3), kWhite);
        // The shorter side decides, so a symbol fits tiles of any proportion. A tile of 40 by 30
        // gives a scale of 0.5.
        const double scale = std::min(tile.Width(), tile.Height()) / kSymbolUnits;
        theme.symbols[row.symbols[reel]](Pen(canvas).At(Middle(tile), scale));
    }
}

void DrawHeadings(Canvas& canvas, RECT area) {
    for (int coin = 0; coin < kMaxCoins; ++coin) {
        canvas.Fill(TextIn(kCoinLabels[coin], kSansBold6, Column(area, coin, kMaxCoins)),
                    kCoinColors[coin]);
    }
}

void DrawJackpotRow(Canvas& canvas, const Theme& theme, RECT area) {
    const slots::Machine& machine = *theme.machine;
    const slots::PayRow& row = machine.payoffFacts.front();
    DrawPlate(
        canvas, area, theme,
        LinearRamp({0, area.top}, {0, area.bottom}, {kBlack, kDarkWood, kDarkWood}, Grain::Lines));
    // Each reel gets a cell as wide as the plate is high, which keeps the tiles nearly square.
    // With three reels the symbols take 126 pixels and the pays get the rest.
    const int symbolsRight = area.left + 3 + machine.ReelCount() * kJackpotHeight;
    DrawSymbols(canvas, theme, row, {area.left + 3, area.top + 1, symbolsRight, area.bottom - 1});

    const RECT headings{symbolsRight, area.top + 2, area.right - 4, area.top + 2 + kHeadingHeight};
    const RECT figures{headings.left, headings.bottom - 2, headings.right, area.bottom};
    for (int coin = 0; coin < kMaxCoins; ++coin) {
        const bool jackpot = coin == kMaxCoins - 1;
        const std::string heading = std::string(kCoinLabels[coin]) + (jackpot ? " JACKPOT" : "");
        // A progressive jackpot has no fixed figure to print from the row, so only the last coin's
        // column changes to a word.
        const std::string pay =
            jackpot && machine.progressive ? "POT" : std::to_string(row.pays[coin]);
        canvas.Fill(TextIn(heading, kSansBold6, Column(headings, coin, kMaxCoins)),
                    kCoinColors[coin]);
        DrawLabel(canvas, TextIn(pay, kSerifBold18, Column(figures, coin, kMaxCoins)),
                  kCoinColors[coin]);
    }
}

// The rows must not be empty, because the pitch is divided by their number.
void DrawRows(Canvas& canvas, const Theme& theme, std::span<const slots::PayRow> rows, RECT area) {
    DrawPlate(canvas, area, theme, kBlack);
    const int reels = theme.machine->ReelCount();
    // Whole pixels only: any remainder is left over at the foot of the plate.
    const int pitch = (area.Height() - kHeadingHeight) / static_cast<int>(rows.size());
    // Narrower cells for four reels or more leave room for the figures: four take 112 pixels,
    // against 102 for three.
    const int figuresLeft = area.left + 3 + (reels > 3 ? 28 : 34) * reels;
    DrawHeadings(canvas, {figuresLeft, area.top + 1, area.right - 1, area.top + kHeadingHeight});

    // The bottom is only a placeholder, set from the pitch for each row.
    RECT line{area.left + 3, area.top + kHeadingHeight - 1, area.right - 2, 0};
    for (const slots::PayRow& row : rows) {
        line.bottom = line.top + pitch;
        DrawSymbols(canvas, theme, row, {line.left, line.top, figuresLeft, line.bottom});
        const RECT figures{figuresLeft, line.top, line.right, line.bottom};
        canvas.Fill(RoundRect(figures.Inset(1), 3), kDarkWood);
        for (int coin = 0; coin < kMaxCoins; ++coin) {
            DrawLabel(canvas,
                      TextIn(std::to_string(row.pays[coin]), pitch > 24 ? kSansBold14 : kSansBold11,
                             Column(figures, coin, kMaxCoins)),
                      kCoinColors[coin]);
        }
        line.top += pitch;
    }
}

}  // namespace

void DrawPayTable(Canvas& canvas, const Theme& theme, RECT area) {
    DrawJackpotRow(canvas, theme,
                   {area.left + 24, area.top, area.right - 24, area.top + kJackpotHeight});

    const auto rows = theme.machine->payoffFacts.subspan(1);
    // With an odd number the right panel takes the extra row: nine rows split into four and five.
    // There must be at least two rows here, so that neither panel is empty. The panels are equally
    // high, so the fuller one has the smaller pitch.
    const std::size_t half = rows.size() / 2;
    const int top = area.top + kJackpotHeight + kGap;
    const int middle = area.Centre().x;
    DrawRows(canvas, theme, rows.first(half), {area.left, top, middle - kGap, area.bottom});
    DrawRows(canvas, theme, rows.subspan(half), {middle + kGap, top, area.right, area.bottom});
}

}  // namespace tarrowyn::assets
