// Messages between the two stations of a modem game.
//
// A call waits for as long as the other station takes. It fails when the carrier is lost, which it
// says on the screen, on Esc, and on a message that does not belong there.
#pragma once

#include <optional>

#include "platform/bytes.h"

namespace tarrowyn::link {

bool mSendShort(int value);
bool mSendBlock(ByteView record);
std::optional<int> mReceiveShort();
std::optional<Bytes> mReceiveBlock();

}  // namespace tarrowyn::link
