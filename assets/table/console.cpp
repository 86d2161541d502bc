/*
 * Draws the console at the foot of the tables and the pictures of the buttons that lie on it.
 * DrawConsole works on a canvas of its own in screen coordinates and copies the finished strip to
 * the table. ButtonImage draws a single button in one state, and ButtonSheet puts the two states
 * of each button next to each other, at the numbers the layout gives. The console leaves the bed
 * black, since the buttons come from the sheet.
 */
#include "assets/table/console.h"

#include <algorithm>

#include "assets/kit/text.h"
#include "common/framework/table_layout.h"

namespace tarrowyn::assets {
namespace {

constexpr RECT kConsole{0, kConsoleTop, kTableScreen.width, kTableScreen.height};
constexpr RECT kButtonBed{277, 416, 637, 477};

// The frame grows outwards by two pixels, so the field keeps its full size for text. Dark above
// and gold below make it look sunken.
void DrawField(Canvas& console, RECT field) {
    console.Fill(field.Inset(-2), kWood);
    console.Bevel(field.Inset(-2), kBlack, kGold);
    console.Fill(field.Inset(-1), kCream);
    console.Bevel(field.Inset(-1), kWood, kCream);
}

// A brass stud in the margin beside a field.
void DrawStud(Canvas& console, RECT field) {
    console.DrawCentred(Stamp({" cg ", "cggo", "ggon", " on "}), {6, field.Centre().y});
}

struct ButtonColors {
    Pixel litRim;
    Pixel shadedRim;
    Pixel face;
    Pixel label;
};

// Pressed has its dark rim on the lit side and its gold on the shaded side, the reverse of a
// raised key.
ButtonColors ColorsOf(ButtonLook look) {
    switch (look) {
        case ButtonLook::Pressed: return {kWood, kGold, kDarkWood, kGold};
        case ButtonLook::Up: break;
    }
    return {kGold, kOrange, kWood, kWhite};
}

}  // namespace

void DrawConsole(Canvas& table, Point offset) {
    // A whole screen, so that the fields can be drawn where the layout has them; the offset then
    // matters just once, in the final copy.
    Canvas console(kTableScreen);
    console.Fill(kConsole, kDarkWood);
    console.Fill(RectAt(kConsole.TopLeft(), {kConsole.Width(), 4}),
                 Tiled(Stamp({"k", "g", "o", "k"}), kConsole.TopLeft()));
    console.Fill(kButtonBed.Inset(-1), kBlack);

    for (const RECT field : {msgTextArea, nameTextArea, bankTextArea}) DrawField(console, field);
    DrawStud(console, msgTextArea);
    DrawStud(console, nameTextArea);
    // The dollar sign takes its place from the fields on either side, and so follows them if the
    // layout changes.
    const RECT gap{nameTextArea.right, bankTextArea.top, bankTextArea.left, bankTextArea.bottom};
    console.Fill(TextIn("$", kSerifBold14, gap), kGold);

    table.Draw(console.Cropped(kConsole), kConsole.TopLeft() + offset);
}

Canvas ButtonImage(Size size, std::string_view label, ButtonLook look) {
    const ButtonColors colors = ColorsOf(look);
    Canvas image(size, kBlack);
    const RECT key = image.Area().Inset(1);
    image.Fill(key, colors.face);
    const RECT face = key.Inset(1);
    if (look == ButtonLook::Up) {
        image.Fill(RECT{face.left, face.top, face.right, face.top + 1}, kOrange);
        image.Fill(RECT{face.left, face.bottom - 6, face.right, face.bottom},
                   Tiled(Stamp({"n", "d", "n", "d", "d", "d"}), {0, face.bottom - 6}));
    } else if (look == ButtonLook::Pressed) {
        image.Fill(RECT{face.left, face.top, face.right, face.top + 2}, kBlack);
    }
    image.Bevel(key, colors.litRim, colors.shadedRim);
    // What the rounded key leaves over is its four corners. They are blackened after the bevel,
    // which would otherwise run into them.
    image.Fill(key - Shape(RoundRect(key, 2.5)), kBlack);

    // The face is 4 pixels narrower than the button, and the label wants 4 more to spare: on a
    // button 60 wide, a label of up to 52 gets the larger font. The smaller font is not measured,
    // so a very long label needs a look at the result.
    const bool roomy = TextWidth(label, kSansBold11) + 4 <= face.Width();
    const Shape text = TextIn(label, roomy ? kSansBold11 : kSansBold9, face);
    // The shadow stays put and the label rises a row, so the shadow falls below and to the right.
    // When pressed, the label moves one pixel right and two down from there.
    if (look == ButtonLook::Up) image.Fill(text.Moved({1, 0}), kDarkWood);
    image.Fill(look == ButtonLook::Pressed ? text.Moved({1, 1}) : text.Moved({0, -1}),
               colors.label);
    return image;
}

std::vector<Canvas> ButtonSheet(const std::vector<LabelledButton>& buttons) {
    std::vector<Canvas> sheet;
    for (const auto& [button, label] : buttons) {
        // Buttons may come in any order: picture 4 makes the sheet at least 6 long and fills
        // images 4 and 5. Numbers that no button names stay empty canvases, and of two buttons
        // with the same number the later wins.
        sheet.resize(std::max<std::size_t>(sheet.size(), button.picture + 2));
        sheet[button.picture] = ButtonImage(button.area.Extent(), label, ButtonLook::Up);
        sheet[button.picture + 1] = ButtonImage(button.area.Extent(), label, ButtonLook::Pressed);
    }
    return sheet;
}

std::vector<Canvas> ButtonSheet(std::span<const Button> buttons,
                                const std::vector<std::string_view>& labels) {
    std::vector<LabelledButton> labelled;
    // The size before the push is the index of this button. Too few labels throw; surplus ones are
    // ignored.
    for (const Button& button : buttons) labelled.push_back({button, labels.at(labelled.size())});
    return ButtonSheet(labelled);
}

}  // namespace tarrowyn::assets
