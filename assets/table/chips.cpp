/*
 * Draws the six chips and the commission marker and collects them in one sheet. A chip's number is
 * used throughout as an index: into the table of designs, into the stencil of values and into the
 * sheet. ChipImage stamps the rim and inlay and then prints the value over them. Code that draws
 * chips in another way, such as the rack on the tables, takes just the colours from ColorsOfChip.
 */
#include "assets/table/chips.h"

#include <array>

#include "assets/kit/save.h"

namespace tarrowyn::assets {
namespace {

// An inlayRim equal to the inlay, as on chips 1 and 3, makes the two arcs above and below the
// value vanish.
struct ChipDesign {
    ChipColors colors;
    Pixel inlay;
    Pixel inlayRim;
    Pixel ink;
};

// The order is that of the chip numbers, and the values in ValueOf must follow it too.
constexpr std::array<ChipDesign, 6> kChips{{
    {{kWhite, kBlue, kSlate}, kWhite, kSilver, kBlue},
    {{kRed, kWhite, kBlack}, kWhite, kWhite, kRed},
    {{kBrightGreen, kWhite, kBlack}, kWhite, kWhite, kBlack},
    {{kSlate, kWhite, kBlack}, kBlack, kBlack, kWhite},
    {{kPurple, kGold, kBlack}, kPurple, kBlack, kWhite},
    {{kGold, kRed, kDarkWood}, kWhite, kOrange, kBlack},
}};

// The chips end at image 5, so image 6 stays an empty canvas.
constexpr int kCommissionMarker = 7;
// Columns 5 to 18 and rows 6 to 12, which are inlay from end to end in ChipImage's picture, so the
// digits never touch the rim.
constexpr RECT kValueArea{5, 6, 19, 13};

Shape ValueOf(int chip) {
    const Shape values = Stencil({
        "......##...... ....######.... ..####..#####. ..#..##...##.. ####..##...##. .#####.##..##.",
        ".....###...... ....##........ .##..##.##.... .##.#..#.#..#. #....#..#.#..# .##....##.##..",
        "....####...... ....#####..... .....##.####.. ..#.#..#.#..#. ###..#..#.#..# .####..####...",
        "......##...... ........##.... ...###.....##. ..#.#..#.#..#. ...#.#..#.#..# ....##.###....",
        "......##...... ........##.... ..##.......##. ..#.#..#.#..#. ...#.#..#.#..# ....##.####...",
        "......##...... ....##..##.... .##.....#..##. ..#.#..#.#..#. #..#.#..#.#..# .#..##.##.##..",
        "....######.... .....####..... .######..###.. ..#..##...##.. .##...##...##. ..###..##..##.",
    });
    // The values stand side by side, 14 columns each and a blank one between. Chip 2 starts at
    // column 30, so the stencil moves by 5 - 30 = -25 to bring it to column 5, and the
    // intersection cuts its neighbours away.
    return values.Moved(kValueArea.TopLeft() - Point{chip * (kValueArea.Width() + 1), 0}) &
           kValueArea;
}

// The commission owed is written across it, in black.
Canvas CommissionMarker() {
    Canvas marker({24, 24});
    const Shape disc = Ellipse({0, 1, 24, 23});
    // The disc ends at row 23, one short of the canvas, which leaves room for the orange edge that
    // shows beneath it.
    marker.Fill(disc.Moved({0, 1}), kOrange);
    marker.Fill(disc, kGold);
    marker.Fill(disc.Shrunk(2), kWhite);
    return marker;
}

}  // namespace

ChipColors ColorsOfChip(int chip) {
    return kChips.at(chip).colors;
}

// Throws for a number outside the table, through at().
Canvas ChipImage(int chip) {
    const ChipDesign& design = kChips.at(chip);
    const ChipColors& colors = design.colors;
    // In a stack, only the last two rows of each column show: one of colour, and the seam.
    Canvas image = Stamp(
        {
            "        --------        ", "     ---##****##---     ", "   --#####****#####--   ",
            "  -##################-  ", " -**####========####**- ", " -***#==OOOOOOOO==#***- ",
            "-##*#OOOOOOOOOOOOOO#*##-", "-###OOOOOOOOOOOOOOOO###-", "-###OOOOOOOOOOOOOOOO###-",
            "-###OOOOOOOOOOOOOOOO###-", "-###OOOOOOOOOOOOOOOO###-", "-###OOOOOOOOOOOOOOOO###-",
            "-##*#OOOOOOOOOOOOOO#*##-", "--***#==OOOOOOOO==#***--", "--**####========####**--",
            "-#-##################-#-", " -*--#####****#####--*- ", "  -*#---##****##---#*-  ",
            "   --###--------###--   ", "     ---###**###---     ", "        --------        ",
        },
        {{'#', colors.body},
         {'*', colors.spot},
         {'-', colors.seam},
         {'O', design.inlay},
         {'=', design.inlayRim}});
    image.Fill(ValueOf(chip), design.ink);
    return image;
}

void MakeChips(Output& output) {
    std::vector<Canvas> sheet(kCommissionMarker + 1);
    for (int chip = 0; chip < std::ssize(kChips); ++chip) sheet[chip] = ChipImage(chip);
    sheet[kCommissionMarker] = CommissionMarker();
    SaveSheet(output, kChipSheet, sheet);
}

}  // namespace tarrowyn::assets
