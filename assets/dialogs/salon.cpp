/*
 * Paints the room behind the dialogs, chooses one palette for it and for everything drawn over it,
 * and writes pictures and sheets in that palette. The wall is built from wallpaper, curtains and
 * lamps, in that order; the gaming table goes in front. Room and palette are made at the first
 * request and kept, and asking for the palette makes the room too. The save functions take this
 * palette unless they are given another.
 */
#include "assets/dialogs/salon.h"

#include <cmath>

#include "assets/dialogs/props.h"
#include "assets/dialogs/style.h"
#include "assets/kit/save.h"
#include "common/screens/help_layout.h"
#include "common/screens/tour_layout.h"

namespace tarrowyn::assets::dialogs {
namespace {

constexpr int kWidth = kDialogScreen.width;
constexpr int kHeight = kDialogScreen.height;
// The curtains are narrowest at this row, and cord and tassel hang from it, so they must move
// together.
constexpr int kTieBackRow = 96;
// The most that the 16-bit offsets of a sheet can reach.
constexpr std::size_t kSheetLimit = 65535;

void DrawWallpaper(Painting& wall) {
    constexpr Size kRepeat{20, 14};
    wall.Fill(wall.Area(), TopToBottom(wall.Area(), {0x1C1428, 0x302040, 0x241830, 0x100C18}));
    for (int row = 0; row * kRepeat.height <= kHeight; ++row) {
        // Odd rows start half a repeat further right, 1 * 20 / 2 = 10, which staggers the stars.
        // Both loops run up to and including the far edge, so that stars cut off by it are drawn
        // as well.
        for (int x = row % 2 * kRepeat.width / 2; x <= kWidth; x += kRepeat.width) {
            const Vec centre{x + 0.5, row * kRepeat.height + 0.5};
            wall.Fill(Star(centre, 4, 4.5, 1.5), Tint(0xC89850, 0.2));
        }
    }
}

// How far the left curtain reaches into the room at a row.
double CurtainWidth(double y) {
    // The reach is 46 at the top, 13 at the tie-back and 25 at row 192. Clamping at zero switches
    // off the part that does not apply, and keeps negative numbers from pow and sqrt.
    const double above = std::max(0.0, kTieBackRow - y) / kTieBackRow;
    const double below = std::max(0.0, y - kTieBackRow) / kTieBackRow;
    return 13 + 33 * std::pow(above, 0.6) + 12 * std::sqrt(below);
}

void DrawCurtains(Painting& wall) {
    // Runs from 0 at the side of the screen to 1 at the curtain's inner edge. Taking the nearer
    // side makes one formula serve both curtains.
    const auto across = [](Vec p) { return std::min(p.x, kWidth - p.x) / CurtainWidth(p.y); };
    const auto folds = [across](Vec p) {
        // The folds follow the share of the width, not pixels, so the same four or so are squeezed
        // together at the tie-back. They are brightest at row 50 and down to half at row 180.
        const double fold = 0.5 + 0.5 * std::sin(across(p) * 26);
        return fold * (1 - std::abs(p.y - 50) / 260);
    };
    const Shape cloth(wall.Area(), [&](Point p) {
        return across(Vec(p) + Vec{0.5, 0.5}) < 1 ? kFullCover : 0;
    });
    // Shadow and gilt both use the cloth grown by one pixel, so after the cloth is filled a thin
    // gilt hem remains along its edge.
    wall.Fill(cloth.Grown(1).Blurred(3), Shade(0.7));
    wall.Fill(cloth.Grown(1), 0xC89430);
    wall.Fill(cloth, Gradient(folds, {0x38060E, 0x80101C, 0xC82830}));
    const Path cord = Path("M -1 -4 Q 6 3 14 0").Moved({0, kTieBackRow});
    const Path tassel = Path("M 14 0 L 12 6 L 10.5 15 L 17.5 15 L 16 6 Z").Moved({0, kTieBackRow});
    wall.Fill(SmoothStroke(cord + cord.Mirrored(kWidth / 2.0), 2.5), kPaleGold);
    for (const Path& hanging : {tassel, tassel.Mirrored(kWidth / 2.0)}) {
        wall.Fill(hanging, Brass(hanging.Bounds()));
    }
}

void DrawWallLamp(Painting& wall, Vec at) {
    const Placement place{at};
    // The last tint is empty, so the glow has faded out before the circle ends and leaves no
    // visible rim.
    wall.Fill(Circle(at, 44),
              Gradient(Around(at, {34, 44}), {Tint(0xFFC060, 0.6), Tint(0xF08840, 0.16), Tint()}));
    const Path bracket = place(Symmetric(Path("M 0 6 L 5 6 L 4 10 L 1.5 12 L 2.5 17 L 0 24")));
    wall.Fill(bracket, Brass(bracket.Bounds()));
    // The outer leaves come first and the upright one last, so that it overlaps its neighbours.
    // Each is turned about its foot before being moved into place.
    for (const int degrees : {-48, 48, -24, 24, 0}) {
        const Path leaf =
            place(Symmetric(Path("M 0 0 L 3.6 -14 Q 3 -18 0 -19")).Rotated(degrees).Moved({0, 8}));
        wall.Fill(SmoothStroke(leaf, 1.2), 0x986020);
        wall.Fill(leaf, Gradient(Around(at, {14, 14}), {0xFFFFFF, 0xFFF0B8, 0xF8C060}));
    }
}

void DrawGamingTable(Painting& room) {
    // The ends lie beyond the screen, so they are not seen. The control point at 122 pulls the
    // middle of the rail up to row 140.
    const Path rail("M -20 158 Q 160 122 340 158");
    const Path cloth = Path(rail).LineTo({340, kHeight}).LineTo({-20, kHeight}).Close();
    room.Fill(cloth, Baize({0, 130, kWidth, kHeight + 50}));
    room.Fill(SmoothStroke(rail.Moved({0, 5}), 6).Blurred(2), Shade(0.6));
    room.Fill(SmoothStroke(rail.Moved({0, 4}), 2), 0xD8A844);
    room.Fill(SmoothStroke(rail, 8), Mahogany());
    room.Fill(SmoothStroke(rail.Moved({0, -2}), 1.5), Gleam(0.3));

    DrawFan(room, {{33, 180}, 1, -4},
            {{"Q", Suit::Clubs}, {"K", Suit::Hearts}, {"A", Suit::Spades}}, 15);
    // The stacks are listed by how low their base is, since the nearer ones have to cover those
    // behind.
    DrawChipStack(room, {285, 172}, 9, 11, 0x202028);
    DrawChipStack(room, {304, 178}, 9, 8, kCrimson);
    DrawChipStack(room, {268, 179}, 9, 6, 0x2848B8);
    DrawChipStack(room, {287, 189}, 9, 3, 0x7838A8);
}

// Everything that a dialog may show besides the room.
Painting Sampler() {
    // This picture is not saved. It exists to let the palette take account of panels, gilt and
    // every button finish, colours that the room alone would not supply.
    Painting sampler(kDialogScreen);
    DrawPanel(sampler, sampler.Area());
    DrawWell(sampler, RECT{10, 120, 310, 160});
    DrawTrophy(sampler, {{280, 90}, 1.5});
    DrawTitle(sampler, "Casino Tarrowyn", {10, 170, 310, 190});
    DrawSign(sampler, {0, 0, 226, 34}, "Casino Tarrowyn");
    Point at{10, 40};
    for (const Finish finish : {Finish::Brass, Finish::Ruby, Finish::Walnut}) {
        sampler.Draw(ButtonFace({100, 17}, {}, finish, false), at);
        sampler.Draw(ButtonFace({100, 17}, {}, finish, true), at + Point{110, 0});
        at.y += 20;
    }
    return sampler;
}

}  // namespace

Painting SalonWall() {
    Painting wall(kDialogScreen);
    DrawWallpaper(wall);
    DrawCurtains(wall);
    DrawWallLamp(wall, {47, 78});
    DrawWallLamp(wall, {kWidth - 47, 78});
    return wall;
}

const Painting& Salon() {
    // Painted once, at the first call. Callers that want to draw on it must take a copy.
    static const Painting kSalon = [] {
        Painting room = SalonWall();
        DrawGamingTable(room);
        return room;
    }();
    return kSalon;
}

const RgbPalette& DialogPalette() {
    // Listed colours keep fixed numbers, while the rest are chosen from the two pictures. Whatever
    // draws by these numbers relies on them being the same in every picture.
    static const RgbPalette kPalette =
        ChoosePalette({Salon(), Sampler()}, {{1, kInk},
                                             {2, kIvory},
                                             {kEndTextColor, kPaleGold},
                                             {4, kFadedText},
                                             {kHelpPaper, kPaper}});
    return kPalette;
}

void SavePicture(Output& output, std::string_view path, const Painting& picture,
                 const RgbPalette& palette) {
    // A single picture has no limit on its size, unlike a sheet with its 16-bit offsets.
    SavePcx(output, {path, SIZE_MAX}, picture.Reduced(palette), palette);
}

void SaveImages(Output& output, std::string_view path, const std::vector<Painting>& images,
                const RgbPalette& palette) {
    std::vector<Canvas> reduced;
    reduced.reserve(images.size());
    // Undithered, because rows of one colour take next to no room in a sheet.
    for (const Painting& image : images) reduced.push_back(image.Reduced(palette, 0));
    SaveSheet(output, {path, kSheetLimit}, reduced, palette);
}

}  // namespace tarrowyn::assets::dialogs
