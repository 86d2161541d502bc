// What the tables have in common: cloth, wood, brass, the padded rail and the lettering on the
// felt. None of it uses white or the colour of a marked card, so cards may lie anywhere.
#pragma once

#include "assets/kit/canvas.h"

namespace tarrowyn::assets {

// Lit inside the ellipse and falling into shade around it. Grain::Lines takes the fewest bytes.
Paint Felt(Vec centre, Vec radii, Grain grain = Grain::Fine);
// With the grain running across. It costs a few bytes a row.
Paint Wood();
// Polished, between two rows of the picture.
Paint Brass(int top, int bottom);

// Darkens the felt and the wood below and to the right of something that stands on them.
void CastShadow(Canvas& table, const Shape& thing, Point offset = {2, 3});
// Gold print on the felt, for lettering and lines.
void PrintOnFelt(Canvas& table, const Shape& print, Pixel color = kGold);
// A place for bets: shaded felt inside a gold line.
void DrawBettingSpot(Canvas& table, const Path& outline);
// A curl of gold leaf, some 2 * `reach` wide, to set off lettering.
void DrawFlourish(Canvas& table, Vec centre, double reach);

// A padded leather rail along a line.
void DrawRail(Canvas& table, const Path& centreLine, double width);
// The dealer's chips, in rows seen from above. Widths of 8 + 21 n suit it best.
void DrawChipRack(Canvas& table, RECT area);

// The card tables curve around this point, far above the screen. Use it for CurvedText.
inline constexpr Vec kTableCentre{320, -768};
// A whole screen: the dealer's edge along the top, felt down to row 368 in the middle and 322 at
// the sides, a wooden ledge under the players' chips, the rail and the console.
Canvas CardTable(Grain feltGrain = Grain::Fine);

}  // namespace tarrowyn::assets
