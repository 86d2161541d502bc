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
    // The sound is on only while both speech and effects are: S switches the effects alone. What
    // the command line silenced stays silent for the whole run, whatever the switches say.
    static bool SoundIsOn() { return !debug && gTableSoundOn && gameOptions.soundfx; }

    void Draw() override {
        LoadPCX(kMenuPicture);
        DrawButtons();
    }

    // The switches show the music and the sound as they are, whatever switched them.
    void DrawButton(int button) override {
        if (button == kMenuMusic) {
            ButtonAt(button).picture = gameOptions.music ? kMusicOnImage : kMusicOffImage;
        } else if (button == kMenuSound) {
            ButtonAt(button).picture = SoundIsOn() ? kSoundOnImage : kSoundOffImage;
        }
        Dialog::DrawButton(button);
    }

    void OnPress(int button) override {
        if (button == kMenuSound) {
            // When the command line silenced the game, there is nothing to switch on.
            if (!debug) gTableSoundOn = gameOptions.soundfx = !SoundIsOn();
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
            case kMenuSound: tsoundfx_ = gameOptions.soundfx; break;
            case kMenuQuit: goodbye(ExitStatus::Quit);
        }
        Draw();
    }

    void OnKey(int key) override {
        if (key == kKeyAltM) DrawButton(kMenuMusic);
        if (key == kKeySound) DrawButton(kMenuSound);
    }

    bool tsoundfx_ = gameOptions.soundfx;
};

}  // namespace

void HandleMenuButton(int /*who*/) {
    VisitDialogScreen([] { Menu().Run(); });
}

}  // namespace tarrowyn
