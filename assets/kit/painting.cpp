/*
 * Mixes tints in true colour, then brings the result down to palette indices. Fill, Draw and
 * Cropped all end in Blend, which leaves the compositing to Mix. ChoosePalette counts the colours
 * of all the paintings together, splits them into clusters and gives each cluster's mean a free
 * entry. Reduced looks up the nearest entry for each pixel, so the palette must be settled before
 * it runs.
 */
#include "assets/kit/painting.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace tarrowyn::assets {
namespace {

// CountColors and Reduced share this limit, so a pixel that will turn clear never claims a palette
// entry. Exactly 0.5 counts as opaque.
constexpr double kOpaqueEnough = 0.5;
// How much the eye makes of an error in red, green and blue.
constexpr std::array<int, 3> kChannelWeights{3, 4, 2};

struct Use {
    std::array<int, 3> channels;
    // The root of the pixel count, so that a small bright detail holds its own against a backdrop.
    double weight;
};

// Colours that one palette entry stands for.
struct Cluster {
    std::vector<Use> uses;
    Tint mean;
    double error = 0;
    std::size_t widestChannel = 0;
};

// Finds the weighted mean and the squared error around it. Two reds of 10 and 20 with weight 1
// give 500 - 30 * 30 / 2 = 50, times 3 for red. `uses` must not be empty, or the weight divides by
// zero.
Cluster MakeCluster(std::vector<Use> uses) {
    Cluster cluster{std::move(uses)};
    std::array<double, 3> errors{};
    for (std::size_t c = 0; c < errors.size(); ++c) {
        double weight = 0;
        double sum = 0;
        double squares = 0;
        for (const Use& use : cluster.uses) {
            weight += use.weight;
            sum += use.weight * use.channels[c];
            squares += use.weight * use.channels[c] * use.channels[c];
        }
        cluster.mean.channels[c] = sum / weight;
        errors[c] = kChannelWeights[c] * (squares - sum * sum / weight);
    }
    cluster.widestChannel = std::ranges::max_element(errors) - errors.begin();
    // A single colour keeps an error of exactly 0, as rounding might otherwise leave a trace and
    // make Divide split off an empty half.
    if (cluster.uses.size() > 1) cluster.error = errors[0] + errors[1] + errors[2];
    return cluster;
}

// Leaves out those that already have an entry.
std::vector<Use> CountColors(const std::vector<Painting>& paintings,
                             const std::map<int, Rgb>& taken) {
    std::map<Rgb, int> counts;
    for (const Painting& painting : paintings) {
        ForEachPoint(painting.Area(), [&](Point p) {
            const Tint tint = painting.At(p);
            if (tint.opacity >= kOpaqueEnough) ++counts[tint.ToRgb()];
        });
    }
    for (const auto& [index, color] : taken) counts.erase(color);
    std::vector<Use> uses;
    uses.reserve(counts.size());
    for (const auto& [color, count] : counts) uses.push_back({Channels(color), std::sqrt(count)});
    return uses;
}

// Keeps halving the cluster that its mean serves worst.
std::vector<Cluster> Divide(std::vector<Use> uses, std::size_t most) {
    if (uses.empty()) return {};
    std::vector<Cluster> clusters{MakeCluster(std::move(uses))};
    while (clusters.size() < most) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
        if (worst.error <= 0) break;
        const std::size_t c = worst.widestChannel;
        // The widest channel of two or more colours varies, so its mean lies between its extremes
        // and neither half ends up empty.
        std::vector<Use> low;
        std::vector<Use> high;
        for (const Use& use : worst.uses) {
            (use.channels[c] < worst.mean.channels[c] ? low : high).push_back(use);
        }
        // Must come before push_back, which may move the clusters and leave `worst` dangling.
        worst = MakeCluster(std::move(low));
        clusters.push_back(MakeCluster(std::move(high)));
    }
    return clusters;
}

// Finds the nearest entry of a palette, and remembers the answers.
class Matcher {
public:
    // Keeps a reference, so the palette must outlive the matcher.
    explicit Matcher(const RgbPalette& palette) : palette_(palette) {}

    Pixel Nearest(Rgb color) {
        const auto [entry, isNew] = known_.try_emplace(color);
        if (isNew) entry->second = Search(Channels(color));
        return entry->second;
    }

private:
    // Sums the weighted squares of the channel differences. Of equally near entries the lowest
    // index wins, since min_element returns the first.
    Pixel Search(const std::array<int, 3>& wanted) const {
        std::array<int, kDialogColors> distances{};
        std::ranges::transform(palette_, distances.begin(), [&](Rgb entry) {
            const std::array<int, 3> held = Channels(entry);
            int distance = 0;
            for (std::size_t c = 0; c < held.size(); ++c) {
                distance += kChannelWeights[c] * (held[c] - wanted[c]) * (held[c] - wanted[c]);
            }
            return distance;
        });
        return static_cast<Pixel>(std::ranges::min_element(distances) - distances.begin());
    }

    const RgbPalette& palette_;
    std::unordered_map<Rgb, Pixel> known_;
};

}  // namespace

// Clamps because the dither in Reduced can push a channel below 0 or above 255. Opacity is
// dropped.
Rgb Tint::ToRgb() const {
    Rgb color = 0;
    for (const double channel : channels) {
        color = color << 8U | static_cast<Rgb>(std::lround(std::clamp(channel, 0.0, 255.0)));
    }
    return color;
}

// The colour follows opacity as well as share, so a clear tint lends nothing of its channels.
// Halfway from clear to opaque red, opacity is 0.5 and pull is 0.5 * 1 / 0.5 = 1: a half-opaque
// pure red, not a darkened one.
Tint Mix(const Tint& first, const Tint& second, double share) {
    Tint mixed;
    mixed.opacity = first.opacity + (second.opacity - first.opacity) * share;
    if (mixed.opacity <= 0) return mixed;
    const double pull = share * second.opacity / mixed.opacity;
    for (std::size_t c = 0; c < mixed.channels.size(); ++c) {
        mixed.channels[c] = first.channels[c] + (second.channels[c] - first.channels[c]) * pull;
    }
    return mixed;
}

// Needs at least one tint. With three, level 0.75 gives place 1.5, an even mix of the second and
// third.
Brush Gradient(std::function<double(Vec)> level, std::vector<Tint> tints) {
    return [level = std::move(level), tints = std::move(tints)](Vec p) {
        const double place = std::clamp(level(p), 0.0, 1.0) * static_cast<double>(tints.size() - 1);
        return Mix(tints[static_cast<std::size_t>(place)],
                   tints[static_cast<std::size_t>(std::ceil(place))], place - std::floor(place));
    };
}

Painting::Painting(Size size, Tint background)
    : size_(size), pixels_(size.width * size.height, background) {}

Painting::Painting(const Canvas& canvas, const RgbPalette& palette) : Painting(canvas.Extent()) {
    ForEachPoint(Area(), [&](Point p) {
        if (canvas.At(p) != kClear) Blend(p, palette[canvas.At(p)]);
    });
}

Tint Painting::At(Point p) const {
    return Area().Contains(p) ? pixels_[p.y * size_.width + p.x] : Tint();
}

void Painting::Blend(Point p, Tint tint) {
    if (!Area().Contains(p)) return;
    // The tint's opacity becomes the share, and the tint itself opaque. Half-opaque over
    // half-opaque then gives 0.5 + 0.5 * 0.5 = 0.75.
    const double share = std::exchange(tint.opacity, 1);
    Tint& pixel = pixels_[p.y * size_.width + p.x];
    pixel = Mix(pixel, tint, share);
}

void Painting::Fill(const Shape& shape, const Brush& brush) {
    ForEachPoint(Overlap(shape.Bounds(), Area()), [&](Point p) {
        if (shape.Cover(p) == 0) return;
        Tint tint = brush.At({p.x + 0.5, p.y + 0.5});
        tint.opacity *= 1.0 * shape.Cover(p) / kFullCover;
        Blend(p, tint);
    });
}

void Painting::Draw(const Painting& other, Point topLeft) {
    ForEachPoint(other.Area(), [&](Point p) { Blend(p + topLeft, other.At(p)); });
}

Painting Painting::Cropped(RECT area) const {
    Painting part(area.Extent());
    // Blending onto a clear pixel gives a pull of 1, so this is a plain copy, opacity included.
    ForEachPoint(part.Area(), [&](Point p) { part.Blend(p, At(p + area.TopLeft())); });
    return part;
}

Canvas Painting::Reduced(const RgbPalette& palette, double dither) const {
    Matcher matcher(palette);
    Canvas canvas(size_);
    ForEachPoint(Area(), [&](Point p) {
        Tint tint = At(p);
        if (tint.opacity < kOpaqueEnough) return;
        if (palette[matcher.Nearest(tint.ToRgb())] != tint.ToRgb()) {
            // With a dither of 6 the shift runs from -3 to 3. All three channels move together, so
            // the dots differ in brightness rather than hue.
            for (double& channel : tint.channels) channel += (DotThreshold(p) - 0.5) * dither;
        }
        canvas.Set(p, matcher.Nearest(tint.ToRgb()));
    });
    return canvas;
}

RgbPalette ChoosePalette(const std::vector<Painting>& paintings,
                         const std::vector<std::pair<Color, Rgb>>& fixed) {
    std::map<int, Rgb> taken(fixed.begin(), fixed.end());
    // Set after `fixed`, so these two override what it says about the same entries.
    taken[kBlack] = 0x000000;
    taken[kDialogWhite] = 0xFFFFFF;

    RgbPalette palette{};
    for (const auto& [index, color] : taken) palette[index] = color;
    int next = 0;
    for (const Cluster& cluster :
         Divide(CountColors(paintings, taken), palette.size() - taken.size())) {
        while (taken.contains(next)) ++next;
        // The means fill the gaps in order: with 0 and 1 taken, the first goes to 2.
        palette[next++] = cluster.mean.ToRgb();
    }
    return palette;
}

}  // namespace tarrowyn::assets
