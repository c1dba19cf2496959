#include <gtest/gtest.h>

#include "draw/Fonts.h"

// Reference values: DejaVu Sans 2.37, 2048 units per em; advances from its
// hmtx table, ascender 1901 and descender 483 from its hhea table.
constexpr double kUnitsPerEm = 2048.0;

TEST(Fonts, WidthIsTheSumOfTheFontsAdvances) {
    struct Case {
        const char* text;
        double size;
        double advanceUnits;
    };
    const Case cases[] = {
        {"Stahlbeton", 20.0, 1300 + 803 + 1255 + 1298 + 569 + 1300 + 1260 + 803 + 1253 + 1298},
        {"Hello", 2048.0, 5191},
        {"x", 1.0, 1212},
        {"", 12.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        draw::Font font;
        font.size = c.size;
        EXPECT_NEAR(draw::TextWidth(font, c.text), c.advanceUnits * c.size / kUnitsPerEm, 1e-6);
    }
}

TEST(Fonts, MetricsComeFromTheBundledFace) {
    const draw::FontMetrics& m = draw::BundledFontMetrics();
    EXPECT_NEAR(m.ascent, 1901 / kUnitsPerEm, 1e-6);
    EXPECT_NEAR(m.descent, 483 / kUnitsPerEm, 1e-6);
    EXPECT_NEAR(m.averageCharWidth, 1212 / kUnitsPerEm, 1e-6);
    EXPECT_NEAR(draw::EmForCellHeight(2384.0 / kUnitsPerEm * 10.0), 10.0, 1e-9);
}

TEST(Fonts, BytesThatAreNotUtf8CountAsLatin1) {
    // "Maß" in UTF-8 and with a stray Latin-1 byte decode alike; nothing is dropped.
    EXPECT_EQ(draw::DecodeUtf8("Ma\xC3\x9F"), (std::vector<char32_t>{'M', 'a', 0xDF}));
    EXPECT_EQ(draw::DecodeUtf8("Ma\xDF"), (std::vector<char32_t>{'M', 'a', 0xDF}));
    EXPECT_EQ(draw::DecodeUtf8("\xE2\x82"), (std::vector<char32_t>{0xE2, 0x82}));  // cut-off sequence
    EXPECT_EQ(draw::EncodeUtf8(draw::DecodeUtf8("Ma\xDF")), "Ma\xC3\x9F");
    draw::Font font;
    EXPECT_DOUBLE_EQ(draw::TextWidth(font, "Ma\xDF"), draw::TextWidth(font, "Ma\xC3\x9F"));
    EXPECT_EQ(draw::CharacterAdvances(font, "\xE2\x82\xAC 1").size(), 3u);  // euro sign, blank, digit
}
