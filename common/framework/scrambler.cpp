/*
 * Scrambles by XOR with a repeating key and by reversing the bytes; unscrambling undoes the steps
 * in the opposite order.
 */
#include "common/framework/scrambler.h"

#include <algorithm>

namespace tarrowyn {
namespace {

constexpr std::string_view kKey = TARROWYN_SCRAMBLING_KEY;
constexpr std::size_t kHalfKey = 5;
static_assert(kKey.size() == 2 * kHalfKey, "TARROWYN_SCRAMBLING_KEY must have ten characters");

// Its own inverse.
void ApplyKey(Bytes& record) {
    for (std::size_t k = 0; k < record.size(); ++k) {
        // The two halves merge into a five-byte pattern: byte 7 uses key characters 2 and 7.
        record[k] ^= kKey[k % kHalfKey] ^ kKey[kHalfKey + k % kHalfKey];
    }
}

}  // namespace

Bytes Scramble(ByteView plain) {
    Bytes bytes(plain.begin(), plain.end());
    ApplyKey(bytes);
    std::ranges::reverse(bytes);
    return bytes;
}

Bytes Unscramble(ByteView stored) {
    Bytes bytes(stored.rbegin(), stored.rend());
    ApplyKey(bytes);
    return bytes;
}

}  // namespace tarrowyn
