/*
 * Chooses one of the bundled faces for a font, measures texts in it and converts between UTF-8 and
 * code points. A font is first reduced to a face number, and metrics are kept per face for an em
 * of one pixel, so a text's width is its advances times the font's size. Measuring asks the
 * measuring plug-in first, then the renderer, and falls back to rough constants. A text is
 * decoded, put through the Symbol table where the font's name asks for it, and measured one
 * character at a time.
 */
#include "draw/Fonts.h"

#include <array>
#include <mutex>
#include <string>

#include "draw/Renderer.h"

namespace draw {

namespace {

// Without the renderer (draw/Renderer.h) texts are measured with the
// typeface's own extents and an average advance, so that layouts stay usable.
constexpr double kRoughAscent = 0.928, kRoughDescent = 0.236, kRoughAdvance = 0.55, kRoughMaxAdvance = 1.0;

// Measured through the measuring plug-in where it can, else the renderer.
double Advance(int face, std::string_view utf8) {
    // The plug-ins take a C string, and a view need not end in a zero, so the text is copied
    // first.
    const std::string text(utf8);
    double advance = 0.0;
    // A plug-in that is there but cannot measure the text counts like none: the renderer is asked
    // next.
    if (const TextMetrics* m = LoadedTextMetrics(); m && m->advance(face, text.c_str(), &advance)) return advance;
    const Renderer* r = LoadedRenderer();
    // With neither plug-in the result is the same for whatever text is passed, so callers pass one
    // character at a time. At size 20 each then takes 0.55 * 20 = 11 pixels.
    if (!r) return kRoughAdvance;
    return r->advance(face, text.c_str());
}

// The Symbol font's characters for the codes 0x20 to 0xFF (0: the code shows itself).
constexpr char32_t kSymbolCodes[224] = {
    // 0x20
    0, 0, 0x2200, 0, 0x2203, 0, 0, 0x220B, 0, 0, 0x2217, 0, 0, 0x2212, 0, 0,
    // 0x30
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0, 0x2234, 0, 0x22A5, 0,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0, 0, 0, 0x223C, 0,
    // 0x80, 0x90: unused by the font
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191,
    0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0,
    0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286,
    0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1,
    0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Folds only the letters A to Z, so the result does not depend on the locale; other bytes must be
// equal.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Picks the length from the value: U+03B1 is below 0x800 and becomes the two bytes CE B1. The
// value itself is not checked; a caller passes code points up to 0x10FFFF.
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

// The reference points into the static table of MetricsOf and stays valid until the program ends.
const FontMetrics& BundledFontMetrics() {
    Font regular;
    return MetricsOf(regular);
}

std::string FaceFile(int face) {
    static constexpr const char* kFolder = "/usr/share/fonts/truetype/dejavu/";
    // By face number: bold 1, oblique 2, condensed 4, added up.
    static constexpr const char* kFiles[kFaceCount] = {
        "DejaVuSans.ttf",          "DejaVuSans-Bold.ttf",          "DejaVuSans-Oblique.ttf",
        "DejaVuSans-BoldOblique.ttf", "DejaVuSansCondensed.ttf",   "DejaVuSansCondensed-Bold.ttf",
        "DejaVuSansCondensed-Oblique.ttf", "DejaVuSansCondensed-BoldOblique.ttf",
    };
    // A number outside the table gives the regular face's file instead of reading past the array.
    if (face < 0 || face >= kFaceCount) face = kRegularFace;
    return std::string(kFolder) + kFiles[face];
}

// The face number is built from bits that add up, and FaceFile's table is in that order: a bold
// italic "MS Sans Serif" gives 1 + 2 + 4 = 7, the last entry.
int FaceOf(const Font& font) {
    int face = kRegularFace;
    if (font.weight >= 600) face |= kBoldFace;
    if (font.italic) face |= kObliqueFace;
    for (const char* dialogFace : {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "Microsoft Sans Serif"})
        if (SameName(font.face, dialogFace)) face |= kCondensedFace;
    return face;
}

// Each face is measured the first time a font of it is asked for: a
// picture in one face opens no other face's file.
const FontMetrics& MetricsOf(const Font& font) {
    // The arrays never move, so returned references stay good. What the first call for a face
    // measures is kept; a plug-in that becomes available later does not change it.
    static std::array<FontMetrics, kFaceCount> metrics;
    static std::array<std::once_flag, kFaceCount> measured;
    const int face = FaceOf(font);
    FontMetrics& m = metrics[static_cast<std::size_t>(face)];
    // Threads that ask for the same face at once wait here until one of them has measured it;
    // other faces have their own flag and are not held up.
    std::call_once(measured[static_cast<std::size_t>(face)], [face, &m] {
        // The rough values go in first and remain where neither plug-in is there to replace them.
        m = FontMetrics{kRoughAscent, kRoughDescent, kRoughAdvance, kRoughMaxAdvance};
        const TextMetrics* t = LoadedTextMetrics();
        if (!t || !t->fontExtents(face, &m.ascent, &m.descent, &m.maxCharWidth))
            if (const Renderer* r = LoadedRenderer()) r->fontExtents(face, &m.ascent, &m.descent, &m.maxCharWidth);
        // The advance of "x" stands for the average character; without a plug-in this is the rough
        // advance again.
        m.averageCharWidth = Advance(face, "x");
    });
    return m;
}

bool IsSymbolFont(const Font& font) { return SameName(font.face, "Symbol"); }

// In a Symbol font "a" (0x61) finds U+03B1 in the table and comes back as the Greek alpha. A zero
// entry and characters above 0xFF stay as they are.
std::string ShownText(const Font& font, std::string_view text) {
    if (!IsSymbolFont(font)) return std::string(text);
    std::vector<char32_t> chars = DecodeUtf8(text);
    for (char32_t& c : chars)
        if (c >= 0x20 && c <= 0xFF && kSymbolCodes[c - 0x20]) c = kSymbolCodes[c - 0x20];
    return EncodeUtf8(chars);
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // Counts the bytes that must follow the first one. It stays -1 for a byte that cannot
        // begin a character: 0x80 to 0xBF only continue one, 0xC0 and 0xC1 could only begin an
        // overlong form, and 0xF5 upwards would lie beyond Unicode.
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
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(text[i + k]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        // Surrogate halves are no characters, nor is anything above U+10FFFF: F4 90 80 80 would
        // give 0x110000.
        if (ok && extra > 0 && (c < 0x80 || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))) ok = false;
        if (ok) {
            out.push_back(c);
            i += extra + 1;
        } else {
            out.push_back(b);  // not UTF-8: the byte is taken as Latin-1
            // Only one byte is passed over, so those after it get their own try: E9 74 gives
            // U+00E9 and then "t".
            ++i;
        }
    }
    return out;
}

// Not always the exact reverse of DecodeUtf8: a lone byte E9, decoded as Latin-1, comes out as C3
// A9.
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
    const int face = FaceOf(font);
    const bool symbol = IsSymbolFont(font);
    for (char32_t c : DecodeUtf8(text)) {
        // The same mapping as in ShownText. The two must stay alike, or the widths would belong to
        // other characters than those shown.
        if (symbol && c >= 0x20 && c <= 0xFF && kSymbolCodes[c - 0x20]) c = kSymbolCodes[c - 0x20];
        std::string one;
        AppendUtf8(one, c);
        out.push_back(Advance(face, one) * font.size);
    }
    return out;
}

// Uses the regular face for every font. With the rough metrics a cell is 1.164 em high, so a
// height of 23.28 gives an em of 20.
double EmForCellHeight(double cellHeight) { return cellHeight / BundledFontMetrics().CellHeight(); }

}  // namespace draw
