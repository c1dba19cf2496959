/*
 * Holds the font and colour tables that grow while documents are merged, next to a fixed list of
 * styles, and writes all three as header groups. The numbers handed out are positions in these
 * tables. Entries are appended and not moved, so a number written into the body earlier still fits
 * when Write puts out the tables in the same order.
 */
#include "rtf/RtfHeader.h"

#include <strings.h>

namespace rtf {
namespace {

// The position in kStyles is the style's number, both in the paragraphs and in the style sheet.
struct Style {
    const char* name;
    const char* words;
};
// Body 10 pt; headings bold, kept with the next paragraph.
constexpr Style kStyles[] = {
    {"Normal", "\\f0\\fs20"},
    {"heading 1", "\\keepn\\sb360\\sa120\\b\\f0\\fs32"},
    {"heading 2", "\\keepn\\sb240\\sa120\\b\\f0\\fs28"},
    {"heading 3", "\\keepn\\sb240\\sa60\\b\\f0\\fs24"},
    {"heading 4", "\\keepn\\sb120\\sa60\\b\\f0\\fs20"},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

RtfHeader::RtfHeader()
    : m_fonts{{"fswiss", 0, "Arial"}, {"froman", 0, "Times New Roman"}, {"ftech", 2, "Symbol"},
              {"fmodern", 0, "Courier New"}},
      m_colours{{0, 0, 0},       {0, 0, 255},   {0, 255, 255},   {0, 255, 0},     {255, 0, 255},   {255, 0, 0},
                {255, 255, 0},   {255, 255, 255}, {0, 0, 128},   {0, 128, 128},   {0, 128, 0},     {128, 0, 128},
                {128, 0, 0},     {128, 128, 0}, {128, 128, 128}, {192, 192, 192}, {230, 230, 230}} {}

// The family is not compared: a font found by name and charset keeps the family of its first
// entry.
int RtfHeader::FontFor(const RtfFont& font) {
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        if (EqualNoCase(m_fonts[i].name, font.name) && m_fonts[i].charset == font.charset) return static_cast<int>(i);
    m_fonts.push_back(font);
    return FontCount() - 1;
}

int RtfHeader::ColourFor(const RtfColour& colour) {
    for (std::size_t i = 0; i < m_colours.size(); ++i) {
        const RtfColour& c = m_colours[i];
        if (c.red == colour.red && c.green == colour.green && c.blue == colour.blue) return static_cast<int>(i) + 1;
    }
    m_colours.push_back(colour);
    // The count after adding is the new colour's number: the first one added to the 17 own colours
    // gets 18.
    return ColourCount();
}

int RtfHeader::StyleFor(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(std::size(kStyles)); ++i)
        if (EqualNoCase(kStyles[i].name, name)) return i;
    return -1;
}

std::string RtfHeader::StyleWords(int style) {
    // A number out of range falls back to body text: -1 gives "\s0\f0\fs20".
    if (style < 0 || style >= static_cast<int>(std::size(kStyles))) style = 0;
    return std::string("\\s") + std::to_string(style) + kStyles[style].words;
}

std::string RtfHeader::Write() const {
    std::string out = "{\\fonttbl";
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        const RtfFont& f = m_fonts[i];
        out += "{\\f" + std::to_string(i) + "\\" + f.family + "\\fcharset" + std::to_string(f.charset) + " " + f.name +
               ";}";
    }
    // The lone semicolon is entry 0, "auto"; it makes the first stored colour number 1, as
    // ColourFor counts.
    out += "}\n{\\colortbl;";
    for (const RtfColour& c : m_colours)
        out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
               std::to_string(c.blue) + ";";
    out += "}\n{\\stylesheet";
    for (int i = 0; i < static_cast<int>(std::size(kStyles)); ++i) {
        out += "{" + StyleWords(i);
        if (i > 0) out += "\\sbasedon0\\snext0";
        out += std::string(" ") + kStyles[i].name + ";}";
    }
    out += "}\n";
    return out;
}

}  // namespace rtf
