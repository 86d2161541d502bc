/*
 * Splits the text of a line's address into host and port, and keeps the setting in the
 * environment. Neither LineSetting nor SetLineSetting checks the text; only ParseLineAddress does.
 */
#include "platform/comms/line_address.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace tarrowyn::platform {
namespace {

constexpr const char* kSettingName = "TARROWYN_LINE";

bool IsPort(std::string_view text) {
    std::uint16_t port = 0;
    const char* const end = text.data() + text.size();
    // For 70000, from_chars also reaches the end but leaves port at 0, so the second test refuses
    // it, as it does an empty text.
    return std::from_chars(text.data(), end, port).ptr == end && port != 0;
}

}  // namespace

std::optional<LineAddress> ParseLineAddress(std::string_view text) {
    // The last colon counts, as an IPv6 host has its own: [::1]:2323 gives ::1 and 2323.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    const std::string_view port = text.substr(colon + 1);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.empty() || !IsPort(port)) return std::nullopt;
    return LineAddress{std::string(host), std::string(port)};
}

std::string LineSetting() {
    const char* const value = std::getenv(kSettingName);
    return std::string(value != nullptr && *value != '\0' ? value : kDefaultLine);
}

void SetLineSetting(const std::string& text) {
    setenv(kSettingName, text.c_str(), 1);
}

}  // namespace tarrowyn::platform
