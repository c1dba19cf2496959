#include "draw/Fonts.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace draw {

namespace {

constexpr const char* kBundledFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Metrics are taken at this em size and scaled: without hinting they are
// linear in the size, and a large size keeps cairo's fixed-point rounding out.
constexpr double kMeasureSize = 256.0;

cairo_font_face_t* LoadFace() {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kBundledFontFile, 0, &face) == 0)
        return cairo_ft_font_face_create_for_ft_face(face, 0);  // library and face live as long as the process
    // Without the font file the metrics come from whatever fontconfig offers
    // under the same name; pictures still work, widths may differ.
    return cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

cairo_scaled_font_t* MeasuringFont() {
    static cairo_scaled_font_t* font = [] {
        cairo_matrix_t size, ctm;
        cairo_matrix_init_scale(&size, kMeasureSize, kMeasureSize);
        cairo_matrix_init_identity(&ctm);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_scaled_font_t* f = cairo_scaled_font_create(BundledFontFace(), &size, &ctm, options);
        cairo_font_options_destroy(options);
        return f;
    }();
    return font;
}

double Advance(std::string_view utf8) {
    const std::string text(utf8);
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(MeasuringFont(), text.c_str(), &e);
    return e.x_advance / kMeasureSize;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

_cairo_font_face* BundledFontFace() {
    static cairo_font_face_t* face = LoadFace();
    return face;
}

const FontMetrics& BundledFontMetrics() {
    static const FontMetrics metrics = [] {
        cairo_font_extents_t e;
        cairo_scaled_font_extents(MeasuringFont(), &e);
        FontMetrics m;
        m.ascent = e.ascent / kMeasureSize;
        m.descent = e.descent / kMeasureSize;
        m.maxCharWidth = e.max_x_advance / kMeasureSize;
        m.averageCharWidth = Advance("x");
        return m;
    }();
    return metrics;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        int extra = -1;
        char32_t c = b;
        if (b < 0x80) {
            extra = 0;
        } else if (b >= 0xC2 && b < 0xE0) {
            extra = 1, c = b & 0x1F;
        } else if (b >= 0xE0 && b < 0xF0) {
            extra = 2, c = b & 0x0F;
        } else if (b >= 0xF0 && b < 0xF5) {
            extra = 3, c = b & 0x07;
        }
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(text[i + k]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        if (ok && extra > 0 && (c < 0x80 || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))) ok = false;
        if (ok) {
            out.push_back(c);
            i += extra + 1;
        } else {
            out.push_back(b);  // not UTF-8: the byte is taken as Latin-1
            ++i;
        }
    }
    return out;
}

std::string EncodeUtf8(const std::vector<char32_t>& text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

double TextWidth(const Font& font, std::string_view text) {
    double width = 0.0;
    for (double a : CharacterAdvances(font, text)) width += a;
    return width;
}

std::vector<double> CharacterAdvances(const Font& font, std::string_view text) {
    std::vector<double> out;
    for (char32_t c : DecodeUtf8(text)) {
        std::string one;
        AppendUtf8(one, c);
        out.push_back(Advance(one) * font.size);
    }
    return out;
}

double EmForCellHeight(double cellHeight) { return cellHeight / BundledFontMetrics().CellHeight(); }

}  // namespace draw
