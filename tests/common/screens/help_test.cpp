/*
 * Checks how help text is taken out of its data file, wrapped and scrolled. HelpText extracts the
 * text of a document, SeparateTheMessage breaks it into lines for a width in pixels, and the
 * viewer shows kHelpLines of them at a time. The wrapping and header cases call these functions
 * directly, while the viewer cases queue pointer steps and expectations in script, which play once
 * CloseViewer opens the viewer. Shipped help files are read too, so a change of their wording can
 * fail here.
 */
#include "common/display/data_file.h"
#include "common/display/screen.h"
#include "common/display/text.h"
#include "common/framework/upcalls.h"
#include "common/screens/help_layout.h"
#include "common/screens/help_text.h"
#include "tests/common/screens/dialog_fixture.h"

namespace tarrowyn::test {
namespace {

using testing::ElementsAre;

using HelpWrapTest = DialogTest;

constexpr std::array kEveryHelp{GameId::Blackjack, GameId::Baccarat, GameId::Draw5, GameId::Stud5,
                                GameId::Stud7,     GameId::SlotDF,   GameId::Craps};

// The width is given as a sample string, so the cases hold whatever the font's pixel widths are.
std::vector<std::string_view> WrapToWidthOf(std::string_view widest, std::string_view text) {
    return SeparateTheMessage(text, StringWidth(widest, Font::Small), Font::Small);
}

TEST_F(HelpWrapTest, BreaksAfterTheLastSpaceThatFits) {
    EXPECT_THAT(WrapToWidthOf("11 22", "11 22"), ElementsAre("11 22"));
    // The space that ends a line counts towards its width: after "11 22" the next space no longer
    // fits, so the break falls back to the one after "11".
    EXPECT_THAT(WrapToWidthOf("11 22", "11 22 33"), ElementsAre("11 ", "22 33"));
    EXPECT_THAT(WrapToWidthOf("11 22 ", "11 22 33"), ElementsAre("11 22 ", "33"));
    EXPECT_THAT(WrapToWidthOf("11 22", "11\r\n\r\n22"), ElementsAre("11\r", "\n\r", "\n22"));
    EXPECT_THAT(WrapToWidthOf("11 22", "`11 22`"), ElementsAre("`11 22`"))
        << "bold counts as plain";
}

// The wrap does not see that bold letters are a pixel wider, so each page is written to fit.
TEST_F(HelpWrapTest, NoShippedLineDrawsPastTheWindow) {
    constexpr Color kPaper = 5;
    const RECT band{0, helptextRect.top, kScreenWidth, helptextRect.top + 2 * kHelpLineHeight};
    const RECT beyond{helptextRect.right, band.top, band.right, band.bottom};
    for (const GameId game : kEveryHelp) {
        const std::string text = HelpText(LoadDataFile(HelpFile(game)));
        for (const std::string_view line :
             SeparateTheMessage(text, helptextRect.Width(), Font::Small)) {
            // Repainted for each line, or pixels left by an earlier line would be blamed on this
            // one.
            FillRect(band, kPaper);
            DisplayMessage(line, helptextRect.TopLeft(), kBlack, Font::Small);
            bool inside = true;
            for (int y = beyond.top; y < beyond.bottom; ++y) {
                for (int x = beyond.left; x < beyond.right; ++x) {
                    inside = inside && getapixel({x, y}) == kPaper;
                }
            }
            EXPECT_TRUE(inside) << HelpFile(game) << ": " << line;
        }
    }
}

// The keys that work everywhere are named alike everywhere, as the README names them.
TEST(HelpText, EveryGameNamesTheCommonKeysAlike) {
    for (const GameId game : kEveryHelp) {
        const std::string text = HelpText(LoadDataFile(HelpFile(game)));
        for (const std::string_view key : {"`Shift-S` sound effects on or off",
                                           "`Alt-M` music on or off", "`Alt-Q` leave the casino"}) {
            // The leading line break demands that the key opens a line of its own.
            EXPECT_THAT(text, testing::HasSubstr("\r\n" + std::string(key))) << HelpFile(game);
        }
    }
}

TEST_F(HelpWrapTest, CutsAnOverlongWordAndLosesNothing) {
    EXPECT_THAT(WrapToWidthOf("1234", "1 234567890"), ElementsAre("1 ", "2345", "6789", "0"));
    // Even where no character fits, each line takes one, so the wrap moves on and ends.
    EXPECT_THAT(SeparateTheMessage("12", 1, Font::Small), ElementsAre("1", "2", ""));

    // 70000 characters are more than a 16-bit position can count; at seven to a line they make
    // 10000 lines.
    const std::string endless(70000, '8');
    const std::vector<std::string_view> lines = WrapToWidthOf("8888888", endless);
    EXPECT_EQ(lines.size(), 10000);
    EXPECT_THAT(lines, testing::Each("8888888"));
}

TEST(HelpText, SurvivesALyingHeader) {
    const auto textEndingAt = [](int end) {
        // The text starts at byte 128, and bytes 14 and 15 give its end, low byte first. So 133
        // leaves five characters, "rules", and 128 leaves none. An end past the document or before
        // the text is ignored, and the whole rest is taken.
        Bytes document(128, 'h');
        document[14] = static_cast<std::uint8_t>(end);
        document[15] = static_cast<std::uint8_t>(end >> 8);
        Append(document, BytesOf("rules and more"));
        return HelpText(document);
    };
    EXPECT_EQ(textEndingAt(133), "rules");
    EXPECT_EQ(textEndingAt(128), "");
    EXPECT_EQ(textEndingAt(0xFFFF), "rules and more");
    EXPECT_EQ(textEndingAt(3), "rules and more");
    // These 16 bytes reach just far enough to hold the end mark, but not the full header; the
    // single byte below lacks even the mark.
    EXPECT_EQ(HelpText(BytesOf("no header at all")), "");
    EXPECT_EQ(HelpText(BytesOf("x")), "");
}

class HelpViewerTest : public DialogTest {
protected:
    void ExpectTopLine(int top) {
        for (int row = 0; row < kHelpLines; ++row) {
            ExpectText(std::string(lines.at(top + row)), {74, 35 + 10 * row}, kBlack, 175);
        }
    }
    // Leaves the button down, so the caller must queue the release.
    void Hold(HelpButton arrow) {
        script.Move(HelpButtons[arrow].area.Centre());
        script.Send("press left");
    }
    void CloseViewer() {
        script.Click(HelpButtons[kHelpDone].area);
        ExpectReturnToTable([] { HandleHelpButton(0, GameId::Stud5); });
    }

    const std::string text = HelpText(LoadDataFile("help\\5shelp.wri"));
    // Must be declared after text, since members are initialised in order and these views point
    // into it.
    const std::vector<std::string_view> lines = SeparateTheMessage(text, 171, Font::Small);
};

TEST_F(HelpViewerTest, AClickScrollsOneLineButNotPastTheTop) {
    script.Click(HelpButtons[kHelpLineBack].area);
    ExpectTopLine(0);
    script.Click(HelpButtons[kHelpLineOn].area);
    script.Click(HelpButtons[kHelpLineOn].area);
    ExpectTopLine(2);
    script.Click(HelpButtons[kHelpLineBack].area);
    ExpectTopLine(1);
    CloseViewer();
}

// The first repeat comes on the tenth tick and the next ones every third: 12 more ticks scroll
// four lines, from 1 to 5. A release away from the arrow adds nothing.
TEST_F(HelpViewerTest, AHeldArrowRepeatsUntilThePointerLeavesOrTheTextEnds) {
    Hold(kHelpLineOn);
    script.Wait(9);
    ExpectTopLine(0);
    script.Wait(1);
    ExpectTopLine(1);
    script.Wait(3 * 4);
    ExpectTopLine(5);
    script.Move({5, 5});
    script.Wait(20);
    script.Send("release left");
    ExpectTopLine(5);

    const auto count = static_cast<int>(lines.size());
    Hold(kHelpLineOn);
    script.Wait(3 * count);
    script.Send("release left");
    ExpectTopLine(count - kHelpLines);
    Hold(kHelpLineBack);
    script.Wait(10);
    script.Send("release left");
    // Ten ticks give one repeat, and the release on the arrow scrolls once more as a click does,
    // which makes two.
    ExpectTopLine(count - kHelpLines - 2);
    CloseViewer();
}

}  // namespace
}  // namespace tarrowyn::test
