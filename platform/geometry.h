// Points and rectangles, in pixels.
#pragma once

#include <algorithm>

namespace tarrowyn {

// Small value types for pixel arithmetic, usable in constant expressions. A rectangle is held as
// its edges, and its size and corner are worked out from them; RectAt goes the other way. Nothing
// here checks for overflow or for edges in the wrong order.
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// `right` and `bottom` lie just outside.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    // Halves are dropped: from 10 to 15 the centre is 12.
    constexpr Point Centre() const { return {left + Width() / 2, top + Height() / 2}; }
    constexpr bool Contains(Point p) const {
        return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
    }
    constexpr RECT MovedBy(Point by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    // A negative margin grows the rectangle.
    constexpr RECT Inset(int margin) const {
        // Width and height each shrink by twice the margin, with no floor: 10 wide with a margin
        // of 6 comes out as -2.
        return {left + margin, top + margin, right - margin, bottom - margin};
    }
    constexpr bool operator==(const RECT&) const = default;
};

constexpr RECT RectAt(Point topLeft, Size size) {
    return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
}

// Empty, with no negative width or height, where the two do not meet.
constexpr RECT Intersection(RECT a, RECT b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    // For 0 to 10 and 20 to 30, `left` is 20 and the smaller right edge 10, so `right` is raised
    // to 20 and the width is 0.
    return {left, top, std::max(left, std::min(a.right, b.right)),
            std::max(top, std::min(a.bottom, b.bottom))};
}

}  // namespace tarrowyn
