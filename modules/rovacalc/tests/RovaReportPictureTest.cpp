// The report's pictures: the T-beam example with its three picture switches
// on (headings and pictures at their sizes against a golden log), every
// picture file playing back to the drawing it was written from, and
// pictures that cannot be drawn or written left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EmfPlayer.h"
#include "Golden.h"
#include "PictureFolder.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "TempDir.h"
#include "draw/CDC.h"
#include "draw/Pictures.h"
#include "RecordingRtfOutput.h"
#include "kernel/DrawColors.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaEntry.h"
#include "rovacalc/RovaChecks.h"
#include "rovacalc/RovaReport.h"
#include "system/CLogFile.h"
#include "system/Folders.h"
#include "win/msgbox.h"
#include "winsys/paths.h"
#include "frame/tests/ToldToCaller.h"

using kostra::testing::MatchesGolden;
using kostra::testing::PicturePath;
using kostra::testing::PlayEmfFile;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class RovaReportPicture : public ::testing::Test {
protected:
    void SetUp() override {
        kostra::testing::ForgetToldAndShown();
        m_logStart = StartupLogAll().size();
    }
    void TearDown() override {
        for (QVDOMHANDLE d : m_docs) QVDOM_CloseDoc(d);
        kostra::testing::ForgetToldAndShown();
    }
    // The T-beam example calculated with its report; data read from it.
    QVDOMHANDLE Example(CRovaCalcData& data, RecordingRtfOutput& log) {
        const std::string pos = m_dir.file("plattenbalken.qvx");
        fs::copy_file(KOSTRA_SOURCE_DIR "/examples/rova/plattenbalken.qvx", pos, fs::copy_options::overwrite_existing);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        m_docs.push_back(doc);
        EXPECT_EQ(RovaCalcFunc(doc, 1, &log), 1);
        data.m_hDoc = doc;
        data.ReadData(doc);
        return doc;
    }
    static std::string StartupLogAll() { return ReadFileBytes(GetStartupLogPath()); }
    // What the test added to the start-up log.
    std::string StartupLog() const { return StartupLogAll().substr(std::min(m_logStart, StartupLogAll().size())); }

    std::size_t m_logStart = 0;
    TempDir m_dir;
    std::vector<QVDOMHANDLE> m_docs;
};

// What one picture draws onto a recording context.
draw::Recording Drawn(const CRovaCalcData& d, int mode, int record) {
    InitDrawColors();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_TRUE(RovaDrawReportPicture(d.rec.ein, dc.GetSafeHdc(), mode, record));
    return dc.GetRecording();
}

}  // namespace

// The example asks for all three pictures: the section once after its
// heading, and the diagrams of each of the six checks, at their sizes.
TEST_F(RovaReportPicture, ExampleReportHoldsThePicturesAtTheirSizes) {
    CRovaCalcData d;
    RecordingRtfOutput log;
    Example(d, log);
    std::string outline;
    for (const std::string& l : log.Lines())
        if (l.rfind("7 2 ", 0) == 0 || l.rfind("7 3 ", 0) == 0 || l.rfind("7 4 ", 0) == 0 || l.rfind("9 ", 0) == 0)
            outline += l + "\n";
    EXPECT_TRUE(MatchesGolden(outline, KOSTRA_TEST_DATA "/plattenbalken.bilder.txt"));
    EXPECT_EQ(StartupLog().find("ausgelassen"), std::string::npos);
    EXPECT_TRUE(kostra::testing::ToldAndShown().empty());
    // The report embeds them; its work folder with the picture files is gone.
    const std::string report = ReadFileBytes(m_dir.file("plattenbalken.rtf"));
    std::size_t emf = 0;
    for (std::size_t at = report.find("\\emfblip"); at != std::string::npos; at = report.find("\\emfblip", at + 1))
        ++emf;
    EXPECT_EQ(emf, 7u);
    for (const auto& entry : fs::directory_iterator(m_dir.path()))
        EXPECT_NE(entry.path().extension(), ".emf") << entry.path();
}

// Every picture written plays back to the primitives its drawing recorded;
// the metafile's bounds are the extent its end pixels mark: square for the
// section, two square panels for the diagrams. The pictures are kept as PNG
// and SVG for review.
TEST_F(RovaReportPicture, PicturesPlayBackToTheirDrawing) {
    CRovaCalcData d;
    RecordingRtfOutput log;
    Example(d, log);
    struct Case {
        int mode, record;
        const char* name;
    };
    const Case cases[] = {{kRovaBildQuerschnitt, 0, "querschnitt"},
                          {kRovaBildDiagramme, 0, "nachweis_101"},
                          {kRovaBildDiagramme, 3, "nachweis_204"},
                          {kRovaBildDiagramme, 4, "nachweis_205"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = m_dir.file(std::string(c.name) + ".emf");
        ASSERT_TRUE(RovaDrawReportPicture(d.rec.ein, file, c.mode, c.record));
        const draw::Recording drawn = Drawn(d, c.mode, c.record);
        const kostra::testing::EmfPlayback back = PlayEmfFile(file);
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_TRUE(back.unknown.empty());
        EXPECT_EQ(back.picture.Dump(), drawn.Dump());
        // The bounds hold the marked extent (a label or a wide line may reach a
        // little beyond it).
        const RECT extent = RovaReportPictureExtent(c.mode);
        EXPECT_LE(back.bounds.left, extent.left);
        EXPECT_LE(back.bounds.top, extent.top);
        EXPECT_GE(back.bounds.right, extent.right);
        EXPECT_GE(back.bounds.bottom, extent.bottom);
        EXPECT_LE(extent.left - back.bounds.left + back.bounds.right - extent.right, 10);
        EXPECT_EQ(extent.right, extent.bottom * (c.mode == kRovaBildDiagramme ? 2 : 1));
        draw::Recording shown = back.picture;
        shown.SetSize(extent.right + 1, extent.bottom + 1);
        EXPECT_TRUE(draw::WritePng(shown, PicturePath(std::string(c.name) + ".png")));
        EXPECT_TRUE(draw::WriteSvg(shown, PicturePath(std::string(c.name) + ".svg")));
    }
    // The section picture: the outline in grey, the bars red; the diagrams
    // name what they show.
    const draw::Recording section = Drawn(d, kRovaBildQuerschnitt, 0);
    const std::string dump = section.Dump();
    EXPECT_NE(dump.find("polygon pen=solid,1.00,#000000 brush=solid,#C0C0C0"), std::string::npos);
    EXPECT_NE(dump.find("ellipse pen=solid,1.00,#000000 brush=solid,#FF0000"), std::string::npos);
    const std::string diagrams = Drawn(d, kRovaBildDiagramme, 0).Dump();
    EXPECT_NE(diagrams.find("text \"Spannungen in MN/m²\" at (40.00,33.00)"), std::string::npos);
    EXPECT_NE(diagrams.find("text \"Dehnungen in mm/m\" at (288.00,33.00)"), std::string::npos);
}

// The diagrams of every check of the example read cleanly: no two of their
// texts (titles and values) overlap, none covers a bar's dot, and each stays
// inside its panel.
TEST_F(RovaReportPicture, DiagramLabelsNeitherOverlapNorLeaveTheirPanel) {
    CRovaCalcData d;
    RecordingRtfOutput log;
    Example(d, log);
    const RECT extent = RovaReportPictureExtent(kRovaBildDiagramme);
    const double panel = extent.bottom;
    for (int record = 0; record < 6; ++record) {
        SCOPED_TRACE(record);
        const draw::Recording drawn = Drawn(d, kRovaBildDiagramme, record);
        std::vector<draw::Box> boxes;
        for (const draw::Primitive& p : drawn.Items()) {
            const auto* t = std::get_if<draw::Text>(&p);
            if (!t) continue;
            const std::vector<draw::Point> c = draw::TextCorners(*t);
            draw::Box b{c[0].x, c[0].y, c[0].x, c[0].y};
            for (const draw::Point& q : c) {
                b.left = std::min(b.left, q.x), b.right = std::max(b.right, q.x);
                b.top = std::min(b.top, q.y), b.bottom = std::max(b.bottom, q.y);
            }
            boxes.push_back(b);
        }
        ASSERT_GE(boxes.size(), 4u);  // two titles and values
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Inside the panel the text belongs to.
            const double links = boxes[i].left < panel ? 0.0 : panel;
            EXPECT_GE(boxes[i].left, links) << i;
            EXPECT_LE(boxes[i].right, links + panel) << i;
            EXPECT_GE(boxes[i].top, 0.0) << i;
            EXPECT_LE(boxes[i].bottom, panel) << i;
        }
        const auto clashes = kostra::testing::LabelClashes(drawn);
        EXPECT_TRUE(clashes.empty()) << kostra::testing::Describe(clashes);
    }
}

// A picture that cannot be written, or that has nothing to draw, leaves no
// file; in the report it is left out with one line in the start-up log.
TEST_F(RovaReportPicture, PicturesThatCannotBeMadeAreLeftOut) {
    CRovaCalcData d;
    RecordingRtfOutput log;
    Example(d, log);
    const std::string nowhere = m_dir.file("no/such/folder/bild.emf");
    EXPECT_FALSE(RovaDrawReportPicture(d.rec.ein, nowhere, kRovaBildQuerschnitt, 0));
    EXPECT_FALSE(fs::exists(nowhere));
    // A design record whose check stored no section.
    g_RovaBemessung[150] = CSPANNBETONBEMESSUNG();
    const std::string empty = m_dir.file("leer.emf");
    EXPECT_FALSE(RovaDrawReportPicture(d.rec.ein, empty, kRovaBildDiagramme, 150));
    EXPECT_FALSE(fs::exists(empty));
    EXPECT_FALSE(RovaDrawReportPicture(d.rec.ein, empty, kRovaBildDiagramme, kRovaBemessungen));

    // A check the kernel could not compute stored no section: its diagrams
    // are left out, the log names them once, the report is complete.
    CRovaCalcData over;
    rova_test::Rectangle(over);
    rova_test::SetCollectives(over, {rova_test::Collective(1, 0, "zu viel", {-50000, 0, 0, 0, 0, 0, 0, 0},
                                                           {0, 0, 1, 0, 0, 0})});
    over.rec.ein.m_GrafSpann = 1;
    const QVDOMHANDLE doc = rova_test::MakeDocument(over, m_dir.file("Zuviel.qvx"));
    m_docs.push_back(doc);
    RecordingRtfOutput overLog;
    overLog.passOn = false;
    EXPECT_EQ(RovaCalcFunc(doc, 1, &overLog), 1);
    const Lines& lines = overLog.Lines();
    const auto heading = std::find(lines.begin(), lines.end(), "7 4 Grafische Darstellung der Spannungen + Dehnungen");
    ASSERT_NE(heading, lines.end());
    EXPECT_NE((heading + 1)->rfind("9 ", 0), 0u);
    const std::string startup = StartupLog();
    const std::string line = "RovaWriteReport: Bild \"Spannungen + Dehnungen, Nachweis 103\" ausgelassen";
    ASSERT_NE(startup.find(line), std::string::npos);
    EXPECT_EQ(startup.find(line, startup.find(line) + 1), std::string::npos);
}


// The section picture of every kind the module designs: its point numbers,
// the axes' values and the tendon numbers stand apart, off the bars' dots
// and inside the picture (a point number never on an axis value); so do the
// values of its first check's diagrams. Each is kept for review.
TEST_F(RovaReportPicture, SectionLabelsNeitherOverlapNorLeaveThePicture) {
    const struct {
        const char* name;
        void (*make)(CRovaCalcData&);
    } kinds[] = {
        {"rechteck", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30, 60); }},
        {"plattenbalken", [](CRovaCalcData& d) { rova_test::TBeam(d); }},
        {"kreis", [](CRovaCalcData& d) { rova_test::Circle(d, 40); }},
        {"kreisring", [](CRovaCalcData& d) { rova_test::Ring(d, 80, 50); }},
        {"platte", [](CRovaCalcData& d) { rova_test::Plate(d); }},
    };
    const RECT extent = RovaReportPictureExtent(kRovaBildQuerschnitt);
    const draw::Box area{double(extent.left), double(extent.top), double(extent.right), double(extent.bottom)};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        CRovaCalcData d;
        k.make(d);
        d.m_hDoc = rova_test::MakeDocument(d, "");
        m_docs.push_back(d.m_hDoc);
        ASSERT_TRUE(RovaCalcPosition(d, nullptr).calculated);
        const draw::Recording drawn = Drawn(d, kRovaBildQuerschnitt, 0);
        draw::WritePng(drawn, PicturePath(std::string("section_") + k.name + ".png"));
        const auto clashes = kostra::testing::LabelClashes(drawn, area);
        EXPECT_TRUE(clashes.empty()) << kostra::testing::Describe(clashes);
        // The diagrams of the first check over the same section (a plate's
        // report has none).
        if (d.rec.ein.m_Flaebem != 0) continue;
        const draw::Recording diagrams = Drawn(d, kRovaBildDiagramme, 0);
        draw::WritePng(diagrams, PicturePath(std::string("diagrams_") + k.name + ".png"));
        const RECT panels = RovaReportPictureExtent(kRovaBildDiagramme);
        const auto onDiagrams = kostra::testing::LabelClashes(
            diagrams, draw::Box{0.0, 0.0, double(panels.right), double(panels.bottom)});
        EXPECT_TRUE(onDiagrams.empty()) << kostra::testing::Describe(onDiagrams);
    }
}
