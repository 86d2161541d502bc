/*
 * Works an options screen from its description: tick boxes in groups, two optional amounts, Cancel
 * and OK. The dialog changes only edited_, its own copy of the values in force, and copies that to
 * accepted_ when OK is released. RunTheOption hands accepted_ to its caller, so after Cancel the
 * result is empty and the caller's values are untouched.
 */
#include "common/screens/options_screen.h"

#include <string>

#include "common/display/data_file.h"
#include "common/display/pcx.h"
#include "common/screens/dialog.h"
#include "common/screens/edit_box.h"
#include "common/screens/options_layout.h"

namespace tarrowyn {
namespace {

// The tick boxes of all groups follow these.
enum OptionButton { kCancel, kAccept, kUpperBox, kLowerBox, kFirstTick };

// The first four buttons must follow the order of OptionButton, and the boxes are there even
// without limits, so that the ticks always start at kFirstTick.
std::vector<Button> OptionButtons(const OptionsScreen& screen) {
    // Without limits the two boxes have no area, and so are never hit.
    const LimitBoxes limits = screen.limits.value_or(LimitBoxes{});
    std::vector<Button> buttons{CancelButton(screen.buttonsTop),
                                AcceptButton(screen.buttonsTop),
                                {limits.upper.area, kEditBoxImage},
                                {limits.lower.area, kEditBoxImage}};
    for (const TickGroup& group : screen.tickGroups) {
        for (const TickChoice& choice : group.choices) {
            buttons.push_back({RectAt(choice.topLeft, kTickSize)});
        }
    }
    return buttons;
}

// The picture is shown before the sheet is read, so that a sheet that cannot be had ends the
// program on this screen.
SpriteSheet LoadTheOption(std::string_view picture) {
    LoadPCX(picture);
    return LoadDataFile(kOptionsSheet);
}

class OptionsDialog : public Dialog {
public:
    OptionsDialog(const OptionsScreen& screen, const OptionValues& inForce)
        : Dialog(LoadTheOption(screen.picture), OptionButtons(screen)),
          screen_(screen),
          inForce_(inForce),
          edited_(inForce) {
        // Walks the groups in the same order as OptionButtons, so button kFirstTick + n belongs to
        // ticks_[n]. With groups of two and three choices, button 6 is ticks_[2], the first choice
        // of the second group.
        for (std::size_t group = 0; group < screen.tickGroups.size(); ++group) {
            for (const TickChoice& choice : screen.tickGroups[group].choices) {
                ticks_.push_back({group, choice.value});
            }
        }
    }

    const std::optional<OptionValues>& Accepted() const { return accepted_; }

private:
    struct Tick {
        std::size_t group;
        int value;
    };

    static bool IsBox(int button) { return button == kUpperBox || button == kLowerBox; }

    // The picture is not drawn here, because LoadTheOption has already shown it during
    // construction.
    void Draw() override {
        DrawButtons();
        ShowAmount(kUpperBox);
        ShowAmount(kLowerBox);
    }

    // A box is drawn bare, pressed or not: its amount is shown only when it has been edited.
    void DrawButton(int button) override {
        if (IsBox(button) && !screen_.limits) return;
        if (button >= kFirstTick) {
            const Tick& tick = ticks_[button - kFirstTick];
            // OptionValues::ticked needs an entry for every group that has choices, as at() throws
            // for a missing one. If the value matches no choice, the whole group is shown
            // unticked.
            const bool ticked = edited_.ticked.at(tick.group) == tick.value;
            ButtonAt(button).picture = ticked ? kTickedImage : kUntickedImage;
        }
        Dialog::DrawButton(button);
    }

    void ShowAmount(int box) {
        if (!screen_.limits) return;
        const Money amount = box == kUpperBox ? edited_.upper : edited_.lower;
        DisplayStringInEditBox(ButtonAt(box).area, std::to_string(amount), Sheet());
    }

    void DrawGroup(std::size_t group) {
        for (std::size_t tick = 0; tick < ticks_.size(); ++tick) {
            if (ticks_[tick].group == group) DrawButton(kFirstTick + static_cast<int>(tick));
        }
    }

    void OnRelease(int button) override {
        if (button >= kFirstTick) {
            const Tick& tick = ticks_[button - kFirstTick];
            edited_.ticked.at(tick.group) = tick.value;
            // The whole group is redrawn, so that the choice ticked before loses its tick.
            DrawGroup(tick.group);
        } else if (button == kAccept || button == kCancel) {
            if (button == kAccept) accepted_ = edited_;
            Close();
        } else if (screen_.limits) {
            const bool upper = button == kUpperBox;
            Edit(upper ? screen_.limits->upper : screen_.limits->lower,
                 upper ? &OptionValues::upper : &OptionValues::lower);
            // Shows what edited_ holds now, so a refused amount gives way to the one that stood
            // before.
            ShowAmount(button);
        }
    }

    void Edit(const EditBox& box, Money OptionValues::*amount) {
        OptionValues proposed = edited_;
        // With startsAfresh, the box opens on the amount in force even after an accepted edit. If
        // 500 is in force and 800 was typed earlier, it opens with 500, and Esc then puts 500 back
        // in edited_ as well.
        const Money old = (box.startsAfresh ? inForce_ : edited_).*amount;
        const Money typed = HandleEditBox(box.area, old, Sheet());
        proposed.*amount = typed;
        // Both bounds are allowed, but the two amounts may not be equal. Each edit is checked
        // against the other amount as it stands, so going from 1 and 100 to 200 and 500 takes the
        // upper one first: 200 is refused while the upper is 100.
        if (box.least <= typed && typed <= box.most && proposed.lower < proposed.upper) {
            edited_ = proposed;
        }
    }

    // Held by reference, like inForce_, so both arguments must outlive the dialog.
    const OptionsScreen& screen_;
    const OptionValues& inForce_;
    OptionValues edited_;
    std::vector<Tick> ticks_;
    std::optional<OptionValues> accepted_;
};

}  // namespace

std::optional<OptionValues> RunTheOption(const OptionsScreen& screen, const OptionValues& inForce) {
    std::optional<OptionValues> accepted;
    VisitDialogScreen([&] {
        OptionsDialog dialog(screen, inForce);
        dialog.Run();
        // The dialog ends with this lambda, so its result is copied out here.
        accepted = dialog.Accepted();
    });
    return accepted;
}

}  // namespace tarrowyn
