/*
 * Redraws a text panel whole at each call: first its picture from the button sheet, then the text
 * centred on top, since the other order would paint over the text.
 */
#include "games/slots/panels.h"

#include <string>

#include "common/display/table_sprites.h"
#include "common/display/text.h"
#include "common/framework/seats.h"
#include "common/framework/table_layout.h"
#include "games/slots/layout.h"

namespace tarrowyn::slots {
namespace {

constexpr int kTextMargin = 3;

void DisplayPanel(int image, RECT panel, RECT textArea, std::string_view text) {
    DrawObject(panel.TopLeft(), image, buttonbuf);
    // Only the middle column and the top of the area count here: a prompt is placed at row 421 + 3
    // = 424.
    DisplayCenteredMessage(text, {textArea.Centre().x, textArea.top + kTextMargin}, kBlack,
                           Font::Prompt);
}

}  // namespace

void DisplaySLPrompt(std::string_view msg) {
    DisplayPanel(kMessagePanelImage, SCNmsgTextArea, SCNmsgTextArea, msg);
}

void DisplaySLName(int who) {
    DisplayPanel(kNamePanelImage, SCNnameTextArea, nameTextArea, player[who].fname);
}

void DisplaySLBank(int who) {
    DisplayPanel(kBankPanelImage, SCNbankTextArea, bankTextArea, std::to_string(player[who].bank));
}

}  // namespace tarrowyn::slots
