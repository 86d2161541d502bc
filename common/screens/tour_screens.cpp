// The screens for a tournament that is over and for a game's quota that is met.

#include <string>

#include "common/display/clocks.h"
#include "common/display/data_file.h"
#include "common/display/pcx.h"
#include "common/display/sound.h"
#include "common/display/text.h"
#include "common/framework/player_file.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"
#include "common/screens/dialog.h"
#include "common/screens/score_screens.h"
#include "common/screens/tour_layout.h"

namespace tarrowyn {
namespace {

// How far cclok must run down before the next image of the lights.
constexpr int kLightsTicks = 2;

// Gives both screens the same answer when the mouse slides off a button.
class TourScreen : public Dialog {
protected:
    using Dialog::Dialog;

    void OnSlideOff() override { StartEffect(Effect::ButtonDown, Wait::Yes); }
};

class EndScreen : public TourScreen {
public:
    // Keeps a reference, because OnRelease changes the seat's own record; the record must outlive
    // the dialog.
    explicit EndScreen(PlayerStuff& record)
        : TourScreen(LoadDataFile(kEndSheet), kEndButtons), record_(record) {}

private:
    static void DisplayText(std::string_view text, Point at) {
        DisplayMessage(text, at, kEndTextColor, Font::Small);
    }

    void Draw() override {
        LoadPCX(kEndPicture);
        DrawButtons();
        if (const auto title = TournamentTitle(record_.tournament); !title.empty()) {
            const std::string path = FinalFilePath(record_.pname, record_.tournament);
            DisplayText(title, kEndTitleAt);
            // Keeps what follows the last backslash. Without one, rfind gives npos, which wraps to
            // 0 when 1 is added, and the whole path is shown.
            DisplayText(path.substr(path.rfind('\\') + 1), kEndFileNameAt);
        }
        DisplayText(std::to_string(record_.startBank), kEndStartBankAt);
        DisplayText(std::to_string(record_.bank), kEndBankAt);
        DisplayText(GainInPercent(record_), kEndPercentAt);
        // The picture has just covered the lights; a zero clock lets the next OnPass draw them
        // without waiting.
        cclok = 0;
    }

    void OnPass() override {
        if (cclok != 0) return;
        // The step advances before drawing, so the images appear in the order 5, 6, 4.
        lightAnimPt_ = (lightAnimPt_ + 1) % kLightsImages;
        DrawObject(kLightsAt, kFirstLightsImage + lightAnimPt_, Sheet());
        cclok = kLightsTicks;
    }

    void OnRelease(int button) override {
        // Cleared before goodbye, so that the record no longer counts as a person's while the
        // program winds up.
        record_.human = false;
        goodbye(button == kEndPlayAnother ? ExitStatus::TournamentOver : ExitStatus::Done);
    }

    PlayerStuff& record_;
    int lightAnimPt_ = 0;
};

class QuotaScreen : public TourScreen {
public:
    explicit QuotaScreen(Tournament kind)
        : TourScreen(LoadDataFile(kQuotaSheet), kQuotaButtons), kind_(kind) {}

private:
    void Draw() override {
        LoadPCX(kQuotaPicture);
        DrawObject(kQuotaNoticeAt, kQuotaNoticeImage, Sheet());
        DrawButtons();
    }

    // A machine has no other seats to play on.
    void OnRelease(int /*button*/) override {
        // These two kinds end the program once the quota is met. For the others the dialog merely
        // closes, and play can go on.
        if (kind_ == Tournament::Slots || kind_ == Tournament::VideoPoker) {
            goodbye(ExitStatus::Done);
        }
        Close();
    }

    Tournament kind_;
};

}  // namespace

// Any flag other than Over brings up the quota screen. The record is looked up inside the
// callback, when the screen is actually built.
void HandleTourScreen(int who, TourFlag tourFlag) {
    VisitDialogScreen([who, tourFlag] {
        if (tourFlag == TourFlag::Over) {
            EndScreen(player[who]).Run();
        } else {
            QuotaScreen(player[who].tournament).Run();
        }
    });
}

}  // namespace tarrowyn
