// A machine's pay table, drawn from the rows that it pays by.
#pragma once

#include "assets/slots/theme.h"

namespace tarrowyn::assets {

void DrawPayTable(Canvas& canvas, const Theme& theme, RECT area);

}  // namespace tarrowyn::assets
