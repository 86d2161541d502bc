// The screen behind the table's Help button.

#include <algorithm>

#include "common/display/clocks.h"
#include "common/display/data_file.h"
#include "common/display/pcx.h"
#include "common/framework/upcalls.h"
#include "common/screens/dialog.h"
#include "common/screens/help_layout.h"
#include "common/screens/help_text.h"

namespace tarrowyn {
namespace {

constexpr int kFirstRepeatTicks = 10;
constexpr int kRepeatTicks = 3;

class HelpViewer : public Dialog {
public:
    explicit HelpViewer(GameId desiredText)
        : Dialog(LoadDataFile(kHelpSheet), HelpButtons),
          text_(HelpText(LoadDataFile(HelpFile(desiredText)))),
          lines_(SeparateTheMessage(text_, helptextRect.Width(), Font::Small)) {}

private:
    void Draw() override {
        LoadPCX(kHelpPicture);
        DrawButtons();
        DisplayHelpLines();
    }

    void DisplayHelpLines() const {
        FillRect(helptextRect, kHelpPaper);
        // A short text leaves the lower rows blank. The sum topHelpLine_ + row stays within lines_
        // because Scroll never lets the top go past the last full window.
        for (int row = 0; row < std::min(kHelpLines, LineCount()); ++row) {
            const Point at = helptextRect.TopLeft() + Point{0, row * kHelpLineHeight};
            DisplayMessage(lines_[topHelpLine_ + row], at, kBlack, Font::Small);
        }
    }

    // Holding an arrow starts to scroll only after 10 ticks, and then goes on by a line every 3
    // ticks. Without this wait a short click could scroll here and again at its release.
    void OnPress(int /*button*/) override { bclok = kFirstRepeatTicks; }

    void OnPass() override {
        if (Depressed() == kNone || Depressed() == kHelpDone || bclok != 0) return;
        Scroll(Depressed());
        bclok = kRepeatTicks;
    }

    void OnRelease(int button) override {
        if (button == kHelpDone) {
            Close();
        } else {
            // The release scrolls one line too, so a short click moves by one, and a long press by
            // its repeats plus one.
            Scroll(button);
        }
    }

    void Scroll(int arrow) {
        const int lastTop = std::max(LineCount() - kHelpLines, 0);
        topHelpLine_ = std::clamp(topHelpLine_ + (arrow == kHelpLineOn ? 1 : -1), 0, lastTop);
        DisplayHelpLines();
    }

    int LineCount() const { return static_cast<int>(lines_.size()); }

    // Must stay declared before lines_, which is built from it and holds views into it. Changing
    // this string later would leave those views dangling.
    std::string text_;
    std::vector<std::string_view> lines_;
    int topHelpLine_ = 0;
};

}  // namespace

void HandleHelpButton(int /*who*/, GameId desiredText) {
    VisitDialogScreen([desiredText] { HelpViewer(desiredText).Run(); });
}

}  // namespace tarrowyn
