// Encodes art and hands it to the output, with a PNG preview when the output wants one.
#pragma once

#include <string_view>
#include <vector>

#include "assets/kit/canvas.h"
#include "assets/kit/palette.h"
#include "assets/output.h"
#include "common/framework/game_id.h"

namespace tarrowyn::assets {

void SavePcx(Output& output, const DataFile& file, const Canvas& picture,
             const RgbPalette& palette = kTablePalette);
// These two formats hold no palette; it only colours the preview.
void SaveScn(Output& output, const DataFile& file, const Canvas& picture,
             const RgbPalette& palette = kTablePalette);
void SaveSheet(Output& output, const DataFile& file, const std::vector<Canvas>& images,
               const RgbPalette& palette = kTablePalette);

// Makes the help file that the game's program shows, help\bjhelp.wri from assets/help/bj.txt, whose
// markup EncodeHelp describes. A `shared` text of assets/help/ follows the game's own.
void SaveHelp(Output& output, GameId game, std::string_view shared = "");

}  // namespace tarrowyn::assets
