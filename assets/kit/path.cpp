/*
 * Keeps an outline as a list of steps with three points each, whatever the verb, so that they can
 * be treated alike. The text reader and the ready-made figures build it through the same few
 * drawing methods; quadratic curves and arcs are turned into cubic ones on the way. Moving,
 * scaling, rotating and mirroring all go through Warped, which returns a changed copy.
 */
#include "assets/kit/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tarrowyn::assets {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// A curve of at most this sweep stays within a hair of the true arc.
constexpr double kDegreesPerCurve = 30;

// The angle is taken on the unit circle and then stretched: 45 degrees on radii 10 and 5 gives
// about (7.07, 3.54), which is off the 45-degree line.
Vec OnEllipse(Vec radii, double degrees) {
    const Vec unit = Polar(1, degrees);
    return {unit.x * radii.x, unit.y * radii.y};
}

Vec ReadVec(std::istream& in) {
    Vec point;
    in >> point.x >> point.y;
    return point;
}

void ReadOperands(Path& path, char command, std::istream& in) {
    const Vec first = ReadVec(in);
    if (command == 'M') {
        path.MoveTo(first);
    } else if (command == 'L') {
        path.LineTo(first);
    } else if (command == 'Q') {
        path.QuadTo(first, ReadVec(in));
    } else if (command == 'C') {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated.
        const Vec second = ReadVec(in);
        path.CurveTo(first, second, ReadVec(in));
    } else {
        // An unknown letter, or numbers right after Z, end up here; the constructor turns the
        // failure into an exception.
        in.setstate(std::ios::failbit);
    }
}

}  // namespace

double Vec::Length() const {
    return std::sqrt(x * x + y * y);
}

Point Vec::Rounded() const {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

Vec Polar(double radius, double degrees) {
    const double angle = degrees * kRadiansPerDegree;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec Middle(RECT area) {
    return {(area.left + area.right) / 2.0, (area.top + area.bottom) / 2.0};
}

Path::Path(std::string_view commands) {
    std::string spaced(commands);
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream in(spaced);
    char command = 0;
    // Reading the last number may already reach the end; otherwise trailing blanks are skipped
    // here, lest they start another round.
    while (!in.eof() && !(in >> std::ws).eof()) {
        if (std::isalpha(in.peek()) != 0) in >> command;
        if (command == 'Z') {
            Close();
            command = 0;
        } else {
            ReadOperands(*this, command, in);
            // Without a new letter the last command repeats, but pairs after a move are lines: "M
            // 0 0 5 5" moves, then draws.
            if (command == 'M') command = 'L';
        }
        if (in.fail()) throw std::runtime_error("bad path: " + spaced);
    }
}

Path& Path::MoveTo(Vec to) {
    steps_.push_back({Verb::Move, {to, to, to}});
    return *this;
}

Path& Path::LineTo(Vec to) {
    steps_.push_back({steps_.empty() ? Verb::Move : Verb::Line, {to, to, to}});
    return *this;
}

Path& Path::QuadTo(Vec control, Vec to) {
    // On an empty path the index wraps around and at() throws.
    const Vec from = steps_.at(steps_.size() - 1).points.back();
    // The same curve as a cubic: each control point lies two thirds of the way to the quadratic
    // one. From (0, 0) by (3, 9) to (6, 0) gives (2, 6) and (4, 6).
    return CurveTo((from + control * 2) * (1.0 / 3), (to + control * 2) * (1.0 / 3), to);
}

Path& Path::CurveTo(Vec first, Vec second, Vec to) {
    steps_.push_back({Verb::Curve, {first, second, to}});
    return *this;
}

Path& Path::ArcTo(Vec centre, Vec radii, double from, double to) {
    LineTo(centre + OnEllipse(radii, from));
    // A sweep of 100 degrees becomes 4 curves of 25; a sweep of 0 leaves just the line.
    const int curves = static_cast<int>(std::ceil(std::abs(to - from) / kDegreesPerCurve));
    for (int i = 0; i < curves; ++i) {
        const double sweep = (to - from) / curves;
        // Negative for an anticlockwise sweep, which turns the control points round to the other
        // side.
        const double reach = 4.0 / 3 * std::tan(sweep * kRadiansPerDegree / 4);
        const double start = from + sweep * i;
        const Vec end = centre + OnEllipse(radii, start + sweep);
        CurveTo(centre + OnEllipse(radii, start) + OnEllipse(radii, start + 90) * reach,
                end - OnEllipse(radii, start + sweep + 90) * reach, end);
    }
    return *this;
}

Path& Path::Close() {
    if (!steps_.empty()) steps_.push_back({Verb::Close, steps_.back().points});
    return *this;
}

Path& Path::operator+=(const Path& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Path Path::Moved(Vec by) const {
    return Warped([by](Vec p) { return p + by; });
}

Path Path::Scaled(double factor) const {
    return Scaled(factor, factor);
}

Path Path::Scaled(double across, double down) const {
    return Warped([=](Vec p) { return Vec{p.x * across, p.y * down}; });
}

Path Path::Rotated(double degrees, Vec about) const {
    const Vec across = Polar(1, degrees);
    const Vec down{-across.y, across.x};
    return Warped([=](Vec p) { return about + across * (p.x - about.x) + down * (p.y - about.y); });
}

Path Path::Mirrored(double axisX) const {
    return Warped([axisX](Vec p) { return Vec{2 * axisX - p.x, p.y}; });
}

// Moves the control points too. That is exact for shifts, scales, turns and mirrors; under a warp
// that bends, a line still runs straight between its warped ends.
Path Path::Warped(const std::function<Vec(Vec)>& warp) const {
    Path warped = *this;
    for (Step& step : warped.steps_) std::ranges::transform(step.points, step.points.begin(), warp);
    return warped;
}

RECT Path::Bounds() const {
    if (steps_.empty()) return {};
    // Starts from a real point, as a start at zero would pull the origin into the bounds.
    Vec low = steps_.front().points.front();
    Vec high = low;
    for (const Step& step : steps_) {
        for (const Vec p : step.points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    // Rounds outwards: x from 0.5 to 3.2 gives 0 to 4.
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
}

Path operator+(Path first, const Path& second) {
    return first += second;
}

Path Line(Vec from, Vec to) {
    return Path().MoveTo(from).LineTo(to);
}

Path Polygon(const std::vector<Vec>& corners) {
    Path path;
    for (const Vec corner : corners) path.LineTo(corner);
    return path.Close();
}

// Each ArcTo also draws the side that leads to its corner. The radius should not pass half the
// shorter side, or `near` and `far` change places.
Path Box(Vec topLeft, Vec bottomRight, double cornerRadius) {
    const Vec radii{cornerRadius, cornerRadius};
    const Vec near = topLeft + radii;
    const Vec far = bottomRight - radii;
    return Path()
        .ArcTo(near, radii, 180, 270)
        .ArcTo({far.x, near.y}, radii, 270, 360)
        .ArcTo(far, radii, 0, 90)
        .ArcTo({near.x, far.y}, radii, 90, 180)
        .Close();
}

Path RoundRect(RECT area, double cornerRadius) {
    return Box(area.TopLeft(), {area.right, area.bottom}, cornerRadius);
}

Path Circle(Vec centre, double radius) {
    return Ellipse(centre, {radius, radius});
}

Path Ellipse(Vec centre, Vec radii) {
    return Arc(centre, radii, 0, 360).Close();
}

Path Ellipse(RECT bounds) {
    return Ellipse(Middle(bounds), {bounds.Width() / 2.0, bounds.Height() / 2.0});
}

Path Arc(Vec centre, Vec radii, double from, double to) {
    return Path().ArcTo(centre, radii, from, to);
}

Path Star(Vec centre, int points, double outerRadius, double innerRadius) {
    Path star;
    for (int i = 0; i < 2 * points; ++i) {
        star.LineTo(centre +
                    Polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / points - 90));
    }
    return star.Close();
}

// Walks the mirror image backwards: a reversed curve swaps its control points and ends where the
// step before it ended. Lines stay straight, as their three points coincide. Each step after the
// first is drawn as a curve, so `half` must be one unbroken outline.
Path Symmetric(const Path& half, double axisX) {
    Path whole = half;
    // A copy, because Steps() refers into the temporary path that Mirrored returns.
    const std::vector<Path::Step> back = half.Mirrored(axisX).Steps();
    for (std::size_t i = back.size(); i > 1; --i) {
        const Path::Step& step = back[i - 1];
        whole.CurveTo(step.points[1], step.points[0], back[i - 2].points.back());
    }
    return whole.Close();
}

}  // namespace tarrowyn::assets
