#include "platform/clock.h"

#include <algorithm>
#include <array>

#include "platform/devices.h"
#include "platform/host.h"
#include "platform/signals.h"

namespace tarrowyn::platform {
namespace {

constexpr std::int64_t kTicksPerDay = 1573040;

TickHandler tickHandler = nullptr;
std::array<void (*)(), 2> devicePolls{};
std::int64_t ticksDelivered = 0;
bool closeRequested = false;
// The length of the waits that were skipped while closing.
Duration skipped{0};
Duration nextPresentation{0};

Duration NextTick() {
    return kTick * (ticksDelivered + 1);
}

void DeliverTicks() {
    for (const Duration now = Now(); NextTick() <= now;) {
        ++ticksDelivered;
        if (tickHandler != nullptr) tickHandler();
    }
}

void PresentIfDue() {
    if (!ScreenChanged()) return;
    const Duration now = Now();
    if (now < nextPresentation) return;
    PresentScreen();
    // A late frame does not hold up the next one, or a steady animation would drop some.
    nextPresentation = std::max(nextPresentation + kFrame, now + kFrame / 2);
}

struct Dispatcher {
    void operator()(const host::CloseRequested&) const { closeRequested = true; }
    void operator()(const auto& input) const { Receive(input); }
};

// One sleep, to the deadline at most. True when it brought input.
bool Doze(Duration deadline, host::Activity activity) {
    PresentIfDue();
    deadline = std::min(deadline, NextTick());
    if (ScreenChanged()) deadline = std::min(deadline, nextPresentation);

    const std::vector<host::Event> events = host::Wait(deadline, activity);
    DeliverTicks();
    for (const auto poll : devicePolls) {
        if (poll != nullptr) poll();
    }
    for (const host::Event& event : events) std::visit(Dispatcher{}, event);
    return !events.empty();
}

void WaitUntil(Duration deadline, host::Activity activity) {
    CatchQuitSignals();
    while (!Closing()) {
        const bool gotInput = Doze(deadline, activity);
        if (gotInput && activity == host::Activity::Idle) return;
        if (Now() >= deadline) break;
    }
    skipped += std::max(deadline - Now(), Duration{0});
    DeliverTicks();
}

}  // namespace

Duration Now() {
    return host::Now() + skipped;
}

std::uint32_t TicksSinceMidnight() {
    return static_cast<std::uint32_t>((host::TicksAtStart() + Now() / kTick) % kTicksPerDay);
}

void SetTickHandler(TickHandler handler) {
    tickHandler = handler;
    ticksDelivered = Now() / kTick;
}

void SetDevicePoll(Device device, void (*poll)()) {
    devicePolls[static_cast<int>(device)] = poll;
}

void Sleep(Duration length) {
    SleepUntil(Now() + length);
}

void SleepUntil(Duration time) {
    GreetMouseHandler();
    WaitUntil(time, host::Activity::Busy);
}

void WaitForTick() {
    SleepUntil(NextTick());
}

void WaitForInput() {
    if (GreetMouseHandler() || TakeKeyNews()) return;
    WaitUntil(NextTick(), host::Activity::Idle);
}

bool Closing() {
    return closeRequested || QuitSignalled();
}

}  // namespace tarrowyn::platform
