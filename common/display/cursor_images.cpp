/*
 * Draws the pointers from rows of letters, one letter to a pixel. Blank makes a clear image, Stamp
 * lays a drawing on it through ColorOf, and the three public functions return the results. Each
 * image is drawn at the first call that needs it and kept until the program ends, so callers may
 * hold on to the reference.
 */
#include "common/display/cursor_images.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "common/display/colors.h"
#include "platform/video.h"

namespace tarrowyn {
namespace {

using Drawing = std::span<const std::string_view>;

// clang-format off
constexpr auto kGlove = std::to_array<std::string_view>({
    " ####",
    "#wwww####     ### ###",
    "#swwwwwww### #www#www##",
    " ##sssswwwww##swwswwwsw#",
    "   #####ssswwwwswwswwwsw#",
    "        ###sswwwwwwwwwwww#",
    "           ##swwwwwwwwwww#",
    "             #wwwsswwwwww# ##",
    "             #wwwwwsswwwww#gg#",
    "             #wwsswwwwwwww#ggo#",
    "         ### #wwwwsswwwww#gggo#",
    "        #www##wwwwwwwwwww#ggo#",
    "        #swwwwwwwwwwwwwws#ggo#",
    "         #swwwwwwwwwwwws#gggo#",
    "          #ssswwwwwwwsss#ggo#",
    "           ###sssssssss#gggo#",
    "              ##########goo#",
    "                        ###",
});

constexpr auto kRedChip = std::to_array<std::string_view>({
    "   #######",
    " ##rrrwrrr##",
    "#rrrwwwwwrrr#",
    "#wrrwwwwwrrw#",
    "###rrrrrrr###",
    "#rr#######rr#",
    " ##rwrrrwr##",
    "   #######",
});

constexpr auto kArrow = std::to_array<std::string_view>({
    "#",
    "##",
    "#w#",
    "#ww#",
    "#www#",
    "#wwww#",
    "#wwwww#",
    "#wwwwww#",
    "#wwwwwww#",
    "#wwwwwwww#",
    "#wwwwwwwww#",
    "#wwwwwwssss#",
    "#wwwswws#####",
    "#wws#wws#",
    "#ws# #wws#",
    "#s#  #wws#",
    "##    #wws#",
    "      #wss#",
    "       ###",
});

constexpr auto kSmallArrow = std::to_array<std::string_view>({
    "########",
    "#WWWWW#",
    "#WWWW#",
    "#WWWW#",
    "#WWWWW#",
    "#W##WWW#",
    "##  #WWW#",
    "#    #WWW#",
    "      #WWW#",
    "       #W#",
    "        #",
});
// clang-format on

constexpr int kHandWidth = 32;
// By number of chips. Each must hold the whole stack: with 10 chips the lowest starts at row 4 + 9
// * 2 = 22 and is 8 rows high, which takes all 30.
constexpr std::array kHandHeights{24, 24, 25, 25, 25, 25, 25, 25, 26, 29, 30};
constexpr Size kArrowSize{24, 19};
constexpr Size kSmallArrowSize{11, 11};

// The stack hangs from the forefinger and the thumb holds it, so it grows downward.
constexpr Point kTopChip{0, 4};
constexpr int kChipPitch = 2;

// The outline, '#', falls to the default. 'W' is the white of the dialog screens, which have a
// palette of their own.
Color ColorOf(char letter) {
    switch (letter) {
        case 'w': return kWhite;
        case 's': return kSilver;
        case 'g': return kGold;
        case 'o': return kOrange;
        case 'r': return kRed;
        case 'W': return kDialogWhite;
        default: return kBlack;
    }
}

// Nothing is clipped here, so the drawing must fit into the image at `at`.
void Stamp(CursorImage& image, Point at, Drawing drawing) {
    for (const std::string_view row : drawing) {
        auto pixel = image.pixels.begin() + at.y++ * image.size.width + at.x;
        for (const char letter : row) {
            // A space leaves what is already there, so a later drawing covers an earlier one just
            // where it has ink.
            if (letter != ' ') *pixel = ColorOf(letter);
            ++pixel;
        }
    }
}

CursorImage Blank(Size size) {
    return {size, std::vector(size.width * size.height, platform::PointerOverlay::kClear)};
}

CursorImage Draw(Size size, Drawing drawing) {
    CursorImage image = Blank(size);
    Stamp(image, {0, 0}, drawing);
    return image;
}

std::vector<CursorImage> DrawHands() {
    std::vector<CursorImage> hands;
    for (int chips = 0; chips < std::ssize(kHandHeights); ++chips) {
        CursorImage hand = Blank({kHandWidth, kHandHeights[chips]});
        // From the lowest chip up, so that each covers the one below it but for its bottom edge.
        // Three chips go to rows 8, 6 and 4; with none the loop does not run.
        for (int chip = chips - 1; chip >= 0; --chip) {
            Stamp(hand, kTopChip + Point{0, chip * kChipPitch}, kRedChip);
        }
        // The glove comes last, so that its fingers lie over the chips.
        Stamp(hand, {0, 0}, kGlove);
        hands.push_back(hand);
    }
    return hands;
}

}  // namespace

const CursorImage& HandCursor(int chips) {
    static const std::vector<CursorImage> hands = DrawHands();
    // A number out of range gets the nearest hand: -1 the empty one, 15 the one with 10 chips.
    return hands[std::clamp<int>(chips, 0, kHandHeights.size() - 1)];
}

const CursorImage& ArrowCursor() {
    static const CursorImage arrow = Draw(kArrowSize, kArrow);
    return arrow;
}

const CursorImage& DialogCursor() {
    static const CursorImage arrow = Draw(kSmallArrowSize, kSmallArrow);
    return arrow;
}

}  // namespace tarrowyn
