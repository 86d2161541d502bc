// The generator as a whole: its checks, and the files that the build made with it.

#include <gtest/gtest.h>

#include <filesystem>

#include "assets/kit/painting.h"
#include "assets/output.h"
#include "common/display/pcx.h"
#include "tests/support/child_process.h"
#include "tests/support/picture.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // The iterator gives no fixed order, and paths relative to the folder let two trees be
    // compared file by file.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    return files;
}

fs::path DataFolder() {
    return test::BuildPath("share/tarrowyn");
}

TEST(Output, RefusesAFileThatIsTooLargeOrMadeTwice) {
    const test::TemporaryFolder folder;
    Output output(folder.Path());

    EXPECT_THROW(output.Write(DataFile{"spr\\A.img", 3}, Bytes(4)), std::runtime_error);
    // The refused write above must not count as the making of the file, or this one would fail as
    // a second.
    output.Write(DataFile{"spr\\A.img", 4}, Bytes(4));
    EXPECT_EQ(folder.Read("spr/a.img"), Bytes(4));
    // Names that differ only in case end up as one file, here spr/a.img, so this is a second
    // making.
    EXPECT_THROW(output.Write("spr\\a.img", Bytes(1)), std::runtime_error);
}

TEST(Output, ChecksEachProgramsOwnBuffers) {
    const auto check = [](const ProgramFiles& program) {
        const test::TemporaryFolder folder;
        Output output(folder.Path());
        // Require comes first and CheckRequired last, for a missing file can only be noticed once
        // writing is over. A fresh Output for each call keeps the programs' demands apart.
        output.Require(program);
        for (const std::string_view font : fontimgfilenames) output.Write(font, Bytes(10));
        output.Write("pic\\table.pcx", Bytes(10));
        output.CheckRequired();
    };
    EXPECT_NO_THROW(check({.tablePicture = {"pic\\table.pcx", 10}}));
    // The file has 10 bytes, so a buffer of 9 is one too small; the next line does the same with
    // one of the four fonts.
    EXPECT_THROW(check({.tablePicture = {"pic\\table.pcx", 9}}), std::runtime_error);
    EXPECT_THROW(check({.fontbufsizes = {10, 10, 9, 10}}), std::runtime_error);
    EXPECT_THROW(check({.buttonSheet = {"spr\\missing.img", 10}}), std::runtime_error);
}

TEST(Generator, MakesTheSameBytesAgain) {
    const test::TemporaryFolder folder;
    test::ChildProcess generator({test::BuildPath("assets/make_data"), folder.Path()});
    // Reads to the end before waiting, since a child blocked on a full pipe would never exit.
    const std::string complaints = generator.ReadAll();
    ASSERT_EQ(generator.Wait(), 0) << complaints;

    const std::vector<fs::path> files = FilesUnder(folder.Path());
    // With no files the loop would check nothing and the test would pass.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        // EXPECT_TRUE in place of EXPECT_EQ keeps whole files out of the failure message.
        EXPECT_TRUE(folder.Read(file.string()) == test::ReadRealFile(DataFolder() / file)) << file;
    }
}

TEST(Generator, ImageMagickSeesThePicturesAsTheProgramsDo) {
    // The screen's colours have six bits a channel.
    constexpr std::uint32_t kShownBits = 0xFCFCFC;
    const test::TemporaryFolder folder;
    int pictures = 0;
    for (const fs::path& file : FilesUnder(DataFolder())) {
        if (file.extension() != ".pcx") continue;
        ++pictures;
        const std::string copy = folder.PathOf("copy.ppm");
        ASSERT_EQ(test::ChildProcess({"convert", DataFolder() / file, "-depth", "8", copy}).Wait(),
                  0)
            << file;
        const test::Picture theirs = test::LoadPicture(copy);

        (theirs.size == kDialogScreen ? Set320x200Mode : Set640x480Mode)();
        ASSERT_EQ(DrawPCX(test::ReadRealFile(DataFolder() / file).value()), PcxResult::Ok) << file;
        // Compares the top six bits of each channel: 0x80 and 0x82 pass as equal, 0x80 and 0x84 do
        // not.
        EXPECT_TRUE(std::ranges::equal(theirs.pixels, test::CurrentScreen().pixels,
                                       [](auto a, auto b) { return ((a ^ b) & kShownBits) == 0; }))
            << file;
    }
    EXPECT_GT(pictures, 0);
}

TEST(Painting, ReducesToAPaletteThatKeepsTheFixedColours) {
    constexpr Color kPaper = 251;
    constexpr Rgb kPaperRgb = 0xF4ECD8;
    Painting painting({200, 60});
    painting.Fill(RECT{0, 0, 200, 40},
                  Gradient(Along({0, 0}, {200, 40}), {0x102040, 0xF0A020, kPaperRgb}));
    // Rows 50 to 59 stay unpainted, and the reduced picture must leave them blank.
    painting.Fill(RECT{0, 40, 200, 50}, kPaperRgb);

    const RgbPalette palette = ChoosePalette({painting}, {{kPaper, kPaperRgb}});
    EXPECT_EQ(palette[kBlack], 0x000000U);
    EXPECT_EQ(palette[kPaper], kPaperRgb);
    EXPECT_EQ(palette[kDialogWhite], 0xFFFFFFU);

    const Canvas reduced = painting.Reduced(palette);
    // The fixed colour has to come out under its own index everywhere, with no other colour mixed
    // in.
    EXPECT_EQ(reduced.Cropped({0, 40, 200, 50}), Canvas({200, 10}, kPaper));
    EXPECT_EQ(reduced.Cropped({0, 50, 200, 60}), Canvas({200, 10}));
    double worst = 0;
    ForEachPoint({0, 0, 200, 40}, [&](Point p) {
        const Tint shown = palette[reduced.At(p)];
        for (std::size_t c = 0; c < shown.channels.size(); ++c) {
            worst = std::max(worst, std::abs(shown.channels[c] - painting.At(p).channels[c]));
        }
    });
    // The largest error of a single channel anywhere in the gradient counts, not an average.
    EXPECT_LT(worst, 8);
}

}  // namespace
}  // namespace tarrowyn::assets
