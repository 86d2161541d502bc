/*
 * Works out once, for a given screen and picture size, which source pixel each column and row of
 * the picture shows and how much of the next one it blends in. Draw looks up the samples that an
 * area touches, stretches the rows it needs sideways, and blends neighbouring ones downwards.
 * Differences finds the areas worth drawing, and PictureArea the size to draw at.
 */
#include "platform/sdl/scaler.h"

#include <algorithm>
#include <utility>

namespace tarrowyn::platform {
namespace {

constexpr unsigned kWhole = 256;

Rgb Blend(Rgb first, Rgb second, unsigned share) {
    // Red and blue lie far enough apart to be multiplied together.
    const auto mix = [&](Rgb mask) {
        // Dividing leaves fractions of red in the gap above blue, which the last mask clears. At
        // share 64, 255 blended with 0 gives 255 * 192 / 256 = 191.
        return ((first & mask) * (kWhole - share) + (second & mask) * share) / kWhole & mask;
    };
    return mix(0xFF00FF) | mix(0x00FF00);
}

std::span<const Rgb> RowOf(const Frame& frame, int y) {
    return std::span(frame.pixels).subspan(y * frame.size.width, frame.size.width);
}

// The range of `samples` that shows anything of the sources from `begin` up to `end`.
std::pair<int, int> Showing(const auto& samples, int begin, int end) {
    // A sample with a share shows the next source too. With sources 0, 0, 1 and shares 0, 128, 0,
    // a change in source 1 begins at the second sample.
    const auto first = std::ranges::partition_point(samples, [begin](const auto& sample) {
        return sample.source + (sample.share != 0 ? 1 : 0) < begin;
    });
    const auto last = std::ranges::partition_point(
        samples, [end](const auto& sample) { return sample.source < end; });
    return {static_cast<int>(first - samples.begin()), static_cast<int>(last - samples.begin())};
}

}  // namespace

// A window of 1000 by 600 gives 800 by 600, set 100 from the left. std::clamp needs the window to
// be at least 1 by 1.
RECT PictureArea(Size window) {
    const Size picture{std::clamp(window.height * 4 / 3, 1, window.width),
                       std::clamp(window.width * 3 / 4, 1, window.height)};
    return RectAt({(window.width - picture.width) / 2, (window.height - picture.height) / 2},
                  picture);
}

std::vector<RECT> Differences(const Frame& before, const Frame& after) {
    std::vector<RECT> areas;
    for (int y = 0; y < after.size.height; ++y) {
        const std::span<const Rgb> old = RowOf(before, y);
        const std::span<const Rgb> row = RowOf(after, y);
        if (std::equal(row.data(), row.data() + row.size(), old.data())) continue;

        // The rows are known to differ somewhere, and that alone stops the two loops below.
        int left = 0;
        int right = after.size.width;
        while (row[left] == old[left]) ++left;
        while (row[right - 1] == old[right - 1]) --right;
        // An unchanged row ends an area. Otherwise this row widens the last one: columns 10 to 12,
        // then 20 to 22, become 10 to 22.
        if (areas.empty() || areas.back().bottom != y) areas.push_back({left, y, right, y});
        RECT& area = areas.back();
        area = {std::min(area.left, left), area.top, std::max(area.right, right), y + 1};
    }
    return areas;
}

Scaler::Scaler(Size screen, Size picture)
    : columns_(Samples(screen.width, picture.width)),
      rows_(Samples(screen.height, picture.height)) {}

std::vector<Scaler::Sample> Scaler::Samples(int sourceLength, int length) {
    // In units that make a source pixel `length` long and a picture pixel `sourceLength`.
    std::vector<Sample> samples(length);
    for (int i = 0; i < length; ++i) {
        const int source = i * sourceLength / length;
        // Two screen pixels across three give {0, 0}, {0, 128}, {1, 0}. No picture pixel reaches
        // past the end of the screen, so the last source has no overhang, and source + 1 exists
        // wherever the share is not zero.
        const int overhang = std::max((i + 1) * sourceLength - (source + 1) * length, 0);
        samples[i] = {source, overhang * kWhole / sourceLength};
    }
    return samples;
}

void Scaler::StretchRow(const Rgb* source, int left, std::span<Rgb> row) const {
    const Sample* column = columns_.data() + left;
    for (Rgb& pixel : row) {
        const auto [x, share] = *column++;
        pixel = share == 0 ? source[x] : Blend(source[x], source[x + 1], share);
    }
}

RECT Scaler::Draw(const Frame& frame, RECT area, std::span<Rgb> picture, int pitch) const {
    const auto [left, right] = Showing(columns_, area.left, area.right);
    const auto [top, bottom] = Showing(rows_, area.top, area.bottom);

    // Each row of the frame is stretched once, however many rows of the picture show it.
    std::vector<Rgb> stretched(right - left);
    int stretchedRow = -1;
    const auto stretch = [&, from = left](int y) -> const std::vector<Rgb>& {
        if (std::exchange(stretchedRow, y) != y)
            StretchRow(RowOf(frame, y).data(), from, stretched);
        return stretched;
    };

    for (int y = top; y < bottom; ++y) {
        const Sample sample = rows_[y];
        const std::span<Rgb> row = picture.subspan(y * pitch + left, right - left);
        // Both calls to `stretch` return the same buffer, so this row must be copied out before
        // the next is stretched over it.
        std::ranges::copy(stretch(sample.source), row.begin());
        if (sample.share == 0) continue;
        std::ranges::transform(row, stretch(sample.source + 1), row.begin(),
                               [sample](Rgb a, Rgb b) { return Blend(a, b, sample.share); });
    }
    return {left, top, right, bottom};
}

}  // namespace tarrowyn::platform
