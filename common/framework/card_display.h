// Cards on the table, and on their way there.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace tarrowyn {

enum class Face { Down, Up };

void DisplayCard(int cardID, Point at, Face showface);

// The places where a flying card is seen. It stops short of `to`, where the caller draws the card.
std::vector<Point> FlightPath(Point from, Point to);
// Flies the small picture `cardID` along that path, and leaves the table as it was.
void MoveCard(int cardID, Point from, Point to);

void DoCardFromShoeAnimation();

}  // namespace tarrowyn
