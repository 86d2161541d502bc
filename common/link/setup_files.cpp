/*
 * Turns the setup of a network or modem game into file bytes and back. Both files start with
 * single bytes, the mode first, and go on with words that are written with a line feed after each.
 * The decoders read all the fields before they judge them, and return a setup only if every check
 * holds.
 */
#include "common/link/setup_files.h"

#include <charconv>

#include "common/framework/player_record.h"

namespace tarrowyn::link {
namespace {

constexpr std::size_t kLongestSpeed = 5;
constexpr std::size_t kLongestPhoneNumber = 14;

// White space, or another control character.
bool EndsWord(unsigned char c) {
    return c <= ' ';
}

std::string ReadWord(ByteReader& reader) {
    std::string word;
    // Leading separators are skipped and the one that ends the word is consumed, so the next call
    // starts behind it. Where the bytes run out, the word so far is returned, which may be empty.
    while (!reader.AtEnd()) {
        const std::uint8_t c = reader.U8();
        if (!EndsWord(c)) {
            word += static_cast<char>(c);
        } else if (!word.empty()) {
            break;
        }
    }
    return word;
}

void AppendLine(Bytes& out, const std::string& word) {
    Append(out, BytesOf(word + '\n'));
}

}  // namespace

bool IsNetPath(std::string_view path) {
    return path.size() <= kLongestNetPath && (path.ends_with('/') || path.ends_with('\\')) &&
           std::ranges::none_of(path, EndsWord);
}

Bytes EncodeSetup(const NetworkSetup& setup) {
    Bytes out;
    // Station 1 of 3 gives the bytes 2, 1, 3 and then the path.
    for (const int byte : {static_cast<int>(setup.Mode()), setup.station, setup.stations}) {
        Append8(out, byte);
    }
    AppendLine(out, setup.path);
    return out;
}

Bytes EncodeSetup(const ModemSetup& setup) {
    Bytes out;
    for (const int byte : {static_cast<int>(setup.mode), setup.comport}) Append8(out, byte);
    AppendLine(out, std::to_string(setup.baudrate));
    if (setup.mode == LinkMode::Caller) AppendLine(out, setup.phonenumber);
    return out;
}

std::optional<NetworkSetup> DecodeNetworkSetup(ByteView bytes) {
    ByteReader reader(bytes);
    const auto mode = static_cast<LinkMode>(reader.U8());
    NetworkSetup setup{.station = reader.U8(), .stations = reader.U8(), .path = ReadWord(reader)};
    // The mode must agree with the station: station 0 with mode 2 is refused.
    const bool sound = mode == setup.Mode() && setup.station < setup.stations &&
                       setup.stations >= kFewestStations && setup.stations <= kSeats &&
                       IsNetPath(setup.path);
    return sound ? std::optional(std::move(setup)) : std::nullopt;
}

std::optional<ModemSetup> DecodeModemSetup(ByteView bytes) {
    ByteReader reader(bytes);
    ModemSetup setup{.mode = static_cast<LinkMode>(reader.U8()), .comport = reader.U8()};
    const std::string speed = ReadWord(reader);
    // Text that does not start with a number leaves the speed at 0, and 9600x gives 9600; only the
    // length is judged below.
    std::from_chars(speed.data(), speed.data() + speed.size(), setup.baudrate);
    if (setup.mode == LinkMode::Caller) setup.phonenumber = ReadWord(reader);

    const bool sound = (setup.mode == LinkMode::Caller || setup.mode == LinkMode::Answerer) &&
                       speed.size() <= kLongestSpeed &&
                       setup.phonenumber.size() <= kLongestPhoneNumber;
    return sound ? std::optional(std::move(setup)) : std::nullopt;
}

}  // namespace tarrowyn::link
