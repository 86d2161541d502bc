// The file formats of pictures, sprite sheets and help texts. What a format cannot hold is a
// std::runtime_error.
#pragma once

#include <string_view>
#include <vector>

#include "assets/kit/canvas.h"
#include "assets/kit/palette.h"
#include "platform/bytes.h"

namespace tarrowyn::assets {

Bytes EncodePcx(const Canvas& picture, const RgbPalette& palette);
Bytes EncodeScn(const Canvas& picture);
// Equal images are stored once. An image that nothing draws may be an empty Canvas.
Bytes EncodeSheet(const std::vector<Canvas>& images);

// The viewer wraps the text, so the lines of a paragraph are joined. An empty line is kept. These
// start a new line: "# " a bold heading, "- " an item with its dash, "| " a line without a mark.
// Backquotes switch bold on and off, within one line of the viewer.
Bytes EncodeHelp(std::string_view text);

}  // namespace tarrowyn::assets
