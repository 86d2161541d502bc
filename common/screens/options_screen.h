// A game's options screen, described by data. The game lists its controls in its layout header; the
// generator paints the picture from that list, and RunTheOption works the screen from it.
//
//   inline constexpr std::array<TickChoice, 2> kOdds{{{{92, 46}, 1, "Single"},
//                                                     {{160, 46}, 2, "Double"}}};
//   inline constexpr std::array<TickGroup, 1> kGroups{{{"Odds allowed", kOdds}}};
//   inline constexpr OptionsScreen kOptionsScreen{
//       .picture = "pic\\craps.pcx",
//       .title = "Craps",
//       .tickGroups = kGroups,
//       .limits = LimitBoxes{.upper = {"Maximum bet", {92, 94, 228, 111}, 2, 100001},
//                            .lower = {"Minimum bet", {92, 125, 228, 142}, 1, 500}},
//       .buttonsTop = 146};
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/framework/money.h"
#include "platform/geometry.h"

namespace tarrowyn {

// A tick box, with its label to the right.
struct TickChoice {
    Point topLeft;
    int value = 0;
    std::string_view label;
};

// Choices of which one is ticked, under a caption.
struct TickGroup {
    std::string_view caption;
    std::span<const TickChoice> choices;
};

// A typed amount, under a caption. One outside `least` to `most` is dropped.
struct EditBox {
    std::string_view caption;
    RECT area;
    Money least = 0;
    Money most = 0;
    // Every edit starts from the amount in force, not from what an earlier edit left in the box.
    bool startsAfresh = false;
};

// Two amounts of which the lower must stay below the upper.
struct LimitBoxes {
    EditBox upper;
    EditBox lower;
};

struct OptionsScreen {
    std::string_view picture;
    // The game's name; the picture says that these are its options.
    std::string_view title;
    std::span<const TickGroup> tickGroups;
    std::optional<LimitBoxes> limits;
    // The top edge of Cancel and OK, which stand side by side below the other controls.
    int buttonsTop = 0;
};

struct OptionValues {
    // The value of the ticked choice, for each group.
    std::vector<int> ticked;
    Money upper = 0;
    Money lower = 0;
};

// Leaves the table for the screen and comes back to it, `gMode` and all. Gives the values that were
// accepted, or nothing for Cancel.
std::optional<OptionValues> RunTheOption(const OptionsScreen& screen, const OptionValues& inForce);

}  // namespace tarrowyn
