// The two files by which the front end asks for a linked game. The games only read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace tarrowyn::link {

inline constexpr std::string_view kNetworkSetupPath = "c:\\wyrn\\NETWORK.DTA";
inline constexpr std::string_view kModemSetupPath = "c:\\wyrn\\MODEM.DTA";

enum class LinkMode { None = 0, Master = 1, Slave = 2, Caller = 3, Answerer = 4 };

// Station k plays seat k. Station 0, the network's master or the modem's caller, leads.
inline constexpr int kLeader = 0;
inline constexpr int kAnswerer = 1;
inline constexpr int kFewestStations = 2;

inline constexpr std::size_t kLongestNetPath = 63;

struct NetworkSetup {
    int station = kLeader;
    int stations = kFewestStations;
    std::string path;  // of the shared directory

    LinkMode Mode() const { return station == kLeader ? LinkMode::Master : LinkMode::Slave; }
    bool operator==(const NetworkSetup&) const = default;
};

struct ModemSetup {
    LinkMode mode = LinkMode::Answerer;
    int comport = 0;
    int baudrate = 0;
    std::string phonenumber;  // the caller's

    int Station() const { return mode == LinkMode::Caller ? kLeader : kAnswerer; }
    bool operator==(const ModemSetup&) const = default;
};

// One word that fits the file and ends with a path separator.
bool IsNetPath(std::string_view path);

Bytes EncodeSetup(const NetworkSetup& setup);
Bytes EncodeSetup(const ModemSetup& setup);

// Nothing for a bad mode, station, count or text. Port and speed are for the driver to judge.
std::optional<NetworkSetup> DecodeNetworkSetup(ByteView bytes);
std::optional<ModemSetup> DecodeModemSetup(ByteView bytes);

}  // namespace tarrowyn::link
