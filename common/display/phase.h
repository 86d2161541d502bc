// What the program is doing, as far as the pointer and the table's handlers need to know.
#pragma once

#include "platform/run_state.h"

namespace tarrowyn {

enum class Mode {
    Idle = 0,
    Betting = 1,  // the chip handlers act only now
    Playing = 2,
    Dialog = 3,
    HandsOff = 4,  // the pointer is an arrow all over the table
    PickingCards = 6,
};

inline Mode gMode = Mode::Idle;
inline const platform::RunState modeAtStart(gMode);

}  // namespace tarrowyn
