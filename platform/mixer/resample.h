// Changes the sample rate of a sound without making it dull or tinny.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/wave.h"

namespace tarrowyn::platform {

std::vector<std::int16_t> Resample(const Wave& wave, int rate);

}  // namespace tarrowyn::platform
