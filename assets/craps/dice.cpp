// The dice: flat for the layout, and as solid cubes for the throw and the close-ups.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "assets/craps/art.h"
#include "assets/kit/text.h"
#include "assets/table/furniture.h"

namespace tarrowyn::assets {
namespace {

using namespace craps;

// Each coordinate is -1, 0 or 1.
std::vector<Point> PipsOf(int face) {
    std::vector<Point> pips;
    if (face % 2 == 1) pips.push_back({0, 0});
    if (face >= 2) pips.insert(pips.end(), {{1, -1}, {-1, 1}});
    if (face >= 4) pips.insert(pips.end(), {{-1, -1}, {1, 1}});
    if (face == 6) pips.insert(pips.end(), {{-1, 0}, {1, 0}});
    return pips;
}

// Across, down, and towards the viewer. A die reaches from -1 to 1 on each.
using Vec3 = std::array<double, 3>;

// In degrees about those three axes.
struct Pose {
    double pitch = 0;
    double yaw = 0;
    double spin = 0;
};

void Turn(double& a, double& b, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    const double turned = a * std::cos(angle) - b * std::sin(angle);
    b = a * std::sin(angle) + b * std::cos(angle);
    a = turned;
}

// From the screen's axes to the die's own.
Vec3 IntoDie(Vec3 v, Pose pose) {
    Turn(v[1], v[2], -pose.pitch);
    Turn(v[2], v[0], -pose.yaw);
    Turn(v[0], v[1], -pose.spin);
    return v;
}

constexpr double kCornerRadius = 0.24;

// The way out from the die's sharp-cornered core to `p`; on the surface, that is the normal.
Vec3 FromCore(Vec3 p) {
    for (double& c : p) c -= std::clamp(c, kCornerRadius - 1, 1 - kCornerRadius);
    return p;
}

// Walks along the line of sight, never further than the die is away.
std::optional<Vec3> SurfaceAt(Vec onScreen, Pose pose) {
    const Vec3 ray = IntoDie({0, 0, -1}, pose);
    Vec3 p = IntoDie({onScreen.x, onScreen.y, 2}, pose);
    for (double walked = 0; walked < 4;) {
        const Vec3 out = FromCore(p);
        const double distance = std::hypot(out[0], out[1], out[2]) - kCornerRadius;
        if (distance < 0.004) return p;
        for (int axis = 0; axis < 3; ++axis) p[axis] += ray[axis] * distance;
        walked += distance;
    }
    return std::nullopt;
}

// The faces on the positive ends of the three axes; opposite faces add up to seven.
std::array<int, 3> FacesAround(int top) {
    const int pair = std::min(top, kDieFaces + 1 - top);
    return {pair % 3 + 1, (pair + 1) % 3 + 1, top};
}

bool IsOnPip(Vec3 p, int top) {
    constexpr double kPipSpacing = 0.52;
    constexpr double kPipRadius = 0.2;
    const auto nearest = std::ranges::max_element(p, {}, [](double c) { return std::abs(c); });
    const auto axis = nearest - p.begin();
    const int face = *nearest > 0 ? FacesAround(top)[axis] : kDieFaces + 1 - FacesAround(top)[axis];
    const Vec onFace{p[(axis + 1) % 3], p[(axis + 2) % 3]};
    return std::ranges::any_of(PipsOf(face), [&](Point pip) {
        return (onFace - Vec(pip) * kPipSpacing).Length() < kPipRadius;
    });
}

Pixel ColorOfSurface(Vec3 p, Pose pose, int top) {
    constexpr Vec3 kLight{-0.42, -0.56, 0.71};
    const Vec3 light = IntoDie(kLight, pose);
    const Vec3 out = FromCore(p);
    const double lit = (out[0] * light[0] + out[1] * light[1] + out[2] * light[2]) / kCornerRadius;
    const bool inShade = lit < 0.4;
    if (IsOnPip(p, top)) return inShade ? kSilver : kWhite;
    const bool onEdge = std::ranges::count(out, 0.0) < 2;
    if (onEdge && lit > 0.96) return kOrange;
    return inShade ? kDarkRed : kRed;
}

// In the middle of a canvas of `size`, with a black outline. Without a pose, `top` faces the
// viewer.
Canvas SolidDie(Size size, double edge, Pose pose, int top) {
    Canvas die(size);
    die.Fill(die.Area(), [&](Point p) {
        const auto surface =
            SurfaceAt((Vec(p) + Vec{0.5, 0.5} - Middle(die.Area())) * (2 / edge), pose);
        return surface ? ColorOfSurface(*surface, pose, top) : kClear;
    });
    const Shape body = die.Silhouette();
    die.Fill(body.Grown(1) - body, kBlack);
    return die;
}

// It turns fast at first, and has all but settled by the last frame.
Pose TumblingPose(int path, int die, int frame) {
    const double turnsLeft = std::pow(1 - static_cast<double>(frame) / kTumbleFrames, 1.4);
    const int style = 2 * path + die;
    return {.pitch = 15 + turnsLeft * (310 - 95 * style),
            .yaw = -10 - turnsLeft * (640 + 37 * style),
            .spin = turnsLeft * (die == 0 ? 260 : -330)};
}

Canvas RestingDie(int face) {
    constexpr int kEdge = 19;
    constexpr RECT kBody{1, 1, kEdge + 3, kEdge + 4};
    Canvas die({kBody.right + 1, kBody.bottom + 1});
    die.FillOutlined(RoundRect(kBody, 3), kDarkRed, kBlack);
    die.Draw(FlatDie(face, kEdge, kRed, kWhite), kBody.TopLeft());
    die.Fill(RECT{3, 1, kEdge - 2, 2}, kOrange);
    return die;
}

std::string NameOfRoll(int dice1, int dice2) {
    constexpr std::array kTotals{"SNAKE EYES", "THREE", "FOUR", "FIVE",   "SIX",    "SEVEN",
                                 "EIGHT",      "NINE",  "TEN",  "ELEVEN", "BOXCARS"};
    const int sum = dice1 + dice2;
    return std::string(dice1 == dice2 && IsBoxNumber(sum) ? "HARD " : "") + kTotals[sum - 2];
}

}  // namespace

Canvas FlatDie(int face, int size, Pixel body, Pixel pips) {
    const int pipSize = size >= 15 ? 3 : 2;
    const int middle = (size - pipSize) / 2;
    const int spacing = (size + 1) / 4;
    Canvas die({size, size});
    die.Fill(RoundRect(die.Area(), 2), body);
    for (const Point pip : PipsOf(face)) {
        die.Fill(RectAt({middle + pip.x * spacing, middle + pip.y * spacing}, {pipSize, pipSize}),
                 pips);
    }
    return die;
}

Canvas SpareDie(int face, double spin) {
    return SolidDie({28, 28}, 15, {18, -12, spin}, face);
}

std::vector<Canvas> ThrowSheet(int path) {
    constexpr Size kFrame{kDieArea.height, kDieArea.height};
    constexpr double kEdge = 18;
    std::vector<Canvas> sheet(RestImage(1, kDieFaces) + 1);
    for (int die = 0; die < 2; ++die) {
        for (int frame = 0; frame < kTumbleFrames; ++frame) {
            sheet[TumbleImage(die, frame)] =
                SolidDie(kFrame, kEdge, TumblingPose(path, die, frame), 1 + path + die);
        }
        for (int face = 1; face <= kDieFaces; ++face)
            sheet[RestImage(die, face)] = RestingDie(face);
    }
    return sheet;
}

Canvas CloseUp(int dice1, int dice2) {
    constexpr Size kDieCell{60, 60};
    constexpr double kEdge = 38;
    Canvas picture(kCloseUpArea.Extent(), kBlack);
    const RECT frame = picture.Area().Inset(1);
    const RECT window = frame.Inset(3);
    const RECT caption{window.left, window.bottom - 17, window.right, window.bottom};
    picture.Fill(frame, kGold);
    picture.Bevel(frame, kCream, kOrange);
    picture.FillOutlined(window, Felt({60, 36}, {58, 34}), kBlack);
    picture.FillOutlined(caption, kDarkWood, kBlack);
    picture.Fill(TextIn(NameOfRoll(dice1, dice2), kSerifBold9, caption), kGold);

    const auto lay = [&](const Canvas& die, Point at) {
        CastShadow(picture, die.Silhouette().Moved(at), {3, 3});
        picture.Draw(die, at);
    };
    lay(SolidDie(kDieCell, kEdge, {16, -9, -9}, dice1), {3, 3});
    lay(SolidDie(kDieCell, kEdge, {16, -12, 7}, dice2), {56, 4});
    return picture;
}

}  // namespace tarrowyn::assets
