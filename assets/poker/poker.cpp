/*
 * Makes each variant's table picture and help and notes the files that its program loads, then
 * makes the buttons and the options picture once for all three. The tables are drawn with the same
 * palette entries, and the palette saved with each picture gives the cloth its colour.
 */
#include "assets/poker/poker.h"

#include "assets/dialogs/options_picture.h"
#include "assets/kit/save.h"
#include "assets/poker/poker_table.h"
#include "assets/table/console.h"
#include "games/poker/layout.h"

namespace tarrowyn::assets {
namespace {

struct Game {
    poker::Variant variant;
    std::string_view title;
    std::string_view motto;
    // Each game has a cloth of its own colour.
    Rgb felt;
    Rgb feltShade;
};

constexpr std::array<Game, 3> kGames{{
    {poker::kStud5, "FIVE CARD STUD", "ONE DOWN, FOUR UP", 0x0C6C54, 0x064434},
    {poker::kStud7, "SEVEN CARD STUD", "PLAY YOUR BEST FIVE", 0x1C4C88, 0x102C58},
    {poker::kDraw5, "FIVE CARD DRAW", "DRAW THREE, OR FOUR TO AN ACE", 0x781C30, 0x4C101C},
}};

void MakeButtons(Output& output) {
    // "Change", "Fold" and "Show" occur twice, so a label is known only by its place, which must
    // match `poker::pkButtons`.
    const std::vector<std::string_view> labels{
        "Menu", "Options", "Help", "Ante",  "Change", "Done", "Change", "Call",    "Raise",
        "Fold", "Show",    "Bet",  "Check", "Fold",   "Show", "Clear",  "Continue"};
    SaveSheet(output, poker::kButtonSheet, ButtonSheet(poker::pkButtons, labels));
}

}  // namespace

void MakePoker(Output& output) {
    for (const Game& game : kGames) {
        const ProgramFiles files = poker::FilesOf(game.variant);
        // A fresh copy for each game, so no cloth colour carries over to the next.
        RgbPalette palette = kTablePalette;
        palette[kFelt] = game.felt;
        palette[kFeltShade] = game.feltShade;
        SavePcx(output, files.tablePicture, PokerTable(game.variant, game.title, game.motto),
                palette);
        // A game's own rules, followed by what all three have in common.
        SaveHelp(output, game.variant.game, "poker");
        output.Require(files);
    }
    // Outside the loop, because Output throws when a file is made twice.
    MakeButtons(output);
    MakeOptionsPicture(output, poker::kOptionsScreen);
}

}  // namespace tarrowyn::assets
