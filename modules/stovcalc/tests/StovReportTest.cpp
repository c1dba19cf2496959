// The calculation document: its sections in order, the variable table, the
// sketch pictures found beside the position (BMP embedded as PNG) and the
// missing ones named, user text kept as text, and no document at all when
// the RTF component fails.
#include "stovcalc/StovReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CalcPositions.h"
#include "TempDir.h"
#include "stovcalc/StovCalc.h"
#include "win/msgbox.h"

using namespace stovcalc;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

// Writes through the RTF library and keeps a line per call; the call named
// by failAt reports failure.
class RecordingOutput : public CRtfOutput {
public:
    std::vector<std::string> calls;
    std::string failAt;

    void SetOutputFile(std::string_view path) override {
        calls.push_back("file " + std::string(path));
        CRtfOutput::SetOutputFile(path);
    }
    int Open(std::string_view t, int flag, int mode, int startPage, std::string_view header) override {
        calls.push_back("open " + std::string(header));
        const int ok = CRtfOutput::Open(t, flag, mode, startPage, header);
        return failAt == "open" ? 0 : ok;
    }
    int InsertRtfFile(std::string_view path, std::string_view text, int a, int b) override {
        calls.push_back("insert");
        return CRtfOutput::InsertRtfFile(path, text, a, b);
    }
    void Paragraph(int level, std::string_view text) override {
        calls.push_back((level < 0 ? "heading " : "text ") + std::string(text));
        CRtfOutput::Paragraph(level, text);
    }
    void Picture(std::string_view file, int flag, double w, double h) override {
        calls.push_back("picture " + fs::path(std::string(file)).filename().string());
        CRtfOutput::Picture(file, flag, w, h);
    }
    int Close(int flag) override {
        calls.push_back("close");
        const int ok = CRtfOutput::Close(flag);
        return failAt == "close" ? 0 : ok;
    }

    bool has(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
    std::size_t index(const std::string& line) const {
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), line) - calls.begin());
    }
};

// A 2 × 2 bitmap of 24 bits per pixel, written as a Windows BMP file.
std::string smallBmp() {
    std::string b = "BM";
    auto u32 = [&b](unsigned v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&b](unsigned v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
    };
    u32(54 + 16);
    u32(0);
    u32(54);
    u32(40);
    u32(2);
    u32(2);
    u16(1);
    u16(24);
    u32(0);
    u32(16);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int row = 0; row < 2; ++row) b += std::string("\x40\x40\xC0\xFF\xFF\xFF\0\0", 8);
    return b;
}

}  // namespace

TEST(StovReport, WritesEverySectionAndTheSketchPictures) {
    TempDir dir;
    Position p = calctest::TwoFlights();
    p.flights[0].name = "L{1}";
    p.flights[0].skizze2d = p.flights[0].skizze3d = 1;
    p.flights[0].risse = true;
    p.risseLauf = {true, false, 1, 1, 10.0, 3.0, 0, false};
    p.flights[1].brand = {true, 0, 1};
    p.skizze2dDatei = "treppe_*2D.emf";
    p.skizze3dDatei = "treppe_*3D.bmp";
    const std::string position = dir.file("treppe.qvx");
    const QVDOMHANDLE doc = calctest::MakeDocument(p, position);
    // The picture of the first flight's 3D sketch, as the module names it:
    // the braces of "L{1}" are no letters.
    dir.write("treppe_lL_1_3D.bmp", smallBmp());
    // The variable table the frame stores for the output.
    const std::string vardef = dir.write("vardef.rtf", "{\\rtf1\\ansi Variablentabelle b = 1,20 m\\par}");
    const QVDOMHANDLE files = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "rtfFiles");
    ASSERT_TRUE(QVDOM_StoreFileInAttr(files, "vardef", vardef));

    RecordingOutput out;
    ASSERT_EQ(CalcPosition(doc, 1, &out), 1);
    const std::string report = ReadFileBytes(dir.file("treppe.rtf"));
    ASSERT_FALSE(report.empty());

    ASSERT_GE(out.calls.size(), 3u);
    EXPECT_EQ(out.calls[1].rfind("open Name=QV-STOV", 0), 0u) << out.calls[1];
    EXPECT_EQ(out.calls[2], "insert");  // the variable table first
    EXPECT_NE(report.find("Variablentabelle"), std::string::npos);
    const std::string escaped = "L\\{1\\}";
    const char* const order[] = {"heading Treppenberechnung", "heading Berechnungsgrundlagen",
                                 "heading Eingabe der Rissnachweise", "heading Baustoffe", "heading Verfahren"};
    std::size_t last = 0;
    for (const char* line : order) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(out.has(line));
        EXPECT_GT(out.index(line), last);
        last = out.index(line);
    }
    const std::string flight = "heading Lauf " + escaped;
    ASSERT_TRUE(out.has(flight));
    EXPECT_GT(out.index(flight), last);
    EXPECT_TRUE(out.has("text Systemskizze: Bilddatei treppe_lsL_1_2D.emf nicht gefunden."));
    EXPECT_TRUE(out.has("picture treppe_lL_1_3D.bmp"));
    EXPECT_TRUE(out.has("text 3D-Skizze"));
    EXPECT_NE(report.find("\\pngblip"), std::string::npos);  // the bitmap embedded as PNG
    EXPECT_GT(out.index("heading Lauf L2"), out.index(flight));
    for (const char* line : {"heading Lasten", "heading Schnittgrößen und Biegebemessung", "heading Auflagerkräfte",
                             "heading Querkraft", "heading Rissbreitenbegrenzung", "heading Brandschutz",
                             "heading Nicht berechnet", "close"})
        EXPECT_TRUE(out.has(line)) << line;
    EXPECT_TRUE(out.has("text Expositionsklasse: die Eingabe enthält keine Expositionsklasse."));
    // The user's name stays text: it opens no group.
    EXPECT_EQ(report.find("L{1}"), std::string::npos);
    QVDOM_CloseDoc(doc);
}

TEST(StovReport, PictureFilesStayInThePositionsFolder) {
    EXPECT_EQ(StovReport::PictureFile("/p", "haus_*2D.emf", "ls", "L1"), "/p/haus_lsL12D.emf");
    EXPECT_EQ(StovReport::PictureFile("/p", "haus_*3D.bmp", "p", "P 1"), "/p/haus_pP_13D.bmp");
    // A member's name passes the module's sanitiser: it never leaves the folder.
    EXPECT_EQ(StovReport::PictureFile("/p", "haus_*2D.emf", "ls", "../L1"), "/p/haus_ls___L12D.emf");
    EXPECT_EQ(StovReport::PictureFile("/p", "../haus_*2D.emf", "ls", "L1"), "");
    EXPECT_EQ(StovReport::PictureFile("/p", "c:\\haus_*2D.emf", "ls", "L1"), "");
    EXPECT_EQ(StovReport::PictureFile("/p", "haus.emf", "ls", "L1"), "");
    EXPECT_EQ(StovReport::PictureFile("/p", "", "ls", "L1"), "");
    EXPECT_EQ(StovReport::Escape("a{b}\\c"), "a\\{b\\}\\\\c");
}

// A failing RTF component leaves no report (an older one is removed) and says so once.
// A report the RTF component fails is no report: the calculation failed, and
// the earlier results and report stand as they were.
TEST(StovReport, FailureKeepsTheEarlierResultsAndReport) {
    for (const char* failAt : {"open", "close"}) {
        SCOPED_TRACE(failAt);
        TempDir dir;
        const QVDOMHANDLE doc = calctest::MakeDocument(calctest::TwoFlights(), dir.file("treppe.qvx"));
        QVDOM_DeleteAllElements(QVDOM_GetRootElement(doc), "result");
        QVDOM_SetString(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result"), "message", "früher");
        const std::string target = dir.write("treppe.rtf", "{\\rtf1 alt}");
        win::test::ResetMessageBoxes();
        RecordingOutput out;
        out.failAt = failAt;
        EXPECT_EQ(CalcPosition(doc, 1, &out), 0);
        EXPECT_EQ(ReadFileBytes(target), "{\\rtf1 alt}");
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text,
                  "Das Ausgabedokument " + target + " konnte nicht geschrieben werden.");
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        EXPECT_EQ(QVDOM_GetString(result, "message"), "früher");
        EXPECT_EQ(QVDOM_FindFirstChild(result, "lauf"), 0);
        QVDOM_CloseDoc(doc);
    }
}

// A position that cannot be calculated keeps no report of earlier results.
TEST(StovReport, StoppedCalculationRemovesTheOlderReport) {
    TempDir dir;
    Position p = calctest::TwoFlights();
    p.flights[0].d = 0.0;
    const QVDOMHANDLE doc = calctest::MakeDocument(p, dir.file("treppe.qvx"));
    const std::string target = dir.write("treppe.rtf", "{\\rtf1 alt}");
    RecordingOutput out;
    EXPECT_EQ(CalcPosition(doc, 1, &out), 0);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(out.calls.empty());
    QVDOM_CloseDoc(doc);
}

// Every check sets what was demanded beside what the section has, with its
// verdict in words: here the fire check of a landing h = 20 cm, d = 17 cm
// under F 90-A (DIN 4102-4 Table 10: u = 35 mm, the section has 30 mm).
// The page header names the position.
TEST(StovReport, ChecksEndInTheirVerdicts) {
    TempDir dir;
    Position p = calctest::TwoFlights();
    p.norm = kNormDin1045_1;
    p.lknorm = 0;
    p.betonLauf = p.betonPode = {"Normalbeton", "C30/37"};
    p.stahlLauf = p.stahlPode = {"Betonstahl", "BSt 500 SB"};
    Landing l = calctest::MakeLanding("P1");
    l.h = 20.0, l.d = 17.0;
    l.brand = {true, 0, 2};
    p.landings = {l};
    const QVDOMHANDLE doc = calctest::MakeDocument(p, dir.file("podest.qvx"));
    QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "posDesc", "Podest EG");
    RecordingOutput out;
    ASSERT_EQ(CalcPosition(doc, 1, &out), 1);
    ASSERT_GE(out.calls.size(), 2u);
    EXPECT_NE(out.calls[1].find("@P=podest – Podest EG"), std::string::npos) << out.calls[1];
    EXPECT_TRUE(out.has("text \\cf6 ohne Lauf: Achsabstand a = 30 mm < erf. u_min = 35 mm (F 90-A): nicht erfüllt"));
    EXPECT_TRUE(out.has("text \\cf6 ohne Lauf: Brandschutz F 90-A: nicht erfüllt"));
    // Shear and bending of the same landing hold: V_Ed beside V_Rd,c and
    // V_Rd,max, the required beside the provided reinforcement.
    EXPECT_TRUE(std::any_of(out.calls.begin(), out.calls.end(), [](const std::string& c) {
        return c.rfind("text ohne Lauf: V_Ed = ", 0) == 0 && c.find("≤ V_Rd,max = ") != std::string::npos &&
               c.find(": erfüllt") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(out.calls.begin(), out.calls.end(), [](const std::string& c) {
        return c.rfind("text ohne Lauf: erf. As1 = ", 0) == 0 && c.find(": erfüllt") != std::string::npos;
    }));
    QVDOM_CloseDoc(doc);
}
