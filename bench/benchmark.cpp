// Prints what the programs cost, beside the figures that we hold them to. It judges nothing.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/desktop_pointer.h"
#include "bench/windowed_run.h"
#include "tests/support/headless_program.h"
#include "tests/support/table_home.h"
#include "tests/support/tables.h"

namespace tarrowyn::bench {
namespace {

using namespace std::chrono_literals;
using test::Table;

constexpr Size kDesktop{1920, 1080};
constexpr Money kDeepPockets = 1'000'000;
constexpr const char* kPlayerFile = "Ann.DAT";

void Report(const std::string& what, double figure, const char* unit, const char* aim = "") {
    std::printf("%-44s %8.2f %-5s %s\n", what.c_str(), figure, unit, aim);
    std::fflush(stdout);
}

// Sorts its own copy, so the caller's samples keep their order. The index rounds down: of 15
// samples, 50 percent gives 14 * 50 / 100 = 7, the middle one, and 100 percent gives 14, the
// largest. There must be at least one sample.
double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

double Median(const std::vector<double>& samples) {
    return Percentile(samples, 50);
}

// A home in which a person waits for the game, with computer players in the other seats.
struct FullHouse : test::TemporaryHome {
    explicit FullHouse(GameId game) {
        std::vector guests{test::Person("Ann", kDeepPockets)};
        // At a slot machine Ann stays alone. Elsewhere the number of guests so far, from 1 up,
        // also tells the computer players apart.
        while (!IsSlotMachine(game) && guests.size() < kSeats) {
            guests.push_back(test::Computer(static_cast<int>(guests.size()), kDeepPockets));
        }
        test::SeatPlayers(*this, guests);
    }
};

struct Starts {
    std::vector<double> milliseconds;
    std::vector<double> megabytes;

    // Building the argument has already waited for the first frame. The load that Watch returns is
    // dropped: the call lets the program run on for 300 ms, so that memory is read after that and
    // not at the first frame.
    void Add(WindowedRun run) {
        run.Watch(300ms);
        milliseconds.push_back(run.TimeToFirstFrame().count());
        megabytes.push_back(run.ResidentMegabytes());
    }
};

void MeasureStart(const test::VirtualDesktop& desktop, GameId game) {
    constexpr int kStarts = 15;
    const std::string program = test::TableOf(game).program;
    Starts bare;
    Starts ours;
    // The two programs take turns, so that a machine that slows down midway burdens both medians
    // alike.
    for (int i = 0; i < kStarts; ++i) {
        const FullHouse home(game);
        bare.Add({"bench/bare_window", desktop});
        ours.Add({"bin/" + program, desktop});
    }
    // `samples` is a pointer to a member of Starts, so one lambda reads either list from both
    // programs. Medians of 30 ms against 24 ms print a ratio of 1.25.
    const auto compare = [&](const std::string& what, auto samples, const char* unit) {
        Report(what + ", bare window", Median(bare.*samples), unit);
        Report(what + ", " + program, Median(ours.*samples), unit);
        Report("  ratio", Median(ours.*samples) / Median(bare.*samples), "", "at most 1.5");
    };
    compare("first frame", &Starts::milliseconds, "ms");
    compare("resident memory", &Starts::megabytes, "MB");
}

void MeasureWaiting(const test::VirtualDesktop& desktop) {
    constexpr int kMoves = 100;
    constexpr int kStride = 5;
    const FullHouse home(GameId::Blackjack);
    WindowedRun run("bin/blackjack", desktop);
    // Frames of the opening would count as waiting, so the watch starts after three seconds
    // without one.
    run.AwaitStillness(3s);
    Report("waiting for input, with music", run.Watch(10s).percentOfCore, "% CPU", "at most 0.5");

    const auto movePointer = PointerOf(desktop.Settings().at("DISPLAY"));
    std::vector<double> delays;
    for (int i = 0; i < kMoves; ++i) {
        // The pause lets frames of the previous move run out; otherwise AwaitFrame could return
        // one of those and the delay would come out too short.
        run.AwaitStillness(40ms);
        const Clock::time_point moved = Clock::now();
        // x goes from 640 to 1135 in steps of 5, so each move lands on a new spot.
        movePointer({kDesktop.width / 3 + i * kStride, kDesktop.height / 2});
        // The stamp comes from the other process, but both sides read the steady clock, so the two
        // times can be subtracted.
        delays.push_back(Milliseconds(run.AwaitFrame() - moved).count());
    }
    Report("pointer move to frame, median", Median(delays), "ms", "at most 5");
    Report("pointer move to frame, worst", Percentile(delays, 100), "ms");
}

void MeasureSpin(test::VirtualDesktop& desktop) {
    const FullHouse home(GameId::SlotFJ);
    WindowedRun run("bin/slotfj", desktop);
    // The machine forgets clicks made before it waits for a bet, after the opening scroll.
    run.AwaitStillness(1s);
    desktop.FindWindow();
    desktop.Click(test::TableOf(GameId::SlotFJ).plainPlay.front().area.Centre());
    // The coins and the arm come first; the spin is the busiest second that follows.
    Load busiest;
    for (int second = 0; second < 5; ++second) {
        const Load load = run.Watch(1s);
        // Each maximum is kept by itself, so the two figures may come from different seconds.
        busiest.percentOfCore = std::max(busiest.percentOfCore, load.percentOfCore);
        busiest.framesPerSecond = std::max(busiest.framesPerSecond, load.framesPerSecond);
    }
    Report("reel spin", busiest.percentOfCore, "% CPU", "at most 15");
    Report("reel spin", busiest.framesPerSecond, "fps", "about 60");
}

// Plays for about two seconds and counts a round whenever a pass has changed Ann's file.
void MeasureHeadless(const Table& table) {
    const FullHouse home(table.game);
    test::HeadlessProgram program(table.program, home);
    // Read before play starts, so that the first pass has something to be compared with.
    std::optional<Bytes> saved = home.Read(kPlayerFile);
    int rounds = 0;
    const Clock::time_point start = Clock::now();
    // The time is checked between passes, so the last one may run over. The rate therefore divides
    // by the time that really passed: 450 rounds in 2.25 s make 200 a second.
    while (Clock::now() < start + 2s && !program.Ended()) {
        table.PlayPlainly(program);
        // Every round is saved, but for a roll at craps, of which one pass of clicks makes one.
        const std::optional<Bytes> before = std::exchange(saved, home.Read(kPlayerFile));
        if (saved != before || table.game == GameId::Craps) ++rounds;
    }
    const std::chrono::duration<double> passed = Clock::now() - start;
    Report("headless rounds, " + table.program, rounds / passed.count(), "/s", "at least 200");
}

}  // namespace
}  // namespace tarrowyn::bench

int main() {
    using namespace tarrowyn;
    // One desktop serves all the windowed measurements in turn; the headless ones do without it.
    test::VirtualDesktop desktop(bench::kDesktop);
    bench::MeasureStart(desktop, GameId::Blackjack);
    bench::MeasureStart(desktop, GameId::SlotDF);
    bench::MeasureWaiting(desktop);
    bench::MeasureSpin(desktop);
    for (const test::Table& table : test::AllTables()) bench::MeasureHeadless(table);
}
