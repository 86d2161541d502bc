// What keeps a player file from being edited on a whim. It is no encryption.
#pragma once

#include "platform/bytes.h"

namespace tarrowyn {

Bytes Scramble(ByteView plain);
Bytes Unscramble(ByteView stored);

}  // namespace tarrowyn
