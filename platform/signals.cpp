#include "platform/signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <utility>

namespace tarrowyn::platform {
namespace {

// Atomic, because the handler may run on a thread of the sound system.
std::atomic<bool> signalled{false};

}  // namespace

void CatchQuitSignals() {
    static bool caught = false;
    if (std::exchange(caught, true)) return;

    struct sigaction action {};
    action.sa_handler = [](int) { signalled = true; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
    return signalled;
}

}  // namespace tarrowyn::platform
