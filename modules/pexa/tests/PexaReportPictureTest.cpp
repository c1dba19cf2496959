// The sketch in the report: the input section's second cell holds the
// metafile at 6 x 6 cm, embedded in the document; the metafile plays back to
// what the sketch draws into a device context (its bounds the whole area of
// 240 units, no text); a metafile that cannot be written leaves the cell
// blank with one line in the start-up log; the two free-picture writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "EmfPlayer.h"
#include "Golden.h"
#include "PexaSketchSupport.h"
#include "PexaTestSupport.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "draw/Pictures.h"
#include "RecordingRtfOutput.h"
#include "kernel/DrawColors.h"
#include "kernel/KernelDraw.h"
#include "kernel/KernelSketch.h"
#include "pexa/CPexaData.h"
#include "pexa/PexaEntry.h"
#include "pexacalc/PexaReportPicture.h"
#include "pexacalc/PexaSketch.h"
#include "system/CLogFile.h"

using kostra::testing::PicturePath;
using kostra::testing::PlayEmfFile;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

std::string startupLog() { return ReadFileBytes(GetStartupLogPath()); }

int lines(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

// An edge column with an opening under DIN 1045-1, calculated with its
// report: the input text, then the picture cell of the sketch, then the end
// of the table; the document embeds the metafile at 6 x 6 cm (3402 twips);
// the picture's file does not outlive the report.
TEST(PexaReportPicture, InputTableHoldsTheSketchAt6By6Cm) {
    CPexaData d;
    pexa_sketch_test::Basis(d.m_record, kFallRechteckRandD);
    PexaCalcRecord& r = d.m_record;
    r.ein.BetonID = 4, r.ein.IbTyp = 1, r.ein.Sauf = 2;
    r.ein.AnzLf = 1, r.ein.Ved[0] = 300.0, r.ein.mx[0] = -150.0, r.ein.my[0] = -150.0;
    r.ein.AnzAus = 1, r.ein.Typaus[0] = 1, r.ein.Baus[0] = 20.0, r.ein.Xaus[0] = 60.0, r.ein.Yaus[0] = -30.0;
    d.Ausgabe_Eingabe = d.Ausgabe_Ergebnis = 1;
    TempDir dir;
    const QVDOMHANDLE doc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
    RecordingRtfOutput out;
    ASSERT_EQ(PexaCalcPosition(doc, 1, &out), 1);
    QVDOM_CloseDoc(doc);
    const auto& l = out.Lines();
    const auto cell = std::find(l.begin(), l.end(), "19 HHHH.EMF 1 6 6");
    ASSERT_NE(cell, l.end());
    EXPECT_EQ((cell - 1)->rfind("18 \\ql{Plattentyp", 0), 0u);
    EXPECT_EQ(*(cell - 2), "12 0");
    EXPECT_EQ(*(cell + 1), "14");
    EXPECT_EQ(std::count(l.begin(), l.end(), "19 HHHH.EMF 1 6 6"), 1);

    const std::string rtf = ReadFileBytes(dir.file("pos.rtf"));
    EXPECT_EQ(lines(rtf, "{\\pict\\emfblip"), 1);
    EXPECT_NE(rtf.find("\\picwgoal3402\\pichgoal3402"), std::string::npos);
    EXPECT_NE(rtf.find("\\qc {\\pict\\emfblip"), std::string::npos);  // a centred cell
    for (const auto& entry : fs::directory_iterator(dir.path())) EXPECT_NE(entry.path().filename(), "HHHH.EMF");
    EXPECT_FALSE(fs::exists("HHHH.EMF"));
}

// The two examples as "kostra calc" reports them, through the recording
// RTF component: their ordinal logs are golden, the sketch's cell (ordinal
// 19, 6 x 6 cm) right after the input text.
TEST(PexaReportPicture, ExamplesOrdinalLogsHoldTheSketchCell) {
    for (const char* name : {"innenstuetze", "randstuetze"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string pos = dir.file(std::string(name) + ".qvx");
        fs::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/" + name + ".qvx", pos);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0);
        RecordingRtfOutput out;
        EXPECT_EQ(PexaCalcPosition(doc, 1, &out), 1);
        QVDOM_CloseDoc(doc);
        EXPECT_TRUE(kostra::testing::MatchesGolden(out.Dump(), std::string(KOSTRA_TEST_DATA) + "/" + name +
                                                                   ".ordinals.txt"));
        const auto& l = out.Lines();
        const auto cell = std::find(l.begin(), l.end(), "19 HHHH.EMF 1 6 6");
        ASSERT_NE(cell, l.end());
        EXPECT_EQ((cell - 1)->rfind("18 \\ql{Plattentyp", 0), 0u);
    }
}

// The metafile of a wall end with stud rails plays back to the primitives
// the sketch draws into a device context: end pixels at both corners of the
// 240 x 240 area, shapes and lines in the sketch's colours, no text. Kept as
// PNG and SVG.
TEST(PexaReportPicture, MetafilePlaysBackToTheSketch) {
    // Run alone, no data object has set the drawing colours.
    InitDrawColors();
    PexaCalcRecord r;
    pexa_sketch_test::Basis(r, kFallWandende);
    r.ein.Lage = 2, r.ein.IbTyp = 3, r.ein.Bolbild = 1, r.erg.ls = 50.0, r.erg.lReihe[kPexaReihen - 1] = 60.0;
    r.ein.AnzAus = 1, r.ein.Typaus[0] = 0, r.ein.Baus[0] = 40.0, r.ein.Daus[0] = 25.0, r.ein.Xaus[0] = -80.0,
    r.ein.Yaus[0] = 20.0;
    TempDir dir;
    const std::string file = dir.file(kSketchPictureName);
    ASSERT_TRUE(PexaWriteSketchPicture(r, file));

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    DrawEndPixels(dc.GetSafeHdc(), 0, 0, 240, 240);
    PexaSketchSurfaces on;
    on.hdc = dc.GetSafeHdc();
    DrawPunchingSketch(r.ein, r.erg, on, 0, 0, 240, 240, 5, kSketchWhole);
    const kostra::testing::EmfPlayback back = PlayEmfFile(file);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_TRUE(back.unknown.empty());
    EXPECT_EQ(back.picture.Dump(), dc.GetRecording().Dump());
    EXPECT_EQ(back.picture.Dump().rfind("polyline pen=solid,1.00,#000000 (0.00,0.00) (1.00,0.00)\n"
                                        "polyline pen=solid,1.00,#000000 (239.00,240.00) (240.00,240.00)\n",
                                        0),
              0u);
    EXPECT_EQ(lines(back.picture.Dump(), "text "), 0);
    // The silver background, the light green wall and the blue rails survive
    // the metafile (a picture in one colour would compare equal to itself).
    EXPECT_EQ(lines(back.picture.Dump(), "rectangle pen=solid,1.00,#C0C0C0 brush=solid,#C0C0C0 [0.00,0.00,240.00,240.00]"), 1);
    EXPECT_EQ(lines(back.picture.Dump(), "brush=solid,#6FFF6F"), 1);
    EXPECT_GT(lines(back.picture.Dump(), "polyline pen=solid,2.00,#0000FF"), 0);
    EXPECT_EQ(back.bounds.left, 0);
    EXPECT_EQ(back.bounds.top, 0);
    EXPECT_GE(back.bounds.right, 240);
    EXPECT_GE(back.bounds.bottom, 240);
    // 276 cm over the 230 units inside the margins of 5: 1.2 cm per unit.
    EXPECT_FLOAT_EQ(DrawScale, 1.2f);
    draw::Recording shown = back.picture;
    shown.SetSize(241, 241);
    EXPECT_TRUE(draw::WritePng(shown, PicturePath("wandende_bericht.png")));
    EXPECT_TRUE(draw::WriteSvg(shown, PicturePath("wandende_bericht.svg")));
}

// A metafile that cannot be written: no picture for the report, the cell
// holds " ", the start-up log one line, and no file is left.
TEST(PexaReportPicture, AFailedMetafileLeavesTheCellBlank) {
    PexaCalcRecord r;
    pexa_sketch_test::Basis(r);
    TempDir dir;
    const std::string nowhere = dir.file("no/such/folder/HHHH.EMF");
    const std::size_t before = startupLog().size();
    RecordingRtfOutput out;
    out.passOn = false;
    const std::string picture = PexaDrawReportSketch(r, nowhere);
    EXPECT_EQ(picture, "");
    PexaReportSketchCell(out, picture);
    EXPECT_EQ(out.Lines(), (std::vector<std::string>{"18  "}));
    const std::string added = startupLog().substr(before);
    EXPECT_EQ(lines(added, "\n"), 1);
    EXPECT_NE(added.find("PexaWriteReport: Skizze ausgelassen"), std::string::npos) << added;
    EXPECT_FALSE(fs::exists(nowhere));
    // An empty file name (a report outside its work folder) alike.
    out.Clear();
    PexaReportSketchCell(out, PexaDrawReportSketch(r, ""));
    EXPECT_EQ(out.Lines(), (std::vector<std::string>{"18  "}));
}

// The two writers no report calls: the sketch, and the stored outline
// table, as free pictures (ordinal 10) at 6 x 6 cm. A table of one square
// of 1 m fits 100 cm into 230 units: from (5, 235) to (235, 5), silver
// lines of width 2, y upward.
TEST(PexaReportPicture, FreePictureWriters) {
    InitDrawColors();
    PexaCalcRecord r;
    pexa_sketch_test::Basis(r);
    TempDir dir;
    RecordingRtfOutput out;
    out.passOn = false;
    PexaReportSketchPicture(out, r, dir.file("HHHH.EMF"));
    PexaReportOutlinePicture(out, dir.file("umriss.emf"));
    EXPECT_EQ(out.Lines(), (std::vector<std::string>{"10 HHHH.EMF 1 6 6", "10 umriss.emf 1 6 6"}));

    double rx = -1, ry = -1;
    GetStoredOutlineExtent(rx, ry);
    EXPECT_EQ(rx, 0.0);
    EXPECT_EQ(ry, 0.0);
    PexaStoredOutlineTable.outlines = 1;
    PexaStoredOutlineTable.counts[0] = 4;
    const float x[4] = {2, 3, 3, 2}, y[4] = {1, 1, 2, 2};
    std::copy(x, x + 4, PexaStoredOutlineTable.x);
    std::copy(y, y + 4, PexaStoredOutlineTable.y);
    GetStoredOutlineExtent(rx, ry);
    EXPECT_EQ(rx, 1.0);
    EXPECT_EQ(ry, 1.0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    DrawStoredOutlines(PexaSketchSurfaces{dc.GetSafeHdc()}, 0, 0, 240, 240, 5);
    PexaStoredOutlineTable = PexaStoredOutlines();
    EXPECT_EQ(dc.GetRecording().Dump(), "polyline pen=solid,2.00,#C0C0C0 (5.00,235.00) (235.00,235.00)\n"
                                        "polyline pen=solid,2.00,#C0C0C0 (235.00,235.00) (235.00,5.00)\n"
                                        "polyline pen=solid,2.00,#C0C0C0 (235.00,5.00) (5.00,5.00)\n"
                                        "polyline pen=solid,2.00,#C0C0C0 (5.00,5.00) (5.00,235.00)\n");
    EXPECT_NEAR(DrawScale, 100.0 / 230.0, 1e-6);
}

// The stored outline table in metres is drawn to one scale, the larger of
// the two directions' extents over the 230 units between the margins: an
// outline 1 m wide and 2 m high takes 200 cm / 230 units, so its width
// spans 100 / 0.8696 = 115 units (from x 5 to 120) and its height the
// whole 230 (from y 235 to 5); turned, it is 230 wide and 115 high. Drawn
// by one direction's extent alone, the other would leave the picture or
// shrink.
TEST(PexaReportPicture, TheStoredOutlineIsScaledByEachDirectionsExtent) {
    InitDrawColors();
    PexaCalcRecord r;
    pexa_sketch_test::Basis(r);
    struct Case {
        const char* name;
        float x[4], y[4];
        double rangeX, rangeY;
        const char* drawn;
    };
    const Case cases[] = {
        {"1 m wide, 2 m high", {2, 3, 3, 2}, {1, 1, 3, 3}, 1.0, 2.0,
         "polyline pen=solid,2.00,#C0C0C0 (5.00,235.00) (120.00,235.00)\n"
         "polyline pen=solid,2.00,#C0C0C0 (120.00,235.00) (120.00,5.00)\n"
         "polyline pen=solid,2.00,#C0C0C0 (120.00,5.00) (5.00,5.00)\n"
         "polyline pen=solid,2.00,#C0C0C0 (5.00,5.00) (5.00,235.00)\n"},
        {"2 m wide, 1 m high", {0, 2, 2, 0}, {0, 0, 1, 1}, 2.0, 1.0,
         "polyline pen=solid,2.00,#C0C0C0 (5.00,235.00) (235.00,235.00)\n"
         "polyline pen=solid,2.00,#C0C0C0 (235.00,235.00) (235.00,120.00)\n"
         "polyline pen=solid,2.00,#C0C0C0 (235.00,120.00) (5.00,120.00)\n"
         "polyline pen=solid,2.00,#C0C0C0 (5.00,120.00) (5.00,235.00)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PexaStoredOutlineTable = PexaStoredOutlines();
        PexaStoredOutlineTable.outlines = 1;
        PexaStoredOutlineTable.counts[0] = 4;
        std::copy(c.x, c.x + 4, PexaStoredOutlineTable.x);
        std::copy(c.y, c.y + 4, PexaStoredOutlineTable.y);
        double rx = -1, ry = -1;
        GetStoredOutlineExtent(rx, ry);
        EXPECT_EQ(rx, c.rangeX);
        EXPECT_EQ(ry, c.rangeY);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        DrawStoredOutlines(PexaSketchSurfaces{dc.GetSafeHdc()}, 0, 0, 240, 240, 5);
        EXPECT_EQ(dc.GetRecording().Dump(), c.drawn);
        EXPECT_NEAR(DrawScale, 200.0 / 230.0, 1e-6);
    }
    PexaStoredOutlineTable = PexaStoredOutlines();
}
