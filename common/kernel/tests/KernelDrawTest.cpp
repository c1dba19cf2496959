// The drawing primitives on a recording context: what each one draws, in
// which pen, brush and font, what it leaves set in the context, and the
// same primitives written as DXF.
#include "kernel/KernelDraw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "draw/CDC.h"
#include "draw/Fonts.h"
#include "kernel/DrawColors.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// The em size of the labels' font: a cell height of 15.
std::string Size15() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", draw::EmForCellHeight(15.0));
    return buf;
}

std::string Drawn(const std::function<void(HDC)>& draw) {
    InitDrawColors();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    draw(dc.GetSafeHdc());
    return dc.GetRecording().Dump();
}

}  // namespace

TEST(KernelDraw, PrimitivesDrawWhatTheyName) {
    const POINT triangle[3] = {{0, 0}, {10, 0}, {5, 8}};
    const std::string s15 = Size15();
    const struct Case {
        const char* what;
        std::function<void(HDC)> draw;
        std::string expected;
    } cases[] = {
        {"closed polyline, n = -3: three segments, one pen each",
         [&](HDC dc) { DrawPolyline(dc, triangle, -3, RGB(255, 0, 0), kLineSolid); },
         "polyline pen=solid,1.00,#FF0000 (0.00,0.00) (10.00,0.00)\n"
         "polyline pen=solid,1.00,#FF0000 (10.00,0.00) (5.00,8.00)\n"
         "polyline pen=solid,1.00,#FF0000 (5.00,8.00) (0.00,0.00)\n"},
        {"open polyline, n = 3: two segments", [&](HDC dc) { DrawPolyline(dc, triangle, 3, ColorBlue, kLineDot); },
         "polyline pen=dot,1.00,#0000FF (0.00,0.00) (10.00,0.00)\n"
         "polyline pen=dot,1.00,#0000FF (10.00,0.00) (5.00,8.00)\n"},
        {"polyline, n = 0: nothing", [&](HDC dc) { DrawPolyline(dc, triangle, 0, ColorBlue, kLineSolid); }, ""},
        {"style 7 draws solid", [](HDC dc) { DrawLine(dc, 1, 2, 30, 2, ColorGreen, 7); },
         "polyline pen=solid,1.00,#009B00 (1.00,2.00) (30.00,2.00)\n"},
        {"style 1 draws dashed", [](HDC dc) { DrawLine(dc, 1, 2, 30, 2, ColorBlack, kLineDash); },
         "polyline pen=dash,1.00,#000000 (1.00,2.00) (30.00,2.00)\n"},
        {"a line of width 2", [](HDC dc) { DrawLineEx(dc, 5, 5, 5, 40, 2, ColorBlue, kLineSolid); },
         "polyline pen=solid,2.00,#0000FF (5.00,5.00) (5.00,40.00)\n"},
        {"text at 44.6 degrees turns by 45",
         [](HDC dc) { DrawRotatedText(dc, 50, 60, TA_LEFT, 44.6, 15, "Mz", ColorBlack); },
         "text \"Mz\" at (50.00,60.00) size=" + s15 + " angle=45.00 align=0x08 colour=#000000 background=#FFFFFF\n"},
        {"text at 44.4 degrees turns by 44",
         [](HDC dc) { DrawRotatedText(dc, 50, 60, kAlignCentre, 44.4, 15, "Mz", ColorRed); },
         "text \"Mz\" at (50.00,60.00) size=" + s15 + " angle=44.00 align=0x0E colour=#FF0000 background=#FFFFFF\n"},
        {"number 0: no label", [](HDC dc) { DrawNumberLabel(dc, 10, 10, 0, 100, 4); }, ""},
        {"number left of the centre: right-aligned before the point",
         [](HDC dc) { DrawNumberLabel(dc, 40, 30, 7, 100, 4); },
         "text \"7\" at (36.00,30.00) size=" + s15 + " angle=0.00 align=0x0A colour=#000000 background=#FFFFFF\n"},
        {"number right of the centre: left-aligned after the point",
         [](HDC dc) { DrawNumberLabel(dc, 100, 30, 12, 100, 8); },
         "text \"12\" at (108.00,30.00) size=" + s15 + " angle=0.00 align=0x08 colour=#000000 background=#FFFFFF\n"},
        {"filled polygon: the context's pen around it",
         [&](HDC dc) { FillPolygon(dc, triangle, 3, ColorGrey192); },
         "polygon pen=solid,1.00,#000000 brush=solid,#C0C0C0 (0.00,0.00) (10.00,0.00) (5.00,8.00)\n"},
        {"filled circle: the box around the centre", [](HDC dc) { FillCircle(dc, 20, 30, 2, ColorRed); },
         "ellipse pen=solid,1.00,#000000 brush=solid,#FF0000 [18.00,28.00,22.00,32.00]\n"},
        {"filled rectangle", [](HDC dc) { FillRectangle(dc, 1, 2, 11, 12, ColorGrey247); },
         "rectangle pen=solid,1.00,#000000 brush=solid,#F7F7F7 [1.00,2.00,11.00,12.00]\n"},
        {"solid rectangle: pen and brush of its colour",
         [](HDC dc) { DrawSolidRectangle(dc, 1, 2, 11, 12, ColorSkyBlue); },
         "rectangle pen=solid,1.00,#0080FF brush=solid,#0080FF [1.00,2.00,11.00,12.00]\n"},
        {"end pixels of a rectangle's diagonal", [](HDC dc) { DrawEndPixels(dc, 0, 0, 430, 330); },
         "polyline pen=solid,1.00,#000000 (0.00,0.00) (1.00,0.00)\n"
         "polyline pen=solid,1.00,#000000 (429.00,330.00) (430.00,330.00)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Drawn(c.draw), c.expected);
    }
}

// A primitive leaves the context's pen, brush and font as it found them and
// deletes its own objects; a turned text leaves its colour and alignment set.
TEST(KernelDraw, PrimitivesRestoreTheContextButTextKeepsColourAndAlignment) {
    InitDrawColors();
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HDC h = dc.GetSafeHdc();
    CPen* pen = dc.GetCurrentPen();
    CBrush* brush = dc.GetCurrentBrush();
    CFont* font = dc.GetCurrentFont();
    const int objects = draw::GdiObjectCount();
    const POINT square[4] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
    DrawLineEx(h, 0, 0, 5, 5, 3, ColorRed, kLineDashDot);
    FillPolygon(h, square, 4, ColorGreen);
    FillCircle(h, 4, 4, 3, ColorBlue);
    DrawSolidRectangle(h, 0, 0, 3, 3, ColorOrange);
    DrawRotatedText(h, 20, 20, TA_RIGHT, 90.0, 15, "N", ColorRed);
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
    EXPECT_EQ(dc.GetCurrentFont(), font);
    EXPECT_EQ(draw::GdiObjectCount(), objects);
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_RIGHT | TA_BOTTOM));

    // A further line keeps them; the next text sets its own.
    DrawLine(h, 0, 0, 1, 1, ColorBlack, kLineSolid);
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    DrawNumberLabel(h, 10, 10, 3, 0, 0);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_LEFT | TA_BOTTOM));

    // Without a context nothing happens.
    DrawLine(nullptr, 0, 0, 1, 1, ColorBlack, kLineSolid);
    FillCircle(nullptr, 0, 0, 1, ColorBlack);
    DrawRotatedText(nullptr, 0, 0, TA_LEFT, 0.0, 15, "x", ColorBlack);
}

// While the DXF output is open the primitives write entities (y negated, a
// circle as 16 chords, a filled shape as its outline) and draw nothing; the
// end pixels are left out.
TEST(KernelDraw, DxfOutputTakesThePrimitivesInstead) {
    InitDrawColors();
    TempDir dir;
    const std::string path = dir.file("skizze.dxf");
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HDC h = dc.GetSafeHdc();
    EXPECT_FALSE(DxfClose());
    ASSERT_TRUE(DxfOpen(path));
    EXPECT_TRUE(DxfIsOpen());
    EXPECT_FALSE(DxfOpen(dir.file("zweite.dxf")));
    DrawLine(h, 10, 20, 30, 20, ColorRed, kLineDash);
    DrawEndPixels(h, 0, 0, 100, 100);
    DrawRotatedText(h, 5, 6, TA_LEFT, 30.4, 15, "Spannungen in MN/m²", ColorBlack);
    FillCircle(h, 50, 50, 10, ColorRed);
    const POINT triangle[3] = {{0, 0}, {10, 0}, {5, 8}};
    FillPolygon(h, triangle, 3, ColorGrey192);
    ASSERT_TRUE(DxfClose());
    EXPECT_FALSE(DxfIsOpen());
    EXPECT_TRUE(dc.GetRecording().IsEmpty());

    const std::string dxf = ReadFileBytes(path);
    EXPECT_EQ(dxf.rfind("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", 0), 0u);
    EXPECT_NE(dxf.find("0\nLINE\n8\n1\n62\n7\n10\n10.00000\n20\n-20.00000\n30\n0.\n11\n30.00000\n21\n-20.00000\n31\n0.\n"),
              std::string::npos);
    EXPECT_NE(dxf.find("0\nTEXT\n8\n1\n62\n7\n40\n15.00000\n50\n30.00\n1\nSpannungen in MN/m\\U+00B2\n7\nSTANDARD\n"
                       "72\n0\n10\n5.000\n20\n-6.000\n30\n0.\n"),
              std::string::npos);
    std::size_t entities = 0;
    for (std::size_t at = dxf.find("\nLINE\n"); at != std::string::npos; at = dxf.find("\nLINE\n", at + 1))
        ++entities;
    EXPECT_EQ(entities, 1u + 16u + 3u);  // the line, the circle's chords, the triangle's sides
    // The first chord of the circle starts at angle 0 and ends at 22.5 degrees.
    EXPECT_NE(dxf.find("10\n60.00000\n20\n-50.00000\n30\n0.\n11\n59.23880\n21\n-53.82683\n"), std::string::npos);
    EXPECT_EQ(dxf.substr(dxf.size() - 15), "0\nENDSEC\n0\nEOF\n");
    // What a CAD program reads: pairs of a group code (an integer) and a value,
    // sections opened and closed in turn, every entity inside ENTITIES.
    std::vector<std::string> lines;
    for (std::size_t from = 0, to; (to = dxf.find('\n', from)) != std::string::npos; from = to + 1)
        lines.push_back(dxf.substr(from, to - from));
    ASSERT_EQ(lines.size() % 2, 0u);
    std::string section;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(lines[i].empty());
        EXPECT_EQ(lines[i].find_first_not_of("0123456789"), std::string::npos);
        if (lines[i] != "0") continue;
        const std::string& what = lines[i + 1];
        if (what == "SECTION") {
            EXPECT_EQ(section, "");
            section = lines[i + 3];
        } else if (what == "ENDSEC") {
            EXPECT_NE(section, "");
            section.clear();
        } else if (what == "LINE" || what == "TEXT") {
            EXPECT_EQ(section, "ENTITIES");
        } else {
            EXPECT_EQ(what, "EOF");
            EXPECT_EQ(i + 2, lines.size());
        }
    }

    EXPECT_FALSE(DxfOpen(dir.file("no/such/folder.dxf")));
}
