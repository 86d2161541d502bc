#include "platform/clock.h"

#include <algorithm>
#include <array>

#include "platform/devices.h"
#include "platform/host.h"
#include "platform/run_state.h"
#include "platform/signals.h"

namespace tarrowyn::platform {
namespace {

constexpr std::int64_t kTicksPerDay = 1573040;
// No sleep lasts longer, so that a signal, which does not wake the host, ends the program soon.
constexpr Duration kLongestSleep{250000};

TickHandler tickHandler = nullptr;
bool (*tickCounting)() = nullptr;
std::array<void (*)(), 2> devicePolls{};
std::int64_t ticksDelivered = 0;
bool closeRequested = false;
// The length of the waits that were skipped while closing.
Duration skipped{0};
Duration nextPresentation{0};
const RunState atStart(tickHandler, tickCounting, devicePolls, ticksDelivered, closeRequested,
                       skipped, nextPresentation);

Duration NextTick() {
    return kTick * (ticksDelivered + 1);
}

// Waking at every tick costs an idle program more than anything else, so it wakes only for a tick
// that a countdown or a device is waiting for.
bool TicksMatter() {
    if (std::ranges::any_of(devicePolls, [](auto poll) { return poll != nullptr; })) return true;
    return tickHandler != nullptr && (tickCounting == nullptr || tickCounting());
}

Duration NextWakeUp() {
    return TicksMatter() ? NextTick() : Now() + kLongestSleep;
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
    deadline = std::min(deadline, NextWakeUp());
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

void SetTickHandler(TickHandler handler, bool (*counting)()) {
    tickHandler = handler;
    tickCounting = counting;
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
    WaitUntil(Closing() ? NextTick() : NextWakeUp(), host::Activity::Idle);
}

bool Closing() {
    return closeRequested || QuitSignalled();
}

}  // namespace tarrowyn::platform
