// The three text panels below the cabinet.
#pragma once

#include <string_view>

namespace tarrowyn::slots {

void DisplaySLPrompt(std::string_view msg);
void DisplaySLName(int who);
void DisplaySLBank(int who);

}  // namespace tarrowyn::slots
