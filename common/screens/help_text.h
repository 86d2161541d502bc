// The text of a help document, and its wrapping into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/display/text.h"
#include "platform/bytes.h"

namespace tarrowyn {

// What stands between the header and the end that the header names. Where that end lies outside
// the document, the text runs to the document's own.
std::string HelpText(ByteView document);

// Lines end after a carriage return or after the last space that fits; a word too wide for any line
// is cut. They are views of `text`, and together they are all of it.
std::vector<std::string_view> SeparateTheMessage(std::string_view text, int maxwidthallowed,
                                                 Font font);

}  // namespace tarrowyn
