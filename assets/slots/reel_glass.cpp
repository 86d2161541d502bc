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

constexpr int kReelFrameWidth = 9;

RECT InPlay(RECT area) {
    return slots::InCabinet(area, slots::View::Play);
}

RECT Window(const Machine& machine, int reel) {
    return InPlay(slots::ReelWindow(machine, reel));
}

RECT AllWindows(const Machine& machine) {
    RECT all = Window(machine, 0);
    all.right = Window(machine, machine.ReelCount() - 1).right;
    return all;
}

int RowTop(const Machine& machine, int row) {
    return Window(machine, 0).bottom - (row + 1) * kSymbolSize.height;
}

int LineRow(const Machine& machine, int line) {
    return RowTop(machine, slots::kPayLineRows[line]) + kSymbolSize.height / 2;
}

void DrawReelFrame(Canvas& cabinet, const Theme& theme) {
    const RECT all = AllWindows(*theme.machine);
    cabinet.Fill(all, kBlack);
    DrawBezel(cabinet, all, theme.trim, kReelFrameWidth);
    for (int reel = 1; reel < theme.machine->ReelCount(); ++reel) {
        const RECT divider{Window(*theme.machine, reel - 1).right + 2, all.top,
                           Window(*theme.machine, reel).left - 2, all.bottom};
        // The dividers curve as the reels do.
        const auto [shade, body, light] = theme.trim;
        cabinet.Fill(divider,
                     LinearRamp({0, all.top}, {0, all.bottom},
                                {kBlack, shade, body, light, body, body, shade, shade, kBlack},
                                Grain::Checker));
        cabinet.Bevel(divider, body, shade);
    }
}

// A rod that runs behind the reels, with its number between them and at an end without a lamp.
void DrawPayLine(Canvas& cabinet, const Machine& machine, int line) {
    const int y = LineRow(machine, line);
    const RECT all = AllWindows(machine);
    const bool lampOnLeft = machine.coinLights.front()[line].left < all.left;
    const int left = all.left - (lampOnLeft ? 56 : 32);
    const Pen pen(cabinet);
    pen.Solid(RECT{left, y - 2, InPlay(machine.coinLights.back()[line]).left, y + 2},
              kLineTones[line]);

    const auto drawNumber = [&](int x, int radius, const Typeface& font) {
        pen.Solid(Circle({x, y}, radius), kLineTones[line]);
        cabinet.Fill(TextIn(std::to_string(line + 1), font, RECT{x, y, x, y}.Inset(-radius)),
                     InkOn(kLineTones[line]));
    };
    for (int reel = 1; reel < machine.ReelCount(); ++reel) {
        drawNumber((Window(machine, reel - 1).right + Window(machine, reel).left) / 2, 7,
                   kSansBold8);
    }
    if (!lampOnLeft) drawNumber(left, 13, kSansBold14);
}

// Within a lamp's rectangle only its lens has the unlit colour, and nothing is gold.
void DrawLamps(Canvas& cabinet, const Theme& theme, const slots::CoinLights& side) {
    const Machine& machine = *theme.machine;
    const int left = std::ranges::min(side, {}, &RECT::left).left;
    const int right = std::ranges::max(side, {}, &RECT::right).right;
    for (int line = 0; line < kMaxCoins; ++line) {
        const RECT lamp = InPlay(side[line]);
        const RECT housing{left - 1, lamp.top - 1, right + 1, lamp.bottom + 1};
        cabinet.Fill(housing, kBlack);
        DrawBezel(cabinet, RoundRect(housing, 3), theme.trim, 3);
        const Shape lens = RoundRect(lamp, 5);
        cabinet.Fill(lens, machine.unlitColor);
        cabinet.Bevel(lens, kSilver, kWood);
        cabinet.FillOutlined(
            TextIn(kCoinLabels[line], lamp.Height() > 18 ? kSansBold11 : kSansBold9, lamp), kBlack,
            kWhite);
    }
}

}  // namespace

std::vector<Canvas> DrawReelSymbols(const Theme& theme) {
    std::vector<Canvas> symbols;
    for (const Figure figure : theme.symbols) {
        Canvas& cell = symbols.emplace_back(kSymbolSize, kSilver);
        cell.Fill(RECT{2, 0, kSymbolSize.width - 1, kSymbolSize.height}, kWhite);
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
            cabinet.Draw(symbols[slots::SymbolAt(machine.ReelLUT[reel], row)],
                         {Window(machine, reel).left, RowTop(machine, row)});
        }
    }
}

}  // namespace tarrowyn::assets
