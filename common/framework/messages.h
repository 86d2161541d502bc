// The message panel at the bottom left: the prompt, and whose turn it is with what bank.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarrowyn {

// What fills a prompt's placeholders, in order.
using MessageBuffer = std::initializer_list<std::string_view>;

// `text` with each "%s" replaced by the next filler. A filler is not searched in its turn.
std::string smungef(std::string_view text, MessageBuffer messageBuffer);

void DisplayPrompt(std::string_view text, MessageBuffer messageBuffer = {});
void DisplayName(int who);
void DisplayBank(int who);

// The prompt alone, and the whole panel.
void ClearMessageArea();
void ClearAllMessages();

}  // namespace tarrowyn
