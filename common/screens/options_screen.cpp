#include "common/screens/options_screen.h"

#include "common/framework/upcalls.h"

namespace tarrowyn {

std::optional<OptionValues> RunTheOption(const OptionsScreen& /*screen*/,
                                         const OptionValues& /*inForce*/) {
    return std::nullopt;
}

void HandleMenuButton(int /*who*/) {}
void HandleHelpButton(int /*who*/, GameId /*desiredText*/) {}
void HandleTourScreen(int /*who*/, TourFlag /*tourFlag*/) {}

}  // namespace tarrowyn
