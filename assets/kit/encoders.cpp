/*
 * Turns finished canvases and help texts into the bytes of their files. Pictures are coded row by
 * row, so a run does not cross into the next row. Sprites and SCN pictures share AppendRow, which
 * is handed SpriteRun or ScnRun to find the run at a pixel, while PCX has a loop of its own.
 * EncodeSheet puts a table of offsets before its images, and EncodeHelp puts a header before the
 * joined paragraphs.
 */
#include "assets/kit/encoders.h"

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/display/scn.h"

namespace tarrowyn::assets {
namespace {

constexpr int kPcxHeaderSize = 128;
// The top two bits mark a run, which leaves six bits for its length and so a limit of 63.
constexpr int kPcxRunFlag = 0xC0;
constexpr int kPcxLongestRun = 63;
constexpr int kPcxPaletteMarker = 0x0C;

// Sprites and SCN pictures code literals alike.
constexpr int kLongestCode = kScnLongestLiteral;
constexpr int kSkipCode = 0;
constexpr int kPatternLength = 4;

constexpr int kHelpHeaderSize = 128;
constexpr int kHelpEndField = 14;

using Row = std::vector<Pixel>;

Row RowOf(const Canvas& canvas, int y) {
    Row row(canvas.Width());
    for (int x = 0; x < canvas.Width(); ++x) row[x] = canvas.At({x, y});
    return row;
}

// How far from `x` on the row repeats its first `period` pixels.
int RepeatLength(const Row& row, int x, int period, int most) {
    const int end = std::min<int>(row.size(), x + most);
    // The first period counts as matching itself. In 5 5 5 7 with period 1, `next` stops at 3 and
    // the length is 3. The result is at least 1 while `x` is in the row and `most` is positive, so
    // the callers' loops advance.
    int next = std::min(x + period, end);
    while (next < end && row[next] == row[next - period]) ++next;
    return next - x;
}

void CheckColors(const Canvas& picture, int colors) {
    ForEachPoint(picture.Area(), [&](Point p) {
        if (picture.At(p) != kClear && picture.At(p) < colors) return;
        throw std::runtime_error("a picture has no usable colour at " + std::to_string(p.x) + ", " +
                                 std::to_string(p.y));
    });
}

Bytes PcxHeader(Size size) {
    constexpr int kManufacturer = 10;
    constexpr int kVersion = 5;
    constexpr int kRunLengthCoded = 1;
    constexpr int kBitsPerPixel = 8;
    constexpr int kDotsPerInch = 72;
    constexpr int kPlanesField = 65;
    constexpr int kColorPalette = 1;

    Bytes header{kManufacturer, kVersion, kRunLengthCoded, kBitsPerPixel};
    // The picture's edges are inclusive, so a width of 320 is stored as 319.
    for (const int field : {0, 0, size.width - 1, size.height - 1, kDotsPerInch, kDotsPerInch}) {
        Append16(header, field);
    }
    // Fills the gap after the first 16 bytes with zeros, so that the next field lands on its
    // offset.
    header.resize(kPlanesField);
    Append8(header, 1);
    Append16(header, size.width);
    Append16(header, kColorPalette);
    header.resize(kPcxHeaderSize);
    return header;
}

// A two-byte code of a sprite or an SCN row, and the pixels that it stands for.
struct Run {
    int length = 0;
    int first = 0;
    int second = 0;
};

// Five clear pixels give the bytes 0, 5, and five of colour 8 give 5, 8. A first byte of zero thus
// tells a skip from a run.
Run SpriteRun(const Row& row, int x) {
    const int length = RepeatLength(row, x, 1, kLongestCode);
    return row[x] == kClear ? Run{length, kSkipCode, length} : Run{length, length, row[x]};
}

Run ScnRun(const Row& row, int x) {
    const Run flat = SpriteRun(row, x);
    // Only whole patterns count: 2 3 2 3 2 3 repeats for 6 pixels, which is cut to 4. Fewer than 4
    // become 0, and the flat run wins.
    const int length = RepeatLength(row, x, 2, kLongestCode) / kPatternLength * kPatternLength;
    if (length <= flat.length) return flat;
    // Patterns are numbered from kTableColors up, so the second byte cannot be mistaken for a
    // plain colour.
    for (int pattern = kTableColors; pattern < std::ssize(SCNpatterns); ++pattern) {
        if (std::equal(SCNpatterns[pattern].begin(), SCNpatterns[pattern].end(), &row[x])) {
            return {length, length, pattern};
        }
    }
    return flat;
}

// Runs and literals, as both formats have them. Breaking a literal for a run costs a byte for the
// literal that follows, so a run must be longer to be worth it there.
void AppendRow(Bytes& out, const Row& row, Run (*runAt)(const Row&, int)) {
    Bytes literal;
    const auto endLiteral = [&] {
        if (literal.empty()) return;
        Append8(out, kScnLiteral + static_cast<int>(literal.size()));
        Append(out, literal);
        literal.clear();
    };
    for (int x = 0; x < std::ssize(row);) {
        const Run run = runAt(row, x);
        // Clear pixels need a code even when single, since a literal holds just colours. In 1 2 3
        // 3 4 the pair stays in the literal: 6 bytes in all, against 7 if it were split.
        if (row[x] == kClear || run.length >= (literal.empty() ? 2 : 3)) {
            endLiteral();
            Append8(out, run.first);
            Append8(out, run.second);
            x += run.length;
        } else {
            Append8(literal, row[x++]);
            if (std::ssize(literal) == kLongestCode) endLiteral();
        }
    }
    endLiteral();
}

Bytes EncodeImage(const Canvas& image) {
    Bytes out;
    Append16(out, image.Width());
    Append16(out, image.Height());
    for (int y = 0; y < image.Height(); ++y) AppendRow(out, RowOf(image, y), SpriteRun);
    // Images start on even offsets.
    if (out.size() % 2 != 0) Append8(out, 0);
    return out;
}

std::vector<std::string> HelpParagraphs(std::string_view text) {
    std::vector<std::string> paragraphs;
    bool open = false;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Tested before the indent is removed, so an indented "# " is no heading.
        const bool heading = line.starts_with("# ");
        // In a line of spaces nothing is found, and the erase empties it, so it counts as an empty
        // line.
        line.erase(0, line.find_first_not_of(' '));
        if (heading) {
            paragraphs.push_back('`' + line.substr(2) + '`');
        } else if (line.starts_with("| ")) {
            paragraphs.push_back(line.substr(2));
        } else if (open && !line.empty() && !line.starts_with("- ")) {
            paragraphs.back() += ' ' + line;
        } else {
            paragraphs.push_back(line);
        }
        // A heading or an empty line takes no continuation. An item or a "| " line does, until the
        // next mark or empty line.
        open = !heading && !line.empty();
    }
    return paragraphs;
}

}  // namespace

Bytes EncodePcx(const Canvas& picture, const RgbPalette& palette) {
    CheckColors(picture, picture.Width() > kDialogScreen.width ? kTableColors : kDialogColors);
    Bytes out = PcxHeader(picture.Extent());
    for (int y = 0; y < picture.Height(); ++y) {
        const Row row = RowOf(picture, y);
        for (int x = 0; x < picture.Width();) {
            const int length = RepeatLength(row, x, 1, kPcxLongestRun);
            // A single pixel goes out as it is, unless its value would read as a run: 200 becomes
            // C1 C8 in hexadecimal. Three pixels of colour 7 become C3 07.
            if (length > 1 || row[x] >= kPcxRunFlag) Append8(out, kPcxRunFlag + length);
            Append8(out, row[x]);
            x += length;
        }
    }
    Append8(out, kPcxPaletteMarker);
    for (const Rgb color : palette) {
        for (const int channel : Channels(color)) Append8(out, channel);
    }
    return out;
}

// The output holds no width or height, so the width has to be the fixed one.
Bytes EncodeScn(const Canvas& picture) {
    if (picture.Width() != kScnWidth) {
        throw std::runtime_error("an SCN picture must be as wide as the screen");
    }
    CheckColors(picture, kTableColors);
    Bytes out;
    for (int y = 0; y < picture.Height(); ++y) AppendRow(out, RowOf(picture, y), ScnRun);
    return out;
}

Bytes EncodeSheet(const std::vector<Canvas>& images) {
    Bytes table;
    Bytes body;
    std::map<Bytes, std::size_t> offsets;
    for (const Canvas& image : images) {
        // Offsets count from the start of the sheet, past two bytes of table for each image. With
        // three images the first starts at 6, and if it takes 10 bytes, the next different one
        // starts at 16. For an equal image emplace keeps the old entry, and its offset is used
        // again.
        const auto [entry, isNew] =
            offsets.emplace(EncodeImage(image), 2 * images.size() + body.size());
        // Only the start of an image must fit in the offset, so the last one may run past the
        // limit.
        if (entry->second > std::numeric_limits<std::int16_t>::max()) {
            throw std::runtime_error("image " + std::to_string(table.size() / 2) +
                                     " of a sheet starts beyond the reach of its 16-bit offset");
        }
        if (isNew) Append(body, entry->first);
        Append16(table, static_cast<int>(entry->second));
    }
    Append(table, body);
    return table;
}

Bytes EncodeHelp(std::string_view text) {
    // Tabs and carriage returns are refused too. The line breaks of the file are added below.
    if (std::ranges::any_of(text, [](char c) { return (c < ' ' || c > '~') && c != '\n'; })) {
        throw std::runtime_error("a help text must be plain ASCII");
    }
    std::string body;
    for (const std::string& paragraph : HelpParagraphs(text)) {
        body += (body.empty() ? "" : "\r\n") + paragraph;
    }
    const std::size_t end = kHelpHeaderSize + body.size();
    if (end > std::numeric_limits<std::int16_t>::max()) {
        throw std::runtime_error("a help text is too long");
    }

    Bytes out(kHelpHeaderSize);
    // The offset of the closing zero, low byte first: a body of 300 bytes ends at 428, stored as
    // AC 01 in hexadecimal.
    out[kHelpEndField] = static_cast<std::uint8_t>(end);
    out[kHelpEndField + 1] = static_cast<std::uint8_t>(end >> 8);
    Append(out, BytesOf(body));
    // The viewer ends the text by writing a zero here.
    Append8(out, 0);
    return out;
}

}  // namespace tarrowyn::assets
