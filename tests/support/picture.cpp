/*
 * Takes pictures of the screen this process composes, cuts and compares them, and reads them from
 * PPM files, besides printing points and areas for failed expectations. A picture is one
 * row-by-row vector of pixels, and areas exclude their right and bottom edges, so Crop and
 * ChangedArea agree on what an area covers. Pictures of different sizes are never compared pixel
 * by pixel.
 */
#include "tests/support/picture.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace tarrowyn {

void PrintTo(Point point, std::ostream* out) {
    *out << '{' << point.x << ", " << point.y << '}';
}

void PrintTo(const RECT& area, std::ostream* out) {
    *out << '{' << area.left << ", " << area.top << ", " << area.right << ", " << area.bottom
         << '}';
}

}  // namespace tarrowyn

namespace tarrowyn::test {

Picture CurrentScreen() {
    Picture picture;
    platform::ComposeFrame(picture);
    return picture;
}

Picture Crop(const Picture& picture, RECT area) {
    Picture part{.size = area.Extent()};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) part.pixels.push_back(picture.At({x, y}));
    }
    return part;
}

RECT ChangedArea(const Picture& before, const Picture& after) {
    // Different sizes count as a change of the whole later picture, and At is never asked for a
    // point that one of them lacks.
    if (before.size != after.size) return RectAt({}, after.size);
    std::optional<RECT> area;
    for (int y = 0; y < after.size.height; ++y) {
        for (int x = 0; x < after.size.width; ++x) {
            if (before.At({x, y}) == after.At({x, y})) continue;
            if (!area) area = RectAt({x, y}, {1, 1});
            // Rows come in ascending order, so the top stays that of the first difference and the
            // bottom is the current row. Differences at {3, 5} and {1, 7} give {1, 5, 4, 8}.
            area = RECT{std::min(area->left, x), area->top, std::max(area->right, x + 1), y + 1};
        }
    }
    return area.value_or(RECT{});
}

Picture LoadPicture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Picture picture;
    std::string magic;
    int maximum = 0;
    file >> magic >> picture.size.width >> picture.size.height >> maximum;
    // Exactly one whitespace byte ends the header; skipping more could swallow samples that look
    // like whitespace.
    file.ignore();
    picture.pixels.resize(picture.size.width * picture.size.height);
    std::string samples(picture.pixels.size() * 3, '\0');
    file.read(samples.data(), std::ssize(samples));
    if (!file || magic != "P6" || maximum != 255) throw std::runtime_error("no picture in " + path);

    const char* sample = samples.data();
    for (platform::Rgb& pixel : picture.pixels) {
        // Three shifts leave red, green and blue as 0xRRGGBB. The cast keeps samples from 128 up
        // from being sign-extended over the colours before them.
        for (int i = 0; i < 3; ++i) pixel = pixel << 8U | static_cast<unsigned char>(*sample++);
    }
    return picture;
}

}  // namespace tarrowyn::test
