/*
 * Scales the top 15 bits of each Mersenne Twister output to the range asked for; every call
 * advances the one shared generator, so a seed fixes the whole sequence.
 */
#include "common/display/random.h"

#include <random>

#include "platform/run_state.h"

namespace tarrowyn {
namespace {

constexpr int kValueBits = 15;

std::mt19937 generator;
const platform::RunState atStart(generator);

int NextValue() {
    return static_cast<int>(generator() >> (std::mt19937::word_size - kValueBits));
}

}  // namespace

void SeedRandom(std::uint16_t seed) {
    generator.seed(seed);
}

int randomer(int n) {
    // The product is formed in 64 bits so that a large `n` cannot overflow.
    return static_cast<int>(std::int64_t{n} * NextValue() / kRandomRange);
}

int RandomPercentage() {
    return randomer(100);
}

}  // namespace tarrowyn
