/*
 * Draws the pictures for craps and saves them under the names in the game's own file table. The
 * table, buttons, chips, dice and close-ups are saved with one palette, so a colour number means
 * the same in each. MakeCraps runs the steps one after another.
 */
#include "assets/craps/craps.h"

#include "assets/craps/art.h"
#include "assets/dialogs/options_picture.h"
#include "assets/kit/save.h"
#include "assets/table/console.h"

namespace tarrowyn::assets {
namespace {

using namespace craps;

constexpr RgbPalette kPalette = [] {
    RgbPalette palette = kTablePalette;
    palette[kDarkRed] = 0x6C0C14;
    return palette;
}();

std::vector<Canvas> Buttons() {
    return ButtonSheet(crButtons, {"Menu", "Options", "Help", "Done", "Clear Bets", "Change"});
}

void MakeThrowSheets(Output& output) {
    for (int path = 0; path < kThrowPaths; ++path) {
        std::vector<Canvas> sheet = ThrowSheet(path);
        if (path == 0) {
            // The marks follow the dice on the first path's sheet alone, so their order here
            // settles their image numbers.
            for (const Mark mark :
                 {Mark::PuckOn, Mark::PuckOff, Mark::Wrong, Mark::Win, Mark::Lose}) {
                sheet.push_back(MarkImage(mark));
            }
        }
        SaveSheet(output, kFiles.cardSheets[path], sheet, kPalette);
    }
}

void MakeCloseUps(Output& output) {
    // The order of the dice counts: 2-5 and 5-2 are drawn separately, which makes 36 pictures.
    for (int dice1 = 1; dice1 <= kDieFaces; ++dice1) {
        for (int dice2 = 1; dice2 <= kDieFaces; ++dice2) {
            const std::string path = CloseUpPath(dice1, dice2);
            SaveSheet(output, {path, kFiles.cardSheets[kCloseUpSheet].bufferSize},
                      {CloseUp(dice1, dice2)}, kPalette);
        }
    }
}

}  // namespace

void MakeCraps(Output& output) {
    SavePcx(output, kFiles.tablePicture, CrapsTable(), kPalette);
    SaveSheet(output, kFiles.buttonSheet, Buttons(), kPalette);
    SaveSheet(output, kFiles.chipSheet, CrapsChipSheet(), kPalette);
    MakeThrowSheets(output);
    MakeCloseUps(output);
    MakeOptionsPicture(output, kOptionsScreen);
    SaveHelp(output, GameId::Craps);
    output.Require(kFiles);
}

}  // namespace tarrowyn::assets
