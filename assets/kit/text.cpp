/*
 * Turns strings into pixels or outlines with FreeType. Crisp text renders each character to a
 * one-bit glyph, kept per thread, which the Shape functions and the two measuring functions share.
 * Lettering instead takes unhinted outlines through SetLine, which scales and centres them for
 * Lettering and ArcLettering to place. Both routes borrow faces that belong to the calling thread.
 * A face holds one loaded glyph at a time, so each glyph is used up before the next is loaded.
 */
#include "assets/kit/text.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

namespace tarrowyn::assets {
namespace {

// Scaled advances come in 26.6 fixed point, so 448 means 7 pixels.
constexpr int kUnitsPerPixel = 64;

// FreeType's objects must stay on one thread, so each thread opens the faces that it uses.
class FaceCache {
public:
    FaceCache() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
    }
    // A copy would release the same library twice.
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;
    // Closing the library also frees the faces opened from it, so `faces_` needs no clean-up of
    // its own.
    ~FaceCache() { FT_Done_FreeType(library_); }

    FT_Face Open(const std::string& path) {
        FT_Face& face = faces_[path];
        if (face == nullptr && FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
            throw std::runtime_error("cannot open the font " + path);
        }
        return face;
    }

private:
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

// The face is borrowed: it lasts until the calling thread ends, and callers must neither free it
// nor pass it to another thread.
FT_Face OpenFace(const std::string& path) {
    thread_local FaceCache cache;
    return cache.Open(path);
}

FT_Face OutlineFace(std::string_view name) {
    return OpenFace(TARROWYN_OUTLINE_FONTS "/" + std::string(name) + ".otf");
}

FT_Face SizedFace(const Typeface& font) {
    if (font.size > 0) {
        FT_Face face = OutlineFace(font.name);
        // Set anew on each call, because one face serves all sizes of its file. Width 0 means the
        // same as the height. The size is that of the em, so CapitalHeight has to measure.
        FT_Set_Pixel_Sizes(face, 0, font.size);
        return face;
    }
    FT_Face face =
        OpenFace(TARROWYN_BITMAP_FONTS "/" + std::string(font.name) + "-ISO8859-1.pcf.gz");
    // A bitmap font has fixed sizes to select from, not free ones to set.
    FT_Select_Size(face, 0);
    return face;
}

// The slot belongs to the face, and the next load overwrites it. The cast keeps Latin-1 letters
// above 127 from turning into negative codes.
FT_GlyphSlot LoadGlyph(FT_Face face, char letter, FT_Int32 flags) {
    if (FT_Load_Char(face, static_cast<unsigned char>(letter), flags) != 0) {
        throw std::runtime_error(std::string("no glyph for ") + letter);
    }
    return face->glyph;
}

struct Glyph {
    // From the pen on the baseline.
    Shape ink;
    int advance;
};

// Reading backwards in a compressed font is slow, so no glyph is read twice.
const Glyph& CrispGlyph(const Typeface& font, char letter) {
    // Tracking is left out of the key, as it does not change a glyph. Adding to a map leaves its
    // other entries in place, so returned references stay good on this thread.
    thread_local std::map<std::tuple<std::string, int, char>, Glyph> glyphs;
    const std::tuple key{std::string(font.name), font.size, letter};
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    FT_GlyphSlot slot = LoadGlyph(SizedFace(font), letter, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
    const FT_Bitmap& bitmap = slot->bitmap;
    const Shape ink(RECT{0, 0, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                    [&](Point p) {
                        // Eight pixels share a byte, the leftmost in the highest bit: x = 10 reads
                        // byte 1 of its row, shifted right by 5.
                        const int bits = bitmap.buffer[p.y * bitmap.pitch + p.x / 8];
                        return (bits >> (7 - p.x % 8) & 1) * kFullCover;
                    });
    // `bitmap_top` counts upwards from the baseline but rows count downwards, hence the minus: an
    // H 8 pixels high starts at row -8. CapitalHeight relies on the trimming, which puts the top
    // of the bounds on the first inked row.
    return glyphs[key] = {ink.Moved({slot->bitmap_left, -slot->bitmap_top}).Trimmed(),
                          static_cast<int>(slot->advance.x / kUnitsPerPixel)};
}

Path OutlineOf(FT_GlyphSlot glyph) {
    // Fonts measure y upwards and paths downwards.
    static constexpr auto kAt = [](const FT_Vector* p) { return Vec{p->x, -p->y}; };
    // FreeType announces the start of a contour but not its end, so each move first closes the
    // contour before it, and the last one is closed after the walk. Returning 0 lets the walk go
    // on.
    static constexpr FT_Outline_Funcs kTracer{
        [](const FT_Vector* to, void* path) {
            static_cast<Path*>(path)->Close().MoveTo(kAt(to));
            return 0;
        },
        [](const FT_Vector* to, void* path) {
            static_cast<Path*>(path)->LineTo(kAt(to));
            return 0;
        },
        [](const FT_Vector* control, const FT_Vector* to, void* path) {
            static_cast<Path*>(path)->QuadTo(kAt(control), kAt(to));
            return 0;
        },
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* path) {
            static_cast<Path*>(path)->CurveTo(kAt(first), kAt(second), kAt(to));
            return 0;
        }};
    Path path;
    FT_Outline_Decompose(&glyph->outline, &kTracer, &path);
    return path.Close();
}

struct Letter {
    // Around its own middle.
    Path outline;
    // Of that middle from the middle of the line.
    double offset;
};

// Works in font units until `scale` brings the H to the wanted height: if the H is 700 units high
// and `style.height` is 35, the scale is 0.05 and an advance of 800 becomes 40 pixels.
std::vector<Letter> SetLine(std::string_view text, const LetterStyle& style) {
    FT_Face face = OutlineFace(style.face);
    const double scale = style.height / LoadGlyph(face, 'H', FT_LOAD_NO_SCALE)->metrics.height;
    std::vector<Letter> letters;
    double pen = 0;
    for (const char letter : text) {
        FT_GlyphSlot glyph = LoadGlyph(face, letter, FT_LOAD_NO_SCALE);
        const double advance = glyph->advance.x * scale;
        // Capitals reach from -height to 0 on the baseline, so half the height downwards puts
        // their middle at 0.
        letters.push_back({OutlineOf(glyph).Scaled(scale).Moved({-advance / 2, style.height / 2}),
                           pen + advance / 2});
        pen += advance + style.tracking;
    }
    // The last letter has no neighbour to keep away from, so its tracking comes off again.
    const double width = pen - style.tracking;
    const double squeeze =
        style.maxWidth > 0 && width > style.maxWidth ? style.maxWidth / width : 1;
    for (Letter& letter : letters) {
        // Only x is squeezed, so the capitals keep their height. With a width of 500 and a limit
        // of 410, the squeeze is 0.82 and a letter at 450 lands 164 right of the middle.
        letter = {letter.outline.Scaled(squeeze, 1), (letter.offset - width / 2) * squeeze};
    }
    return letters;
}

}  // namespace

Shape Text(std::string_view text, const Typeface& font, Point at, Align align) {
    Shape line;
    int pen = 0;
    for (const char letter : text) {
        const Glyph& glyph = CrispGlyph(font, letter);
        line = line | glyph.ink.Moved({pen, 0});
        pen += glyph.advance + font.tracking;
    }
    const RECT ink = line.Bounds();
    // Alignment goes by the bounds of the ink, not by the advances, so trailing tracking does not
    // push the line aside. Ink from 1 to 41 centred on 320 moves by 299.
    if (align == Align::Centre) at.x -= ink.Centre().x;
    if (align == Align::Right) at.x -= ink.right;
    return line.Moved({at.x, at.y + CapitalHeight(font)});
}

Shape TextIn(std::string_view text, const Typeface& font, RECT area) {
    // Going by the capitals instead of the ink keeps labels level whether or not they have
    // descenders. Capitals of 9 in an area of 20 start 5 rows down.
    const int top = area.top + (area.Height() - CapitalHeight(font)) / 2;
    Shape line = Text(text, font, {area.Centre().x, top}, Align::Centre);
    if (line.Bounds().Width() > area.Width()) {
        throw std::runtime_error("\"" + std::string(text) + "\" is too wide for its place");
    }
    return line;
}

Shape CurvedText(std::string_view text, const Typeface& font, Vec centre, double radius) {
    Shape line;
    // TextWidth counts one tracking too many, which is taken off here: two letters of 8 with
    // tracking 2 measure 20, so the pen runs from -9 to 9.
    double pen = (font.tracking - TextWidth(text, font)) / 2.0;
    for (const char letter : text) {
        const Glyph& glyph = CrispGlyph(font, letter);
        const double across = pen + glyph.advance / 2.0;
        // The circle's depth below its centre at the middle of the letter, which must lie within
        // the radius. With radius 100, 60 across gives 80, and capitals of 10 put the baseline at
        // 85.
        const double baseline =
            std::sqrt(radius * radius - across * across) + CapitalHeight(font) / 2.0;
        line = line | glyph.ink.Moved((centre + Vec{pen, baseline}).Rounded());
        pen += glyph.advance + font.tracking;
    }
    return line;
}

int TextWidth(std::string_view text, const Typeface& font) {
    int width = 0;
    for (const char letter : text) width += CrispGlyph(font, letter).advance + font.tracking;
    return width;
}

int CapitalHeight(const Typeface& font) {
    return -CrispGlyph(font, 'H').ink.Bounds().top;
}

Path Lettering(std::string_view text, const LetterStyle& style, Vec centre) {
    Path line;
    for (const Letter& letter : SetLine(text, style)) {
        line += letter.outline.Moved(centre + Vec{letter.offset, 0});
    }
    return line;
}

Path ArcLettering(std::string_view text, const LetterStyle& style, Vec centre, double radius,
                  double around) {
    // Below the centre, reading from left to right goes anticlockwise.
    const double way = Polar(1, around).y > 0 ? -1 : 1;
    Path line;
    for (const Letter& letter : SetLine(text, style)) {
        // The offset is an arc length, turned into degrees: 50 along a radius of 100 is about
        // 28.6. Around 90 that gives 61.4, to the right of the lowest point.
        const double angle = around + way * letter.offset / radius * 180 / std::numbers::pi;
        // Turned before it is moved, while its middle is still the origin. At 90 and at 270 the
        // turn comes to 0 and 360, so the middle of the line stands upright.
        line += letter.outline.Rotated(angle + way * 90).Moved(centre + Polar(radius, angle));
    }
    return line;
}

}  // namespace tarrowyn::assets
