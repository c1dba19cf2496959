// The report on ordinal logs: one beam and one plate position against golden
// logs, a library that fails at any step, the headings by code and check,
// and the numeric blocks of the checks from design records set up by hand.
#include "rova/RovaReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Expectations.h"
#include "Golden.h"
#include "RovaTestPositions.h"
#include "TempDir.h"
#include "RecordingRtfOutput.h"
#include "frame/ReportDraft.h"
#include "rova/CRovaData.h"
#include "rova/RovaCalc.h"
#include "rova/RovaChecks.h"
#include "system/CLogFile.h"
#include "system/Folders.h"
#include "win/msgbox.h"
#include "win/paths.h"

using kostra::testing::MatchesGolden;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

Lines Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

RecordingRtfOutput Offline() {
    RecordingRtfOutput out;
    out.passOn = false;
    return out;
}

// The paragraph texts of a log, without the ordinal and level.
Lines Paragraphs(const Lines& log) {
    Lines texts;
    for (const std::string& l : log)
        if (l.rfind("7 0 ", 0) == 0) texts.push_back(l.substr(4));
    return texts;
}

class RovaReport : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }
    void TearDown() override {
        for (QVDOMHANDLE d : m_docs) QVDOM_CloseDoc(d);
        win::test::ResetMessageBoxes();
    }
    QVDOMHANDLE Position(CRovaData& d, const std::string& name) {
        const QVDOMHANDLE doc = rova_test::MakeDocument(d, m_dir.file(name + ".qvx"));
        m_docs.push_back(doc);
        return doc;
    }
    TempDir m_dir;
    std::vector<QVDOMHANDLE> m_docs;
};

// Design record j holding one computed check of kind art with result values.
CSPANNBETONBEMESSUNG& Record(int j, int art, std::initializer_list<std::pair<int, double>> werte) {
    CSPANNBETONBEMESSUNG& r = g_RovaBemessung[j];
    r = CSPANNBETONBEMESSUNG();
    r.m_NNachw = 1;
    r.m_Nachw[0][0] = art;
    for (const auto& [i, v] : werte) r.m_Erg[i] = v;
    return r;
}

}  // namespace

// The T-beam with annotations on every tab and the plate position, written
// through the whole road: their ordinal logs are pinned.
TEST_F(RovaReport, GoldenOrdinalLogs) {
    CRovaData beam;
    rova_test::TBeam(beam);
    for (int i = 0; i < 6; ++i) beam.m_Anmerkungen[static_cast<std::size_t>(i)] = "Anmerkung " + std::to_string(i);
    const QVDOMHANDLE beamDoc = Position(beam, "Unterzug");
    QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(beamDoc), "input"), "freeText", "Pos. 12");
    QVDOM_SetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(beamDoc), "input"), "nPage", 7);
    RecordingRtfOutput beamLog;
    EXPECT_EQ(RovaCalcFunc(beamDoc, 1, &beamLog), 1);
    EXPECT_TRUE(MatchesGolden(beamLog.Dump(), KOSTRA_TEST_DATA "/plattenbalken.ordinals.txt"));
    EXPECT_TRUE(fs::exists(m_dir.file("Unterzug.rtf")));

    CRovaData plate;
    rova_test::Plate(plate);
    const QVDOMHANDLE plateDoc = Position(plate, "Decke");
    RecordingRtfOutput plateLog;
    EXPECT_EQ(RovaCalcFunc(plateDoc, 1, &plateLog), 1);
    EXPECT_TRUE(MatchesGolden(plateLog.Dump(), KOSTRA_TEST_DATA "/platte.ordinals.txt"));
    EXPECT_TRUE(fs::exists(m_dir.file("Decke.rtf")));
    EXPECT_TRUE(Messages().empty());
}

// Open, a table end, the inserted variable table or the close failing: no
// report, an earlier one removed, one message; the results stay.
// A report the library fails is no report: the calculation failed, and the
// earlier results and report stand as they were.
TEST_F(RovaReport, FailingLibraryKeepsTheEarlierResultsAndReport) {
    const struct {
        const char* what;
        void (*fail)(RecordingRtfOutput&);
    } cases[] = {
        {"open", [](RecordingRtfOutput& r) { r.failOpen = true; }},
        {"mid-table", [](RecordingRtfOutput& r) { r.failEndTable = 2; }},
        {"inserted file", [](RecordingRtfOutput& r) { r.failInsert = true; }},
        {"close", [](RecordingRtfOutput& r) { r.failClose = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        CRovaData d;
        rova_test::Rectangle(d);
        const QVDOMHANDLE doc = Position(d, "Balken");
        const std::string table = m_dir.write("tabelle.rtf", "{\\rtf1\\ansi Variablen\\par}");
        QVDOM_StoreFileInAttr(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "rtfFiles"), "vardef", table, 1);
        const std::string report = m_dir.write("Balken.rtf", "alter Bericht");
        QVDOM_DeleteAllElements(QVDOM_GetRootElement(doc), "result");
        QVDOM_SetString(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result"), "message", "früher");
        RecordingRtfOutput rtf;
        c.fail(rtf);
        EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 0);
        EXPECT_EQ(ReadFileBytes(report), "alter Bericht");
        const std::string name = QVDOM_GetCompleteFileName(doc);
        EXPECT_EQ(Messages(),
                  Lines{"Das Ausgabedokument " + name.substr(0, name.size() - 4) + ".rtf konnte nicht geschrieben werden."});
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        EXPECT_EQ(QVDOM_GetString(result, "message"), "früher");
        EXPECT_EQ(QVDOM_FindFirstChild(result, "Nachweis"), 0);
    }
}

// The closing text of the input heading by code; in plate mode the closing
// parenthesis becomes " Flächenbemessung)".
TEST_F(RovaReport, InputHeadingByCode) {
    const struct {
        int norm, fb102, flaebem;
        const char* text;
    } cases[] = {
        {0, 0, 0, "DIN 1045-1:2008)"}, {0, 1, 0, "DIN-FB 102)"},    {1, 0, 0, "EC2:2005)"},
        {1, 0, 1, "EC2:2005 Flächenbemessung)"},                    {2, 0, 0, "SIA 262)"},
        {10, 0, 0, "EC2 NA (DE))"},    {11, 0, 0, "EC2 NA (F))"},   {12, 0, 1, "EC2 NA (GB) Flächenbemessung)"},
        {3, 0, 0, ""},
    };
    for (const auto& c : cases) {
        CRovaData d;
        d.m_Norm = c.norm;
        d.m_Nachweis_FB102 = c.fb102;
        d.m_Flaebem = c.flaebem;
        EXPECT_EQ(RovaReportCodeText(d), c.text) << c.norm;
    }
}

TEST_F(RovaReport, CheckHeadings) {
    const struct {
        int norm, wkid, kind;
        const char* text;
    } cases[] = {
        {2, 1, 5, "Rissnachweis gem. SIA 262:2003 4.4.2.3.10 nach Tabele 16 und Figur 31 für LastKollektiv 3"},
        {0, 1, 5, "Nachweis Rissesicherung für wk = 0.3 mm für LastKollektiv 3"},
        {1, 0, 5, "Nachweis Rissesicherung für wk = 0.2 mm für LastKollektiv 3"},
        {12, 2, 5, "Nachweis Rissesicherung für wk = 0.4 mm für LastKollektiv 3"},
        {1, 0, 0, "Nachweis Rissesicherung für LastKollektiv 3"},
    };
    for (const auto& c : cases) {
        CRovaData d;
        d.m_Norm = c.norm;
        d.m_wkid = c.wkid;
        EXPECT_EQ(RovaReportCheckHeading(d, c.kind, "Rissesicherung", 3), c.text) << c.norm << " " << c.wkid;
    }
}

// Output class 4: factor and status of each reinforcement group (f factor,
// r required area from the kernel, a the largest edge-group area).
TEST_F(RovaReport, FactorAndStatusRows) {
    const std::string nicht = "\\cf06 \\b vorhandene Bewehrung nicht ausreichend";
    const std::string ok = "\\b vorhandene Bewehrung ausreichend";
    const std::string unten = " {\\f2 Þ} erf. As in Gruppe 1 (unten)= ";
    const struct {
        const char* what;
        double f, r, a, topFactor;
        bool maxPass;
        Lines lines;
    } cases[] = {
        {"f > 1, same factor", 1.2, 12.0, 8.0, 1.2, false, {"Gruppe 1 Faktor = 1.5000", nicht + unten + "12.00 cm{\\super 2}"}},
        {"f > 1, r / a below 1", 1.2, 6.0, 8.0, 1.2, false, {"Gruppe 1 Faktor = 0.7500", ok + unten + "6.00 cm{\\super 2}"}},
        {"f > 1, different factors", 1.2, 12.0, 8.0, 0.3, false, {"Gruppe 1 Faktor = 1.2000", nicht + unten + "9.60 cm{\\super 2}"}},
        {"f > 1, no edge group", 1.2, 12.0, -1.0, 1.2, false, {"Gruppe 1 Faktor = 1.2000", nicht + unten + "12.00 cm{\\super 2}"}},
        {"f <= 1, maximum pass", 0.8, 5.0, 8.0, 0.8, true,
         {"Gruppe 1 Faktor = 0.8000", "\\b minimal einzulegende Bewehrung (unten) as= 7.25 cm{\\super 2}"}},
        {"f <= 1, same factor", 0.8, 5.0, 8.0, 0.8, false, {"Gruppe 1 Faktor = 0.5000", ok + unten + "4.00 cm{\\super 2}"}},
        {"f <= 1, same factor, f r / a reaches 1", 1.0, 9.0, 8.0, 1.0, false,
         {"Gruppe 1 Faktor = 1.1250", nicht + unten + "9.00 cm{\\super 2}"}},
        {"f <= 1, different factors", 0.8, 5.0, 8.0, 0.3, false, {"Gruppe 1 Faktor = 0.8000", ok + unten + "6.40 cm{\\super 2}"}},
        {"f <= 1, otherwise", 0.8, 6.4, 8.0, 0.8, false, {"Gruppe 1 Faktor = 0.8000", ok + unten + "6.40 cm{\\super 2}"}},
        {"no factor", 0.0, 5.0, 8.0, 0.0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaData d;
        d.m_Nachweis.resize(1);
        d.m_Nachweis[0].m_G1erfAs = 7.25;
        // Group 1 (index 0) with f and r; group index -1 for the top: skipped.
        Record(0, 3, {{5, 0.0}, {6, c.f}, {7, c.r}, {9, -1.0}, {10, c.topFactor}, {11, 3.0}});
        RecordingRtfOutput out = Offline();
        RovaReportWriter w(out);
        RovaReportNumericResults(w, d, 0, 4, c.a, 2.0, c.maxPass, 2);
        const Lines paragraphs = Paragraphs(out.Lines());
        EXPECT_EQ(Lines(paragraphs.begin() + 2, paragraphs.end()), c.lines);
    }
}

// Output class 3: the safety in colour 6 below 1, with its comparison.
TEST_F(RovaReport, SafetyRows) {
    const struct {
        double safety;
        const char* line;
    } cases[] = {
        {0.95, "\\cf06 \\b Bruchsicherheit:\t\t{\\f2 n}       = 0.950 < 1\n"},
        {1.000004, "\\cf01 \\b Bruchsicherheit:\t\t{\\f2 n}       = 1.000 = 1\n"},
        {0.999996, "\\cf06 \\b Bruchsicherheit:\t\t{\\f2 n}       = 1.000 = 1\n"},
        {1.5, "\\cf01 \\b Bruchsicherheit:\t\t{\\f2 n}       = 1.500 > 1\n"},
    };
    for (const auto& c : cases) {
        CRovaData d;
        d.m_Nachweis.resize(1);
        Record(0, 1, {{0, -10}, {1, 250.5}, {12, c.safety}, {25, 40}, {26, 30}});
        RecordingRtfOutput out = Offline();
        RovaReportWriter w(out);
        RovaReportNumericResults(w, d, 0, 3, -1, -1, false, 0);
        EXPECT_EQ(Paragraphs(out.Lines()),
                  (Lines{"maßgebende Dehnungen:\t{\\f2 e}{\\sub 1.b}     = 0.000 mm/m\t{\\f2 e}{\\sub 2.b}   = 0.000 "
                         "mm/m\t{\\f2 e}{\\sub 2.s}   = 0.000 mm/m",
                         "Hebelarm der inneren Kräfte:\tz        = 40.00 cm \tb{\\sub 0}     = 30.00 cm",
                         "Bruchschnittgrößen:\t\tN{\\sub U}     = -10.00 kN\tM{\\sub y,U} = 250.50 kNm\tM{\\sub z.U} = 0.00 kNm",
                         c.line}))
            << c.safety;
    }
}

// The shear block of DIN and EC2: its lever arm and strut angle are those of
// the kernel's beam design; without a lever arm no stirrups are given.
TEST_F(RovaReport, ShearBlockOfDinAndEc2) {
    CSPANNBETONBEMESSUNG& r = Record(0, 2, {});
    r.m_SchubErg[0] = 1.1;   // reinforcement needed: torsion indicator positive
    r.m_SchubErg[1] = 1.75;  // cot theta
    r.m_SchubErg[4] = 3.5;   // A_sw
    r.m_SchubErg[5] = 120.0;
    r.m_SchubErg[7] = 640.0;
    r.m_SchubErg[17] = 0.25;
    r.m_SchubErg[25] = 0.45;  // z
    RecordingRtfOutput out = Offline();
    RovaReportWriter w(out);
    RovaReportShearEc2(w, 0);
    EXPECT_EQ(Paragraphs(out.Lines()),
              (Lines{"\\b Schub aus Querkraft+Torsion", "\\b 1. Bemessung für Querkraft",
                     "Querkrafttragfähigkeit\t\tV{\\sub Rd,ct}  = 120.0 kN\tDruckstrebe\t\tV{\\sub Rd,max}  = 640.0 kN",
                     "\t\t\t\tcot{\\f2 q}   = 1.75",
                     "\\b {\\f2 Þ} erf. Bügelbewehrung\ta{\\sub swz}     = 3.50 cm{\\super 2}/m\t\t\\b a{\\sub swy}     = "
                     "0.25 cm{\\super 2}/m"}));
    r.m_SchubErg[0] = 0.0;
    r.m_SchubErg[25] = 0.0;
    RecordingRtfOutput none = Offline();
    RovaReportWriter w2(none);
    RovaReportShearDin(w2, 0);
    const Lines p = Paragraphs(none.Lines());
    EXPECT_EQ(p.front(), "\\b Schub aus Querkraft,Torsion");
    EXPECT_EQ(p.back(), "\\b {\\f2 Þ} erf. Bügelbewehrung\ta{\\sub sw}\t   = nicht berechnet da z<0");
}

// The crack block: the layer by the indicator, the minimum or the crack
// reinforcement by the record's minimum for the layer's bar; SIA by class.
TEST_F(RovaReport, CrackBlocks) {
    CSPANNBETONBEMESSUNG& r = Record(0, 6, {});
    r.m_RissErg[1] = 150;   // spacing
    r.m_RissErg[3] = 2.1;   // both layers
    r.m_RissErg[4] = 4.25;  // top
    r.m_RissErg[2] = 6.5;   // bottom
    r.m_RissErg[6] = 16;
    r.m_RissErg[8] = 200;
    r.m_RissErg[9] = 20;
    r.m_Kern.m_dso = 1.2;
    r.m_Kern.m_dsu = 2.0;
    r.m_AsRiss[1][3] = 4.25;  // 12 mm: index 3
    r.m_AsRiss[0][6] = 1.0;   // 20 mm: index 6
    r.m_Steuer[0] = 1;
    RecordingRtfOutput din = Offline();
    RovaReportWriter w(din);
    RovaReportCrack(w, 0, 1);
    EXPECT_EQ(Paragraphs(din.Lines()),
              (Lines{"oben:", "Grenzdurchmesser nach Tab. 4.130         = 16 mm\tHöchstwert Stababstand        = 150 mm",
                     "\\b {\\f2 Þ} Mindestbewehrung\t\tA{\\sub s,min} = 4.2 cm{\\super 2}", "unten:",
                     "Grenzdurchmesser nach Tab. 4.130         = 20 mm\tHöchstwert Stababstand        = 200 mm",
                     "\\b {\\f2 Þ} Rissbewehrung\t\tA{\\sub s,riss} = 6.5 cm{\\super 2}"}));

    r.m_RissErg[4] = 2.0;  // class B
    r.m_RissErg[3] = 0.1;
    r.m_RissErg[0] = 180.5;
    RecordingRtfOutput sia = Offline();
    RovaReportWriter w2(sia);
    RovaReportCrack(w2, 0, 3);
    EXPECT_EQ(Paragraphs(sia.Lines()),
              (Lines{"\\b Nachweis für Anforderungsklasse B",
                     "Stahlspannung\t\t\tf{\\sub sd}       = 6 MN/m{\\super 2}\tvorh. Stahlspannung:\t{\\f2 s}{\\sub S}    "
                     "= 180.5 MN/m{\\super 2}",
                     "Mindestabstand unten\t\ts         = 150 mm"}));
    RecordingRtfOutput other = Offline();
    RovaReportWriter w3(other);
    RovaReportCrack(w3, 0, 0);
    EXPECT_TRUE(other.Lines().empty());
}

// "TabNachweis" off, "GrafSpann" on: each check gets its heading, the
// diagram's heading and its picture at 16.5 x 8.25 cm, each in a file of its
// own; the section's picture comes at 11 x 11 cm; no numeric block.
TEST_F(RovaReport, DiagramsWithoutNumbers) {
    CRovaData d;
    rova_test::Rectangle(d);
    d.m_TabNachweis = 0;
    d.m_GrafSpann = 1;
    d.m_GrafQuer = 1;
    const QVDOMHANDLE doc = Position(d, "Bild");
    RecordingRtfOutput rtf;
    EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    const Lines& lines = rtf.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "7 4 Grafische Darstellung der Spannungen + Dehnungen"), 6);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "7 4 numerische Ergebnisse"), 0);
    const auto section = std::find(lines.begin(), lines.end(), "7 3 Querschnitt in cm");
    ASSERT_NE(section, lines.end());
    EXPECT_EQ(*(section + 1), "9 bild1.emf 1 11 11");
    Lines pictures;
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (*it == "7 4 Grafische Darstellung der Spannungen + Dehnungen") pictures.push_back(*(it + 1));
    EXPECT_EQ(pictures, (Lines{"9 bild2.emf 1 16.5 8.25", "9 bild3.emf 1 16.5 8.25", "9 bild4.emf 1 16.5 8.25",
                               "9 bild5.emf 1 16.5 8.25", "9 bild6.emf 1 16.5 8.25", "9 bild7.emf 1 16.5 8.25"}));
    // The report embeds the pictures: its file holds seven metafile pictures.
    const std::string report = ReadFileBytes(m_dir.file("Bild.rtf"));
    std::size_t emf = 0;
    for (std::size_t at = report.find("\\emfblip"); at != std::string::npos; at = report.find("\\emfblip", at + 1))
        ++emf;
    EXPECT_EQ(emf, 7u);
}

// A document without "input" still gets name, title and version, page 1;
// empty annotations leave no empty paragraphs; a plate record of the safety
// kind writes nothing in the results.
TEST_F(RovaReport, HeaderWithoutInputAndQuietRecords) {
    CRovaData d;
    rova_test::Plate(d);
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "", {0, 0, 0, 0, 0, 30, 0, 0}, {1, 0, 0, 0, 0, 0})});
    const QVDOMHANDLE doc = Position(d, "Ohne");
    ASSERT_TRUE(RovaCalcPosition(d, 0).calculated);
    QVDOM_DeleteElement(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"));
    d.m_TabEingabe = 0;
    RecordingRtfOutput rtf;
    const ReportDraft draft(doc);
    EXPECT_TRUE(RovaWriteReport(d, draft, 1, -1, -1, false, rtf));
    EXPECT_EQ(rtf.Lines(), (Lines{"26 ausgabe.rtf", "1 '' 0 0 1 Name=QV-ROVA|Titel=Stahlbeton-Bemessung|Version=V 7.10||",
                                  "7 2 Eingabedaten (Nachweise nach EC2:2005 Flächenbemessung)", "7 2 Ergebnisse",
                                  "2 0"}));
    // The writer fills the draft; the routine's shell puts it in place.
    EXPECT_FALSE(fs::exists(m_dir.file("Ohne.rtf")));
    ASSERT_TRUE(draft.PutInPlace());
    EXPECT_TRUE(fs::exists(m_dir.file("Ohne.rtf")));
}
