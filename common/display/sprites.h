// Sprite sheets: a table of 16-bit offsets, then for each image its width, its height and rows of
// skip, run and literal codes. One decoder draws them on both screens.
#pragma once

#include "common/display/colors.h"
#include "platform/bytes.h"
#include "platform/geometry.h"

namespace tarrowyn {

// The bytes of an ".img" file, as LoadDataFile gives them.
using SpriteSheet = Bytes;

// Images count from 0. One that the sheet does not hold is empty.
Size ObjectSize(int which, const SpriteSheet& sheet);
void DrawObject(Point at, int which, const SpriteSheet& sheet);
// Only the image's rows from `startline` up to `maxheight`, each in its usual place.
void DrawPartialObject(Point at, int which, const SpriteSheet& sheet, int startline, int maxheight);
// With `ink` in place of kGlyphInk.
void DrawTintedObject(Point at, int which, const SpriteSheet& sheet, Color ink);

}  // namespace tarrowyn
