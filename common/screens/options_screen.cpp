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

std::vector<Button> OptionButtons(const OptionsScreen& screen) {
    // Without limits the two boxes have no area, and so are never hit.
    const LimitBoxes limits = screen.limits.value_or(LimitBoxes{});
    std::vector<Button> buttons{CancelButton(screen.buttonsTop),
                                AcceptButton(screen.buttonsTop),
                                {limits.upper.area},
                                {limits.lower.area}};
    for (const TickGroup& group : screen.tickGroups) {
        for (const TickChoice& choice : group.choices) {
            buttons.push_back({RectAt(choice.topLeft, kTickSize)});
        }
    }
    return buttons;
}

class OptionsDialog : public Dialog {
public:
    OptionsDialog(const OptionsScreen& screen, const OptionValues& inForce)
        : Dialog(LoadDataFile(kOptionsSheet), OptionButtons(screen)),
          screen_(screen),
          inForce_(inForce),
          edited_(inForce) {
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

    void Draw() override {
        LoadPCX(screen_.picture);
        DrawButtons();
    }

    void DrawButton(int button) override {
        if (button == kUpperBox || button == kLowerBox) {
            DrawBox(button);
            return;
        }
        if (button >= kFirstTick) {
            const Tick& tick = ticks_[button - kFirstTick];
            const bool ticked = edited_.ticked.at(tick.group) == tick.value;
            ButtonAt(button).picture = ticked ? kTickedImage : kUntickedImage;
        }
        Dialog::DrawButton(button);
    }

    void DrawBox(int button) {
        if (!screen_.limits) return;
        const Money amount = button == kUpperBox ? edited_.upper : edited_.lower;
        DisplayStringInEditBox(ButtonAt(button).area, std::to_string(amount), Sheet());
    }

    void OnRelease(int button) override {
        if (button >= kFirstTick) {
            const Tick& tick = ticks_[button - kFirstTick];
            edited_.ticked.at(tick.group) = tick.value;
        } else if (button == kAccept || button == kCancel) {
            if (button == kAccept) accepted_ = edited_;
            Close();
        } else if (screen_.limits) {
            const bool upper = button == kUpperBox;
            Edit(upper ? screen_.limits->upper : screen_.limits->lower,
                 upper ? &OptionValues::upper : &OptionValues::lower);
        }
        DrawButtons();
    }

    void Edit(const EditBox& box, Money OptionValues::*amount) {
        OptionValues proposed = edited_;
        const Money old = (box.startsAfresh ? inForce_ : edited_).*amount;
        const Money typed = HandleEditBox(box.area, old, Sheet());
        proposed.*amount = typed;
        if (box.least <= typed && typed <= box.most && proposed.lower < proposed.upper) {
            edited_ = proposed;
        }
    }

    const OptionsScreen& screen_;
    const OptionValues& inForce_;
    OptionValues edited_;
    std::vector<Tick> ticks_;
    std::optional<OptionValues> accepted_;
};

}  // namespace

std::optional<OptionValues> RunTheOption(const OptionsScreen& screen, const OptionValues& inForce) {
    OptionsDialog dialog(screen, inForce);
    VisitDialogScreen([&] { dialog.Run(); });
    return dialog.Accepted();
}

}  // namespace tarrowyn
