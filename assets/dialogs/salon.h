// The room in which the dialogs' panels hang, and the one palette that serves them all.
#pragma once

#include <string_view>
#include <vector>

#include "assets/kit/painting.h"
#include "assets/output.h"

namespace tarrowyn::assets::dialogs {

// Wallpaper and lamps between two curtains, over the whole screen.
Painting SalonWall();
// That wall behind a gaming table. The middle is left free.
const Painting& Salon();

// Pictures share sheets, so they must share their colours too.
const RgbPalette& DialogPalette();

void SavePicture(Output& output, std::string_view path, const Painting& picture,
                 const RgbPalette& palette = DialogPalette());
void SaveImages(Output& output, std::string_view path, const std::vector<Painting>& images,
                const RgbPalette& palette = DialogPalette());

}  // namespace tarrowyn::assets::dialogs
