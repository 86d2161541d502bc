#include "common/screens/help_text.h"

#include <algorithm>
#include <optional>

namespace tarrowyn {
namespace {

constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kTextEndOffset = 14;

// The length of the first line, or nothing when that line is the last.
std::optional<std::size_t> FindLineEnd(std::string_view text, int maxwidthallowed, Font font) {
    std::size_t breakingpoint = 0;
    int totalsize = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char alf = text[index];
        // Every byte counts by its advance alone: the bold switches as if drawn, bold as if plain.
        totalsize += StringWidth(text.substr(index, 1), font);
        if (totalsize > maxwidthallowed) {
            return breakingpoint > 0 ? breakingpoint : std::max<std::size_t>(index, 1);
        }
        if (alf == ' ') breakingpoint = index + 1;
        if (alf == '\r') return index + 1;
    }
    return std::nullopt;
}

}  // namespace

std::string HelpText(ByteView document) {
    std::size_t textLng = ByteReader(document, kTextEndOffset).U16();
    if (textLng < kHeaderBytes) textLng = document.size();
    const ByteView text = ByteReader(document, kHeaderBytes).Take(textLng - kHeaderBytes);
    return {text.begin(), std::ranges::find(text, 0)};
}

std::vector<std::string_view> SeparateTheMessage(std::string_view text, int maxwidthallowed,
                                                 Font font) {
    std::vector<std::string_view> lines;
    while (const auto length = FindLineEnd(text, maxwidthallowed, font)) {
        lines.push_back(text.substr(0, *length));
        text.remove_prefix(*length);
    }
    lines.push_back(text);
    return lines;
}

}  // namespace tarrowyn
