#include "games/slots/digital_sign.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/display/memory_picture.h"
#include "common/display/screen.h"
#include "games/slots/layout.h"

namespace tarrowyn::slots {
namespace {

// The digits are drawn below the screen, so that the windows cut them off at their edges.
constexpr RECT gProgressiveRect{80, 515, 206, 544};
constexpr int kCells = 8;
constexpr int kCellPitch = 16;
constexpr Money kLargestShown = 99'999'999;

// A cell's last column, middle row and last row.
constexpr int kRight = 14;
constexpr int kMiddle = 14;
constexpr int kBottom = 29;

// A segment is three lines, which shorten towards the middle of the digit and so mitre its corners.
constexpr int kSegmentLines = 3;

enum Segment : unsigned {
    Middle = 1,
    UpperLeft = 2,
    Top = 4,
    UpperRight = 8,
    LowerRight = 16,
    Bottom = 32,
    LowerLeft = 64,
};

constexpr std::array<unsigned, 10> kDigits{
    Top | UpperLeft | UpperRight | LowerLeft | LowerRight | Bottom,
    UpperRight | LowerRight,
    Top | UpperRight | Middle | LowerLeft | Bottom,
    Top | UpperRight | Middle | LowerRight | Bottom,
    UpperLeft | UpperRight | Middle | LowerRight,
    Top | UpperLeft | Middle | LowerRight | Bottom,
    Top | UpperLeft | Middle | LowerLeft | LowerRight | Bottom,
    Top | UpperRight | LowerRight,
    Top | UpperLeft | UpperRight | Middle | LowerLeft | LowerRight | Bottom,
    Top | UpperLeft | UpperRight | Middle | LowerRight | Bottom,
};

void DrawDigit(Point cell, unsigned segments) {
    // Every line is level or upright, and includes both its ends.
    const auto drawLine = [&](Segment segment, Point from, Point to) {
        if ((segments & segment) == 0) return;
        FillRect(RECT{from.x, from.y, to.x + 1, to.y + 1}.MovedBy(cell), kBrightGreen);
    };
    for (int i = 0; i < kSegmentLines; ++i) {
        const int inset = i + 1;
        drawLine(Top, {inset, i}, {kRight - inset, i});
        drawLine(Bottom, {inset, kBottom - i}, {kRight - inset, kBottom - i});
        drawLine(UpperLeft, {i, inset}, {i, kMiddle - inset});
        drawLine(UpperRight, {kRight - i, inset}, {kRight - i, kMiddle - inset});
        drawLine(LowerLeft, {i, kMiddle + inset}, {i, kBottom - inset});
        drawLine(LowerRight, {kRight - i, kMiddle + inset}, {kRight - i, kBottom - inset});

        const int row = kMiddle - 1 + i;
        const int taper = row == kMiddle ? 1 : 2;
        drawLine(Middle, {taper, row}, {kRight - taper, row});
    }
}

}  // namespace

void DrawProgressives(Money displayValue) {
    FillRect(gProgressiveRect, kBlack);
    const std::string digits = std::to_string(std::clamp<Money>(displayValue, 0, kLargestShown));
    int cell = kCells - static_cast<int>(digits.size());
    for (const char digit : digits) {
        DrawDigit(gProgressiveRect.TopLeft() + Point{cell++ * kCellPitch, 0}, kDigits[digit - '0']);
    }
    for (const RECT window : kSignWindows) {
        BitBlt(window.TopLeft(), BlitSource::Screen, gProgressiveRect);
    }
}

}  // namespace tarrowyn::slots
