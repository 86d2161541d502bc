// One station in the test's own process and on virtual time. The test plays the other stations.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>

#include "tests/support/script.h"
#include "tests/support/table_home.h"

namespace tarrowyn::test {

class StationTest : public testing::Test {
protected:
    // Tried at every tick of the station's waits, until it returns true. Then the next one is.
    using Step = std::function<bool()>;

    StationTest();
    ~StationTest() override;

    void Queue(Step step) { steps_.push_back(std::move(step)); }
    void QueueKey(std::string_view name);
    bool StepsLeft() const { return !steps_.empty(); }

    // Seats the guests, which starts the link, and then runs `game`.
    Ending Play(
        const std::vector<Guest>& guests, const Script::Action& game = [] {});

    // The record of a person at another station.
    static PlayerStuff Remote(const std::string& name, Money bank = 700);

    TemporaryHome home;
    Script script;

private:
    static void Tick();

    static inline std::deque<Step> steps_;
};

}  // namespace tarrowyn::test
