#include "platform/signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <utility>

#include "platform/run_state.h"

namespace tarrowyn::platform {
namespace {

// Atomic, because the handler may run on a thread of the sound system.
std::atomic<bool> signalled{false};
std::atomic<int> heir{0};
const RunReset atStart([] {
    signalled = false;
    heir = 0;
});

void NoteQuitSignal(int signal) {
    signalled = true;
    if (const int process = heir; process != 0) kill(process, signal);
}

}  // namespace

void CatchQuitSignals() {
    static bool caught = false;
    if (std::exchange(caught, true)) return;

    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
    return signalled;
}

void PassQuitSignalsTo(int process) {
    heir = process;
    if (signalled) NoteQuitSignal(SIGTERM);
}

}  // namespace tarrowyn::platform
