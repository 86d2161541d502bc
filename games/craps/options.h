// The table's options, which last for one run: the limits and the odds multiple.
#pragma once

namespace tarrowyn::craps {

extern int oddsBets;

void SetDefaultOptions();
void HandleOptionButton(int who);

}  // namespace tarrowyn::craps
