#include "platform/run_state.h"

#include <utility>
#include <vector>

namespace tarrowyn::platform {
namespace {

// Filled while the program's variables are initialized, in whatever order their files come.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

RunReset::RunReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void StartRunAgain() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace tarrowyn::platform
