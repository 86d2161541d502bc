/*
 * Draws cards and animates them frame by frame. MoveCard asks FlightPath for the places between
 * two points, with steps sized by ChooseSteps, and shows the card along them while putting the
 * table back behind it. The shoe animation instead builds its frames in a work area off screen.
 */
#include "common/framework/card_display.h"

#include <algorithm>
#include <cstdlib>

#include "common/display/cards.h"
#include "common/display/clocks.h"
#include "common/display/memory_picture.h"
#include "common/display/table_sprites.h"
#include "common/framework/table_layout.h"

namespace tarrowyn {
namespace {

constexpr std::chrono::milliseconds kFlightTime{200};
constexpr std::chrono::milliseconds kShoeTime{200};

constexpr int kShortestStep = 16;
constexpr int kLongestStep = 48;
constexpr int kStepGrowth = 8;
constexpr int kEnoughJumps = 10;

// Lengthens the step of the axis that needs more jumps, so that both arrive at about one time.
Size ChooseSteps(Size distance) {
    Size step{kShortestStep, kShortestStep};
    // From steps of 16, a distance of 320 by 160 needs 20 and 10 jumps. The width grows to 24 (13
    // jumps) and 32 (10 jumps); now both need 10 and the loop ends. It also ends once either step
    // reaches 48.
    while (step.width < kLongestStep && step.height < kLongestStep) {
        const int across = distance.width / step.width;
        const int down = distance.height / step.height;
        if (across > down || (across == down && across > kEnoughJumps)) {
            step.width += kStepGrowth;
        } else if (down > kEnoughJumps) {
            step.height += kStepGrowth;
        } else {
            break;
        }
    }
    return step;
}

int Towards(int from, int to, int step) {
    return from > to ? from - step : from + step;
}

}  // namespace

void DisplayCard(int cardID, Point at, Face showface) {
    DrawCard(at, showface == Face::Up ? cardID : kCardBack);
}

std::vector<Point> FlightPath(Point from, Point to) {
    const Size distance{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    const Size step = ChooseSteps(distance);
    const int jumps = std::max(distance.width / step.width, distance.height / step.height);

    std::vector<Point> path;
    Point at = from;
    for (int jump = 1; jump < jumps; ++jump) {
        // An axis with less than a step left stands still, so the card does not pass its goal. A
        // distance below two steps on both axes gives an empty path.
        if (std::abs(to.x - at.x) > step.width) at.x = Towards(at.x, to.x, step.width);
        if (std::abs(to.y - at.y) >= step.height) at.y = Towards(at.y, to.y, step.height);
        path.push_back(at);
    }
    return path;
}

void MoveCard(int cardID, Point from, Point to) {
    const std::vector<Point> path = FlightPath(from, to);
    SavedArea background(RECT{});
    Animate(static_cast<int>(path.size()), kFlightTime, [&](int frame) {
        // The old place is restored before the new one is saved; otherwise, where the two overlap,
        // the saved background would hold the card itself.
        background.Restore();
        background = SavedArea(RectAt(path[frame], kFlyingCardSize));
        DrawCard(path[frame], cardID);
    });
    background.Restore();
}

// Each frame is put together off screen, which cuts it to the shoe's area.
void DoCardFromShoeAnimation() {
    const SavedArea shoe(kShoeArea);
    const RECT work = RectAt({kShoeArea.left, kFirstWorkRow}, kShoeArea.Extent());
    Animate(shoeAnims.size(), kShoeTime, [&](int frame) {
        shoe.DrawAt(work.TopLeft());
        // `shoeAnims` gives x as a screen column but y from the top of the shoe's area, so only y
        // is shifted.
        DrawCard(shoeAnims[frame] + Point{0, work.top}, kFirstShoeFrame + frame);
        BitBlt(kShoeArea.TopLeft(), BlitSource::Screen, work);
    });
    shoe.Restore();
}

}  // namespace tarrowyn
