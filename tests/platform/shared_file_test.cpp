/*
 * Tests a folder shared by several programs and the files in it, on a real file system. A
 * SharedFolder is opened first, and files are then opened, created or removed through it by bare
 * name. The tests put links, folders, second names and files of the wrong size in the way, and
 * check both the result and that files elsewhere keep their bytes. Failures come back as empty
 * values, with the reason for a folder in WhyNot.
 */
#include "platform/comms/shared_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/name_flipper.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SharedFolder, MovedAsideIsStillTheOneAndALinkInItsPlaceIsNotFollowed) {
    const test::TemporaryFolder shared, aside, elsewhere;
    shared.Write("pdata", "token");
    // The folder is opened before it is moved, so what follows shows that the object holds on to
    // the folder itself and not to its path.
    const SharedFolder folder = SharedFolder::Open(shared.Path() + '/');
    ASSERT_TRUE(folder);
    const std::string moved = aside.PathOf("shared");
    fs::rename(shared.Path(), moved);
    // The old path now leads to another folder. Looking the path up again would miss the token and
    // put the new file in the wrong place.
    fs::create_directory_symlink(elsewhere.Path(), shared.Path());

    const auto token = SharedFile::Open(folder, "pdata", 5);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->Read(5), BytesOf("token"));
    EXPECT_TRUE(SharedFile::Create(folder, "mdata", {}));
    EXPECT_THAT(elsewhere.Names(), IsEmpty());
    EXPECT_TRUE(fs::is_regular_file(moved + "/mdata"));
}

TEST(SharedFolder, IsFollowedToWhereTheLinkThatNamesItLeadsAtTheStart) {
    const test::TemporaryFolder shared, links;
    const std::string link = links.PathOf("club");
    fs::create_directory_symlink(shared.Path(), link);
    // A link in the path is followed while the folder is being opened, unlike one that takes the
    // folder's place later.
    EXPECT_TRUE(SharedFile::Create(SharedFolder::Open(link), "pdata", {}));
    EXPECT_THAT(shared.Names(), ElementsAre("pdata"));
}

TEST(SharedFolder, OfTheHomeIsFoundByItsDosPathWhateverTheLetterCase) {
    const test::TemporaryHome home;
    fs::create_directory(home.PathOf("Club"));
    home.Write("Club/PDATA", "token");
    // The folder is "Club" and the file "PDATA" on disk, so both parts have to be matched without
    // regard to case.
    const SharedFolder club = SharedFolder::Open("c:\\wyrn\\CLUB\\");
    const auto token = SharedFile::Open(club, "pdata", 5);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->Read(5), BytesOf("token"));
    // A name that is taken in any letter case is taken.
    EXPECT_FALSE(SharedFile::Create(club, "Pdata", {}));

    // The home itself can be the shared folder too.
    EXPECT_TRUE(SharedFile::Create(SharedFolder::Open("c:\\wyrn\\"), "mdata", {}));
    EXPECT_THAT(home.Names(), ElementsAre("Club", "mdata"));
}

TEST(SharedFolder, ThatDoesNotOpenSaysWhy) {
    const test::TemporaryHome home;
    const test::TemporaryFolder shared;
    shared.Write("pdata", "token");
    // The first two are paths of the system and the last two DOS paths. Only a DOS path inside the
    // home can be used, which gives the last case a reason of its own.
    const std::pair<std::string, std::string> cases[]{
        {shared.PathOf("gone"), "No such file or directory"},
        {shared.PathOf("pdata"), "Not a directory"},
        {"c:\\wyrn\\gone\\", "No such file or directory"},
        {"d:\\club\\", "it is not in c:\\wyrn\\"},
    };
    for (const auto& [path, why] : cases) {
        const SharedFolder folder = SharedFolder::Open(path);
        EXPECT_FALSE(folder) << path;
        EXPECT_EQ(folder.WhyNot(), why) << path;
        // A folder that did not open can still be passed on, and every use of it simply fails.
        EXPECT_FALSE(SharedFile::Create(folder, "pdata", {})) << path;
    }
}

TEST(SharedFile, IsOnlyANameInItsFolder) {
    const test::TemporaryFolder shared;
    fs::create_directory(shared.PathOf("inner"));
    shared.Write("inner/pdata", "token");
    const SharedFolder folder = SharedFolder::Open(shared.Path());
    // The file exists and has the right size of 5, so the slash in the name is the only reason to
    // refuse it.
    EXPECT_FALSE(SharedFile::Open(folder, "inner/pdata", 5));
    EXPECT_FALSE(SharedFile::Create(folder, "..", {}));
    EXPECT_FALSE(folder.Remove("inner/pdata"));
    EXPECT_FALSE(SharedFile::Create(SharedFolder(), "pdata", {}));
    EXPECT_TRUE(fs::exists(shared.PathOf("inner/pdata")));
}

// Whoever makes names in the folder may put anything under a file's name. Only a plain file of
// the right size with one name is opened, and nothing that has the name is followed or written.
TEST(SharedFile, OpensOnlyAPlainFileOfItsSizeAndOneName) {
    const test::TemporaryFolder shared, elsewhere;
    elsewhere.Write("precious", "keep");
    // The file has two names now. All its bytes and its size of 4 are as asked for below, so only
    // the second name can be why it is refused.
    fs::create_hard_link(elsewhere.PathOf("precious"), shared.PathOf("second"));
    fs::create_symlink(elsewhere.PathOf("precious"), shared.PathOf("link"));
    fs::create_directory(shared.PathOf("folder"));
    shared.Write("plain", "keep");
    const SharedFolder folder = SharedFolder::Open(shared.Path());

    EXPECT_TRUE(SharedFile::Open(folder, "plain", 4));
    // The size must match exactly: a file of 4 bytes is refused both as too short for 5 and as too
    // long for 3.
    EXPECT_FALSE(SharedFile::Open(folder, "plain", 5));
    EXPECT_FALSE(SharedFile::Open(folder, "plain", 3));
    for (const char* const taken : {"second", "link", "folder"}) {
        EXPECT_FALSE(SharedFile::Open(folder, taken, 4)) << taken;
    }
    for (const char* const taken : {"second", "link", "folder", "plain"}) {
        // Create never takes over a name in use, not even that of a plain file, so nothing is
        // overwritten.
        EXPECT_FALSE(SharedFile::Create(folder, taken, BytesOf("lost"))) << taken;
    }
    EXPECT_FALSE(SharedFile::Open(folder, "missing", 0));

    // Taking a name away leaves the file that it named, which has another.
    EXPECT_TRUE(folder.Remove("second"));
    EXPECT_TRUE(folder.Remove("link"));
    // The name is already gone, and Remove says so by returning false.
    EXPECT_FALSE(folder.Remove("second"));
    EXPECT_EQ(elsewhere.Read("precious"), BytesOf("keep"));
    // The freed name gets a new file of its own. Had the old one been reused, "precious" would now
    // read "made".
    const auto made = SharedFile::Create(folder, "second", BytesOf("made"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Read(4), BytesOf("made"));
    EXPECT_EQ(elsewhere.Read("precious"), BytesOf("keep"));
    EXPECT_EQ(shared.Read("plain"), BytesOf("keep"));
}

// The name is now and then a second name of the file that has just lost it, as the file is
// looked at.
TEST(SharedFile, NeverOpensAFileElsewhereWhoseSecondNameComesAndGoes) {
    constexpr int kTries = 300;
    const test::TemporaryFolder shared, elsewhere;
    elsewhere.Write("precious", "Notes for the next visit, mine only\n");
    const SharedFolder folder = SharedFolder::Open(shared.Path());
    int opened = 0;
    for (int n = 0; n < kTries; ++n) {
        // Declared inside the loop, so each round starts and ends its own flipper.
        const test::NameFlipper flipper(shared.PathOf("pdata"), elsewhere.PathOf("precious"));
        // Adds 1 for a round in which the file was opened, so a single success among the 300 fails
        // the test.
        opened += SharedFile::Open(folder, "pdata", 4).has_value();
    }
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace tarrowyn::platform
