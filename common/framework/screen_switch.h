// Leaving the table for a 320x200 dialog screen, and coming back to it as it was.
#pragma once

#include <string_view>

namespace tarrowyn {

inline constexpr std::string_view kParkedScreenPath = "c:\\wyrn\\holdit.dat";

// Always in pairs. In between, the table is parked in a file.
void GoTo320();
void ComeFrom320();

}  // namespace tarrowyn
