#include "platform/comms/shared_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/temporary_home.h"

namespace tarrowyn::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SharedFolder, MovedAsideIsStillTheOneAndALinkInItsPlaceIsNotFollowed) {
    const test::TemporaryFolder shared, aside, elsewhere;
    shared.Write("pdata", "token");
    const SharedFolder folder = SharedFolder::Open(shared.Path() + '/');
    ASSERT_TRUE(folder);
    const std::string moved = aside.PathOf("shared");
    fs::rename(shared.Path(), moved);
    fs::create_directory_symlink(elsewhere.Path(), shared.Path());

    const auto token = SharedFile::Open(folder, "pdata", SharedFile::IfMissing::Fail);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->Read(5), BytesOf("token"));
    EXPECT_TRUE(SharedFile::Open(folder, "mdata", SharedFile::IfMissing::Create));
    EXPECT_THAT(elsewhere.Names(), IsEmpty());
    EXPECT_TRUE(fs::is_regular_file(moved + "/mdata"));
}

TEST(SharedFolder, IsFollowedToWhereTheLinkThatNamesItLeadsAtTheStart) {
    const test::TemporaryFolder shared, links;
    const std::string link = links.PathOf("club");
    fs::create_directory_symlink(shared.Path(), link);
    EXPECT_TRUE(SharedFile::Open(SharedFolder::Open(link), "pdata", SharedFile::IfMissing::Create));
    EXPECT_THAT(shared.Names(), ElementsAre("pdata"));
}

TEST(SharedFolder, OfTheHomeIsFoundByItsDosPathWhateverTheLetterCase) {
    const test::TemporaryHome home;
    fs::create_directory(home.PathOf("Club"));
    home.Write("Club/PDATA", "token");
    const auto token = SharedFile::Open(SharedFolder::Open("c:\\wyrn\\CLUB\\"), "pdata",
                                        SharedFile::IfMissing::Fail);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->Read(5), BytesOf("token"));

    EXPECT_TRUE(
        SharedFile::Open(SharedFolder::Open("c:\\wyrn\\"), "mdata", SharedFile::IfMissing::Create));
    EXPECT_THAT(home.Names(), ElementsAre("Club", "mdata"));
    EXPECT_FALSE(SharedFolder::Open("c:\\elsewhere\\"));
}

TEST(SharedFile, IsOnlyANameInItsFolder) {
    const test::TemporaryFolder shared;
    fs::create_directory(shared.PathOf("inner"));
    shared.Write("inner/pdata", "token");
    const SharedFolder folder = SharedFolder::Open(shared.Path());
    EXPECT_FALSE(SharedFile::Open(folder, "inner/pdata", SharedFile::IfMissing::Fail));
    EXPECT_FALSE(SharedFile::Open(folder, "..", SharedFile::IfMissing::Create));
    EXPECT_FALSE(SharedFile::Open(SharedFolder(), "pdata", SharedFile::IfMissing::Create));
}

}  // namespace
}  // namespace tarrowyn::platform
