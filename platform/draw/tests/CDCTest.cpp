#include <gtest/gtest.h>

#include <cstring>

#include "Golden.h"
#include "TempDir.h"
#include "draw/CDC.h"
#include "draw/CMetaFileDC.h"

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

    EXPECT_EQ(dc.IntersectClipRect(0, 0, 60, 40), SIMPLEREGION);
    const int saved = dc.SaveDC();
    EXPECT_EQ(dc.IntersectClipRect(50, 30, 200, 200), SIMPLEREGION);  // cut to (50, 30, 60, 40)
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

TEST(CDC, MemoryBitmapIsBlittedAsPixels) {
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
    ASSERT_EQ(dc.GetRecording().Items().size(), 1u);
    const auto& pic = std::get<draw::Bitmap>(dc.GetRecording().Items()[0]);
    EXPECT_EQ(pic.width, 4);
    EXPECT_EQ(pic.dest.right, 18.0);
    EXPECT_EQ(pic.pixels, (std::vector<std::uint32_t>{0, 0, 0x0000FF, 0x0000FF, 0, 0, 0x0000FF, 0x0000FF}));
    std::uint32_t bits[8];
    EXPECT_EQ(bmp.GetBitmapBits(sizeof bits, bits), 32u);
    EXPECT_EQ(bits[3], 0x0000FFu);
    CDC empty;
    empty.CreateCompatibleDC(nullptr);
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 2, &empty, 0, 0, SRCCOPY));  // no bitmap selected
}

// The report's picture: no frame given, so the two corner strokes that mark
// the area (0, 0)-(240, 240) decide the metafile's bounds.
TEST(CMetaFileDC, WritesTheDrawingAsEnhancedMetafile) {
    kostra::testing::TempDir dir;
    const std::string path = dir.file("HHHH.EMF");
    CMetaFileDC mf;
    ASSERT_TRUE(mf.CreateEnhanced(nullptr, path.c_str(), nullptr, nullptr));
    mf.MoveTo(0, 0);
    mf.LineTo(1, 0);
    mf.MoveTo(239, 240);
    mf.LineTo(240, 240);
    CBrush green(RGB(111, 255, 111));
    mf.SelectObject(&green);
    const POINT shape[4] = {{60, 60}, {180, 60}, {180, 180}, {60, 180}};
    mf.Polygon(shape, 4);
    HENHMETAFILE h = mf.CloseEnhanced();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(mf.GetSafeHdc(), nullptr);

    const std::string bytes = kostra::testing::ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 108u);
    EXPECT_EQ(GetEnhMetaFileBytes(h), std::vector<BYTE>(bytes.begin(), bytes.end()));
    std::int32_t bounds[4];
    std::memcpy(bounds, bytes.data() + 8, sizeof bounds);
    EXPECT_EQ(bounds[0], 0);
    EXPECT_EQ(bounds[1], 0);
    EXPECT_EQ(bounds[2], 240);
    EXPECT_EQ(bounds[3], 240);
    EXPECT_TRUE(DeleteEnhMetaFile(h));
    EXPECT_FALSE(DeleteEnhMetaFile(h));
    EXPECT_TRUE(GetEnhMetaFileBytes(h).empty());

    CMetaFileDC unwritable;
    ASSERT_TRUE(unwritable.CreateEnhanced(nullptr, dir.file("no/such/folder.emf").c_str(), nullptr, nullptr));
    EXPECT_EQ(unwritable.CloseEnhanced(), nullptr);
}
