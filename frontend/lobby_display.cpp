/*
 * Draws a seat, its role word, its frame and the hint line, and runs the notice as a small dialog.
 * A seat's inner areas count from its corner, so they are moved there before use. Nothing is kept
 * between calls: a person's bank is looked up through FindPerson whenever the seat is drawn.
 */
#include "frontend/lobby_display.h"

#include "common/display/keyboard.h"
#include "common/display/screen.h"
#include "common/display/text.h"
#include "common/framework/player_file.h"
#include "common/screens/dialog.h"
#include "frontend/persons.h"

namespace tarrowyn::casino {
namespace {

void DisplayCentred(std::string_view text, RECT area, Color color) {
    DisplayCenteredMessage(text, {area.Centre().x, area.top}, color, Font::Small);
}

// Short enough for a seat, however large.
std::string BankText(Money bank) {
    constexpr Money kMillion = 1'000'000;
    // Whole millions are cut, not rounded: 9999999 is written out in full, 10000000 becomes $10m
    // and 12999999 becomes $12m.
    const bool vast = bank >= 10 * kMillion;
    return "$" + (vast ? std::to_string(bank / kMillion) + "m" : std::to_string(bank));
}

class NoticeDialog : public Dialog {
public:
    NoticeDialog(const Notice& notice, const SpriteSheet& sheet)
        : Dialog(sheet, {&kNoticeButton, 1}), notice_(notice) {}

private:
    void Draw() override {
        DrawObject(kNoticeArea.TopLeft(), kNoticeImage, Sheet());
        DisplayCentred(notice_.what, kNoticeArea.MovedBy({0, 15}), kLobbyGold);
        DisplayCentred(notice_.consequence, kNoticeArea.MovedBy({0, 29}), kLobbyCream);
        DrawButtons();
    }

    void OnRelease(int /*button*/) override { Close(); }
    void OnKey(int key) override {
        if (key == kKeyEnter) Close();
    }

    // Only a reference, so the notice must outlive the dialog. ShowNotice keeps to this by running
    // the dialog to its end before it returns.
    const Notice& notice_;
};

}  // namespace

void DisplaySeat(int seat, const SeatChoice& choice, std::string_view caption, Tournament kind,
                 const SpriteSheet& sheet) {
    const Point corner = SeatArea(seat).TopLeft();
    int image = choice.IsPerson() ? kPersonImage : kNobodyImage;
    // The character images follow the order of the roster, so the first character's kind gives
    // kFirstCharacterImage itself.
    if (choice.IsComputer()) image = kFirstCharacterImage + choice.kind - kFirstCharacterKind;
    DrawObject(corner, image, sheet);
    DisplayCentred(choice.IsEmpty() ? "Empty" : caption, kSeatNameArea.MovedBy(corner),
                   choice.IsPerson() ? kLobbyGold : kLobbyCream);
    // Only a name that can name a file is looked up. A person without a record is shown the stake
    // that a newcomer gets.
    if (!choice.IsPerson() || !IsDosBaseName(choice.name)) return;
    const std::optional<PlayerStuff> record = FindPerson(choice.name, kind);
    DisplayCentred(BankText(record ? record->bank : kFirstStake), kSeatDetailArea.MovedBy(corner),
                   kDialogWhite);
}

void DisplayRole(int seat, Occupant occupant, const SpriteSheet& sheet) {
    DrawObject(SeatArea(seat).TopLeft() + kSeatRoleArea.TopLeft(),
               kFirstRoleImage + static_cast<int>(occupant), sheet);
}

void FrameSeat(int seat) {
    // Two rows wide, over the seat's edge and the wood around it.
    const RECT outer = SeatArea(seat).Inset(-1);
    // Seat 0 runs from 1,141 to 79,182, so outer is 0,140 to 80,183 and inner is 2,142 to 78,181.
    // The side bars fill only the height between the top and bottom ones.
    const RECT inner = outer.Inset(2);
    FillRect({outer.left, outer.top, outer.right, inner.top}, kLobbyCream);
    FillRect({outer.left, inner.bottom, outer.right, outer.bottom}, kLobbyCream);
    FillRect({outer.left, inner.top, inner.left, inner.bottom}, kLobbyCream);
    FillRect({inner.right, inner.top, outer.right, inner.bottom}, kLobbyCream);
}

void DisplayHint(std::string_view hint) {
    DisplayCentred(hint, kHintArea, kLobbyCream);
}

void ShowNotice(const Notice& notice, const SpriteSheet& sheet) {
    NoticeDialog(notice, sheet).Run();
}

}  // namespace tarrowyn::casino
