/*
 * Paints what an options screen shows in two parts: a sheet with the states of its tick boxes,
 * answer buttons and edit fields, and a full-screen picture with panel, title, captions and
 * footnote. The picture holds no controls itself; captions and panel are placed from the controls'
 * coordinates in the screen description, so moving a control there moves its caption too. The
 * helpers that draw captions work on a copy of the shared room, and the highest control found
 * beforehand decides how tall the panel is.
 */
#include "assets/dialogs/options_picture.h"

#include <algorithm>
#include <string>

#include "assets/dialogs/dialogs.h"
#include "assets/dialogs/salon.h"
#include "assets/dialogs/style.h"
#include "common/screens/options_layout.h"

namespace tarrowyn::assets {
namespace dialogs {
namespace {

// How far above its control a caption starts.
constexpr int kCaptionRise = 10;

Painting Hollow(Size size, Rgb color) {
    Painting hollow(size, kInk);
    // Each fill covers all but the outermost pixel of the one before, which leaves a border of
    // ink, then a ring of gilt, then the field. The shaded lit edge at the end makes the field
    // look sunken.
    hollow.Fill(hollow.Area().Inset(1), TopToBottom(hollow.Area(), {0xFCE8A0, 0xB88430}));
    hollow.Fill(hollow.Area().Inset(2), color);
    hollow.Fill(Shape(hollow.Area().Inset(2)).LitEdge(), Shade(0.35));
    return hollow;
}

Painting TickBox(bool ticked, bool pressed) {
    Painting box(kTickSize);
    // The hollow is two pixels smaller than the box each way and drawn one pixel in, so a margin
    // stays around it. The tick's path counts from the corner of the box, not of the hollow.
    box.Draw(Hollow(box.Area().Inset(1).Extent(), pressed ? 0xD8A844 : kPaper), {1, 1});
    if (ticked) box.Fill(SmoothStroke(Path("M 5.5 9 L 7.7 11.5 L 12 5.5"), 2.3), kCrimson);
    return box;
}

void DrawCaption(Painting& picture, std::string_view caption, int controlTop) {
    DrawLabel(picture, Text(caption, kSans8, {kOptionsLeft + 1, controlTop - kCaptionRise}),
              kPaleGold);
}

void DrawTickGroup(Painting& picture, const TickGroup& group) {
    // A group must have at least one choice, since front() is read unchecked. The caption belongs
    // to the first choice, which therefore has to be the highest.
    DrawCaption(picture, group.caption, group.choices.front().topLeft.y);
    for (const TickChoice& choice : group.choices) {
        const Point at = choice.topLeft + Point{kTickSize.width + 2, 4};
        DrawLabel(picture, Text(choice.label, kSansBold8, at));
    }
}

void DrawBoxCaption(Painting& picture, const EditBox& box) {
    const std::string range = std::to_string(box.least) + " to " + std::to_string(box.most);
    DrawCaption(picture, box.caption, box.area.top);
    DrawLabel(picture,
              Text(range, kSans6, {kOptionsRight, box.area.top - kCaptionRise + 2}, Align::Right),
              kFadedText);
}

int FirstControlTop(const OptionsScreen& screen) {
    // Starting from the buttons gives a usable answer for a screen with neither tick groups nor
    // limits.
    int top = screen.buttonsTop;
    for (const TickGroup& group : screen.tickGroups) {
        top = std::min(top, group.choices.front().topLeft.y);
    }
    if (screen.limits) {
        top = std::min({top, screen.limits->upper.area.top, screen.limits->lower.area.top});
    }
    return top;
}

}  // namespace

void MakeOptionsSheet(Output& output) {
    // The order here is the order in the sheet: four tick boxes at 0 to 3, Cancel at 4 and 5, OK
    // at 6 and 7, edit fields at 8 and 9. Each button adds two images, so inserting one shifts all
    // that follow by two.
    std::vector<Painting> sheet{TickBox(true, false), TickBox(true, true), TickBox(false, false),
                                TickBox(false, true)};
    AddButton(sheet, kAnswerSize, "Cancel", Finish::Ruby);
    AddButton(sheet, kAnswerSize, "OK");
    sheet.push_back(Hollow(kEditBoxSize, kPaper));
    sheet.push_back(Hollow(kEditBoxSize, 0xD8A844));
    SaveImages(output, kOptionsSheet, sheet);
}

}  // namespace dialogs

void MakeOptionsPicture(Output& output, const OptionsScreen& screen) {
    using namespace dialogs;
    constexpr int kFrame = 5;
    const int captionsTop = FirstControlTop(screen) - kCaptionRise;
    const int controlsBottom = screen.buttonsTop + kAnswerSize.height;
    // With the first control at 60, captions start at 50, the panel at 20 and its cloth at 25,
    // which leaves the title rows 25 to 48. A high control would push the top off the screen,
    // hence the limit of 0.
    const RECT panel{73, std::max(captionsTop - 30, 0), 247,
                     controlsBottom + (screen.limits ? 19 : 14)};
    const RECT cloth = panel.Inset(kFrame);

    // This has to be a copy, because Salon() returns one shared, constant picture.
    Painting picture = Salon();
    DrawPanel(picture, panel, kFrame);
    DrawTitle(picture, std::string(screen.title) + " Options",
              {cloth.left, cloth.top, cloth.right, captionsTop - 2});
    for (const TickGroup& group : screen.tickGroups) DrawTickGroup(picture, group);
    if (screen.limits) {
        DrawBoxCaption(picture, screen.limits->upper);
        DrawBoxCaption(picture, screen.limits->lower);
        // The panel ends 19 pixels below the buttons here and the frame takes 5, so the footnote
        // gets a strip 14 high.
        const RECT footnote{cloth.left, controlsBottom, cloth.right, cloth.bottom};
        DrawFootnote(picture, "Click an amount, edit it, press Enter", footnote);
    }
    SavePicture(output, screen.picture, picture);
}

}  // namespace tarrowyn::assets
