// The tests' own random choices, and the settings that make a run longer or a different one.
#pragma once

#include <cstdlib>
#include <iterator>
#include <random>

#include "platform/geometry.h"

namespace tarrowyn::test {

inline int Setting(const char* name, int usual) {
    const char* const value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : usual;
}

// Every run with the same TARROWYN_SEED makes the same choices.
class Chance {
public:
    explicit Chance(int stream) {
        std::seed_seq seed{Setting("TARROWYN_SEED", 1), stream};
        engine_.seed(seed);
    }

    int Below(std::int64_t limit) { return static_cast<int>(engine_() % limit); }
    bool OneIn(int times) { return Below(times) == 0; }
    auto Among(const auto& choices) { return choices[Below(std::ssize(choices))]; }
    Point Within(RECT area) {
        return area.TopLeft() + Point{Below(area.Width()), Below(area.Height())};
    }

private:
    std::mt19937 engine_;
};

}  // namespace tarrowyn::test
