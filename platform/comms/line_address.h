// Where the modem's telephone line leads: the setting TARROWYN_LINE, in the form HOST:PORT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarrowyn::platform {

inline constexpr std::string_view kDefaultLine = "127.0.0.1:2323";

struct LineAddress {
    std::string host;  // an IPv6 address is written in brackets, and kept without
    std::string port;
};

std::optional<LineAddress> ParseLineAddress(std::string_view text);

std::string LineSetting();
// For this program and those that it starts.
void SetLineSetting(const std::string& text);

}  // namespace tarrowyn::platform
