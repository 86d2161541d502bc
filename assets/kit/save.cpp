/*
 * Writes finished art and help texts through the output. The picture formats share Save, which
 * makes the optional preview, runs the encoder it was given and writes the bytes; they differ only
 * in the encoder and in what the preview shows. SaveHelp makes no preview and builds its text from
 * source files.
 */
#include "assets/kit/save.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/kit/encoders.h"
#include "common/screens/help_layout.h"

namespace tarrowyn::assets {
namespace {

constexpr Rgb kPreviewBackdrop = 0x407060;
constexpr int kContactSheetWidth = 540;
constexpr int kContactSheetGap = 4;

void SavePng(const std::string& path, const Canvas& canvas, const RgbPalette& palette) {
    std::vector<Rgb> pixels;
    ForEachPoint(canvas.Area(), [&](Point p) {
        pixels.push_back(canvas.At(p) == kClear ? kPreviewBackdrop : palette[canvas.At(p)]);
    });
    // Cairo reads `pixels` in place, so the vector must outlive the surface. RGB24 keeps each
    // pixel in a 32-bit word laid out like Rgb, so nothing needs swapping.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, canvas.Width(),
        canvas.Height(), canvas.Width() * static_cast<int>(sizeof(Rgb)));
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    // Thrown only after the surface is destroyed, which would otherwise leak.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

Canvas ContactSheet(const std::vector<Canvas>& images) {
    std::vector<Point> places;
    Point pen{kContactSheetGap, kContactSheetGap};
    Size size{kContactSheetGap, kContactSheetGap};
    for (const Canvas& image : images) {
        // Starts a new row below the tallest image so far. Three images of 200 by 40 go to x 4,
        // 208 and, as 412 + 200 passes 540, back to 4 at y 48.
        if (pen.x + image.Width() > kContactSheetWidth) pen = {kContactSheetGap, size.height};
        places.push_back(pen);
        // An empty image still has its place, so that places and images keep the same indices.
        if (image.Height() == 0) continue;
        pen.x += image.Width() + kContactSheetGap;
        size = {std::max(size.width, pen.x),
                std::max(size.height, pen.y + image.Height() + kContactSheetGap)};
    }
    Canvas sheet(size);
    for (std::size_t i = 0; i < images.size(); ++i) sheet.Draw(images[i], places[i]);
    return sheet;
}

// The preview comes first, so that a picture that is refused can still be looked at.
template <typename Encode>
void Save(Output& output, const DataFile& file, const Canvas& preview, const RgbPalette& palette,
          Encode encode) {
    const std::string previewPath = output.PreviewPath(file.path);
    if (!previewPath.empty()) SavePng(previewPath, preview, palette);
    Bytes bytes;
    try {
        bytes = encode();
    } catch (const std::runtime_error& error) {
        // Puts the file's path before the encoder's message. The data file is not written in this
        // case.
        throw std::runtime_error(std::string(file.path) + ": " + error.what());
    }
    output.Write(file, bytes);
}

}  // namespace

void SavePcx(Output& output, const DataFile& file, const Canvas& picture,
             const RgbPalette& palette) {
    Save(output, file, picture, palette, [&] { return EncodePcx(picture, palette); });
}

void SaveScn(Output& output, const DataFile& file, const Canvas& picture,
             const RgbPalette& palette) {
    Save(output, file, picture, palette, [&] { return EncodeScn(picture); });
}

void SaveSheet(Output& output, const DataFile& file, const std::vector<Canvas>& images,
               const RgbPalette& palette) {
    // The contact sheet is for the preview alone; the file is encoded from the separate images.
    Save(output, file, ContactSheet(images), palette, [&] { return EncodeSheet(images); });
}

void SaveHelp(Output& output, GameId game, std::string_view shared) {
    constexpr std::string_view kFolder = "help\\";
    constexpr std::string_view kEnding = "help.wri";
    const std::string_view path = HelpFile(game);
    if (!path.starts_with(kFolder) || !path.ends_with(kEnding)) {
        throw std::runtime_error(std::string(path) + " is not named like a help file");
    }
    // From help\bjhelp.wri, 15 characters less 5 and 8 leaves bj. The check above keeps this
    // subtraction from going below zero.
    const std::string_view name =
        path.substr(kFolder.size(), path.size() - kFolder.size() - kEnding.size());
    std::string text = ReadSource("help/" + std::string(name) + ".txt");
    if (!shared.empty()) text += ReadSource("help/" + std::string(shared) + ".txt");
    output.Write(path, EncodeHelp(text));
}

}  // namespace tarrowyn::assets
