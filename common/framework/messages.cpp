/*
 * Puts the prompt, name and bank into their fields of the message panel. A text is composed in a
 * work area on a copy of the field's background and then copied over the field, so it replaces the
 * old text without a separate clearing step.
 */
#include "common/framework/messages.h"

#include "common/display/memory_picture.h"
#include "common/display/text.h"
#include "common/framework/seats.h"
#include "common/framework/table_layout.h"

namespace tarrowyn {
namespace {

constexpr std::string_view kPlaceholder = "%s";

// How far below the top of its field a text starts.
constexpr int kWordsMargin = 3;
constexpr int kFiguresMargin = 1;

// Only the field is repainted later, so a text that is too long must not leave it.
void ShowInField(RECT field, std::string_view text, Font font, int margin) {
    const RECT work = RectAt({field.left, kFirstWorkRow}, field.Extent());
    BitBlt(work.TopLeft(), BlitSource::Picture, field);
    DisplayCenteredMessage(text, {work.Centre().x, work.top + margin}, kBlack, font);
    // Copying back just the field's own extent cuts off what an overlong text drew outside the
    // work area.
    BitBlt(field.TopLeft(), BlitSource::Screen, work);
}

}  // namespace

// The search goes on behind each filled place. "%s bets %s" with the one filler "Ann" gives "Ann
// bets %s": a placeholder without a filler stays, and a spare filler is dropped.
std::string smungef(std::string_view text, MessageBuffer messageBuffer) {
    std::string filled;
    for (const std::string_view filler : messageBuffer) {
        const std::size_t place = text.find(kPlaceholder);
        if (place == std::string_view::npos) break;
        filled.append(text.substr(0, place)).append(filler);
        text.remove_prefix(place + kPlaceholder.size());
    }
    return filled.append(text);
}

void DisplayPrompt(std::string_view text, MessageBuffer messageBuffer) {
    ShowInField(msgTextArea, smungef(text, messageBuffer), Font::Prompt, kWordsMargin);
}

void DisplayName(int who) {
    ShowInField(nameTextArea, player[who].fname, Font::Prompt, kWordsMargin);
}

void DisplayBank(int who) {
    ShowInField(bankTextArea, std::to_string(player[who].bank), Font::Figures, kFiguresMargin);
}

void ClearMessageArea() {
    ClearRect(msgTextArea);
}

void ClearAllMessages() {
    ClearRect(kMessagePanel);
}

}  // namespace tarrowyn
