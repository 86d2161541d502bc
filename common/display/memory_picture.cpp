/*
 * Keeps one picture decoded in memory, as rows of full screen width, and copies rectangles of it
 * to video memory. The two loaders fill the rows and CreateMemorySCN overwrites some of them from
 * the screen. Repainting, clearing and scrolling read them through one clipping copier. The row
 * vector is shared by all of these, so a loader has to run before a repaint can show anything.
 */
#include "common/display/memory_picture.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "common/display/data_file.h"
#include "common/display/pcx.h"
#include "common/display/scn.h"
#include "common/display/screen.h"
#include "platform/run_state.h"

namespace tarrowyn {
namespace {

using Row = std::array<Color, kScreenWidth>;

// Decoded once at loading, so that repainting is a plain copy.
std::vector<Row> pictureRows;
// Empty until a PCX has been loaded, which is how DrawMemoryPCX knows there is nothing to draw.
// LoadSCN does not set it.
std::optional<Palette> picturePalette;
const platform::RunState atStart(pictureRows, picturePalette);

RECT PictureBounds() {
    return {0, 0, kScreenWidth, static_cast<int>(pictureRows.size())};
}

void BlitPicture(Point to, RECT from) {
    const RECT source = Intersection(from, PictureBounds());
    if (source.Width() == 0) return;
    // The shift comes from the uncut rectangle, so what is left after clipping still lands in its
    // place: with from.left -10 and to.x 100 the shift is 110, and picture column 0 goes to screen
    // column 110.
    const Point shift = to - from.TopLeft();
    for (int y = source.top; y < source.bottom; ++y) {
        DisplayPartialLine(Point{source.left, y} + shift,
                           ByteView(pictureRows[y]).subspan(source.left, source.Width()));
    }
}

constexpr RECT FullRows(int top, int count) {
    return {0, top, kScreenWidth, top + count};
}

}  // namespace

void LoadFullPCX(std::string_view sourcefilename, std::size_t tablebufsize) {
    const Bytes file = LoadDataFile(sourcefilename, tablebufsize, FatalError::TableTooBig);
    const PcxInfo info = InspectPcx(file);
    // A file that fails the checks leaves the earlier picture and palette in place.
    if (info.result != PcxResult::Ok) return;

    picturePalette = info.palette;
    pictureRows.resize(std::min(info.depth, kMaxPictureRows));
    ByteReader codes(file, kPcxHeaderBytes);
    for (Row& row : pictureRows) ReadPcxLine(codes, info.bytes_per_line, row);
}

void LoadSCN(std::string_view sourcefilename, std::size_t tablebufsize, int rows2do) {
    const Bytes file = LoadDataFile(sourcefilename, tablebufsize, FatalError::TableTooBig);
    // A negative count has to become 0 here, because resize takes an unsigned size.
    pictureRows.resize(std::clamp(rows2do, 0, kMaxPictureRows));
    ByteReader codes(file);
    for (Row& row : pictureRows) ReadMemorySCNLine(codes, row);
}

void DrawMemoryPCX() {
    if (!picturePalette) return;
    ClearRect(PictureBounds());
    vgapalette = *picturePalette;
    ApplyPalette();
}

void ClearRect(RECT area) {
    BlitPicture(area.TopLeft(), area);
}

void BitBlt(Point to, BlitSource source, RECT from) {
    if (source == BlitSource::Picture) {
        BlitPicture(to, from);
    } else {
        platform::CopyVideoArea(from, to);
    }
}

void CreateMemorySCN(RECT band, int pictureRow) {
    for (int y = band.top; y < band.bottom; ++y, ++pictureRow) {
        // Both counters move on past a skipped row, so the others stay aligned: from pictureRow -2
        // the first two screen rows are dropped and the third becomes picture row 0.
        if (!PictureBounds().Contains({0, pictureRow})) continue;
        const ByteView row = platform::ReadVideoRow(y);
        std::memcpy(pictureRows[pictureRow].data(), row.data(), row.size());
    }
}

void ScrollWindowUpFromSCN(int redrawY, int rows) {
    const int keptRows = kScrollWindowRows - rows;
    // The kept rows move first, since painting the new ones first would overwrite rows not yet
    // moved. With 4 rows, screen rows 4 to 411 go to 0 to 407, and the picture fills 408 to 411.
    BitBlt({0, 0}, BlitSource::Screen, FullRows(rows, keptRows));
    BitBlt({0, keptRows}, BlitSource::Picture, FullRows(redrawY, rows));
}

void ScrollWindowDownFromSCN(int redrawY, int rows) {
    BitBlt({0, rows}, BlitSource::Screen, FullRows(0, kScrollWindowRows - rows));
    BitBlt({0, 0}, BlitSource::Picture, FullRows(redrawY, rows));
}

}  // namespace tarrowyn
