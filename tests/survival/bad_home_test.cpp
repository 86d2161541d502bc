// A home in which nothing can be saved: the disk is full, or the folder is read-only.
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/survival/plain_session.h"

namespace tarrowyn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Programs that are started while it lives can write only the first two bytes of any file. Going
// beyond them raises a signal; a program that ignores it sees its write fail, as on a full disk.
class TinyFiles {
public:
    // Both the signal reaction and the limit pass to a child through fork and exec, so a program
    // started now is bound by them from its first write.
    explicit TinyFiles(sighandler_t reaction) : formerReaction_(std::signal(SIGXFSZ, reaction)) {
        getrlimit(RLIMIT_FSIZE, &former_);
        // Only the soft limit shrinks. The hard one stays, since without privilege it could not be
        // raised again.
        const rlimit tiny{2, former_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit goes first, so that the former reaction never meets a tiny limit.
    ~TinyFiles() {
        setrlimit(RLIMIT_FSIZE, &former_);
        std::signal(SIGXFSZ, formerReaction_);
    }

private:
    sighandler_t formerReaction_;
    rlimit former_{};
};

enum class Trouble { FullDisk, ReadOnly };

class BadHome : public testing::TestWithParam<Trouble> {
protected:
    BadHome() { OpenHouse(home, table); }
    // Runs before `home` is destroyed, while the folder's rights can still be given back.
    ~BadHome() override { chmod(home.Path().c_str(), S_IRWXU); }

    // The house was laid out in the constructor, while the folder could still be written to.
    void SetUp() override {
        if (GetParam() != Trouble::ReadOnly) return;
        chmod(home.Path().c_str(), S_IRUSR | S_IXUSR);
        // Root writes anywhere, unless the programs that it starts lose the right to.
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
        // A child has to ask, because the dropped capability is lost only on exec and this process
        // keeps its own. Exit status 0 means that the folder is writable even so.
        if (ChildProcess({"test", "-w", home.Path()}).Wait() == 0) {
            GTEST_SKIP() << "no folder is read-only for this user";
        }
    }

    // The limit is lifted on return, when the program has already inherited it, so the test itself
    // can write again. The reference holds until the next Start, which replaces the program.
    HeadlessProgram& Start(const std::string& name, const Launch& launch = {}) {
        std::optional<TinyFiles> full;
        if (GetParam() == Trouble::FullDisk) full.emplace(SIG_IGN);
        return program_.emplace(name, home, launch);
    }

    // The endings are the system's texts for EFBIG and EACCES.
    std::string Complaint(const std::string& file) const {
        const bool full = GetParam() == Trouble::FullDisk;
        return home.PathOf(file) + (full ? ": File too large\n" : ": Permission denied\n");
    }

    const Table table = TableOf(GameId::SlotDF);
    const TemporaryFolder home;

private:
    // Declared after `home`, so the program goes before its folder does.
    std::optional<HeadlessProgram> program_;
};

TEST_P(BadHome, AGameSaysSoAtOnceAndLeavesTheOldFilesWhole) {
    const Savings before(home);
    HeadlessProgram& game = Start(table.program);
    table.PlayPlainly(game);
    EXPECT_EQ(game.Output(), "Could not save Ann: " + Complaint(kPlayerFile));

    game.Click(table.Push(kMenuButton).area);
    EXPECT_THAT(game.Output(), HasSubstr("Could not write " + Complaint("holdit.dat")));
    EXPECT_EQ(game.Finish(), kQuit);
    EXPECT_TRUE(Savings(home) == before);
    EXPECT_EQ(home.Names().front(), kPlayerFile) << "a draft has stayed";
}

TEST_P(BadHome, TheCasinoSaysSoAndStartsNoGame) {
    const Savings before(home);
    // Each name makes a different file the first that cannot be written.
    for (const auto& [name, file] : {std::pair{"Ann", "curgame.dta"}, {"Bob", "Bob.DAT"}}) {
        HeadlessProgram& casino = Start("casino", {.arguments = {"craps", "--player", name}});
        EXPECT_EQ(casino.Finish(), kQuit);
        EXPECT_EQ(casino.Output(), "casino: cannot write " + Complaint(file));
    }
    EXPECT_TRUE(Savings(home) == before);
    EXPECT_THAT(home.Names(), ElementsAre(kPlayerFile, kPotFile, "curgame.dta"));
}

INSTANTIATE_TEST_SUITE_P(Survival, BadHome, testing::Values(Trouble::FullDisk, Trouble::ReadOnly),
                         [](const auto& each) {
                             return each.param == Trouble::FullDisk ? "FullDisk" : "ReadOnly";
                         });

TEST(Drafts, OfProgramsThatDiedWhileSavingDoNotPileUp) {
    const Table table = TableOf(GameId::SlotFB);
    const TemporaryFolder home;
    // This one's writer still runs.
    const std::string inUse = ".draft-" + std::to_string(getpid());
    home.Write(inUse, "");
    for (int deaths = 0; deaths < 3; ++deaths) {
        OpenHouse(home, table);
        std::optional<TinyFiles> deadly(SIG_DFL);
        HeadlessProgram game(table.program, home);
        // The running game keeps its limit, while this process needs its own back for the next
        // OpenHouse.
        deadly.reset();
        // A negative status is the number of the signal that killed the game.
        ASSERT_EQ(game.Finish(), -SIGXFSZ);
        EXPECT_EQ(SavedPlayer(home, kPlayerFile).bank, kFirstBank);
    }
    // Three deaths and the draft in use would make four if they piled up. Two remain: the one in
    // use and that of the last death, which no later start has cleared.
    EXPECT_THAT(home.Names(), testing::Contains(testing::StartsWith(".draft-")).Times(2));
    EXPECT_TRUE(home.Read(inUse));
}

}  // namespace
}  // namespace tarrowyn::test
