/*
 * Opens the font files through one FreeType library and hands them to cairo, for drawing as well
 * as for measuring. Measuring runs from FontExtents or Advance through MeasuringFont and
 * BundledFontFace to LoadFace, which falls back to a related file or a toy face. Both the faces
 * and the measuring fonts are kept in static arrays indexed by face number, filled on first use
 * and kept until the process ends.
 */
#include "draw_cairo/FontFace.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>

#include "draw/Fonts.h"

namespace draw_cairo {

namespace {

using draw::kMeasureSize;

FT_Library Library() {
    // A failed initialisation is kept as null and not tried again; OpenFile then fails for every
    // number and LoadFace ends at the toy face.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();  // lives as long as the process
    return library;
}

FT_Face OpenFile(int face) {
    FT_Face f = nullptr;
    const std::string path = draw::FaceFile(face);
    return Library() && FT_New_Face(Library(), path.c_str(), 0, &f) == 0 ? f : nullptr;
}

// Cairo does not take over the FT_Face it is given, so the file must stay open as long as the
// cairo face; that is why no FT_Done_Face follows.
cairo_font_face_t* LoadFace(int face) {
    if (FT_Face f = OpenFile(face)) return cairo_ft_font_face_create_for_ft_face(f, 0);
    // The nearest face that is there: the same without condensing, then the
    // regular one; the missing weight and slant are synthesised.
    for (int nearest : {face & ~draw::kCondensedFace, face & draw::kCondensedFace, 0}) {
        // A candidate equal to the requested number has just failed to open and is skipped. For
        // bold condensed the order is bold, condensed, regular; if condensed is the first to open,
        // bold is synthesised.
        FT_Face f = nearest != face ? OpenFile(nearest) : nullptr;
        if (!f) continue;
        cairo_font_face_t* c = cairo_ft_font_face_create_for_ft_face(f, 0);
        unsigned int synthesize = 0;
        if ((face & draw::kBoldFace) && !(nearest & draw::kBoldFace)) synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
        if ((face & draw::kObliqueFace) && !(nearest & draw::kObliqueFace)) synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
        cairo_ft_font_face_set_synthesize(c, synthesize);
        return c;
    }
    // Without the family the metrics come from whatever fontconfig offers
    // under the same name; pictures still work, widths may differ.
    return cairo_toy_font_face_create("DejaVu Sans",
                                      (face & draw::kObliqueFace) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                      (face & draw::kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// Maps a number outside the range, such as -1, to face 0, so it can index the arrays.
int Valid(int face) { return face >= 0 && face < draw::kFaceCount ? face : 0; }

cairo_scaled_font_t* MeasuringFont(int face) {
    static std::array<cairo_scaled_font_t*, draw::kFaceCount> fonts{};
    cairo_scaled_font_t*& font = fonts[static_cast<std::size_t>(Valid(face))];
    if (!font) {
        cairo_matrix_t size, ctm;
        cairo_matrix_init_scale(&size, kMeasureSize, kMeasureSize);
        cairo_matrix_init_identity(&ctm);
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would round metrics to the pixel grid, and they would no longer scale linearly
        // when divided by kMeasureSize.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        font = cairo_scaled_font_create(BundledFontFace(face), &size, &ctm, options);
        cairo_font_options_destroy(options);
    }
    return font;
}

}  // namespace

// The pointer stays owned by the array; a caller that wants to destroy its own reference must take
// one first.
_cairo_font_face* BundledFontFace(int face) {
    static std::array<cairo_font_face_t*, draw::kFaceCount> faces{};
    cairo_font_face_t*& f = faces[static_cast<std::size_t>(Valid(face))];
    if (!f) f = LoadFace(Valid(face));
    return f;
}

void FontExtents(int face, double* ascent, double* descent, double* maxAdvance) {
    cairo_font_extents_t e;
    cairo_scaled_font_extents(MeasuringFont(face), &e);
    *ascent = e.ascent / kMeasureSize;
    *descent = e.descent / kMeasureSize;
    *maxAdvance = e.max_x_advance / kMeasureSize;
}

// The advance is how far the pen moves, not the width of the ink, so trailing spaces count.
double Advance(int face, const char* utf8) {
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(MeasuringFont(face), utf8, &e);
    return e.x_advance / kMeasureSize;
}

}  // namespace draw_cairo
