// Text metrics of the bundled family through FreeType, the same numbers the
// cairo renderer gives (unhinted, taken at one large em size and scaled):
// the extents are the face's own in font units per em, an advance is the sum
// of the glyphs' linear advances. What this plug-in cannot measure exactly
// as cairo would (a face whose file is missing and would be synthesised, a
// text that is not valid UTF-8) it declines, and the renderer measures it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>
#include <unordered_map>

#include "draw/Fonts.h"
#include "draw/Renderer.h"

namespace {

using draw::kMeasureSize;

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();  // lives as long as the process
    return library;
}

struct Face {
    FT_Face face = nullptr;
    bool tried = false;
    std::unordered_map<char32_t, FT_Pos> advances;  // 16.16 pixels at the measuring size
};

// The face of that number, opened on first use; null when its file is missing.
Face* FaceOf(int number) {
    static std::array<Face, draw::kFaceCount> faces;
    if (number < 0 || number >= draw::kFaceCount) number = 0;
    Face& f = faces[static_cast<std::size_t>(number)];
    if (!f.tried) {
        f.tried = true;
        const std::string path = draw::FaceFile(number);
        FT_Face face = nullptr;
        if (Library() && FT_New_Face(Library(), path.c_str(), 0, &face) == 0) {
            const auto size = static_cast<FT_F26Dot6>(kMeasureSize * 64.0 + 0.5);
            if (FT_IS_SCALABLE(face) && face->units_per_EM != 0 && FT_Set_Char_Size(face, size, size, 0, 0) == 0)
                f.face = face;
            else
                FT_Done_Face(face);
        }
    }
    return f.face ? &f : nullptr;
}

bool FontExtents(int face, double* ascent, double* descent, double* maxAdvance) {
    const Face* f = FaceOf(face);
    if (!f) return false;
    const double scale = f->face->units_per_EM;
    *ascent = f->face->ascender / scale;
    *descent = -f->face->descender / scale;
    *maxAdvance = f->face->max_advance_width / scale;
    return true;
}

// A code point as the renderer accepts it (not a surrogate, not a
// non-character, within Unicode).
bool Acceptable(char32_t c) {
    return c < 0x110000 && (c & 0xFFFFF800) != 0xD800 && (c < 0xFDD0 || c > 0xFDEF) && (c & 0xFFFE) != 0xFFFE;
}

// Next code point of a strictly valid UTF-8 text (shortest form); false at
// anything else.
bool NextChar(const unsigned char*& p, char32_t& c) {
    const unsigned char b = *p;
    int extra;
    char32_t least;
    if (b < 0x80) {
        c = b, extra = 0, least = 0;
    } else if ((b & 0xE0) == 0xC0) {
        c = b & 0x1F, extra = 1, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F, extra = 2, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        c = b & 0x07, extra = 3, least = 0x10000;
    } else {
        return false;
    }
    ++p;
    for (int i = 0; i < extra; ++i, ++p) {
        if ((*p & 0xC0) != 0x80) return false;
        c = (c << 6) | (*p & 0x3F);
    }
    return c >= least && Acceptable(c);
}

bool Advance(int face, const char* utf8, double* advance) {
    Face* f = FaceOf(face);
    if (!f || !utf8) return false;
    // The glyphs' advances in 16.16 pixels, each a multiple of 1/8 pixel for
    // the family's 2048 units per em: the sum is exact, whatever its order.
    double sum = 0.0;
    for (auto p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
        char32_t c = 0;
        if (!NextChar(p, c)) return false;
        auto [it, fresh] = f->advances.try_emplace(c, 0);
        if (fresh) {
            // A character the face lacks shows its missing glyph (index 0).
            const FT_UInt glyph = FT_Get_Char_Index(f->face, c);
            if (FT_Load_Glyph(f->face, glyph, FT_LOAD_NO_HINTING) != 0) {
                f->advances.erase(it);
                return false;
            }
            it->second = f->face->glyph->linearHoriAdvance;
        }
        sum += static_cast<double>(it->second) / 65536.0;
    }
    *advance = sum / kMeasureSize;
    return true;
}

constexpr draw::TextMetrics kMetrics{draw::kTextMetricsVersion, FontExtents, Advance};

}  // namespace

extern "C" __attribute__((visibility("default"))) const draw::TextMetrics* kostra_draw_text_metrics() {
    return &kMetrics;
}
