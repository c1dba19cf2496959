#pragma once
// The bundled typeface (DejaVu Sans) read through FreeType, so that cairo
// measures and draws with exactly that file whatever fontconfig would choose.
struct _cairo_font_face;

namespace draw_cairo {

// Owned by the plug-in; lives as long as the process.
_cairo_font_face* BundledFontFace();

// Extents per pixel of em size, unhinted.
void FontExtents(double* ascent, double* descent, double* maxAdvance);
// Advance of a UTF-8 text per pixel of em size.
double Advance(const char* utf8);

}  // namespace draw_cairo
