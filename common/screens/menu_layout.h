// The in-game menu: its files, its buttons and their images.
#pragma once

#include <array>
#include <string_view>

#include "common/display/button.h"

namespace tarrowyn {

inline constexpr std::string_view kMenuPicture = "pic\\menu.pcx";
// It also holds the images of the score screens.
inline constexpr std::string_view kMenuSheet = "spr\\menu.img";

enum MenuImage {
    kResumeImage = 0,
    kLeaveImage = 2,
    kHighScoresImage = 4,
    kStandingsImage = 6,
    // Images 8 and 9, a button for outside a tournament, are never shown.
    kMusicOnImage = 10,
    kMusicOffImage = 12,
    kSoundOnImage = 14,
    kSoundOffImage = 16,
    kQuitImage = 18,
    kNextPersonImage = 20,
    kPreviousPersonImage = 22,
    kBackToMenuImage = 24,
};

enum MenuButton {
    kMenuResume,
    kMenuLeave,
    kMenuHighScores,
    kMenuStandings,
    kMenuMusic,
    kMenuSound,
    kMenuQuit,
};

inline constexpr std::array<Button, 7> MenuButtons{{
    {{82, 23, 238, 40}, kResumeImage},
    {{82, 46, 238, 63}, kLeaveImage},
    {{82, 69, 238, 86}, kHighScoresImage},
    {{82, 92, 238, 109}, kStandingsImage},
    {{82, 115, 238, 132}, kMusicOnImage},
    {{82, 138, 238, 155}, kSoundOnImage},
    {{82, 161, 238, 178}, kQuitImage},
}};

}  // namespace tarrowyn
