/*
 * Runs a program with the frame stamps preloaded and measures it through its output and /proc.
 * Each line of output is the time of one frame. AwaitFrame takes one line, and AwaitStillness and
 * Watch take theirs through it, so a frame that one of them has taken is gone for the others.
 */
#include "bench/windowed_run.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/support/temporary_home.h"

namespace tarrowyn::bench {
namespace {

test::Environment WithFrameStamps(test::Environment settings) {
    settings["LD_PRELOAD"] = test::BuildPath("bench/libframe_stamps.so");
    return settings;
}

std::string ProcessFolder(int id) {
    return "/proc/" + std::to_string(id);
}

}  // namespace

// Members start in the order of the class: the clock is read, then the program starts, then its
// first frame is awaited. Another order would spoil the start-up time.
WindowedRun::WindowedRun(const std::string& program, const test::VirtualDesktop& desktop)
    : process_({test::BuildPath(program)}, WithFrameStamps(desktop.Settings())),
      firstFrame_(AwaitFrame()) {}

double WindowedRun::ResidentMegabytes() const {
    constexpr double kKilobytesPerMegabyte = 1024;
    std::ifstream status(ProcessFolder(process_.Id()) + "/status");
    // Stops behind the label, where the figure in kilobytes follows. Without the label the result
    // is 0.
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / kKilobytesPerMegabyte;
}

Clock::time_point WindowedRun::AwaitFrame() {
    const std::string line = process_.ReadLine().value_or("the program has ended");
    // Anything but digits is no stamp, so the text itself becomes the error.
    if (line.find_first_not_of("0123456789") != std::string::npos) throw std::runtime_error(line);
    return Clock::time_point(Clock::duration(std::stoll(line)));
}

void WindowedRun::AwaitStillness(std::chrono::milliseconds stillFor) {
    while (process_.LineComes(stillFor)) AwaitFrame();
}

Load WindowedRun::Watch(std::chrono::milliseconds length) {
    constexpr std::chrono::milliseconds kGlance{10};
    // Drops the frames that are already waiting, which came before the watch.
    AwaitStillness({});
    const Clock::time_point start = Clock::now();
    const std::chrono::nanoseconds usedBefore = ProcessorTime();
    int frames = 0;
    while (Clock::now() < start + length) {
        if (!process_.LineComes(kGlance)) continue;
        AwaitFrame();
        ++frames;
    }
    const std::chrono::duration<double> passed = Clock::now() - start;
    // 20 ms of processor time in one second give 2 percent. Several busy threads can exceed 100.
    return {100 * (ProcessorTime() - usedBefore) / passed, frames / passed.count()};
}

std::chrono::nanoseconds WindowedRun::ProcessorTime() const {
    std::chrono::nanoseconds total{};
    for (const auto& thread :
         std::filesystem::directory_iterator(ProcessFolder(process_.Id()) + "/task")) {
        long long nanoseconds = 0;
        // The first number is the time spent on a processor, in nanoseconds. If it cannot be read,
        // the thread adds 0.
        std::ifstream(thread.path() / "schedstat") >> nanoseconds;
        total += std::chrono::nanoseconds(nanoseconds);
    }
    return total;
}

}  // namespace tarrowyn::bench
