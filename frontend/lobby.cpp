/*
 * Runs the lobby, where persons arrange the seats and the tournament until they pick a game or
 * quit. VisitLobby opens the display, input and sound, runs the dialog, closes them again and
 * hands back the chosen table, if any. Inside the dialog, clicks and keys change the party, the
 * selection and the name being typed, and Draw rebuilds the whole screen from that state. Button
 * numbers fall into consecutive ranges for games, seat buttons, whole seats and tournaments, and
 * many methods rely on that order.
 */
#include "frontend/lobby.h"

#include <utility>

#include "common/display/clocks.h"
#include "common/display/data_file.h"
#include "common/display/input_queue.h"
#include "common/display/keyboard.h"
#include "common/display/mouse.h"
#include "common/display/pcx.h"
#include "common/display/sound.h"
#include "common/framework/player_file.h"
#include "common/framework/sheets.h"
#include "common/screens/dialog.h"
#include "common/screens/edit_box.h"
#include "frontend/lobby_display.h"
#include "frontend/lobby_wording.h"
#include "frontend/party.h"

namespace tarrowyn::casino {
namespace {

constexpr int kLightsTicks = 3;

// Views the one character as a name of its own, so typing follows the same rule as the finished
// name.
bool BelongsInName(char key) {
    return IsDosBaseName({&key, 1});
}

class Lobby : public Dialog {
public:
    // The party is the caller's own, so changes to seats and tournament remain even when the
    // person quits.
    explicit Lobby(CurrentGame& party)
        : Dialog(LoadDataFile(kLobbySheet), LobbyButtons()), party_(party) {}

    const std::optional<Table>& Chosen() const { return chosen_; }

private:
    struct SeatOrder {
        int seat;
        Occupant wanted;
    };

    // The seat in party_ keeps its former occupant while a name is typed; FinishTyping is what
    // writes the new one.
    struct Typing {
        int seat;
        std::string name;
        TextCursor cursor;
    };

    // The seat that was clicked, and who sat there then.
    struct Selection {
        int seat;
        SeatChoice before;
    };

    void Draw() override {
        DrawPCX(picture_);
        DrawSign();
        for (int seat = 0; seat < kSeats; ++seat) {
            const SeatChoice shown = Shown(seat);
            // The cursor goes into the caption only and never becomes part of the name.
            const std::string caption =
                IsTyping(seat) ? typing_->cursor.After(shown.name) : shown.name;
            DisplaySeat(seat, shown, caption, party_.tournament, Sheet());
            // The role is shown where no buttons are, so a seat has one or the other.
            if (!ShowsButtons(seat)) DisplayRole(seat, OccupantOf(shown), Sheet());
        }
        if (selected_) FrameSeat(selected_->seat);
        DrawButtons();
        DisplayHint(Hint());
    }

    void DrawSign() { DrawObject(kSignArea.TopLeft(), kFirstSignImage + lightsStep_, Sheet()); }

    void DrawButton(int index) override {
        // A whole seat has no image of its own.
        const std::optional<SeatOrder> order = OrderOf(index);
        // A seat's own buttons appear only while it is pointed at or selected.
        if (order && (index >= kFirstWholeSeatButton || !ShowsButtons(order->seat))) return;
        const Button& button = ButtonAt(index);
        const bool lit = button.position == 0 && IsLit(index);
        DrawObject(button.area.TopLeft(), lit ? button.picture + kLitImage : button.Image(),
                   Sheet());
    }

    // Being lit means different things by range: a game or the quit button is under the mouse, a
    // seat button names the present occupant, and a tournament button the present kind.
    bool IsLit(int button) const {
        if (button < kFirstSeatButton) return button == pointedAt_;
        if (const auto order = OrderOf(button)) {
            return OccupantOf(Shown(order->seat)) == order->wanted;
        }
        return button == kFirstTournamentButton + static_cast<int>(party_.tournament);
    }

    bool IsPointedAt(int seat) const {
        const std::optional<SeatOrder> order = OrderOf(pointedAt_);
        return order && order->seat == seat;
    }

    bool IsSelected(int seat) const { return selected_ && selected_->seat == seat; }

    bool ShowsButtons(int seat) const { return IsPointedAt(seat) || IsSelected(seat); }

    bool IsTyping(int seat) const { return typing_ && typing_->seat == seat; }

    SeatChoice Shown(int seat) const {
        return IsTyping(seat) ? SeatChoice{kFirstPersonKind, typing_->name} : party_.seats[seat];
    }

    // What a button of the seats asks for.
    std::optional<SeatOrder> OrderOf(int button) const {
        if (button < kFirstSeatButton || button >= kFirstTournamentButton) return std::nullopt;
        if (button < kFirstWholeSeatButton) {
            const int index = button - kFirstSeatButton;
            // Seat buttons are numbered seat by seat, one for each occupant. With three occupants,
            // index 7 gives seat 7 / 3 = 2 and occupant 7 % 3 = 1.
            return SeatOrder{index / kOccupants, static_cast<Occupant>(index % kOccupants)};
        }
        const int seat = button - kFirstWholeSeatButton;
        // A whole seat asks for more of what it shows: the next character on a computer's seat, a
        // new name on a person's or an empty one.
        return SeatOrder{seat, Shown(seat).IsComputer() ? Occupant::Computer : Occupant::Person};
    }

    std::string Hint() const {
        if (typing_) {
            return NameObjection(typing_->name, typing_->seat, party_)
                .value_or("Type a name of up to 8 letters, then press Enter.");
        }
        // Away from the controls, the seat that was clicked keeps its hint.
        const int about =
            pointedAt_ == kNone && selected_ ? kFirstWholeSeatButton + selected_->seat : pointedAt_;
        if (about == kNone) return "Click a game to play, or a seat to change who sits there.";
        // Has to come before the range test below, which takes the number for an index into
        // kGames.
        if (about == kQuitButton) return "Leave the casino. Every bank is saved.";
        if (about < kFirstSeatButton) return GameHint(kGames.at(about), party_);
        if (const auto order = OrderOf(about)) {
            if (about < kFirstWholeSeatButton) return SeatHint(Shown(order->seat), order->wanted);
            return IsSelected(order->seat) ? PickedSeatHint(Shown(order->seat))
                                           : PickSeatHint(Shown(order->seat));
        }
        return std::string(kTournaments.at(about - kFirstTournamentButton).summary);
    }

    void OnMove(int button) override {
        // Stores the new button and compares the old one, so the screen is redrawn only when the
        // mouse reaches another button.
        if (std::exchange(pointedAt_, button) != button) Draw();
    }

    void OnPass() override {
        if (typing_ && typing_->cursor.Blink()) Draw();
        // Follows the cursor's test, so that blinking does not wait for the lights.
        if (cclok != 0) return;
        cclok = kLightsTicks;
        lightsStep_ = (lightsStep_ + 1) % kLightsSteps;
        DrawSign();
    }

    void OnKey(int key) override {
        if (key == kKeyEsc) {
            // Dropped without FinishTyping, so the half-typed name is lost and the seat returns to
            // its state at selection.
            typing_.reset();
            PutBack();
        } else if (typing_) {
            // A capital S in a name is not meant to switch the effects off.
            gTableSoundOn = true;
            TypeKey(typing_->name, key, {kLongestBaseName, BelongsInName});
            if (key == kKeyEnter) {
                FinishTyping();
                // Ends the selection as well, after which Esc can no longer undo the change.
                selected_.reset();
            }
        } else {
            return;
        }
        Draw();
    }

    void PutBack() {
        // Undoes everything since the seat was selected, even several changes of character.
        if (selected_) party_.seats[selected_->seat] = selected_->before;
        selected_.reset();
    }

    // With no name, or one that is refused, the seat stays as it was.
    void FinishTyping() {
        if (typing_ && !typing_->name.empty() &&
            !NameObjection(typing_->name, typing_->seat, party_)) {
            // Shown builds the new occupant from typing_, so this must come before the reset.
            party_.seats[typing_->seat] = Shown(typing_->seat);
        }
        typing_.reset();
    }

    void OnRelease(int button) override {
        // Worked out before FinishTyping, because the order of a whole seat depends on what it
        // shows. Click a computer's seat while typing a name there, and the order is for a person;
        // afterwards, with the name refused, it would be for a computer.
        const std::optional<SeatOrder> order = OrderOf(button);
        FinishTyping();
        if (order) {
            ClickSeat(*order, button >= kFirstWholeSeatButton);
        } else {
            // Clicking elsewhere accepts the seat's changes; only Esc puts them back.
            selected_.reset();
            if (button == kQuitButton) {
                Close();
            } else if (button >= kFirstTournamentButton) {
                party_.tournament = static_cast<Tournament>(button - kFirstTournamentButton);
            } else {
                Choose(kGames.at(button));
            }
        }
        Draw();
    }

    // The first click on a seat only picks it out, so that it shows its buttons, which act at once.
    void ClickSeat(SeatOrder order, bool wholeSeat) {
        if (IsSelected(order.seat)) {
            ChangeSeat(order);
            return;
        }
        // Recorded before ChangeSeat runs, so that Esc can restore the earlier occupant.
        selected_ = Selection{order.seat, party_.seats[order.seat]};
        if (!wholeSeat) ChangeSeat(order);
    }

    void ChangeSeat(SeatOrder order) {
        SeatChoice& seat = party_.seats[order.seat];
        switch (order.wanted) {
            // Starts with an empty name and leaves the seat alone until a name is accepted.
            case Occupant::Person: typing_ = Typing{order.seat}; break;
            case Occupant::Computer: seat = NextCharacter(party_, order.seat); break;
            case Occupant::Nobody: seat = {}; break;
        }
    }

    void Choose(const GameEntry& game) {
        const auto tell = [this](const Notice& notice) { ShowNotice(notice, Sheet()); };
        if (const std::optional<Notice> objection = GameObjection(game, party_)) {
            // Once the notice is gone, the game's button is not left lit, and its hint is not left
            // showing, until the mouse moves onto a button again.
            pointedAt_ = kNone;
            tell(*objection);
            return;
        }
        // Admission happens while the lobby is still open, so a notice about a fresh stake can be
        // shown over it.
        chosen_ = Table{game, AdmitParty(game, PartyAt(game.id, party_), tell)};
        Close();
    }

    CurrentGame& party_;
    Bytes picture_ = LoadDataFile(kLobbyPicture);
    int pointedAt_ = kNone;
    int lightsStep_ = 0;
    std::optional<Typing> typing_;
    std::optional<Selection> selected_;
    // Stays empty when the person quits, which tells the caller that no game is to start.
    std::optional<Table> chosen_;
};

}  // namespace

std::optional<Table> VisitLobby(CurrentGame& party, bool silent) {
    LoadTheFonts();
    // Built before the video mode is set, so the sheet and the picture are loaded by then.
    Lobby lobby(party);
    debug = silent;
    gTableSoundOn = true;
    Set320x200Mode();
    SetMouseInterrupt();
    SetInterrupts();
    WorxInitialize();
    FlushMouse();

    lobby.Run();

    // The game has a window of its own, and needs the sound device.
    ResetInterrupts();
    ResetMouseInterrupt();
    platform::CloseVideo();
    WorxTerminate();
    // Gives a copy, since the lobby itself ends with this function.
    return lobby.Chosen();
}

}  // namespace tarrowyn::casino
