// Outlines made of lines and curves. Pixel (x, y) is the square from (x, y) to (x + 1, y + 1), so a
// line one pixel wide is crisp at x.5. Angles are degrees, clockwise on the screen from 3 o'clock.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tarrowyn::assets {

// Made from any two numbers, whole or not, or from a Point.
struct Vec {
    double x = 0;
    double y = 0;

    constexpr Vec() = default;
    constexpr Vec(auto across, auto down) : x(across), y(down) {}
    constexpr Vec(Point point) : x(point.x), y(point.y) {}

    constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    constexpr Vec operator*(double factor) const { return {x * factor, y * factor}; }
    double Length() const;
    Point Rounded() const;
};

Vec Polar(double radius, double degrees);
Vec Middle(RECT area);

class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    // A curve has two control points and then its end; the others use the last point alone.
    struct Step {
        Verb verb;
        std::array<Vec, 3> points;
    };

    Path() = default;
    // The notation of SVG, with the absolute commands M, L, Q, C and Z: "M 0 0 Q 5 9 10 0 Z".
    explicit Path(std::string_view commands);

    Path& MoveTo(Vec to);
    // Starts an empty path, too.
    Path& LineTo(Vec to);
    Path& QuadTo(Vec control, Vec to);
    Path& CurveTo(Vec first, Vec second, Vec to);
    // Part of an ellipse, joined to the path by a line; anticlockwise when `to` is below `from`.
    Path& ArcTo(Vec centre, Vec radii, double from, double to);
    Path& Close();
    Path& operator+=(const Path& other);

    Path Moved(Vec by) const;
    Path Scaled(double factor) const;
    Path Scaled(double across, double down) const;
    Path Rotated(double degrees, Vec about = {}) const;
    Path Mirrored(double axisX) const;
    Path Warped(const std::function<Vec(Vec)>& warp) const;

    // Holds every point, the control points included.
    RECT Bounds() const;
    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

Path operator+(Path first, const Path& second);

Path Line(Vec from, Vec to);
Path Polygon(const std::vector<Vec>& corners);
Path Box(Vec topLeft, Vec bottomRight, double cornerRadius = 0);
Path RoundRect(RECT area, double cornerRadius);
Path Circle(Vec centre, double radius);
Path Ellipse(Vec centre, Vec radii);
Path Ellipse(RECT bounds);
Path Arc(Vec centre, Vec radii, double from, double to);
// Its first point is straight up.
Path Star(Vec centre, int points, double outerRadius, double innerRadius);
// Completes half an outline, which starts and ends on the axis, with its mirror image.
Path Symmetric(const Path& half, double axisX = 0);

}  // namespace tarrowyn::assets
