#include "tests/support/name_flipper.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

namespace tarrowyn::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Then whoever holds it has made a file of their own there, which a second name cannot replace.
constexpr auto kHeldElsewhere = 50ms;
constexpr auto kLongest = 5s;

}  // namespace

NameFlipper::NameFlipper(std::string path, std::string target)
    : path_(std::move(path)), target_(std::move(target)) {
    unlink(path_.c_str());
    thread_ = std::thread([this] { Run(); });
    while (!flipped_ && !done_) std::this_thread::yield();
}

NameFlipper::~NameFlipper() {
    stop_ = true;
    thread_.join();
}

void NameFlipper::Run() {
    const auto start = Clock::now();
    std::optional<Clock::time_point> heldSince;
    while (!stop_ && Clock::now() - start < kLongest) {
        // Only a name that it made is taken away again. A station may take it away first and make a
        // file of its own there, which this then takes away too, now and then: that it can always
        // do.
        if (link(target_.c_str(), path_.c_str()) == 0) {
            unlink(path_.c_str());
            flipped_ = true;
            heldSince.reset();
        } else if (errno == EEXIST) {
            if (!heldSince) heldSince = Clock::now();
            if (Clock::now() - *heldSince > kHeldElsewhere) break;
        }
    }
    done_ = true;
}

}  // namespace tarrowyn::test
