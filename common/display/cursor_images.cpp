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
    " ##",
    "#ww#",
    "#www#",
    "#swww#",
    " #swww#  ## ##",
    "  #swww##ww#ww###",
    "   #swww#www#ww#w#",
    "    #swwwswwwswwsw#",
    "     #swwwwwwwwwww#",
    "  ### #swwwwwwwwwww#",
    " #www##swwwwwswwwww#",
    " #swwww#wwwswwswwww#",
    "  #sswwwwwwwswwswww#",
    "   ##sswwwwwwswwwww##",
    "     #sswwwwwwwwww#gg#",
    "      ##sswwwwwww#ggo#",
    "        #ssswwws#ggo#",
    "         ##ssss#ggo#",
    "           ####ggo#",
    "             #goo#",
    "              ###",
});

constexpr auto kRedChip = std::to_array<std::string_view>({
    "   #######",
    " ##rrwwwrr##",
    "#wwrrrrrrrww#",
    "#rrrrwwwrrrr#",
    "###rrrrrrr###",
    "#wr#######rw#",
    " ##rwwrwwr##",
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
    "#wwswww######",
    "#ws##ww#",
    "#s# #sww#",
    "##   #ww#",
    "#    #sww#",
    "      #ss#",
    "       ##",
});

constexpr auto kSmallArrow = std::to_array<std::string_view>({
    "##",
    "#W#",
    "#WW#",
    "#WWW#",
    "#WWWW#",
    "#WWWWW#",
    "#WWWWWW#",
    "#WWWW###",
    "#W##WW#",
    "##  #W#",
    "     ##",
});
// clang-format on

constexpr int kHandWidth = 32;
constexpr std::array kHandHeights{24, 24, 25, 25, 25, 25, 25, 25, 26, 29, 30};
constexpr Size kArrowSize{24, 19};
constexpr Size kSmallArrowSize{11, 11};

// The chips lie beside the glove, clear of the fingertip and of what it points at.
constexpr int kChipColumn = 19;
constexpr int kChipPitch = 2;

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

void Stamp(CursorImage& image, Point at, Drawing drawing) {
    for (const std::string_view row : drawing) {
        auto pixel = image.pixels.begin() + at.y++ * image.size.width + at.x;
        for (const char letter : row) {
            if (letter != ' ') *pixel = ColorOf(letter);
            ++pixel;
        }
    }
}

CursorImage Draw(Size size, Drawing drawing) {
    CursorImage image{size, {}};
    image.pixels.assign(size.width * size.height, platform::PointerOverlay::kClear);
    Stamp(image, {0, 0}, drawing);
    return image;
}

std::vector<CursorImage> DrawHands() {
    std::vector<CursorImage> hands;
    for (const int height : kHandHeights) {
        CursorImage hand = Draw({kHandWidth, height}, kGlove);
        const int bottomChip = height - static_cast<int>(kRedChip.size());
        for (int chip = 0; chip < std::ssize(hands); ++chip) {
            Stamp(hand, {kChipColumn, bottomChip - chip * kChipPitch}, kRedChip);
        }
        hands.push_back(hand);
    }
    return hands;
}

}  // namespace

const CursorImage& HandCursor(int chips) {
    static const std::vector<CursorImage> hands = DrawHands();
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
