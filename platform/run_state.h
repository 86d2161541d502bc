// What a program keeps for the whole of its run, such as the seats, the options or the clock. Its
// owner names it where it is defined:
//
//     Uropts option;
//     const platform::RunState atStart(option);
//
// and StartRunAgain puts every such thing back as it was when the program started, so that one
// process can run a program more than once and each run begins like the first.
#pragma once

#include <functional>
#include <type_traits>

namespace tarrowyn::platform {

void StartRunAgain();

// A way back to the start, for state that a copy cannot restore, such as an open line.
class RunReset {
public:
    explicit RunReset(std::function<void()> reset);
};

template <typename... T>
class RunState : RunReset {
public:
    static_assert((std::is_copy_assignable_v<T> && ...), "give a RunReset instead");

    // Remembers the variables as they are now, so it must come after their definitions.
    explicit RunState(T&... variables)
        : RunReset([... where = &variables, ... start = variables] { ((*where = start), ...); }) {}
};

}  // namespace tarrowyn::platform
