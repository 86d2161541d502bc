/*
 * Checks that a bare program name is looked up along the PATH handed to the child, using a link to
 * echo under a name of its own.
 */
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temporary_home.h"

namespace tarrowyn::test {
namespace {

TEST(ChildProcessTest, FindsAProgramOnThePathThatItGivesTheChild) {
    const TemporaryFolder folder;
    std::filesystem::create_symlink(std::filesystem::canonical("/bin/echo"), folder.PathOf("say"));
    ChildProcess say({"say", "found"}, {{"PATH", folder.Path()}});
    EXPECT_EQ(say.ReadAll(), "found\n");
    EXPECT_EQ(say.Wait(), 0);
}

}  // namespace
}  // namespace tarrowyn::test
