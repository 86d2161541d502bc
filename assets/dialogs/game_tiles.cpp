/*
 * Paints the small scene for a game at whatever size the caller asks. GameScene makes the
 * painting, hands it to one painter chosen by the game's id, and for a slot machine lays a row of
 * reels over the result. The painters share no state and work from back to front: each fill covers
 * what lies under it, so the order of the lines is part of the drawing. The card and dice scenes
 * start from SpreadCloth, while the slot machines paint a background of their own. Most
 * coordinates are fixed numbers, so a very different size would crop the scene or leave it off
 * centre.
 */
#include "assets/dialogs/game_tiles.h"

#include "assets/dialogs/props.h"
#include "assets/dialogs/style.h"

namespace tarrowyn::assets::dialogs {
namespace {

using enum Suit;

// The radii are larger than half the scene, so the shaded colour is just about reached in the
// corners. At 47 by 32 a corner lies at about 0.96 of the way out.
void SpreadCloth(Painting& scene, Rgb lit, Rgb shaded) {
    scene.Fill(scene.Area(), Gradient(Around(Middle(scene.Area()), {32, 26}), {lit, shaded}));
}

// A row of cards that overlap, with the turned ones a little higher.
void DealRow(Painting& scene, const std::vector<CardFace>& cards, int step) {
    constexpr double kScale = 0.9;
    // Half the row's length is taken off the centre, so the row stays centred for any number of
    // cards. Five cards at step 7 start 14 to the left and end 14 to the right.
    double x = scene.Area().Centre().x - step * static_cast<double>(cards.size() - 1) / 2;
    for (const CardFace& card : cards) {
        // A face with an empty rank stands for a card that is not turned up, and sits four pixels
        // lower. Later cards cover the right side of earlier ones.
        DrawCard(scene, {{x, card.rank.empty() ? 21 : 17}, kScale}, card);
        x += step;
    }
}

void DrawBlackjack(Painting& scene) {
    SpreadCloth(scene, 0x209858, 0x084828);
    DrawFan(scene, {{19, 18}}, {{"A", Spades}, {"J", Hearts}}, 17);
    DrawChipStack(scene, {39, 28}, 6, 4, kCrimson);
}

// Four and five make nine, the best total in baccarat.
void DrawBaccarat(Painting& scene) {
    SpreadCloth(scene, 0xB82838, 0x500818);
    DrawFan(scene, {{28, 18}}, {{"4", Diamonds}, {"5", Clubs}}, 17);
    DrawChipStack(scene, {7, 28}, 6, 5, 0x202028);
}

void DrawCraps(Painting& scene) {
    SpreadCloth(scene, 0x209858, 0x084828);
    // The line starts and ends two pixels outside the scene, so that the edge cuts it and no
    // rounded end shows.
    scene.Fill(SmoothStroke(Path("M -2 28 L 32 28 Q 44 28 44 16 L 44 -2")), Gleam(0.8));
    DrawDie(scene, {{12, 13}, 1, -18}, 5);
    DrawDie(scene, {{32, 16}, 1, 14}, 2);
}

// The empty first face is the hole card. The other four are the open cards of a five-card hand.
void DrawFiveCardStud(Painting& scene) {
    SpreadCloth(scene, 0x3068D0, 0x102060);
    DealRow(scene, {{}, {"9", Clubs}, {"9", Hearts}, {"K", Spades}, {"K", Diamonds}}, 7);
}

void DrawSevenCardStud(Painting& scene) {
    SpreadCloth(scene, 0x9048C0, 0x381058);
    // The three unturned cards go down first, so that the sevens overlap them. Their angle follows
    // from their place: -10, 0 and 10 degrees at 13, 23 and 33.
    for (const int x : {13, 23, 33}) DrawCard(scene, {{x, 14}, 0.8, (x - 23) * 1.0}, {});
    // The sevens stand at 11, 19, 27 and 35, which centres them on 23 like the cards behind.
    double x = 11;
    for (const CardFace& card :
         {CardFace{"7", Clubs}, {"7", Diamonds}, {"7", Spades}, {"7", Hearts}}) {
        DrawCard(scene, {{x, 24}, 0.9}, card);
        x += 8;
    }
}

// Besides being a scene of its own, this is what GameScene falls back on for an id without a case.
void DrawDrawPoker(Painting& scene) {
    SpreadCloth(scene, 0x20A0A0, 0x084050);
    DrawFan(scene, {{24, 18}, 0.9},
            {{"10", Hearts}, {"J", Hearts}, {"Q", Hearts}, {"K", Hearts}, {"A", Hearts}}, 11);
}

void DrawDragonHoard(Painting& scene) {
    scene.Fill(scene.Area(), Gradient(Around({40, 30}, {46, 34}), {0xF8A830, 0x902818, 0x200818}));
    const Path body(
        "M 2 15 Q 6 25 17 20 Q 26 13 36 16 Q 41 15 40 9 Q 41 4 47 4 L 55 6 L 55 8 L 49 8.5 "
        "L 53 11 L 46 11 Q 47 22 38 26 L 18 26 Q 4 27 2 15 Z");
    const Path wing("M 33 17 L 29 1 Q 18 2 10 10 Q 15 9 17 13 Q 21 11 23 15 Q 26 14 27 19 Z");
    // The outline is a dark stroke under the figure. The body and wing painted later cover its
    // inner half, so only the outer half stays as an edge.
    scene.Fill(SmoothStroke(body + wing, 1.5), 0x140810);
    // These go between the outline and the body, so that the body hides their roots.
    scene.Fill(Path("M 43 6 L 37 1 L 46 4 Z M 0 11 L 5 15 L 1 18 Z"), kIvory);
    scene.Fill(body, TopToBottom(body.Bounds(), {0x58D868, 0x209040, 0x105028}));
    scene.Fill(SmoothStroke(Path("M 45 12 Q 45 20 38 24"), 2), 0xD8E078);
    scene.Fill(wing, TopToBottom(wing.Bounds(), {0x38B050, 0x146030}));
    scene.Fill(SmoothStroke(Path("M 29 2 L 17 12 M 29 2 L 23 14"), 0.7), 0x083018);
    scene.Fill(RECT{47, 5, 49, 6}, 0xFFF040);
    const Path flame("M 53 9 Q 62 2 73 5 L 66 8 L 74 11 L 66 12 L 70 17 Q 60 14 53 9 Z");
    scene.Fill(flame, Gradient(Along({53, 9}, {74, 9}), {0xFFFFFF, 0xFFE040, 0xF86018}));
    const Shape gold = Smooth(Path("M 0 28 Q 14 23 30 25 Q 46 24 56 20 Q 66 20 74 26 L 74 28 Z"));
    scene.Fill(gold, Gradient(
                         [](Vec p) {
                             // The noise at each point picks the colour, instead of a distance.
                             // Scaling x by 0.6 stretches the specks sideways, so they look like a
                             // heap of coins lying flat.
                             return Noise({p.x * 0.6, p.y});
                         },
                         {0xA06010, 0xF4C030, 0xFFF8B0}));
    DrawSparkle(scene, {58, 21}, 4);
}

void DrawSunkenSteamer(Painting& scene) {
    scene.Fill(scene.Area(), TopToBottom(scene.Area(), {0x30B8D8, 0x1468A8, 0x0C2860}));
    for (const int x : {8, 28, 54}) {
        scene.Fill(Path("M 0 0 L 6 0 L 18 28 L 7 28 Z").Moved({x, 0}), Gleam(0.1));
    }
    // The ship's parts are given around its own origin and pass through this placement, so they
    // all tilt together. To move or turn the ship, change only this line.
    const Placement place{{37, 21}, 1, -7};
    // The funnels come before the decks, which then cover the foot of the nearer one.
    for (const int x : {6, 12}) {
        scene.Fill(place(Box({x, -19}, {x + 3, -6})), 0x181820);
        scene.Fill(place(Box({x - 0.6, -19}, {x + 3.6, -17.4})), kPaleGold);
    }
    scene.Fill(place(Box({-12, -11}, {10, -5}, 1) + Box({-17, -6}, {19, 0}, 1)), kIvory);
    scene.Fill(place(Box({-13, -12}, {11, -10.6}) + Box({-18, -6.6}, {20, -5.4})), kCrimson);
    // Five windows, at -2, 2, 6, 10 and 14. They start at -2 to stay clear of the paddle wheel,
    // whose rim reaches -4.5.
    for (int x = -2; x < 17; x += 4) scene.Fill(place(Box({x, -4}, {x + 2, -1.5})), 0x204070);
    scene.Fill(place(Path("M -21 -1 L 26 -2 Q 23 5 18 6 L -19 6 Z")), 0x582814);
    scene.Fill(place(Circle({-12, -1}, 7.5)), kCrimson);
    scene.Fill(place(Star({-12, -1}, 8, 6.8, 1.8)), kPaleGold);
    // Painted after the ship, so that the keel sinks into the sea bed.
    scene.Fill(Path("M 0 25 Q 16 23 32 27 Q 54 23 74 25 L 74 28 L 0 28 Z"), 0xD8B878);
    const Path weed("M 0 28 Q -3 22 0 18 Q 3 14 0 10");
    // One path serves for three weeds. The second is moved down by 6, so its root lies below the
    // scene and only the upper part shows.
    scene.Fill(SmoothStroke(weed.Moved({4, 0}) + weed.Moved({8, 6}) + weed.Moved({70, 4}), 1.6),
               0x38B050);
    scene.Fill(Ellipse({63, 7}, {3.5, 2.2}) + Path("M 65 7 L 70 4 L 70 10 Z"), 0xF89020);
    scene.Fill(SmoothStroke(Circle({14, 6}, 1.6) + Circle({18, 2}, 1), 0.7), Gleam(0.8));
}

// Paints a shaded ball, which also serves for the planets. The light sits up and to the left by
// 0.4 of the radius, so the far edge is about 1.57 radii from it. The gradient's reach of 1.6 just
// brings the dark colour there. The plain colour is listed twice to keep a broad band of it
// between the shine and the shade.
void DrawFruit(Painting& scene, Vec centre, double radius, Rgb color) {
    const Vec shine = centre - Vec{radius * 0.4, radius * 0.4};
    scene.Fill(Circle(centre, radius + 0.7), 0x301008);
    scene.Fill(Circle(centre, radius),
               Gradient(Around(shine, Vec{radius, radius} * 1.6),
                        {0xFFF0E0, color, color, Mix(color, 0x000000, 0.4)}));
}

void DrawOrchardBee(Painting& scene) {
    scene.Fill(scene.Area(), TopToBottom(scene.Area(), {0x58B0F0, 0xC8ECF8}));
    scene.Fill(Path("M 0 22 Q 20 15 44 23 Q 60 18 74 21 L 74 28 L 0 28 Z"), 0x58B848);
    scene.Fill(SmoothStroke(Path("M 8 12 Q 10 5 15 1 Q 16 7 17 12 M 62 0 L 63 10")), 0x583010);
    for (const Vec at : {Vec{3, -1}, {14, -2}, {55, -2}, {65, -1}, {74, 2}}) {
        // Only the top and bottom of this rectangle matter to the gradient, so a width of zero
        // will do. All the leaves share it and are lit from the same height.
        scene.Fill(Circle(at, 6.5), TopToBottom({0, -2, 0, 8}, {0x38A040, 0x146030}));
    }
    DrawFruit(scene, {7, 12}, 4, 0xD81828);
    DrawFruit(scene, {17, 13}, 4, 0xD81828);
    DrawFruit(scene, {64, 16}, 6.5, 0xF88818);

    // The wings come before the body, which covers the place where they join it.
    const Path wings =
        Ellipse({33, 6}, {3.5, 6}).Rotated(-30, {33, 6}) + Ellipse({40, 6}, {3.2, 5.5});
    scene.Fill(SmoothStroke(wings, 1), 0x385878);
    scene.Fill(wings, Tint(0xFFFFFF, 0.9));
    const Shape body = Smooth(Ellipse({36, 16}, {10, 7}));
    scene.Fill(Ellipse({36, 16}, {10.8, 7.8}) + Path("M 27 14 L 22 17 L 27 18 Z"), kInk);
    scene.Fill(body, TopToBottom(body.Bounds(), {0xFFF890, 0xF8C820, 0xD08810}));
    // The stripes run from 8 to 24, past the body's 9 to 23. The intersection with the body trims
    // them to its curve.
    scene.Fill(SmoothStroke(Path("M 32 8 Q 29 16 32 24 M 39 8 Q 36 16 39 24"), 3) & body, kInk);
    scene.Fill(Smooth(Circle({47, 15}, 4.5)) | SmoothStroke(Path("M 48 11 Q 49 7 52 7")), kInk);
    scene.Fill(RECT{48, 13, 50, 15}, 0xFFFFFF);
}

void DrawRocket(Painting& scene) {
    scene.Fill(scene.Area(), Gradient(Along({0, 0}, {74, 28}), {0x080820, 0x201858, 0x582878}));
    ForEachPoint(scene.Area(), [&](Point p) {
        // Multiplying the position by 7 takes samples far apart in the noise, so that neighbouring
        // pixels have little to do with each other. Only the peaks above 0.975 become stars.
        if (Noise(Vec(p) * 7) > 0.975) scene.Fill(RectAt(p, {1, 1}), Gleam(0.85));
    });
    const Placement planet{{60, 17}, 1, -18};
    // The whole ring is painted first, then the planet over it, then half of the ring again. That
    // makes the ring pass behind the planet and in front of it.
    scene.Fill(SmoothStroke(planet(Ellipse({}, {13, 3.5})), 1.4), 0xC8A878);
    DrawFruit(scene, planet.at, 7, 0xE88838);
    scene.Fill(SmoothStroke(planet(Arc({}, {13, 3.5}, 0, 180)), 1.4), kIvory);
    DrawFruit(scene, {7, 5}, 3.5, 0x40A8E8);

    const Placement place{{32, 10}, 1, 80};
    const Path flame = place(Symmetric(Path("M 0 10 L 2.6 10 Q 4 16 0 27")));
    // The flame begins 10 units from the centre of the gradient and its tip is at 27, the full
    // reach. White is listed twice so that the root is still white at that distance.
    scene.Fill(flame,
               Gradient(Around(place.at, {27, 27}), {0xFFFFFF, 0xFFFFFF, 0xFFD030, 0xF04018}));
    // The fins go under the hull, which hides their inner edges. Symmetric lets each outline be
    // given for one side only.
    scene.Fill(place(Symmetric(Path("M 0 0 L 4 1 Q 9 6 8.5 14 L 3 9 L 0 9"))), 0xE02830);
    const Path hull = place(Symmetric(Path("M 0 -17 C 7 -9 6 3 3 10 L 0 10")));
    scene.Fill(hull, TopToBottom(hull.Bounds(), {0xFFFFFF, 0xE8ECF8, 0x8890B0}));
    // The box is wider than the nose, and the intersection with the hull cuts it to shape. Only
    // the part of the hull ahead of -10 turns red.
    scene.Fill(Smooth(hull) & Smooth(place(Box({-8, -18}, {8, -10}))), 0xE02830);
    scene.Fill(place(Circle({0, -3}, 3)), 0x384060);
    scene.Fill(place(Circle({0, -3}, 2)), 0x60D0F8);
}

// A row of sevens in their windows, by which a machine is told from a table.
void DrawReels(Painting& scene, int reels) {
    constexpr Size kWindow{5, 7};
    // Each window is followed by one dark column, so the pitch is 6. Three windows start at 1, 7
    // and 13.
    constexpr int kPitch = kWindow.width + 1;
    const Shape seven = Stencil({"###", "..#", ".#.", ".#.", ".#."});
    const Point corner{0, scene.Area().bottom - kWindow.height - 1};
    // The gold is one pixel larger than the dark box at the top and on the right, and that much
    // stays visible. The panel touches the left and bottom edges of the scene, so it has no gold
    // there. In a scene 28 high the gold starts at 19, the dark box at 20 and the windows at 21.
    scene.Fill(RectAt(corner - Point{0, 1}, {kPitch * reels + 2, kWindow.height + 2}), kPaleGold);
    scene.Fill(RectAt(corner, {kPitch * reels + 1, kWindow.height + 1}), kInk);
    for (int reel = 0; reel < reels; ++reel) {
        const RECT window = RectAt(corner + Point{1 + kPitch * reel, 1}, kWindow);
        scene.Fill(window, TopToBottom(window, {0xC8C8D0, 0xFFFFFF, 0xC8C8D0}));
        scene.Fill(seven.Moved(window.TopLeft() + Point{1, 1}), kCrimson);
    }
}

}  // namespace

// The reels must come last, since they cover the lower left corner of the finished scene. SlotFJ
// gets four and the other machines three.
Painting GameScene(GameId game, Size size) {
    Painting scene(size);
    switch (game) {
        case GameId::Blackjack: DrawBlackjack(scene); break;
        case GameId::Baccarat: DrawBaccarat(scene); break;
        case GameId::Craps: DrawCraps(scene); break;
        case GameId::Stud5: DrawFiveCardStud(scene); break;
        case GameId::Stud7: DrawSevenCardStud(scene); break;
        case GameId::SlotDF: DrawDragonHoard(scene); break;
        case GameId::SlotFB: DrawSunkenSteamer(scene); break;
        case GameId::SlotBU: DrawOrchardBee(scene); break;
        case GameId::SlotFJ: DrawRocket(scene); break;
        default: DrawDrawPoker(scene); break;
    }
    if (IsSlotMachine(game)) DrawReels(scene, game == GameId::SlotFJ ? 4 : 3);
    return scene;
}

}  // namespace tarrowyn::assets::dialogs
