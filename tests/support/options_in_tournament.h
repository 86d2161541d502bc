// The Options button of a table during a tournament, which is played at the house's settings.
#pragma once

#include <gmock/gmock.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "common/display/mouse.h"
#include "common/display/screen.h"
#include "common/display/table_sprites.h"
#include "common/framework/chips.h"
#include "common/framework/table_buttons.h"
#include "tests/support/picture.h"
#include "tests/support/script.h"

namespace tarrowyn::test {

// As the next steps: the button shows its own picture; a click on it goes down and up where it is
// `pressable`, where it also gives back the chips in hand, and is not even heard where not; it
// opens nothing.
inline void ClickOptionsInTournament(Script& script, bool pressable, const std::string& when) {
    script.Then([&script, pressable, when] {
        const Button& options = gameButtons[kOptionsButton];
        EXPECT_EQ(options.active, pressable) << when;
        {
            const HiddenCursor hidden;
            const Picture shown = Crop(CurrentScreen(), options.area);
            const SavedArea saved(options.area);
            Button up = options;
            up.position = 0;
            DrawButton(up);
            EXPECT_EQ(ChangedArea(shown, Crop(CurrentScreen(), options.area)), RECT{}) << when;
            saved.Restore();
        }
        const std::size_t heard = script.Sounds().size();
        const std::size_t modes = script.Modes().size();
        script.Click(options.area);
        script.Then([&script, pressable, when, heard, modes] {
            const std::vector<std::string> sounds(script.Sounds().begin() + heard,
                                                  script.Sounds().end());
            const std::vector<std::string> animation{"buttndwn", "buttnup"};
            EXPECT_EQ(sounds, pressable ? animation : std::vector<std::string>{}) << when;
            EXPECT_EQ(script.Modes().size(), modes) << when << ": a screen opened";
            if (pressable) {
                EXPECT_TRUE(ChipsHeld().empty()) << when;
            }
        });
    });
}

}  // namespace tarrowyn::test
