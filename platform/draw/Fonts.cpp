#include "draw/Fonts.h"

#include <string>

#include "draw/Renderer.h"

namespace draw {

namespace {

// Without the renderer (draw/Renderer.h) texts are measured with the
// typeface's own extents and an average advance, so that layouts stay usable.
constexpr double kRoughAscent = 0.928, kRoughDescent = 0.236, kRoughAdvance = 0.55, kRoughMaxAdvance = 1.0;

double Advance(std::string_view utf8) {
    const Renderer* r = LoadedRenderer();
    if (!r) return kRoughAdvance;
    const std::string text(utf8);
    return r->advance(text.c_str());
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

const FontMetrics& BundledFontMetrics() {
    static const FontMetrics metrics = [] {
        FontMetrics m{kRoughAscent, kRoughDescent, kRoughAdvance, kRoughMaxAdvance};
        if (const Renderer* r = LoadedRenderer()) r->fontExtents(&m.ascent, &m.descent, &m.maxCharWidth);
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
