// Raw bytes, and the little-endian numbers in which every file and packet of the suite is written.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tarrowyn {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Reads fields in order. Past the end every field is zero and Overrun() is true.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes, std::size_t offset = 0)
        : bytes_(bytes), offset_(std::min(offset, bytes.size())), overrun_(offset > bytes.size()) {}

    std::uint8_t U8() {
        if (!AtEnd()) return bytes_[offset_++];
        overrun_ = true;
        return 0;
    }
    std::uint16_t U16() {
        const unsigned low = U8();
        return static_cast<std::uint16_t>(low | U8() << 8U);
    }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        return low | std::uint32_t{U16()} << 16U;
    }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    // The next `count` bytes, or as many of them as there are.
    ByteView Take(std::size_t count) {
        const ByteView taken = bytes_.subspan(offset_, std::min(count, bytes_.size() - offset_));
        offset_ += taken.size();
        overrun_ = overrun_ || taken.size() < count;
        return taken;
    }

    bool AtEnd() const { return offset_ == bytes_.size(); }
    bool Overrun() const { return overrun_; }

private:
    ByteView bytes_;
    std::size_t offset_;
    bool overrun_;
};

// Each of these appends the low bits of `value`.
inline void Append8(Bytes& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void Append16(Bytes& out, int value) {
    Append8(out, value);
    Append8(out, value >> 8);
}

inline void Append32(Bytes& out, std::int32_t value) {
    Append16(out, value);
    Append16(out, value >> 16);
}

inline void Append(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace tarrowyn
