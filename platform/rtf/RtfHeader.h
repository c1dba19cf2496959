#pragma once
// The header tables of a document being written: fonts, colours and paragraph
// styles. They start with the library's own entries and grow by what inserted
// RTF files bring along; they are written when the document is closed.
#include <string>
#include <string_view>
#include <vector>

namespace rtf {

struct RtfFont {
    std::string family = "fnil";  // RTF family word without backslash
    int charset = 0;
    std::string name;
};

struct RtfColour {
    int red = 0, green = 0, blue = 0;
};

class RtfHeader {
public:
    // Font 0 Arial (body and headings), 1 Times New Roman, 2 Symbol (the
    // symbol font of report texts: "{\f2 e}" shows epsilon), 3 Courier New.
    // Colour 1 black (normal text), 2 pure blue, 6 red, as report texts use
    // them; then the rest of the usual sixteen and a light grey (17) that
    // shades header cells.
    RtfHeader();

    // Number of a font of that name (compared without regard to case) and
    // charset; added when missing.
    int FontFor(const RtfFont& font);
    // Number of a colour of that value; added when missing.
    int ColourFor(const RtfColour& colour);
    // Number of the paragraph style of that name (without regard to case);
    // -1 when the document has no such style.
    int StyleFor(std::string_view name) const;

    int FontCount() const { return static_cast<int>(m_fonts.size()); }
    int ColourCount() const { return static_cast<int>(m_colours.size()); }

    // Paragraph style 0 is body text, 1 to 4 the headings of rank 1 to 4.
    // The formatting words of a style, as the paragraphs repeat them.
    static std::string StyleWords(int style);
    static constexpr int kHeaderShading = 17;

    // "\fonttbl", "\colortbl" and "\stylesheet" groups.
    std::string Write() const;

private:
    std::vector<RtfFont> m_fonts;
    std::vector<RtfColour> m_colours;  // colour n at index n - 1; 0 is "auto"
};

}  // namespace rtf
