// The files that ship: pictures, sprite sheets, help texts and sounds.
#include "common/display/memory_picture.h"
#include "common/display/pcx.h"
#include "common/display/scn.h"
#include "common/framework/sheets.h"
#include "common/screens/help_layout.h"
#include "common/screens/help_text.h"
#include "platform/mixer/music.h"
#include "platform/mixer/resample.h"
#include "tests/fuzz/fuzzers.h"
#include "tests/support/script.h"
#include "tests/support/sound_files.h"

namespace tarrowyn::test {
namespace {

// Small inputs are tried far more often, and a file's start and end hold all its structure.
Seeds Abridged(Seeds files) {
    constexpr std::ptrdiff_t kKept = 1000;
    for (Bytes& file : files) {
        // A file of 5000 bytes loses bytes 1000 to 3999 and keeps 2000. One of up to 2000 bytes
        // stays whole.
        if (std::ssize(file) > 2 * kKept) file.erase(file.begin() + kKept, file.end() - kKept);
    }
    return files;
}

// The input's length chooses the screen.
void SetEitherMode(ByteView input) {
    const Script quiet;
    // An even length draws at 640x480 and an odd one at 320x200, so one more byte is enough for
    // the fuzzer to try the other screen.
    input.size() % 2 == 0 ? Set640x480Mode() : Set320x200Mode();
}

void ReadPicture(ByteView input) {
    SetEitherMode(input);
    DrawPCX(input);
}

void ReadCabinet(ByteView input) {
    ByteReader codes(input);
    std::array<Color, kScnWidth> line{};
    // Stops when the input runs out, and after kMaxPictureRows even if it has not. The line is
    // kept from row to row, as it is declared outside the loop.
    for (int row = 0; row < kMaxPictureRows && !codes.AtEnd(); ++row)
        ReadMemorySCNLine(codes, line);
}

void ReadSheet(ByteView input) {
    SetEitherMode(input);
    const SpriteSheet sheet(Bytes(input.begin(), input.end()));
    // Takes in a negative number and ones that a small sheet does not hold, since a damaged sheet
    // may contain fewer images than a game asks for.
    for (const int image : {-1, 0, 1, 2, 65, 255}) {
        const Size size = ObjectSize(image, sheet);
        Require(size.width >= 0 && size.height >= 0, "no image has a negative size");
        // The three places lie across edges: the top left corner, the lower right of the small
        // screen and the lower right of the large one. Clipping is thus put to work in either
        // mode.
        DrawObject({-7, -5}, image, sheet);
        DrawTintedObject({310, 190}, image, sheet, kWhite);
        DrawPartialObject({630, 470}, image, sheet, 3, 40);
    }
}

void ReadHelp(ByteView input) {
    // A width of zero means that the fonts are not loaded yet, so they are loaded once and not for
    // every input.
    if (StringWidth("A", Font::Small) == 0) LoadTheFonts();
    const std::string text = HelpText(input);
    const auto lines = SeparateTheMessage(text, helptextRect.Width(), Font::Small);
    std::string joined;
    for (const std::string_view line : lines) joined += line;
    Require(joined == text, "the lines are all of the text");
    DisplayMessage(lines.front(), helptextRect.TopLeft(), kBlack, Font::Small);
}

Seeds Sounds() {
    Seeds sounds = Abridged(ShippedFiles("wyrn", ".wav"));
    sounds.push_back(WaveFile({.seconds = 0.01, .rate = 44100, .bits = 8, .channels = 2}));
    return sounds;
}

void ReadSound(ByteView input) {
    // Refusing the input is a proper answer. Only what decodes has to have a length and survive
    // resampling.
    if (const std::optional<platform::Wave> wave = platform::DecodeWave(input)) {
        Require(wave->Length().count() >= 0, "a sound has a length");
        platform::Resample(*wave, platform::kMixRate);
    }
}

}  // namespace

std::vector<Fuzzer> DataFuzzers() {
    return {{"picture", [] { return Abridged(ShippedFiles("pic", ".pcx")); }, ReadPicture},
            {"cabinet", [] { return Abridged(ShippedFiles("pic", ".scn")); }, ReadCabinet},
            {"sheet", [] { return Abridged(ShippedFiles("spr", ".img")); }, ReadSheet},
            {"help", [] { return ShippedFiles("help", ".wri"); }, ReadHelp},
            {"sound", Sounds, ReadSound}};
}

}  // namespace tarrowyn::test
