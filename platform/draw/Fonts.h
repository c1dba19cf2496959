#pragma once
// Text metrics from the bundled family (DejaVu Sans in its regular, bold,
// oblique and condensed faces), unhinted, so that a measured width is the
// same on every machine and in every picture format.
#include <string>
#include <string_view>
#include <vector>

#include "draw/Surface.h"

namespace draw {

// Per pixel of em size.
struct FontMetrics {
    double ascent = 0.0;   // above the baseline
    double descent = 0.0;  // below the baseline
    double averageCharWidth = 0.0;
    double maxCharWidth = 0.0;
    double CellHeight() const { return ascent + descent; }
};

// Metrics of the bundled typeface (its regular face) for an em size of one pixel.
DRAW_API const FontMetrics& BundledFontMetrics();

// The faces of the bundled family a font is set in: bold from a weight of
// 600, oblique for italic, and condensed for the faces dialog templates are
// laid out in ("MS Shell Dlg", "MS Sans Serif"), whose text runs narrower
// than their average character.
enum FontFace : int {
    kRegularFace = 0,
    kBoldFace = 1,
    kObliqueFace = 2,
    kCondensedFace = 4,  // added to the others
    kFaceCount = 8,
};
DRAW_API int FaceOf(const Font& font);
// The file of a face of the bundled family (a face number as above), which
// the measuring plug-in and the renderer both open.
DRAW_API std::string FaceFile(int face);
// The em size in pixels at which the plug-ins take metrics and scale them:
// without hinting they are linear in the size, and a large size keeps
// fixed-point rounding out.
inline constexpr double kMeasureSize = 256.0;
// Metrics of the face a font is set in, for an em size of one pixel.
DRAW_API const FontMetrics& MetricsOf(const Font& font);
// Whether the font shows the Symbol font's characters (face "Symbol").
DRAW_API bool IsSymbolFont(const Font& font);
// The characters a font shows for a text: a Symbol font shows Greek
// letters for the Latin ones and its signs for the bytes above 127 (as the
// Symbol font encodes them); any other font the text itself.
DRAW_API std::string ShownText(const Font& font, std::string_view text);

// Advance width of a UTF-8 text in pixels at the font's size; texts are set
// without kerning, so the width is the sum of the character advances.
DRAW_API double TextWidth(const Font& font, std::string_view text);

// The advance of every character (code point) of the text, in pixels.
DRAW_API std::vector<double> CharacterAdvances(const Font& font, std::string_view text);

// Em size that gives a cell (ascent + descent) of the given height.
DRAW_API double EmForCellHeight(double cellHeight);

// Code points of a UTF-8 text; bytes that do not decode stand for themselves
// as Latin-1, so no text is ever lost.
DRAW_API std::vector<char32_t> DecodeUtf8(std::string_view text);
DRAW_API std::string EncodeUtf8(const std::vector<char32_t>& text);

}  // namespace draw
