// The report on ordinal logs: one beam and one plate position against golden
// logs, a library that fails at any step, the headings by code and check,
// and the numeric blocks of the checks from design records set up by hand.
#include "rovacalc/RovaReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Expectations.h"
#include "Golden.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "TempDir.h"
#include "RecordingRtfOutput.h"
#include "frame/CalcOutcome.h"
#include "frame/ReportDraft.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaEntry.h"
#include "rovacalc/RovaChecks.h"
#include "system/CLogFile.h"
#include "system/FormatText.h"
#include "system/Folders.h"
#include "win/msgbox.h"
#include "winsys/paths.h"
#include "frame/tests/ToldToCaller.h"

using kostra::testing::MatchesGolden;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

Lines Messages() { return kostra::testing::ToldAndShown(); }

RecordingRtfOutput Offline() {
    RecordingRtfOutput out;
    out.passOn = false;
    return out;
}

// The paragraph texts of a log, without the ordinal and level.
Lines Paragraphs(const Lines& log) {
    Lines texts;
    for (const std::string& l : log)
        if (l.rfind("7 0 ", 0) == 0) {
            // A line that heads the next is kept with it ("\\keepn"); the text is what counts here.
            const std::string t = l.substr(4);
            texts.push_back(t.rfind("\\keepn ", 0) == 0 ? t.substr(7) : t);
        }
    return texts;
}

class RovaReport : public ::testing::Test {
protected:
    void SetUp() override { kostra::testing::ForgetToldAndShown(); }
    void TearDown() override {
        for (QVDOMHANDLE d : m_docs) QVDOM_CloseDoc(d);
        kostra::testing::ForgetToldAndShown();
    }
    QVDOMHANDLE Position(CRovaCalcData& d, const std::string& name) {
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
    CRovaCalcData beam;
    rova_test::TBeam(beam);
    for (int i = 0; i < 6; ++i)
        beam.rec.ein.m_Anmerkungen[static_cast<std::size_t>(i)] = "Anmerkung " + std::to_string(i);
    const QVDOMHANDLE beamDoc = Position(beam, "Unterzug");
    QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(beamDoc), "input"), "freeText", "Pos. 12");
    QVDOM_SetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(beamDoc), "input"), "nPage", 7);
    RecordingRtfOutput beamLog;
    EXPECT_EQ(RovaCalcFunc(beamDoc, 1, &beamLog), 1);
    EXPECT_TRUE(MatchesGolden(beamLog.Dump(), KOSTRA_TEST_DATA "/plattenbalken.ordinals.txt"));
    EXPECT_TRUE(fs::exists(m_dir.file("Unterzug.rtf")));

    CRovaCalcData plate;
    rova_test::Plate(plate);
    const QVDOMHANDLE plateDoc = Position(plate, "Decke");
    RecordingRtfOutput plateLog;
    EXPECT_EQ(RovaCalcFunc(plateDoc, 1, &plateLog), 1);
    EXPECT_TRUE(MatchesGolden(plateLog.Dump(), KOSTRA_TEST_DATA "/platte.ordinals.txt"));
    EXPECT_TRUE(fs::exists(m_dir.file("Decke.rtf")));
    EXPECT_TRUE(Messages().empty());
}

// A plate without edge bars is designed at its node with the chosen
// bending steel: the material table names it (it listed the concrete
// alone, as no reinforcement point named a steel), under each code with
// that code's name of bar 1 (DIN 1045-1: BSt 500 SB, EC2: B500B).
TEST_F(RovaReport, APlateWithoutEdgeBarsNamesItsSteel) {
    const struct {
        int norm;
        const char* steel;
    } cases[] = {{0, "Stahl BSt 500 SB"}, {1, "Stahl B500B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.norm);
        CRovaCalcData plate;
        rova_test::Plate(plate);
        plate.rec.ein.m_Norm = RovaCodeOf(c.norm);
        plate.rec.ein.m_Rand.clear();
        const QVDOMHANDLE doc = Position(plate, "Decke" + std::to_string(c.norm));
        RecordingRtfOutput log;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &log), 1);
        const Lines lines = log.Lines();
        const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Definition der Materialgruppen") != std::string::npos;
        });
        ASSERT_NE(heading, lines.end());
        const auto steel = std::find_if(heading, lines.end(), [](const std::string& l) {
            return l.find("Stahl ") != std::string::npos;
        });
        ASSERT_NE(steel, lines.end());
        EXPECT_EQ(steel->substr(steel->find("Stahl ")), c.steel);
        // One steel, numbered after the concrete.
        EXPECT_EQ(std::count_if(heading, lines.end(), [](const std::string& l) { return l.rfind("18 Stahl ", 0) == 0; }),
                  1);
    }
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
        kostra::testing::ForgetToldAndShown();
        CRovaCalcData d;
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
        CRovaCalcData d;
        d.rec.ein.m_Norm = RovaCodeOf(c.norm);
        d.rec.ein.m_Nachweis_FB102 = c.fb102;
        d.rec.ein.m_Flaebem = c.flaebem;
        EXPECT_EQ(RovaReportCodeText(d.rec.ein), c.text) << c.norm;
    }
}

// Every page names the position: the file's name and its description.
TEST_F(RovaReport, PositionOfThePageHeader) {
    EXPECT_EQ(PositionReportName("/tmp/p/plattenbalken.qvx", "Unterzug Achse B"), "plattenbalken – Unterzug Achse B");
    EXPECT_EQ(PositionReportName("/tmp/p/Pos 1.qvx", ""), "Pos 1");
    CRovaCalcData d;
    rova_test::Rectangle(d);
    d.m_posDesc = "Sturz über Tür";
    const QVDOMHANDLE doc = Position(d, "Sturz");
    RecordingRtfOutput rtf;
    EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    ASSERT_GE(rtf.Lines().size(), 2u);
    EXPECT_NE(rtf.Lines()[1].find("|@P=Sturz – Sturz über Tür||"), std::string::npos) << rtf.Lines()[1];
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
        CRovaCalcData d;
        d.rec.ein.m_Norm = RovaCodeOf(c.norm);
        d.rec.ein.m_wkid = c.wkid;
        EXPECT_EQ(RovaReportCheckHeading(d.rec.ein, c.kind, "Rissesicherung", 3), c.text) << c.norm << " " << c.wkid;
    }
}

// Output class 4: factor and status of each reinforcement group (f factor,
// r required area from the kernel, a the largest edge-group area), with
// the required area beside the area the section holds. The kernel designs
// only groups of edge bars marked to be increased: where the design needs
// more than they hold, the required area is the design's result, shown as
// designed beside the bars it starts from, and the check holds.
TEST_F(RovaReport, FactorAndStatusRows) {
    const std::string ok = "\\b vorhandene Bewehrung ausreichend";
    const std::string bemessen = "\\b Bewehrung bemessen";
    const std::string unten = " ⇒ erf. As in Gruppe 1 (unten)= ";
    const std::string weniger = " ≤ vorh. As = 8.00 cm²", start = " (vorh. As = 8.00 cm² wird erhöht)";
    const std::string erhoeht = " bemessen (vorh. A{\\sub s} = 8.00 cm² wird erhöht)";
    const struct {
        const char* what;
        double f, r, a, topFactor;
        bool maxPass;
        Lines lines;
        Lines verdicts;  // all hold
    } cases[] = {
        {"f > 1, same factor", 1.2, 12.0, 8.0, 1.2, false,
         {"Gruppe 1 Faktor = 1.5000", bemessen + unten + "12.00 cm²" + start},
         {"erf. A{\\sub s} unten = 12.00 cm²" + erhoeht}},
        {"f > 1, r / a below 1", 1.2, 6.0, 8.0, 1.2, false,
         {"Gruppe 1 Faktor = 0.7500", ok + unten + "6.00 cm²" + weniger},
         {"erf. A{\\sub s} unten = 6.00 cm² ≤ vorh. A{\\sub s} = 8.00 cm²"}},
        {"f > 1, different factors", 1.2, 12.0, 8.0, 0.3, false,
         {"Gruppe 1 Faktor = 1.2000", bemessen + unten + "9.60 cm²" + start},
         {"erf. A{\\sub s} unten = 9.60 cm²" + erhoeht}},
        {"f > 1, no edge group", 1.2, 12.0, -1.0, 1.2, false,
         {"Gruppe 1 Faktor = 1.2000", bemessen + unten + "12.00 cm²"},
         {"erf. A{\\sub s} unten = 12.00 cm² bemessen"}},
        {"f <= 1, maximum pass", 0.8, 5.0, 8.0, 0.8, true,
         {"Gruppe 1 Faktor = 0.8000", "\\b minimal einzulegende Bewehrung (unten) as= 7.25 cm²"}, {}},
        {"f <= 1, same factor", 0.8, 5.0, 8.0, 0.8, false,
         {"Gruppe 1 Faktor = 0.5000", ok + unten + "4.00 cm²" + weniger},
         {"erf. A{\\sub s} unten = 4.00 cm² ≤ vorh. A{\\sub s} = 8.00 cm²"}},
        {"f <= 1, same factor, f r / a reaches 1", 1.0, 9.0, 8.0, 1.0, false,
         {"Gruppe 1 Faktor = 1.1250", bemessen + unten + "9.00 cm²" + start},
         {"erf. A{\\sub s} unten = 9.00 cm²" + erhoeht}},
        {"f <= 1, different factors", 0.8, 5.0, 8.0, 0.3, false,
         {"Gruppe 1 Faktor = 0.8000", ok + unten + "6.40 cm²" + weniger},
         {"erf. A{\\sub s} unten = 6.40 cm² ≤ vorh. A{\\sub s} = 8.00 cm²"}},
        {"f <= 1, otherwise", 0.8, 6.4, 8.0, 0.8, false,
         {"Gruppe 1 Faktor = 0.8000", ok + unten + "6.40 cm²" + weniger},
         {"erf. A{\\sub s} unten = 6.40 cm² ≤ vorh. A{\\sub s} = 8.00 cm²"}},
        {"no factor", 0.0, 5.0, 8.0, 0.0, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        d.rec.erg.m_Nachweis.resize(1);
        d.rec.erg.m_Nachweis[0].m_G1erfAs = 7.25;
        // Group 1 (index 0) with f and r; group index -1 for the top: skipped.
        Record(0, 3, {{5, 0.0}, {6, c.f}, {7, c.r}, {9, -1.0}, {10, c.topFactor}, {11, 3.0}});
        RecordingRtfOutput out = Offline();
        RovaReportWriter w(out);
        RovaReportNumericResults(w, d.rec.ein, d.rec.erg, 0, 4, c.a, 2.0, c.maxPass, 2);
        const Lines paragraphs = Paragraphs(out.Lines());
        EXPECT_EQ(Lines(paragraphs.begin() + 2, paragraphs.end()), c.lines);
        Lines verdicts;
        for (const RovaVerdict& v : w.TakeVerdicts()) {
            EXPECT_TRUE(v.ok) << v.comparison;
            verdicts.push_back(v.comparison);
        }
        EXPECT_EQ(verdicts, c.verdicts);
    }
}

// Output class 3: the acting forces beside the forces at failure, the
// safety with its comparison and its verdict in words (red when not met).
TEST_F(RovaReport, SafetyRows) {
    const struct {
        double safety;
        const char* line;
    } cases[] = {
        {0.95, "\\cf6 \\b Bruchsicherheit:\t\tν       = 0.950 < 1: \\cf6 nicht erfüllt"},
        {1.000004, "\\cf1 \\b Bruchsicherheit:\t\tν       = 1.000 = 1: erfüllt"},
        {0.999996, "\\cf1 \\b Bruchsicherheit:\t\tν       = 1.000 = 1: erfüllt"},
        {1.5, "\\cf1 \\b Bruchsicherheit:\t\tν       = 1.500 > 1: erfüllt"},
    };
    for (const auto& c : cases) {
        CRovaCalcData d;
        d.rec.erg.m_Nachweis.resize(1);
        CSPANNBETONBEMESSUNG& r = Record(0, 1, {{0, -10}, {1, 250.5}, {12, c.safety}, {25, 40}, {26, 30}});
        r.m_ErgStatus = kNachweisErfuellt;
        r.m_Lf[0][0] = -10.0;
        r.m_Lf[0][4] = 250.5 / c.safety;
        RecordingRtfOutput out = Offline();
        RovaReportWriter w(out);
        RovaReportNumericResults(w, d.rec.ein, d.rec.erg, 0, 3, -1, -1, false, 0);
        EXPECT_EQ(Paragraphs(out.Lines()),
                  (Lines{"maßgebende Dehnungen:\tε{\\sub 1.b}     = 0.000 ‰\tε{\\sub 2.b}   = 0.000 ‰\tε{\\sub 2.s}   = "
                         "0.000 ‰",
                         "Hebelarm der inneren Kräfte:\tz        = 40.00 cm \tb{\\sub 0}     = 30.00 cm",
                         FormatTextV("Einwirkung:\t\t\tN{\\sub Ed}    = -10.00 kN\tM{\\sub y,Ed} = %.2f kNm\tM{\\sub z,Ed} = "
                                     "0.00 kNm",
                                     250.5 / c.safety),
                         "Bruchschnittgrößen:\t\tN{\\sub U}     = -10.00 kN\tM{\\sub y,U} = 250.50 kNm\tM{\\sub z,U} = 0.00 kNm",
                         c.line}))
            << c.safety;
    }
}

// Strains are printed only as a state the materials can reach: the
// concrete not beyond ε_cu = -3.5 ‰ (EN 1992-1-1 Table 3.1), the steel not
// beyond its limit strain (25 ‰ here) nor compressed beyond ε_cu. A strain
// beyond them (a section without steel printed ε2.s = -50167590.247 ‰) is
// named as not determined, and the check does not hold.
TEST_F(RovaReport, StrainsBeyondTheMaterialsLimitsAreNotPrinted) {
    const struct {
        double eps1b, eps2s;
        const char* line;
    } cases[] = {
        {-3.5, 20.0, "maßgebende Dehnungen:\tε{\\sub 1.b}     = -3.500 ‰\tε{\\sub 2.b}   = 1.000 ‰\tε{\\sub 2.s}   = "
                     "20.000 ‰"},
        {-3.5, 25.0, "maßgebende Dehnungen:\tε{\\sub 1.b}     = -3.500 ‰\tε{\\sub 2.b}   = 1.000 ‰\tε{\\sub 2.s}   = "
                     "25.000 ‰"},
        {-3.5, -50167590.247,
         "\\cf6 \\b maßgebende Dehnungen nicht bestimmt: sie lägen außerhalb der Grenzdehnungen ε{\\sub cu} = -3.50 ‰ "
         "und ε{\\sub su} = 25.00 ‰"},
        {-3.5, 25.1,
         "\\cf6 \\b maßgebende Dehnungen nicht bestimmt: sie lägen außerhalb der Grenzdehnungen ε{\\sub cu} = -3.50 ‰ "
         "und ε{\\sub su} = 25.00 ‰"},
        {-3.6, 20.0,
         "\\cf6 \\b maßgebende Dehnungen nicht bestimmt: sie lägen außerhalb der Grenzdehnungen ε{\\sub cu} = -3.50 ‰ "
         "und ε{\\sub su} = 25.00 ‰"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eps2s);
        CRovaCalcData d;
        d.rec.erg.m_Nachweis.resize(1);
        CSPANNBETONBEMESSUNG& r = Record(0, 1, {{12, 1.0}, {18, c.eps1b}, {19, 1.0}, {20, c.eps2s}});
        r.m_ErgStatus = kNachweisErfuellt;
        r.m_Kern.m_epscu = -3.5;
        r.m_Kern.m_epssu = 25.0;
        RecordingRtfOutput out = Offline();
        RovaReportWriter w(out);
        RovaReportNumericResults(w, d.rec.ein, d.rec.erg, 0, 3, -1, -1, false, 0);
        EXPECT_EQ(Paragraphs(out.Lines()).front(), c.line);
        // The safety ν = 1.0 holds; the strains beyond the limits do not.
        const std::vector<RovaVerdict> verdicts = w.TakeVerdicts();
        const bool holds = std::all_of(verdicts.begin(), verdicts.end(), [](const RovaVerdict& v) { return v.ok; });
        EXPECT_EQ(holds, std::string(c.line).rfind("\\cf6", 0) != 0);
    }
}

// A check the kernel could not complete prints no values, only what failed.
TEST_F(RovaReport, FailedChecksSayWhatFailed) {
    const struct {
        int status;
        const char* line;
    } cases[] = {
        {kNachweisKernFehler,
         "\\cf6 \\b Nachweis nicht erfüllt: der Querschnitt trägt die Schnittgrößen nicht, die Bewehrung kann nicht "
         "erhöht werden"},
        {kNachweisBewehrungsgrenze,
         "\\cf6 \\b Nachweis nicht erfüllt: der Querschnitt trägt die Schnittgrößen auch mit 10 % Bewehrung nicht"},
        {kNachweisEingabeFehler, "\\cf6 \\b Nachweis nicht geführt: der Querschnitt ist fehlerhaft"},
    };
    for (const auto& c : cases) {
        CRovaCalcData d;
        d.rec.erg.m_Nachweis.resize(1);
        CSPANNBETONBEMESSUNG& r = Record(0, 1, {{12, 0.0}});
        r.m_ErgStatus = c.status;
        RecordingRtfOutput out = Offline();
        RovaReportWriter w(out);
        RovaReportNumericResults(w, d.rec.ein, d.rec.erg, 0, 3, -1, -1, false, 0);
        EXPECT_EQ(out.Lines(), (Lines{"7 4 numerische Ergebnisse", std::string("7 0 ") + c.line})) << c.status;
    }
}

// The service stresses beside the limits of the code: k1 f_ck by the
// combination (0.45 quasi-permanent, else 0.60; EC2 7.2 (2), (3)), 0.80
// f_yk for the steel (7.2 (5)), and in state I f_ctm for the concrete in
// tension. C30/37, B500B: 18.00 and 13.50, 400.0 and 2.90 MN/m².
TEST_F(RovaReport, ServiceStressesAgainstTheLimitsOfTheCode) {
    const struct {
        const char* was;
        int kind, gruppe;
        double sigMax, sigMin, sigS;
        Lines lines;
    } cases[] = {
        {"state I, uncracked", 3, 3, 2.5, -12.0, 150.0,
         {"Betondruckspannung:\t\t|σ{\\sub c}| = 12.00 MN/m² ≤ 0.60 f{\\sub ck} = 18.00 MN/m² (EC2 7.2 (2)): erfüllt",
          "Stahlspannung:\t\t\tσ{\\sub s} = 150.0 MN/m² ≤ 0.80 f{\\sub yk} = 400.0 MN/m² (EC2 7.2 (5)): erfüllt",
          "Betonzugspannung:\t\tσ{\\sub ct} = 2.50 MN/m² ≤ f{\\sub ctm} = 2.90 MN/m²: ungerissen, Zustand I gilt",
          "\\b Spannungsnachweis erfüllt"}},
        {"state II, quasi-permanent beyond 0.45 f_ck", 4, 2, 0.0, -14.0, 420.0,
         {"Betondruckspannung:\t\t|σ{\\sub c}| = 14.00 MN/m² > 0.45 f{\\sub ck} = 13.50 MN/m² (EC2 7.2 (3)): \\cf6 nicht "
          "erfüllt",
          "Stahlspannung:\t\t\tσ{\\sub s} = 420.0 MN/m² > 0.80 f{\\sub yk} = 400.0 MN/m² (EC2 7.2 (5)): \\cf6 nicht erfüllt",
          "\\cf6 \\b Spannungsnachweis nicht erfüllt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        CRovaCalcData d;
        rova_test::Rectangle(d);
        d.rec.ein.m_RovaLastdaten[0].Gruppe = c.gruppe;
        d.rec.erg.m_Nachweis.resize(1);
        d.rec.erg.m_Nachweis[0].m_Nummer = 101 + c.kind;
        CSPANNBETONBEMESSUNG& r = Record(0, c.kind + 1, {{21, c.sigMax}, {22, c.sigMin}, {23, c.sigS}});
        r.m_ErgStatus = kNachweisErfuellt;
        r.m_Norm = 2;
        r.m_BetGuete[0] = 4;  // C30/37
        r.m_KernStahl = 1;    // B500B
        RecordingRtfOutput out = Offline();
        RovaReportWriter w(out);
        RovaReportNumericResults(w, d.rec.ein, d.rec.erg, 0, c.kind == 3 ? 3 : 2, -1, -1, false, c.kind);
        const Lines p = Paragraphs(out.Lines());
        ASSERT_GE(p.size(), 4u + c.lines.size());
        EXPECT_EQ(Lines(p.begin() + 4, p.end()), c.lines);
    }
}

// The shear block of DIN and EC2: the width b_w with its origin, V_Ed
// beside V_Rd,c (V_Rd,ct for DIN 1045-1) and V_Rd,max, the stirrups, the
// torsion with its interaction, and the verdict; without a lever arm no
// stirrups are given and the check is not fulfilled.
TEST_F(RovaReport, ShearBlockOfDinAndEc2) {
    struct Fall {
        const char* was;
        bool din;
        double ved, vrdmax, t, trdmax, z;
        Lines lines;
    };
    const std::string kopf = "Stegbreite\t\t\tb{\\sub w}  = 30.00 cm (Stegbreite des Querschnitts)";
    // The tension reinforcement rho_l takes, and which bars it counts.
    const std::string rho =
        "Längsbewehrungsgrad\t\tρ{\\sub l}    = 0.0063 (A{\\sub sl}: die Stäbe, die die Biegung um y zu V{\\sub z} zieht)";
    // The minimum links with their rule and width: EC2 (9.5N) 0.08 sqrt(30)
    // / 500 = 0.0008764 x 30 cm = 2.63 cm²/m; DIN 1045-1 Table 29, C30/37:
    // 0.93 per mille x 30 cm = 2.79 cm²/m.
    const std::string mindestEc2 =
        "Mindestbügel\t\t\tmin a{\\sub sw} = ρ{\\sub w,min} b{\\sub w} = 0.0008764 · 30.00 cm = 2.63 cm²/m (EN 1992-1-1 "
        "9.2.2 (5), ρ{\\sub w,min} = 0.08 √f{\\sub ck}/f{\\sub yk} (9.5N))";
    const std::string mindestDin =
        "Mindestbügel\t\t\tmin a{\\sub sw} = ρ{\\sub w,min} b{\\sub w} = 0.0009300 · 30.00 cm = 2.79 cm²/m (DIN 1045-1 "
        "13.2.3 (5), ρ{\\sub w,min} nach Tabelle 29)";
    const Fall faelle[] = {
        {"EC2, stirrups needed",
         false, 230.0, 640.0, 0.0, 0.0, 0.45,
         {"\\b Schub aus Querkraft,Torsion", "\\b 1. Bemessung für Querkraft", kopf, rho,
          "Bemessungsquerkraft\t\tV{\\sub Ed}  = 230.0 kN",
          "Querkrafttragfähigkeit\t\tV{\\sub Rd,c}  = 120.0 kN\tDruckstrebe\t\tV{\\sub Rd,max}  = 640.0 kN",
          "\t\t\t\tcot θ   = 1.75",
          "\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}     = 3.50 cm²/m", mindestEc2,
          "V{\\sub Ed} = 230.0 kN > V{\\sub Rd,c} = 120.0 kN: Querkraftbewehrung erforderlich",
          "V{\\sub Ed} = 230.0 kN ≤ V{\\sub Rd,max} = 640.0 kN: Druckstrebe erfüllt", "\\b Nachweis erfüllt"}},
        {"EC2, strut exceeded",
         false, 700.0, 640.0, 0.0, 0.0, 0.45,
         {"\\b Schub aus Querkraft,Torsion", "\\b 1. Bemessung für Querkraft", kopf, rho,
          "Bemessungsquerkraft\t\tV{\\sub Ed}  = 700.0 kN",
          "Querkrafttragfähigkeit\t\tV{\\sub Rd,c}  = 120.0 kN\tDruckstrebe\t\tV{\\sub Rd,max}  = 640.0 kN",
          "\t\t\t\tcot θ   = 1.75",
          "\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}     = 3.50 cm²/m", mindestEc2,
          "V{\\sub Ed} = 700.0 kN > V{\\sub Rd,c} = 120.0 kN: Querkraftbewehrung erforderlich",
          "\\cf6 V{\\sub Ed} = 700.0 kN > V{\\sub Rd,max} = 640.0 kN: Druckstrebe nicht erfüllt",
          "\\cf6 \\b Nachweis nicht erfüllt"}},
        {"DIN 1045-1 with torsion, interaction squared",
         true, 100.0, 400.0, 30.0, 40.0, 0.45,
         {"\\b Schub aus Querkraft+Torsion", "\\b 1. Bemessung für Querkraft", kopf, rho,
          "Bemessungsquerkraft\t\tV{\\sub Ed}  = 100.0 kN",
          "Querkrafttragfähigkeit\t\tV{\\sub Rd,ct}  = 120.0 kN\tDruckstrebe\t\tV{\\sub Rd,max}  = 400.0 kN",
          "\t\t\t\tcot θ   = 1.75",
          "\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}     = 3.50 cm²/m", mindestDin,
          "V{\\sub Ed} = 100.0 kN ≤ V{\\sub Rd,ct} = 120.0 kN: keine Querkraftbewehrung erforderlich (Mindestbewehrung)",
          "V{\\sub Ed} = 100.0 kN ≤ V{\\sub Rd,max} = 400.0 kN: Druckstrebe erfüllt", "\\b 2. Bemessung für Torsion",
          "Bemessungsmoment\t\tT{\\sub Ed}  = 30.00 kNm\tDruckstrebe\t\tT{\\sub Rd,max}  = 40.00 kNm",
          "Torsionsbügel aus T{\\sub Ed}\ta{\\sub sw,T}   = T{\\sub Ed}/(2 A{\\sub k} f{\\sub yd} cot θ) = 1.20 cm²/m "
          "(DIN 1045-1 10.4.2), A{\\sub k} = 0.2500 m², f{\\sub yd} = 434.8 MN/m²",
          "Mindestwert je Wand\t\ta{\\sub sw,T,min} = ρ{\\sub w,min} t{\\sub ef} = 0.79 cm²/m (DIN 1045-1 13.2.3), "
          "t{\\sub ef} = 8.0 cm",
          "\\b ⇒ erf. Torsionsbügel\ta{\\sub sw,T}   = 1.20 cm²/m je Schenkel (aus T{\\sub Ed})\t\\b erf. "
          "Torsionslängsbewehrung A{\\sub sl,T} = 4.40 cm²",
          // (30 / 40)² + (100 / 400)² = 0.5625 + 0.0625 = 0.625 (DIN 1045-1 eq. 94).
          "(T{\\sub Ed}/T{\\sub Rd,max})² + (V{\\sub Ed}/V{\\sub Rd,max})² = 0.62 ≤ 1: erfüllt",
          "\\b Nachweis erfüllt"}},
        {"EC2 with torsion beyond the interaction",
         false, 300.0, 400.0, 30.0, 40.0, 0.45,
         {"\\b Schub aus Querkraft+Torsion", "\\b 1. Bemessung für Querkraft", kopf, rho,
          "Bemessungsquerkraft\t\tV{\\sub Ed}  = 300.0 kN",
          "Querkrafttragfähigkeit\t\tV{\\sub Rd,c}  = 120.0 kN\tDruckstrebe\t\tV{\\sub Rd,max}  = 400.0 kN",
          "\t\t\t\tcot θ   = 1.75",
          "\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}     = 3.50 cm²/m", mindestEc2,
          "V{\\sub Ed} = 300.0 kN > V{\\sub Rd,c} = 120.0 kN: Querkraftbewehrung erforderlich",
          "V{\\sub Ed} = 300.0 kN ≤ V{\\sub Rd,max} = 400.0 kN: Druckstrebe erfüllt", "\\b 2. Bemessung für Torsion",
          "Bemessungsmoment\t\tT{\\sub Ed}  = 30.00 kNm\tDruckstrebe\t\tT{\\sub Rd,max}  = 40.00 kNm",
          "Torsionsbügel aus T{\\sub Ed}\ta{\\sub sw,T}   = T{\\sub Ed}/(2 A{\\sub k} f{\\sub yd} cot θ) = 1.20 cm²/m "
          "(EC2 6.3.2 (3)), A{\\sub k} = 0.2500 m², f{\\sub yd} = 434.8 MN/m²",
          // EN 1992-1-1 9.2.3 (2): the links of 9.2.2 (5) are the minimum
          // torsion links; no minimum per wall is printed.
          "\\b ⇒ erf. Torsionsbügel\ta{\\sub sw,T}   = 1.20 cm²/m je Schenkel (aus T{\\sub Ed})\t\\b erf. "
          "Torsionslängsbewehrung A{\\sub sl,T} = 4.40 cm²",
          // EC2 6.3.2 (4) eq. 6.29: 30 / 40 + 300 / 400 = 1.50.
          "\\cf6 T{\\sub Ed}/T{\\sub Rd,max} + V{\\sub Ed}/V{\\sub Rd,max} = 1.50 > 1: nicht erfüllt",
          "\\cf6 \\b Nachweis nicht erfüllt"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CSPANNBETONBEMESSUNG& r = Record(0, 2, {});
        r.m_Lf[0][2] = f.ved;
        r.m_Lf[0][3] = f.t;
        r.m_Kern.m_bw = 0.30;
        r.m_Kern.m_bwArt = CSTB3D::kBreiteSteg;
        r.m_SchubErg[0] = 1.1;   // reinforcement needed (not the torque: the heading is the load's)
        r.m_SchubErg[1] = 1.75;  // cot theta
        r.m_SchubErg[4] = 3.5;   // A_sw
        r.m_SchubErg[5] = 120.0;
        r.m_SchubErg[7] = f.vrdmax;
        r.m_SchubErg[15] = f.ved;
        r.m_SchubErg[2] = 434.78;  // f_yd
        r.m_SchubErg[8] = 0.08;    // t_ef
        r.m_SchubErg[17] = 0.25;   // A_k: no stirrup value
        r.m_SchubErg[19] = 1.2;    // the larger of the two that follow
        r.m_SchubErg[22] = 1.2;    // the links from T_Ed
        r.m_SchubErg[28] = 0.79;   // their minimum
        r.m_SchubErg[20] = 4.4;
        r.m_SchubErg[21] = f.trdmax;
        r.m_SchubErg[25] = f.z;
        r.m_Norm = f.din ? 1 : 2;
        r.m_SchubErg[27] = f.din ? 2.79 : 2.63;
        r.m_Kern.m_rhowMin = f.din ? 0.00093 : 0.08 * std::sqrt(30.0) / 500.0;
        r.m_Kern.m_bwMin = 0.30;
        r.m_SchubErg[12] = 0.0063;  // rho_l
        RecordingRtfOutput out = Offline();
        RovaReportWriter w(out);
        if (f.din)
            RovaReportShearDin(w, 0);
        else
            RovaReportShearEc2(w, 0);
        EXPECT_EQ(Paragraphs(out.Lines()), f.lines);
    }
    CSPANNBETONBEMESSUNG& r = Record(0, 2, {});
    r.m_SchubErg[0] = 0.0;
    r.m_SchubErg[25] = 0.0;
    RecordingRtfOutput none = Offline();
    RovaReportWriter w2(none);
    RovaReportShearDin(w2, 0);
    const Lines p = Paragraphs(none.Lines());
    EXPECT_EQ(p.front(), "\\b Schub aus Querkraft,Torsion");
    EXPECT_EQ(p[7], "\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}\t   = nicht berechnet da z<0");
    EXPECT_EQ(p.back(), "\\cf6 \\b Nachweis nicht erfüllt");
}

// The crack block: the layer by the indicator, the table's limits beside
// the bars provided, the minimum or the crack reinforcement by the record's
// minimum for the layer's bar beside the area the layer holds, each layer
// against its own minimum, and the verdict; SIA by class with the largest
// spacing beside the bars' spacing.
TEST_F(RovaReport, CrackBlocks) {
    // Both edges in tension: 2 cm² at the bottom, 8 cm² at the top, the
    // minimum 5 cm² for each layer's bar. The top keeps max(5, 8) = 8, the
    // bottom max(5, 2) = 5: the bottom shows its minimum against the 2 cm²
    // it holds and fails, the top passes with its 8 cm².
    CSPANNBETONBEMESSUNG& r = Record(0, 6, {});
    r.m_RissErg[1] = 150;   // spacing
    r.m_RissErg[3] = 2.1;   // both layers
    r.m_RissErg[4] = 8.0;   // top
    r.m_RissErg[2] = 5.0;   // bottom
    r.m_RissErg[6] = 12.57;
    r.m_RissErg[8] = 200;
    r.m_RissErg[9] = 17.4;
    r.m_Kern.m_dso = 1.2;
    r.m_Kern.m_dsu = 2.0;
    r.m_Kern.m_sabst[0] = 25.0;
    r.m_Kern.m_sabst[1] = 12.5;
    r.m_AsRiss[1][3] = 5.0;  // 12 mm: index 3
    r.m_AsRiss[0][6] = 5.0;  // 20 mm: index 6
    // DIN-FB 102, wk 0.2 mm: the table's d_s* at the steel stress of each
    // layer (DIN 1045-1 Tab. 20 row: 13 mm at 240, 18 mm at 200 MN/m²),
    // then the diameter the check converted to f_ct,eff = 2.9 MN/m² and
    // compares: 13 x 2.9 / 3.0 = 12.57 and 18 x 2.9 / 3.0 = 17.4 mm.
    r.m_Norm = 1;
    r.m_Steuer[0] = 1;
    r.m_RissErg[0] = 240.0;  // steel stress of the top layer
    r.m_RissErg[7] = 200.0;  // and of the bottom layer
    RecordingRtfOutput din = Offline();
    RovaReportWriter w(din);
    RovaReportCrack(w, 0, 1, 2.0, 8.0);
    EXPECT_EQ(Paragraphs(din.Lines()),
              (Lines{"oben:", "Grenzdurchmesser d{\\sub s}* (Tab. 4.130) bei σ{\\sub s} = 240.0 MN/m² = 13.0 mm",
                     "umgerechnet d{\\sub s}*·f{\\sub ct,eff}/3.0:\td{\\sub s} = 13 mm ≥ vorh. d{\\sub s} = 12 mm",
                     "Höchstwert Stababstand        = 150 mm ≥ vorh. s = 125 mm",
                     "\\b ⇒ Rissbewehrung\t\tA{\\sub s,riss} = 8.0 cm²",
                     "erf. A{\\sub s} = 8.00 cm² ≤ vorh. A{\\sub s} = 8.00 cm²: erfüllt", "unten:",
                     "Grenzdurchmesser d{\\sub s}* (Tab. 4.130) bei σ{\\sub s} = 200.0 MN/m² = 18.0 mm",
                     "umgerechnet d{\\sub s}*·f{\\sub ct,eff}/3.0:\td{\\sub s} = 17 mm < vorh. d{\\sub s} = 20 mm",
                     "Höchstwert Stababstand        = 200 mm < vorh. s = 250 mm",
                     "\\b ⇒ Mindestbewehrung\t\tA{\\sub s,min} = 5.0 cm²",
                     "erf. A{\\sub s} = 5.00 cm² > vorh. A{\\sub s} = 2.00 cm²: \\cf6 nicht erfüllt",
                     "\\cf6 \\b Rissnachweis nicht erfüllt"}));

    r.m_RissErg[4] = 1.0;  // class B (0 A, 1 B, 2 C)
    r.m_RissErg[3] = 0.1;
    r.m_RissErg[0] = 180.5;
    RecordingRtfOutput sia = Offline();
    RovaReportWriter w2(sia);
    RovaReportCrack(w2, 0, 3);
    EXPECT_EQ(Paragraphs(sia.Lines()),
              (Lines{"\\b Nachweis für Anforderungsklasse B",
                     "Stahlspannung\t\t\tf{\\sub sd}       = 5 MN/m²\tvorh. Stahlspannung:\tσ{\\sub s}    = 180.5 MN/m²",
                     "Höchstabstand unten\t\ts{\\sub max} = 150 mm < vorh. s = 250 mm", "\\b Rissnachweis erfüllt"}));
    RecordingRtfOutput other = Offline();
    RovaReportWriter w3(other);
    RovaReportCrack(w3, 0, 0);
    EXPECT_TRUE(other.Lines().empty());
}

// "TabNachweis" off, "GrafSpann" on: each check gets its heading, the
// diagram's heading and its picture at 16.5 x 8.25 cm, each in a file of its
// own; the section's picture comes at 11 x 11 cm; no numeric block.
TEST_F(RovaReport, DiagramsWithoutNumbers) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    d.rec.ein.m_TabNachweis = 0;
    d.rec.ein.m_GrafSpann = 1;
    d.rec.ein.m_GrafQuer = 1;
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
    CRovaCalcData d;
    rova_test::Plate(d);
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "", {0, 0, 0, 0, 0, 30, 0, 0}, {1, 0, 0, 0, 0, 0})});
    const QVDOMHANDLE doc = Position(d, "Ohne");
    ASSERT_TRUE(RovaCalcPosition(d, 0).calculated);
    QVDOM_DeleteElement(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"));
    d.rec.ein.m_TabEingabe = 0;
    RecordingRtfOutput rtf;
    const ReportDraft draft(doc);
    EXPECT_TRUE(RovaWriteReport(d, draft, 1, -1, -1, false, rtf));
    EXPECT_EQ(rtf.Lines(), (Lines{"26 ausgabe.rtf", "1 '' 0 0 1 Name=QV-ROVA|Titel=Stahlbeton-Bemessung|Version=V 7.10|@P=Ohne||",
                                  "7 2 Eingabedaten (Nachweise nach EC2:2005 Flächenbemessung)", "7 2 Ergebnisse",
                                  "2 0"}));
    // The writer fills the draft; the routine's shell puts it in place.
    EXPECT_FALSE(fs::exists(m_dir.file("Ohne.rtf")));
    ASSERT_TRUE(draft.PutInPlace());
    EXPECT_TRUE(fs::exists(m_dir.file("Ohne.rtf")));
}

// The numeric summary ("nur numerische Zusammenfassung") stands for the
// checks' sections: one table row per check with its collective, what it
// compares and its verdict, then the checks that do not hold; no numeric
// block and no diagram. The verdicts are the report's own: the T-beam's
// second collective cracks in state I (σ_ct = 6.89 > f_ctm = 2.90 MN/m²,
// C30/37 by EC2 Table 3.1), every other check holds. State I with the
// linear-elastic law: the gross T-section (A = 3500 cm², centroid 45.0 cm
// above the bottom face, I = 1429167 cm⁴) with the bars in place of concrete
// as (alpha_e - 1) A_s (alpha_e = 200000 / 33000): 4 Ø 25 at 4.75 cm and
// 5.50 cm² at 66.5 cm move the centroid to 44.06 cm and give I = 1599782
// cm⁴, so σ_ct = 25000 44.06 / 1599782 kN/cm² = 6.89 MN/m² under M = 250
// kNm.
TEST_F(RovaReport, SummaryStandsForTheChecksSections) {
    CRovaCalcData d;
    rova_test::TBeam(d);
    d.rec.ein.m_Zusammenfassung = 1;
    d.rec.ein.m_GrafSpann = d.rec.ein.m_GrafDehn = 1;  // the summary alone, whatever else is set
    const QVDOMHANDLE doc = Position(d, "Summe");
    RecordingRtfOutput rtf;
    EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    const Lines& lines = rtf.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "7 4 numerische Ergebnisse"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "7 4 Grafische Darstellung der Spannungen + Dehnungen"), 0);
    const auto heading = std::find(lines.begin(), lines.end(), "7 3 Zusammenfassung der Nachweise");
    ASSERT_NE(heading, lines.end());
    // Six checks, each a row of collective, name, comparisons and verdict.
    Lines verdicts;
    for (auto it = heading; it != lines.end(); ++it)
        if (it->rfind("18 \\qc ", 0) == 0 && (it->find("erfüllt") != std::string::npos || it->find("gerissen") != std::string::npos))
            verdicts.push_back(it->substr(7));
    EXPECT_EQ(verdicts, (Lines{"erfüllt", "erfüllt", "erfüllt", "\\cf6 \\b gerissen: Zustand II maßgebend", "erfüllt",
                               "erfüllt"}));
    EXPECT_NE(std::find_if(heading, lines.end(),
                           [](const std::string& l) {
                               return l.rfind("18 ", 0) == 0 &&
                                      l.find("\\line {\\cf6 σ{\\sub ct} = 6.89 MN/m² > f{\\sub ctm} = 2.90 MN/m²}") !=
                                          std::string::npos;
                           }),
              lines.end());
    // The state I of a section that cracks says what it means, not a bare
    // "nicht erfüllt": the state-II checks govern.
    const std::string cracked =
        "Nachweis Spannungen nach Z I für LastKollektiv 2: gerissen, maßgebend sind die Nachweise im Zustand II";
    EXPECT_NE(std::find(heading, lines.end(), "7 0 \\cf6 " + cracked), lines.end());
    // What the summary says is what the position stores and the host prints.
    EXPECT_EQ(UnsatisfiedChecks(QVDOM_GetRootElement(doc)), (Lines{cracked}));
}

// The verdict of every check is the report's: a check whose block prints
// "nicht erfüllt" in red is listed, one whose block holds is not, whether
// or not the output switches print the block.
TEST_F(RovaReport, VerdictsAreTheBlocksOwn) {
    CRovaCalcData d;
    d.rec.erg.m_Nachweis.resize(2);
    d.rec.erg.m_Nachweis[0].m_Nummer = 101;
    d.rec.erg.m_Nachweis[1].m_Nummer = 201;
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "a", {0, 0, 0, 0, 100, 0, 0, 0}, {1, 0, 0, 0, 0, 0}),
                                  rova_test::Collective(2, 0, "b", {0, 0, 0, 0, 300, 0, 0, 0}, {1, 0, 0, 0, 0, 0})});
    // Safety 1.2 holds, 0.8 does not (ν ≥ 1, DIN 1045-1 10.2 as the kernel reports it).
    for (int j = 0; j < 2; ++j) {
        CSPANNBETONBEMESSUNG& r = Record(j, 1, {{12, j == 0 ? 1.2 : 0.8}, {25, 40}, {26, 30}});
        r.m_ErgStatus = kNachweisErfuellt;
    }
    d.rec.ein.m_TabNachweis = 0;
    const std::vector<RovaCheckVerdict> v = RovaCheckVerdicts(d.rec.ein, d.rec.erg, 2, -1, -1, false);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(v[0].Holds());
    EXPECT_FALSE(v[1].Holds());
    EXPECT_EQ(v[1].verdicts.size(), 1u);
    EXPECT_EQ(v[1].verdicts[0].comparison, "ν = 0.800 < 1");
    EXPECT_EQ(RovaUnsatisfiedChecks(v), (Lines{v[1].check}));
    EXPECT_EQ(v[1].collective, 2);
}

// The summary's collective column, the checks' headings and the list of
// what does not hold name each collective by its number, not by its place
// in the list: the T-beam's collectives numbered 7 (its ultimate checks)
// and 3 (its service checks, where state I cracks as above) stand first and
// second.
TEST_F(RovaReport, SummaryNamesTheCollectivesByTheirNumbers) {
    CRovaCalcData d;
    rova_test::TBeam(d);
    d.rec.ein.m_RovaLastdaten[0].Nummer = 7;
    d.rec.ein.m_RovaLastdaten[1].Nummer = 3;
    rova_test::SetCollectives(d, d.rec.ein.m_RovaLastdaten);
    d.rec.ein.m_Zusammenfassung = 1;
    const QVDOMHANDLE doc = Position(d, "Nummern");
    RecordingRtfOutput rtf;
    EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    const Lines& lines = rtf.Lines();
    const auto heading = std::find(lines.begin(), lines.end(), "7 3 Zusammenfassung der Nachweise");
    ASSERT_NE(heading, lines.end());
    Lines column;
    for (auto it = heading; it != lines.end(); ++it)
        if (it->rfind("15 \\qc @0 ", 0) == 0) column.push_back(it->substr(10));
    EXPECT_EQ(column, (Lines{"7", "7", "7", "3", "3", "3"}));
    EXPECT_EQ(UnsatisfiedChecks(QVDOM_GetRootElement(doc)),
              (Lines{"Nachweis Spannungen nach Z I für LastKollektiv 3: gerissen, maßgebend sind die Nachweise im "
                     "Zustand II"}));
}

// A circle's reinforcement is its bars, one to a segment: the design
// group's areas are one bar's (f = 0.5 of the largest record, one 16 mm bar
// of 2.01 cm²: 1.005 cm² needed, shown as 1.00, beside 2.01 cm²), and the
// crack check shares
// the area it needs among the bars, as the maximum required reinforcement
// does: 20 bars of 16 mm hold 20 x 2.01 = 40.2 cm², so A_s,riss = 40.2 cm²
// needs 40.2 / 20 = 2.01 cm² a bar and holds; with 16 bars 40.2 / 16 = 2.51
// cm² a bar, more than 2.01. (It read "erf. A_s = 40.2 cm² > vorh. A_s =
// 2.01 cm²: nicht erfüllt", one bar against the whole.)
TEST_F(RovaReport, CircleAreasArePerBar) {
    CRovaCalcData d;
    rova_test::Circle(d, 40.0);
    d.rec.erg.m_Nachweis.resize(1);
    Record(0, 3, {{5, 0.0}, {6, 0.5}, {7, 1.005}, {9, -1.0}, {10, 0.0}});
    RecordingRtfOutput design = Offline();
    RovaReportWriter w(design);
    RovaReportNumericResults(w, d.rec.ein, d.rec.erg, 0, 4, 2.01, -1.0, false, 2);
    const Lines group = Paragraphs(design.Lines());
    ASSERT_EQ(group.size(), 4u);
    EXPECT_EQ(group[3], "\\b vorhandene Bewehrung ausreichend ⇒ erf. As je Stab in Gruppe 1 (unten)= 1.00 cm² ≤ vorh. As "
                        "je Stab = 2.01 cm²");

    const struct {
        int staebe;
        const char* line;
        const char* verdict;
    } cases[] = {
        {20, "erf. A{\\sub s} je Stab = 40.2 cm² / 20 Stäbe = 2.01 cm² ≤ vorh. A{\\sub s} je Stab = 2.01 cm²: erfüllt",
         "\\b Rissnachweis erfüllt"},
        {16, "erf. A{\\sub s} je Stab = 40.2 cm² / 16 Stäbe = 2.51 cm² > vorh. A{\\sub s} je Stab = 2.01 cm²: \\cf6 nicht "
             "erfüllt",
         "\\cf6 \\b Rissnachweis nicht erfüllt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staebe);
        CSPANNBETONBEMESSUNG& r = Record(0, 6, {});
        r.m_RissErg[1] = 200;   // spacing
        r.m_RissErg[3] = 0.1;   // the bottom layer in tension
        r.m_RissErg[4] = 40.2;  // its crack reinforcement
        r.m_Kern.m_dsu = 1.6;
        r.m_Norm = 2;
        // The group's bars, and one of the top group that shares nothing.
        r.m_NSb = c.staebe + 1;
        for (int i = 0; i < r.m_NSb; ++i) r.m_Sb_Stgru[i] = i < c.staebe ? 1 : 2;
        RecordingRtfOutput crack = Offline();
        RovaReportWriter wc(crack);
        RovaReportCrack(wc, 0, 2, 2.01, -1.0, true);
        const Lines p = Paragraphs(crack.Lines());
        ASSERT_GE(p.size(), 2u);
        EXPECT_EQ(p[p.size() - 2], c.line);
        EXPECT_EQ(p.back(), c.verdict);
    }
}
