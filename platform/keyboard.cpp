#include "platform/keyboard.h"

#include <deque>
#include <utility>

#include "platform/devices.h"
#include "platform/key_table.h"
#include "platform/run_state.h"

namespace tarrowyn::platform {
namespace {

constexpr std::size_t kBufferLength = 64;

std::deque<KeyStroke> buffer;
// Without this, a loop that leaves the keyboard alone would spin on a key that it never takes.
bool frontIsNew = false;
const RunState atStart(buffer, frontIsNew);

}  // namespace

std::optional<KeyStroke> ReadKey() {
    if (Closing()) return StrokeOf("q", kAlt);
    if (buffer.empty()) return std::nullopt;

    const KeyStroke stroke = buffer.front();
    buffer.pop_front();
    frontIsNew = !buffer.empty();
    return stroke;
}

void Receive(const KeyStroke& stroke) {
    if (buffer.empty()) frontIsNew = true;
    if (buffer.size() < kBufferLength) buffer.push_back(stroke);
}

bool TakeKeyNews() {
    return std::exchange(frontIsNew, false);
}

void ForgetKeys() {
    buffer.clear();
    frontIsNew = false;
}

}  // namespace tarrowyn::platform
