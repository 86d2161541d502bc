/*
 * Draws the arm, the coin, the credit meter and the lamp buttons, and returns each as a Canvas.
 * The arm is composed on a canvas of its own and then laid with its shadow over a crop of
 * DrawRoom, so a change to the room shows in every arm frame.
 */
#include "assets/slots/moving_parts.h"

#include "assets/kit/text.h"
#include "assets/slots/fittings.h"
#include "assets/slots/room.h"
#include "games/slots/layout.h"

namespace tarrowyn::assets {

Canvas DrawArm(int frame) {
    // The knob swings towards the player, and so grows as it comes down.
    struct Knob {
        int y;
        int radius;
    };
    // Heights are in the arm's picture, with the pivot at 190: the rod reaches 170 pixels up in
    // frame 0 and 62 down in frame 4. The frame number indexes this table directly, so it must be
    // from 0 to kArmFrames - 1.
    constexpr std::array<Knob, slots::kArmFrames> kKnobs{
        {{20, 17}, {52, 19}, {116, 21}, {196, 23}, {252, 22}}};
    constexpr Point kPivot{38, 190};
    const Knob knob = kKnobs[frame];

    Canvas arm(slots::kArmArea.Extent());
    const auto drawDrum = [&](RECT area) {
        arm.FillOutlined(
            RoundRect(area, 4),
            LinearRamp({0, area.top}, {0, area.bottom},
                       {kSlate, kSilver, kWhite, kSilver, kSilver, kSlate, kSlate}, Grain::Lines),
            kBlack);
    };
    drawDrum({-4, kPivot.y - 44, 12, kPivot.y + 44});
    drawDrum({13, kPivot.y - 14, 26, kPivot.y + 14});
    drawDrum({25, kPivot.y - 24, 52, kPivot.y + 24});
    arm.FillOutlined(Stroke(Line(kPivot, {kPivot.x, knob.y}), 10),
                     Polished(kSteel, {kPivot.x - 5, 0}, {kPivot.x + 5, 0}), kBlack);
    const Vec centre{kPivot.x, knob.y};
    const Shape ball = Circle(centre, knob.radius);
    Pen(arm).Ball(centre, knob.radius, {kRed, kRed, kOrange});
    // Taking away a copy moved up and left leaves a dark crescent at the lower right.
    arm.Fill(ball - ball.Moved({-4, -5}), Dither(kRed, kBlack));

    Canvas picture = DrawRoom().Cropped(slots::InCabinet(slots::kArmArea, slots::View::Play));
    // The shadow needs the arm's silhouette alone, which is why the arm has its own canvas until
    // now.
    picture.Fill(arm.Silhouette().Moved({4, 6}), kBlack);
    picture.Draw(arm);
    return picture;
}

Canvas DrawCoin(bool tilted) {
    Canvas coin(slots::kCoinSize);
    const Pen pen = Pen(coin).At(Middle(coin.Area()), 1, tilted ? 18 : 0);
    const double width = tilted ? 0.62 : 1;
    const auto face = [&](const Path& path) { return pen.Area(path.Scaled(width, 1)); };
    const Shape disc = face(Circle({}, 22));
    // The disc is already in canvas pixels, so the second copy shows as the coin's edge, 5 pixels
    // to the right when tilted.
    pen.Solid(disc | disc.Moved({tilted ? 5 : 1, 1}), {kWood, kOrange, kGold});
    pen.Flat(disc, kGold);
    coin.Bevel(disc, kWhite, kWood);
    // The colours run the other way from the outer bevel, so the middle looks sunk.
    coin.Bevel(face(Circle({}, 18)), kOrange, kWhite);
    const Shape mark = face(Lettering("T", {.height = 20}));
    pen.Flat(mark.Moved({1, 1}), kWhite);
    pen.Flat(mark, kWood);
    return coin;
}

Canvas DrawMeter() {
    Canvas meter(slots::SLCreditsRect.Extent(), kBlack);
    const Point figures = slots::kCreditsText - slots::SLCreditsRect.TopLeft();
    meter.Fill(Text("CREDIT", kSans6, {2, figures.y + 1}), kOrange);
    return meter;
}

Canvas DrawLampButton(Size size, std::string_view label, Tones tones, bool pressed) {
    Canvas button(size);
    const Shape cap = RoundRect(button.Area().Inset(1), 5);
    button.FillOutlined(cap, tones.body, kBlack);
    if (!pressed) {
        button.Bevel(cap, Dither(tones.body, tones.light), Dither(tones.body, tones.shade),
                     size.height / 7);
    }
    // Swapping light and shade makes the cap look pushed in, and the label moves a pixel with it.
    button.Bevel(cap, pressed ? tones.shade : tones.light, pressed ? tones.light : tones.shade, 2);
    const int sunk = pressed ? 1 : 0;
    button.Fill(TextIn(label, kSansBold11, button.Area()).Moved({sunk, sunk}), InkOn(tones));
    return button;
}

Canvas DrawCashOutButton(bool lit, bool pressed) {
    return DrawLampButton(slots::kMachineButtons.back().area.Extent(), "CASH OUT",
                          lit ? kScarlet : Tones{kBlack, kSlate, kSilver}, pressed);
}

}  // namespace tarrowyn::assets
