#include <gtest/gtest.h>

#include <cstring>

#include "Golden.h"
#include "TempDir.h"
#include "draw/CDC.h"

using kostra::testing::MatchesGolden;

// One of each drawing call with the attributes that reach the primitives:
// pens, brushes (solid, hatched, none), a rotated font with alignment and
// colour, a run of LineTo kept as one polyline, an arc, and clipping.
TEST(CDC, RecordsASketchAsGolden) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(CDC::FromHandle(dc.GetSafeHdc()), &dc);

    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(&red);
    dc.MoveTo(10, 10);
    dc.LineTo(100, 10);
    dc.LineTo(100, 60);
    dc.SelectObject(old);

    CBrush grey(RGB(192, 192, 192));
    CBrush* oldBrush = dc.SelectObject(&grey);
    const POINT triangle[3] = {{20, 70}, {50, 70}, {35, 50}};
    dc.Polygon(triangle, 3);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(5, 5, 115, 75);
    CBrush hatch(HS_DIAGCROSS, RGB(0, 0, 255));
    dc.SelectObject(&hatch);
    CPen dash(PS_DASH, 0, RGB(0, 0, 0));
    dc.SelectObject(&dash);
    dc.Ellipse(20, 20, 40, 40);
    dc.Arc(60, 30, 90, 60, 90, 45, 75, 30);  // from the right radial up to the top one: a quarter
    dc.SelectObject(oldBrush);

    CFont font;
    font.CreateFont(-15, 0, 900, 900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&font);
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc.SetTextColor(RGB(0, 128, 0));
    dc.TextOut(110, 70, "Nachweis");  // opaque: the background mode starts opaque
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(110, 20, "Last");

    // Each clip shows in the recording before what is drawn under it.
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 60, 40), SIMPLEREGION);
    dc.MoveTo(0, 0);
    dc.LineTo(70, 50);
    const int saved = dc.SaveDC();
    EXPECT_EQ(dc.IntersectClipRect(50, 30, 200, 200), SIMPLEREGION);  // cut to (50, 30, 60, 40)
    dc.LineTo(0, 50);
    EXPECT_TRUE(dc.RestoreDC(saved));
    dc.SelectClipRgn(nullptr);

    EXPECT_TRUE(MatchesGolden(dc.GetRecording().Dump(), KOSTRA_TEST_DATA "/cdc_sketch.txt"));
}

// Logical to device units, reference values by hand at 96 pixels per inch:
// 100 units of 0.1 mm are 10 mm = 37.8 pixels, upward; 1440 twips are one inch.
TEST(CDC, MapsLogicalUnitsByMappingMode) {
    struct Case {
        int mode;
        POINT in;
        POINT expected;
    };
    const Case cases[] = {
        {MM_TEXT, {100, 100}, {100, 100}},      {MM_LOMETRIC, {100, 100}, {38, -38}},
        {MM_HIMETRIC, {2540, -2540}, {96, 96}}, {MM_LOENGLISH, {100, 50}, {96, -48}},
        {MM_TWIPS, {1440, 720}, {96, -48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SetMapMode(c.mode);
        POINT p = c.in;
        dc.LPtoDP(&p);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        dc.DPtoLP(&p);
        EXPECT_NEAR(p.x, c.in.x, std::abs(c.in.x) * 0.02 + 1);
    }

    // A 1000 x 500 window on a 200 x 200 viewport: anisotropic stretches, isotropic
    // keeps one scale (0.2) and shrinks the viewport's height to 100.
    CDC an, iso;
    an.CreateCompatibleDC(nullptr);
    iso.CreateCompatibleDC(nullptr);
    for (CDC* dc : {&an, &iso}) {
        dc->SetMapMode(dc == &an ? MM_ANISOTROPIC : MM_ISOTROPIC);
        dc->SetWindowExt(1000, 500);
        dc->SetViewportExt(200, -200);
        dc->SetWindowOrg(500, 250);
        dc->SetViewportOrg(100, 100);
    }
    POINT a = {1000, 500}, b = {1000, 500};
    an.LPtoDP(&a);
    iso.LPtoDP(&b);
    EXPECT_EQ(a.x, 200);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(iso.GetViewportExt().cy, -100);
    EXPECT_EQ(b.x, 200);
    EXPECT_EQ(b.y, 50);
}

// DejaVu Sans advances of "Stahlbeton" add up to 11139 units of 2048 per em.
TEST(CDC, MeasuresTextWithTheBundledFontInLogicalUnits) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&font);
    EXPECT_EQ(dc.GetTextExtent("Stahlbeton").cx, 109);  // 11139 * 20 / 2048 = 108.8
    EXPECT_EQ(dc.GetTextExtent("Stahlbeton").cy, 23);   // (1901 + 483) * 20 / 2048 = 23.3
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmAscent, 19);
    EXPECT_EQ(tm.tmDescent, 5);
    EXPECT_EQ(tm.tmAveCharWidth, 12);  // "x": 1212 units

    // Ten logical units of 0.1 mm per pixel-ish: the width comes back in logical units.
    dc.SetMapMode(MM_LOMETRIC);
    CFont metric;
    metric.CreateFont(-50, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&metric);
    EXPECT_EQ(dc.GetTextExtent("Stahlbeton").cx, 272);  // 11139 * 50 / 2048
}

// A font of the symbol character set measures and draws the Symbol font's
// characters whatever face it names; a bold font measures in the bold face.
// DejaVu Sans hmtx: alpha 1350, beta 1307; DejaVu Sans Bold: "Stahlbeton" 12695.
TEST(CDC, MeasuresSymbolAndBoldFontsInTheirFaces) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont symbol;
    symbol.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&symbol);
    EXPECT_EQ(dc.GetTextExtent("ab").cx, 26);  // (1350 + 1307) * 20 / 2048 = 25.9
    dc.TextOut(0, 0, "ab");
    const auto* text = std::get_if<draw::Text>(&dc.GetRecording().Items().back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "ab");  // recorded as given, shown through the Symbol font
    EXPECT_EQ(text->font.face, "Symbol");
    CFont bold;
    bold.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&bold);
    EXPECT_EQ(dc.GetTextExtent("Stahlbeton").cx, 124);  // 12695 * 20 / 2048 = 124.0
}

// The double buffer: what a memory context draws on its bitmap reaches the
// target as drawing (not pixels), placed and stretched into the target
// rectangle and cut to it; the bitmap's pixels are painted from it on demand.
TEST(CDC, MemoryBitmapIsBlittedAsDrawing) {
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&mem, 4, 2));
    EXPECT_EQ(mem.SelectObject(&bmp), nullptr);
    mem.SelectStockObject(NULL_PEN);
    CBrush blue(RGB(0, 0, 255));
    mem.SelectObject(&blue);
    mem.Rectangle(2, 0, 4, 2);  // right half blue

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    ASSERT_TRUE(dc.StretchBlt(10, 10, 8, 4, &mem, 0, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(dc.GetRecording().Dump(),
              "clip [10.00,10.00,18.00,14.00]\n"
              "rectangle pen=none brush=solid,#000000 [10.00,10.00,18.00,14.00]\n"  // the bitmap's black base
              "rectangle pen=none brush=solid,#0000FF [14.00,10.00,18.00,14.00]\n"
              "clip off\n");
    std::uint32_t bits[8];
    EXPECT_EQ(bmp.GetBitmapBits(sizeof bits, bits), 32u);
    EXPECT_EQ(bits[0], 0u);
    EXPECT_EQ(bits[3], 0x0000FFu);
    CDC empty;
    empty.CreateCompatibleDC(nullptr);
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 2, &empty, 0, 0, SRCCOPY));  // no bitmap selected
}
