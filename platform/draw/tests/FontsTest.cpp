#include <gtest/gtest.h>

#include <string>

#include "draw/Fonts.h"
#include "draw/Renderer.h"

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

// The face a font is set in: bold from weight 600, oblique for italic, and
// the condensed faces for the faces dialog templates name.
TEST(Fonts, TheFaceFollowsWeightSlantAndTheDialogFaces) {
    struct Case {
        const char* face;
        LONG weight;
        bool italic;
        int expected;
    };
    const Case cases[] = {
        {"DejaVu Sans", FW_NORMAL, false, draw::kRegularFace},
        {"Tahoma", FW_BOLD, false, draw::kBoldFace},
        {"Arial", 599, true, draw::kObliqueFace},
        {"Verdana", 600, true, draw::kBoldFace | draw::kObliqueFace},
        {"MS Shell Dlg", FW_NORMAL, false, draw::kCondensedFace},
        {"ms sans serif", FW_BOLD, true, draw::kCondensedFace | draw::kBoldFace | draw::kObliqueFace},
        {"MS Shell Dlg 2", FW_NORMAL, true, draw::kCondensedFace | draw::kObliqueFace},
        {"Microsoft Sans Serif", FW_BOLD, false, draw::kCondensedFace | draw::kBoldFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        draw::Font font;
        font.face = c.face;
        font.weight = c.weight;
        font.italic = c.italic;
        EXPECT_EQ(draw::FaceOf(font), c.expected);
    }
}

// Each face measures with its own advances. Reference values: the hmtx
// tables of DejaVuSans-Bold.ttf, DejaVuSans-Oblique.ttf,
// DejaVuSansCondensed.ttf and DejaVuSansCondensed-Bold.ttf 2.37 (2048
// units per em); the family shares ascender and descender.
TEST(Fonts, EachFaceMeasuresWithItsOwnAdvances) {
    struct Case {
        const char* face;
        LONG weight;
        bool italic;
        const char* text;
        double advanceUnits;
    };
    const Case cases[] = {
        {"DejaVu Sans", FW_BOLD, false, "Stahlbeton", 1475 + 979 + 1382 + 1458 + 702 + 1466 + 1389 + 979 + 1407 + 1458},
        {"DejaVu Sans", FW_NORMAL, true, "Stahlbeton", 11139},  // the oblique face keeps the upright advances
        {"MS Shell Dlg", FW_NORMAL, false, "Stahlbeton", 1170 + 722 + 1129 + 1168 + 512 + 1170 + 1134 + 722 + 1127 + 1168},
        {"MS Shell Dlg", FW_NORMAL, false, "Berechnung starten", 18321},
        {"MS Sans Serif", FW_BOLD, false, "x", 1188},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + c.text);
        draw::Font font;
        font.face = c.face;
        font.weight = c.weight;
        font.italic = c.italic;
        font.size = 20.0;
        EXPECT_NEAR(draw::TextWidth(font, c.text), c.advanceUnits * 20.0 / kUnitsPerEm, 1e-6);
        EXPECT_NEAR(draw::MetricsOf(font).ascent, 1901 / kUnitsPerEm, 1e-6);
        EXPECT_NEAR(draw::MetricsOf(font).descent, 483 / kUnitsPerEm, 1e-6);
    }
}

// A Symbol font shows Greek letters for the Latin ones and its signs for
// the codes above 127 (the Symbol font's encoding), and measures what it
// shows; other fonts show the text as it is.
TEST(Fonts, TheSymbolFontShowsGreekLetters) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"abgdp", "\u03B1\u03B2\u03B3\u03B4\u03C0"},
        {"ABGDW", "\u0391\u0392\u0393\u0394\u03A9"},
        {"s = 5", "\u03C3 = 5"},                      // digits and signs stay
        {"\xB3\xB0\xB1", "\u2265\u00B0\u00B1"},       // >=, degree, plus-minus as bytes
        {"\xC2\xB3\xC2\xB4", "\u2265\u00D7"},        // the same codes written in UTF-8
        {"\u03B5", "\u03B5"},                         // a Greek letter already stays
    };
    draw::Font symbol;
    symbol.face = "Symbol";
    symbol.size = 20.0;
    draw::Font plain;
    plain.size = 20.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(draw::ShownText(symbol, c.text), c.shown);
        EXPECT_NEAR(draw::TextWidth(symbol, c.text), draw::TextWidth(plain, c.shown), 1e-9);
    }
    EXPECT_EQ(draw::ShownText(plain, "abg"), "abg");
    // DejaVu Sans hmtx: alpha 1350, beta 1307, degree 1024.
    EXPECT_NEAR(draw::TextWidth(symbol, "ab\xB0"), (1350 + 1307 + 1024) * 20.0 / kUnitsPerEm, 1e-6);
}

// The measuring plug-in (FreeType alone) gives the renderer's numbers bit for
// bit, so that a report measured without cairo lays out exactly as before:
// the extents of every face and the advances of texts with Latin, German,
// Greek and technical characters, one the family lacks (U+4E00, its missing
// glyph) and text that is not UTF-8 (declined, the renderer measures it).
TEST(Fonts, TheMeasuringPlugInGivesTheRenderersNumbers) {
    const draw::TextMetrics* metrics = draw::LoadedTextMetrics();
    const draw::Renderer* renderer = draw::LoadedRenderer();
    ASSERT_NE(metrics, nullptr);
    ASSERT_NE(renderer, nullptr);
    const char* const texts[] = {"x", "Stahlbeton", "Bewehrung As = 12,57 cm\xC2\xB2", "\xCF\x83\xE2\x82\x81 \xE2\x89\xA4 f\xE2\x82\x90",
                                 "\xE2\x80\xB0 \xC3\x84\xC3\x96\xC3\x9C\xC3\x9F \xC3\xB8 \xE2\x88\x9A", "\xE4\xB8\x80", "W W W",
                                 "{[()]} 0123456789 +-*/ %&#@", ""};
    for (int face = 0; face < draw::kFaceCount; ++face) {
        SCOPED_TRACE(face);
        double a[3], b[3];
        ASSERT_TRUE(metrics->fontExtents(face, &a[0], &a[1], &a[2]));
        renderer->fontExtents(face, &b[0], &b[1], &b[2]);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(a[i], b[i]);
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            double advance = -1.0;
            ASSERT_TRUE(metrics->advance(face, text, &advance));
            EXPECT_EQ(advance, renderer->advance(face, text));
        }
        double advance = 0.0;
        EXPECT_FALSE(metrics->advance(face, "Stra\xDF" "e", &advance));  // Latin-1, not UTF-8
        EXPECT_FALSE(metrics->advance(face, "\xED\xA0\x80", &advance));  // a surrogate
        EXPECT_FALSE(metrics->advance(face, "\xC0\xAF", &advance));      // an overlong form
    }
}
