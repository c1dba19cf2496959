#pragma once
// Text metrics from the one bundled typeface (DejaVu Sans), unhinted, so that
// a measured width is the same on every machine and in every picture format.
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

// Metrics of the bundled typeface for an em size of one pixel.
DRAW_API const FontMetrics& BundledFontMetrics();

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
