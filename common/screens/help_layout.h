// The help viewer: its files, its window and its buttons.
#pragma once

#include <array>
#include <string_view>

#include "common/display/button.h"
#include "common/display/colors.h"
#include "common/framework/game_id.h"

namespace tarrowyn {

inline constexpr std::string_view kHelpPicture = "pic\\help.pcx";
inline constexpr std::string_view kHelpSheet = "spr\\help.img";

// The window is 116 pixels high, from 35 to 151, and the 11 lines of 10 pixels take up 110 of
// them.
inline constexpr RECT helptextRect{74, 35, 245, 151};
inline constexpr int kHelpLines = 11;
inline constexpr int kHelpLineHeight = 10;
inline constexpr Color kHelpPaper = 251;

// These are indexes into HelpButtons, so both lists must keep the same order.
enum HelpButton { kHelpDone, kHelpLineOn, kHelpLineBack };

inline constexpr std::array<Button, 3> HelpButtons{{
    {{107, 161, 212, 178}, 0},
    {{69, 161, 86, 178}, 2},
    {{233, 161, 250, 178}, 4},
}};

// A game without a case of its own gets the slot machine text through the default:
// GameId::Roulette, for example, opens slhelp.wri.
constexpr std::string_view HelpFile(GameId game) {
    switch (game) {
        case GameId::Blackjack: return "help\\bjhelp.wri";
        case GameId::Baccarat: return "help\\bchelp.wri";
        case GameId::Draw5: return "help\\5dhelp.wri";
        case GameId::Stud5: return "help\\5shelp.wri";
        case GameId::Stud7: return "help\\7shelp.wri";
        case GameId::CommunityPoker: return "help\\txhelp.wri";
        case GameId::Craps: return "help\\crhelp.wri";
        default: return "help\\slhelp.wri";
    }
}

}  // namespace tarrowyn
