// The main() of every test program. Each test begins where a program begins, whether the tests run
// one to a process, as under CTest, or all in one, in any order and as often as asked.

#include <gtest/gtest.h>

#include "platform/run_state.h"

namespace {

class FreshStart : public testing::EmptyTestEventListener {
    // Before the test's fixture is made.
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        tarrowyn::platform::StartRunAgain();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
