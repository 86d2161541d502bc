// Sprite sheets: a table of 16-bit offsets, then for each image its width, its height and rows of
// skip, run and literal codes. One decoder draws them on both screens.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "common/display/colors.h"
#include "platform/bytes.h"
#include "platform/geometry.h"

namespace tarrowyn {

struct Sprite {
    // Pixels that lie side by side, between two skips.
    struct Stretch {
        Point offset;
        int length = 0;
    };

    Size size;
    std::vector<Stretch> stretches;
    Bytes pixels;  // of one stretch after the other
};

class SpriteSheet {
public:
    SpriteSheet() = default;
    // The bytes of an ".img" file, as LoadDataFile gives them.
    SpriteSheet(Bytes file) : file_(std::move(file)) {}

    // Images count from 0. One that the sheet does not hold is empty.
    const Sprite& Image(int which) const;

    bool operator==(const SpriteSheet& other) const { return file_ == other.file_; }

private:
    Bytes file_;
    // A sheet does not say how many images it has, so each is decoded when it is first wanted.
    mutable std::map<int, Sprite> decoded_;
};

Size ObjectSize(int which, const SpriteSheet& sheet);
void DrawObject(Point at, int which, const SpriteSheet& sheet);
// Only the image's rows from `startline` up to `maxheight`, each in its usual place.
void DrawPartialObject(Point at, int which, const SpriteSheet& sheet, int startline, int maxheight);
// With `ink` in place of kGlyphInk.
void DrawTintedObject(Point at, int which, const SpriteSheet& sheet, Color ink);

}  // namespace tarrowyn
