// What is believed of a record that another station has sent.
#pragma once

#include <optional>

#include "common/framework/player_record.h"

namespace tarrowyn::link {

// The record as it may stand in `player[slot]`, for the seat `who` or a hand of that seat's: never
// a person at this PC, and so never saved, and owned by no other seat. Nothing when a card, count
// or index is out of range.
std::optional<PlayerStuff> DecodeRemoteRecord(ByteView bytes, int who, int slot);

}  // namespace tarrowyn::link
