#pragma once
// The bundled family (DejaVu Sans: regular, bold, oblique and their
// condensed faces) read through FreeType, so that cairo measures and draws
// with exactly those files whatever fontconfig would choose.
struct _cairo_font_face;

namespace draw_cairo {

// The face of that number (draw::FaceOf); owned by the plug-in, lives as
// long as the process. A face whose file is missing is made from the
// nearest one that is there (bold and slant synthesised).
_cairo_font_face* BundledFontFace(int face);

// Extents per pixel of em size, unhinted.
void FontExtents(int face, double* ascent, double* descent, double* maxAdvance);
// Advance of a UTF-8 text per pixel of em size.
double Advance(int face, const char* utf8);

}  // namespace draw_cairo
