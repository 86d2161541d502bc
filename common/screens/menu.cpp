// The menu behind the table's Menu button.

#include "common/display/data_file.h"
#include "common/display/keyboard.h"
#include "common/display/pcx.h"
#include "common/display/sound.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"
#include "common/screens/dialog.h"
#include "common/screens/menu_layout.h"
#include "common/screens/score_screens.h"

namespace tarrowyn {
namespace {

// The two switches are heard at the press, and settled at the release.
class Menu : public Dialog {
public:
    Menu() : Dialog(LoadDataFile(kMenuSheet), MenuButtons) {
        ButtonAt(kMenuStandings).Enable(NrPlaying() > 0);
    }

private:
    void Draw() override {
        LoadPCX(kMenuPicture);
        ShowSwitches();
    }

    void ShowSwitches() {
        ButtonAt(kMenuMusic).picture = gameOptions.music ? kMusicOnImage : kMusicOffImage;
        ButtonAt(kMenuSound).picture = tsoundfx_ ? kSoundOnImage : kSoundOffImage;
        DrawButtons();
    }

    void OnPress(int button) override {
        if (button == kMenuSound) {
            gTableSoundOn = gameOptions.soundfx = !tsoundfx_;
        } else if (button == kMenuMusic && gameOptions.music) {
            KillMidiBlock();
        } else if (button == kMenuMusic) {
            RestartMidi();
        }
    }

    bool KeepsPressOver(int button) const override {
        return button == kMenuMusic || button == kMenuSound;
    }

    void OnRelease(int button) override {
        switch (static_cast<MenuButton>(button)) {
            case kMenuResume:
                gameOptions.soundfx = tsoundfx_;
                Close();
                break;
            case kMenuLeave: goodbye(ExitStatus::Done);
            case kMenuHighScores: HandleHighScoreButton(Sheet()); break;
            case kMenuStandings:
                // Outside a tournament there is nothing to stand in.
                if (tournamentMode != Tournament::None) HandleTournamentStandings(Sheet());
                break;
            case kMenuMusic: gameOptions.music = !gameOptions.music; break;
            case kMenuSound: tsoundfx_ = !tsoundfx_; break;
            case kMenuQuit: goodbye(ExitStatus::Quit);
        }
        Draw();
    }

    void OnKey(int key) override {
        if (key == kKeyAltM) ShowSwitches();
    }

    bool tsoundfx_ = gameOptions.soundfx;
};

}  // namespace

void HandleMenuButton(int /*who*/) {
    VisitDialogScreen([] { Menu().Run(); });
}

}  // namespace tarrowyn
