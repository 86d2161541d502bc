#include "platform/sdl/placement.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tarrowyn::platform {
namespace {

constexpr const char* kNoteSetting = "TARROWYN_WINDOW_NOTE";

// The note is a file in memory that lasts as long as the visit. A program that is started inherits
// its descriptor, and finds the number in the environment.
int OpenNote() {
    if (const char* const inherited = std::getenv(kNoteSetting)) return std::atoi(inherited);
    const int note = memfd_create(kNoteSetting, 0);
    setenv(kNoteSetting, std::to_string(note).c_str(), 1);
    return note;
}

int Note() {
    static const int note = OpenNote();
    return note;
}

}  // namespace

std::optional<Placement> InheritedPlacement() {
    Placement placement;
    if (pread(Note(), &placement, sizeof placement, 0) != sizeof placement) return std::nullopt;
    return placement;
}

void HandOn(const Placement& placement) {
    // If it fails, the next window merely opens in the middle of the desktop.
    [[maybe_unused]] const ssize_t written = pwrite(Note(), &placement, sizeof placement, 0);
}

}  // namespace tarrowyn::platform
