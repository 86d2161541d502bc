// The twelve computer players, as the lobby offers them and the data folder ships them.
#pragma once

#include <array>
#include <string_view>

#include "common/framework/current_game.h"

namespace tarrowyn {

struct RosterEntry {
    // The first name, which is also the base name of the character's player file.
    std::string_view name;
    std::string_view surname;
    std::string_view temper;
};

// The seat kind, and so the character record, of kRoster[i] is kFirstCharacterKind + i.
inline constexpr auto kRoster = std::to_array<RosterEntry>({
    {"Agnes", "Pettifer", "Careful"},
    {"Barnaby", "Quill", "By the book"},
    {"Carmen", "Valdoro", "Bold"},
    {"Dex", "Malloy", "Reckless"},
    {"Elspeth", "Thorne", "Shrewd"},
    {"Felix", "Okonedo", "Bluffer"},
    {"Greta", "Lindqvist", "Contrary"},
    {"Hugo", "Ravenel", "High roller"},
    {"Imani", "Sayle", "Steady"},
    {"Jasper", "Finch", "Long shots"},
    {"Kiko", "Maren", "Stubborn"},
    {"Lionel", "Budd", "Timid"},
});
static_assert(kRoster.size() == kLastCharacterKind - kFirstCharacterKind + 1);

}  // namespace tarrowyn
