#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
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
// A byte is written here for each signal, so that a wait can watch for one with its other files
// and never miss one that comes just before it begins.
std::array<int, 2> wakeUp{-1, -1};

void Drain(int file) {
    for (char byte = 0; file >= 0 && read(file, &byte, 1) == 1;) {
    }
}

const RunReset atStart([] {
    signalled = false;
    heir = 0;
    Drain(wakeUp[0]);
});

void NoteQuitSignal(int signal) {
    signalled = true;
    const char byte = 1;
    if (wakeUp[1] >= 0 && write(wakeUp[1], &byte, 1) < 0) {
        // A full pipe has woken the wait already.
    }
    if (const int process = heir; process != 0) kill(process, signal);
}

}  // namespace

void CatchQuitSignals() {
    static bool caught = false;
    if (std::exchange(caught, true)) return;

    if (pipe2(wakeUp.data(), O_NONBLOCK | O_CLOEXEC) != 0) wakeUp = {-1, -1};
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
    return signalled;
}

int QuitSignalFile() {
    return wakeUp[0];
}

void PassQuitSignalsTo(int process) {
    heir = process;
    if (signalled) NoteQuitSignal(SIGTERM);
}

}  // namespace tarrowyn::platform
