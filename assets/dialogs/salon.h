// The room in which the dialogs' panels hang, and the one palette that serves them all.
#pragma once

#include <string_view>
#include <vector>

#include "assets/kit/painting.h"
#include "assets/output.h"

namespace tarrowyn::assets::dialogs {

// Wallpaper between two curtains, over the whole screen.
Painting SalonWall();
// That wall with its lamps, behind a gaming table. The middle is left free.
const Painting& Salon();

// Pictures share sheets, so they must share their colours too.
const Palette& DialogPalette();

void SavePicture(Output& output, std::string_view path, const Painting& picture,
                 const Palette& palette = DialogPalette());
void SaveImages(Output& output, std::string_view path, const std::vector<Painting>& images,
                const Palette& palette = DialogPalette());

}  // namespace tarrowyn::assets::dialogs
