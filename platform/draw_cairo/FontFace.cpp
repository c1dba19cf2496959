#include "draw_cairo/FontFace.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace draw_cairo {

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

}  // namespace

_cairo_font_face* BundledFontFace() {
    static cairo_font_face_t* face = LoadFace();
    return face;
}

void FontExtents(double* ascent, double* descent, double* maxAdvance) {
    cairo_font_extents_t e;
    cairo_scaled_font_extents(MeasuringFont(), &e);
    *ascent = e.ascent / kMeasureSize;
    *descent = e.descent / kMeasureSize;
    *maxAdvance = e.max_x_advance / kMeasureSize;
}

double Advance(const char* utf8) {
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(MeasuringFont(), utf8, &e);
    return e.x_advance / kMeasureSize;
}

}  // namespace draw_cairo
