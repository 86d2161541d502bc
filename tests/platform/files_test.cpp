/*
 * Exercises the file functions against a temporary home folder. Files are written and read by
 * their DOS paths through the platform layer, while the fixture looks at the real folder to see
 * which names and bytes are there. The tests cover letter case, the shipped files behind those of
 * the home, paths that lead outside, a write that fails halfway and the choice of the home folder.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "platform/paths.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test gets a fresh fixture, and so a home of its own.
class Files : public testing::Test {
protected:
    test::TemporaryHome home;
};

TEST_F(Files, AreFoundInAnyCaseAndKeepTheCaseTheyWereMadeWith) {
    ASSERT_TRUE(ReplaceFile(HomePath("Anna.plr"), BytesOf("first")));
    // This full DOS path means the same file as HomePath("Anna.plr"), so the bytes are replaced
    // and no second name appears.
    ASSERT_TRUE(ReplaceFile("C:\\WYRN\\ANNA.PLR", BytesOf("second")));
    EXPECT_THAT(home.Names(), ElementsAre("Anna.plr"));
    EXPECT_EQ(ReadFile(HomePath("anna.PLR")), BytesOf("second"));

    EXPECT_TRUE(RemoveFile(HomePath("aNNa.plr")));
    EXPECT_FALSE(RemoveFile(HomePath("Anna.plr")));
    EXPECT_FALSE(FileExists(HomePath("Anna.plr")));
    EXPECT_EQ(ReadFile(HomePath("Anna.plr")), std::nullopt);
}

TEST_F(Files, OfTheHomeHideTheShippedOnesWhichStayUntouched) {
    const std::string path = HomePath("DEAL.WAV");
    const std::optional<Bytes> shipped = ReadFile(path);
    ASSERT_TRUE(shipped);
    // With no copy in the home there is nothing to remove, and the shipped file does not count.
    EXPECT_FALSE(RemoveFile(path));

    ASSERT_TRUE(ReplaceFile(path, BytesOf("mine")));
    EXPECT_EQ(ReadFile(path), BytesOf("mine"));
    EXPECT_EQ(ReadFile("WYRN\\deal.wav"), shipped);

    EXPECT_FALSE(ReplaceFile("wyrn\\new.wav", BytesOf("mine")));
    EXPECT_FALSE(FileExists("wyrn\\new.wav"));
}

TEST_F(Files, NeverLieOutsideTheHomeOrTheDataFolder) {
    home.Write("secret", "kept");
    // The home moves one level down, so that "..\secret" would reach a file that really exists.
    setenv("TARROWYN_HOME", home.PathOf("inner").c_str(), 1);
    // This also creates the new home folder, without which the paths below could fail merely
    // because it is missing. The file "a" is there for the name with a zero byte: cut short at
    // that byte, it would find this file.
    ASSERT_TRUE(ReplaceFile(HomePath("a"), {}));

    for (const std::string& path :
         {HomePath("..\\secret"), HomePath("../secret"), HomePath(".\\..\\secret"), HomePath(""),
          HomePath(std::string("a\0b", 3)), home.PathOf("secret"), std::string("c:\\secret"),
          std::string("..\\..\\CMakeCache.txt"), std::string("wav/../../../CMakeCache.txt")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadFile(path), std::nullopt);
        EXPECT_FALSE(ReplaceFile(path, BytesOf("spoilt")));
        EXPECT_FALSE(RemoveFile(path));
    }
    EXPECT_EQ(home.Read("secret"), BytesOf("kept"));
}

TEST_F(Files, KeepTheirOldBytesWhenTheNewOnesDoNotFit) {
    home.Write("bank", "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, so the old one can be put back afterwards.
    const rlimit nearlyFull{100, limit.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool replaced = ReplaceFile(HomePath("bank"), Bytes(200));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(replaced);
    EXPECT_THAT(LastFileError(), HasSubstr(home.PathOf("bank") + ": File too large"));
    EXPECT_EQ(home.Read("bank"), BytesOf("old"));
    // Nothing half written is left beside the old file.
    EXPECT_THAT(home.Names(), ElementsAre("bank"));
}

TEST_F(Files, HaveTheirHomeWhereTheEnvironmentSays) {
    setenv("HOME", "/home/anna", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(HomeFolder(), home.Path());
    unsetenv("TARROWYN_HOME");
    EXPECT_EQ(HomeFolder(), "/data/tarrowyn");
    // An empty variable counts as unset, so the choice falls through to HOME. TARROWYN_HOME comes
    // before both.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(HomeFolder(), "/home/anna/.local/share/tarrowyn");
}

}  // namespace
}  // namespace tarrowyn::platform
