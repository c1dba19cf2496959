// The report: one position per design-code family calls the RTF component
// exactly as its golden log says; the header, page number and free text, the
// switches, the face letter, the special paragraphs; the stud-rail check
// (2098.44 kN); a failing RTF component leaves no report and one message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Golden.h"
#include "PexaTestSupport.h"
#include "TempDir.h"
#include "RecordingRtfOutput.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "pexa/PexaEntry.h"
#include "pexacalc/PexaReport.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

using kostra::testing::MatchesGolden;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

void basis(CPexaData& d, int norm) {
    PexaCalcRecord& r = d.m_record;
    r.ein.Norm = StoredDesignCode(norm), r.ein.Fall = 0, r.ein.BetonID = norm == 0 ? 1 : 4, r.ein.BetontahlID = 0,
    r.ein.IbTyp = 1, r.ein.Sauf = 2;
    r.ein.Plattendicke = 25.0, r.ein.cx = 4.0, r.ein.cy = 5.0, r.ein.Breite = 40.0, r.ein.Dicke = 40.0, r.ein.Lx = 6.0,
    r.ein.Ly = 6.5;
    r.ein.AnzLf = 2;
    r.ein.Lasttext[0] = "G+Q", r.ein.Ved[0] = 500.0, r.ein.mx[0] = -200.0, r.ein.my[0] = -180.0, r.ein.mxy[0] = 5.0;
    r.ein.Lasttext[1] = "G+Q+S", r.ein.Ved[1] = 650.0, r.ein.mx[1] = -220.0, r.ein.my[1] = -200.0, r.ein.fakt[1] = 0.0,
    r.ein.faktdyn[1] = 10.0;
    if (norm == 2) r.ein.mx[0] = r.ein.my[0] = r.ein.mx[1] = r.ein.my[1] = r.ein.mxy[0] = 0.0;
    d.Ausgabe_Eingabe = 1;
    d.Ausgabe_Ergebnis = 1;
}

struct Family {
    const char* name;
    std::function<void(CPexaData&)> setUp;
};

const Family kFamilies[] = {
    {"din1045",
     [](CPexaData& d) {
         basis(d, 0);
         d.m_record.ein.Ved[0] = 250.0;
         d.m_record.ein.Ved[1] = 280.0;
         d.m_record.ein.Sauf = 0;
     }},
    {"din10451",
     [](CPexaData& d) {
         basis(d, 1);
         d.m_record.ein.AnzAus = 1;
         d.m_record.ein.Typaus[0] = 1, d.m_record.ein.Baus[0] = 20.0, d.m_record.ein.Xaus[0] = 60.0,
         d.m_record.ein.Yaus[0] = 30.0;
     }},
    {"din10451_duebel",
     [](CPexaData& d) {
         basis(d, 1);
         d.m_record.ein.Fall = 2, d.m_record.ein.Lage = 1, d.m_record.ein.Rd = 10.0, d.m_record.ein.IbTyp = 3,
         d.m_record.ein.Bdur = 3;
         d.m_record.ein.Ved[0] = 300.0;
         d.m_record.ein.Ved[1] = 380.0;
     }},
    {"ec2",
     [](CPexaData& d) {
         basis(d, 2);
         d.m_record.ein.Ved[1] = 550.0;
     }},
    {"ec2de_bodenplatte",
     [](CPexaData& d) {
         basis(d, 11);
         d.m_Typ = 1;
         d.m_record.ein.Typ = 1;
         d.m_record.ein.Plattendicke = 50.0;
         d.m_record.ein.Asx = d.m_record.ein.Asy = 25.0;
         d.m_record.ein.Ved[1] = 2400.0, d.m_record.ein.Pressung[1] = 200.0;
         d.m_record.ein.Ved[0] = 1500.0, d.m_record.ein.Pressung[0] = 150.0;
         d.m_record.ein.Lx = 2.5, d.m_record.ein.Ly = 2.5;
     }},
    {"ec2gb",
     [](CPexaData& d) {
         basis(d, 13);
         d.m_record.ein.Ved[1] = 500.0;
     }},
    {"sia262",
     [](CPexaData& d) {
         basis(d, 3);
         d.m_record.ein.Ved[1] = 650.0;
     }},
};

class PexaReportFamilies : public ::testing::TestWithParam<Family> {};

// Each test starts without what an earlier one was told and leaves nothing it
// was told waiting for a later calculation's caller.
class PexaReport : public ::testing::Test {
protected:
    void SetUp() override { kostra::testing::ForgetToldAndShown(); }
    void TearDown() override { kostra::testing::ForgetToldAndShown(); }
};
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

// Calculates the position of the data object with the report recorded, as
// the frame does: the data object holds the document and is calculating it.
struct Reported {
    explicit Reported(CPexaData& data, bool expectReport = true) {
        doc = pexa_test::MakePosition(data, dir.file("pos.qvx"));
        data.m_hDoc = doc;
        // The routine calculates the record of the data object given to it.
        result = PexaCalcPosition(doc, 1, &out, &data);
        EXPECT_EQ(std::filesystem::exists(dir.file("pos.rtf")), expectReport);
    }
    ~Reported() { QVDOM_CloseDoc(doc); }
    TempDir dir;
    RecordingRtfOutput out;
    QVDOMHANDLE doc = 0;
    int result = 0;
};

bool has(const RecordingRtfOutput& out, const std::string& line) {
    const auto& l = out.Lines();
    return std::find(l.begin(), l.end(), line) != l.end();
}

// The paragraphs (ordinal 7) that contain the text.
int paragraphs(const RecordingRtfOutput& out, const std::string& part) {
    int n = 0;
    for (const std::string& l : out.Lines()) n += l.rfind("7 ", 0) == 0 && l.find(part) != std::string::npos;
    return n;
}

std::vector<std::string> boxes() {
    // What the routine told its caller, then the message boxes shown.
    return kostra::testing::ToldAndShown();
}

}  // namespace

TEST_P(PexaReportFamilies, MatchTheGoldenLog) {
    kostra::testing::ForgetToldAndShown();
    CPexaData d;
    GetParam().setUp(d);
    Reported rep(d);
    EXPECT_EQ(rep.result, 1);
    EXPECT_TRUE(MatchesGolden(rep.out.Dump(), std::string(KOSTRA_TEST_DATA) + "/" + GetParam().name + ".ordinals.txt"));
    EXPECT_EQ(ReadFileBytes(rep.dir.file("pos.rtf")).rfind("{\\rtf1", 0), 0u);
    EXPECT_TRUE(boxes().empty()) << boxes().front();
}

INSTANTIATE_TEST_SUITE_P(Codes, PexaReportFamilies, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PexaReport, HeaderPageAndFreeText) {
    CPexaData d;
    basis(d, 1);
    TempDir dir;
    const QVDOMHANDLE doc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    QVDOM_SetInt(input, "nPage", 7);
    QVDOM_SetString(input, "freeText", "");
    QVDOM_SetString(input, "posDesc", "Innenstütze B3");
    RecordingRtfOutput out;
    ASSERT_EQ(PexaCalcPosition(doc, 1, &out), 1);
    EXPECT_EQ(out.Lines()[0], "22");
    EXPECT_EQ(out.Lines()[1], "26 ausgabe.rtf");
    // Every page names the position: the file's name and its description.
    EXPECT_EQ(out.Lines()[2],
              "1 '' 0 0 7 Name=QV-PEXA|Titel=Durchstanznachweis|Version=V 3.00|@T=|@P=pos – Innenstütze B3||");
    // Two "input" elements: page 1 and no free-text entry.
    QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input");
    RecordingRtfOutput second;
    ASSERT_EQ(PexaCalcPosition(doc, 1, &second), 1);
    EXPECT_EQ(second.Lines()[2],
              "1 '' 0 0 1 Name=QV-PEXA|Titel=Durchstanznachweis|Version=V 3.00|@P=pos – Innenstütze B3||");
    QVDOM_CloseDoc(doc);
}

TEST_F(PexaReport, TheVariableTableGoesThroughAPrivateFolder) {
    CPexaData d;
    basis(d, 1);
    TempDir dir;
    const QVDOMHANDLE doc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
    // A file of the user's with the name the table would once have had.
    const std::string own = dir.write("pos.tmp.rtf", "meine Datei");
    const std::string table = dir.write("table.rtf", "{\\rtf1 Tabelle der Variablen\\par}");
    QVDOM_StoreFileInAttr(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "rtfFiles"), "vardef", table, 1);
    RecordingRtfOutput out;
    ASSERT_EQ(PexaCalcPosition(doc, 1, &out), 1);
    EXPECT_TRUE(has(out, "35 vardef.rtf '' 10 0"));
    EXPECT_EQ(ReadFileBytes(own), "meine Datei");
    EXPECT_NE(ReadFileBytes(dir.file("pos.rtf")).find("Tabelle der Variablen"), std::string::npos);
    QVDOM_CloseDoc(doc);
}

TEST_F(PexaReport, SwitchesAnnotationAndFaceLetter) {
    CPexaData d;
    basis(d, 11);
    d.m_Typ = 1;
    d.m_record.ein.Typ = 1;
    d.Ausgabe_Eingabe = 0;
    d.m_anmerkungen[0] = "Vorbemerkung";
    Reported rep(d);
    const auto& l = rep.out.Lines();
    EXPECT_EQ(l[3], "7 0 ");
    EXPECT_EQ(l[4], "7 0 Vorbemerkung");
    EXPECT_FALSE(has(rep.out, "7 -1 Eingabedaten"));
    EXPECT_TRUE(has(rep.out, "7 -2 Ergebnis"));
    EXPECT_EQ(paragraphs(rep.out, "a{\\sub sx,o}"), 0);
    // Both switches off: header, annotation line and variable table only.
    CPexaData e;
    basis(e, 1);
    e.Ausgabe_Eingabe = e.Ausgabe_Ergebnis = 0;
    Reported none(e);
    EXPECT_EQ(none.out.Lines().size(), 4u);
}

TEST_F(PexaReport, InputSectionParagraphs) {
    // Circular corner column: diameter with R_b, then a paragraph of R_d alone.
    CPexaData d;
    basis(d, 1);
    d.m_record.ein.Fall = 6;
    d.m_record.ein.Rb = 12.0, d.m_record.ein.Rd = 8.0;
    d.m_record.ein.Breite = 40.0;
    d.m_record.ein.AnzAus = 1, d.m_record.ein.Typaus[0] = 1, d.m_record.ein.Baus[0] = 20.0,
    d.m_record.ein.Xaus[0] = 80.0;
    Reported rep(d);
    std::string text;
    for (const std::string& l : rep.out.Lines())
        if (l.rfind("18 \\ql{", 0) == 0) text = l;
    EXPECT_NE(text.find("\\ql{Stützendurchmesser\td{\\sub St} = 40.0 cm\\line Randabstand\t\tR{\\sub b} = 12.0 cm}\\par"
                        "\\ql{\\line Randabstand\t\tR{\\sub d} = 8.0 cm}\\par"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Stützendicke"), std::string::npos);
    // A circular opening shows " " in the b_y column.
    EXPECT_TRUE(has(rep.out, "18 Kreis"));
    EXPECT_NE(rep.out.Dump().find("18 Kreis\n17 @2 20\n18  \n"), std::string::npos);
    EXPECT_TRUE(has(rep.out, "7 -2 \\b Stützentyp: Kreis-Eckstütze \\b Bemessung nach  DIN 1045-1:2008"));

    // DIN 1045, base slab: "u" indices, the Tab. 13 line, the loads with ground pressure.
    CPexaData b;
    basis(b, 0);
    b.m_Typ = 1;
    b.m_record.ein.Typ = 1;
    b.m_record.ein.Ved[1] = 150.0;
    Reported base(b);
    std::string cell;
    for (const std::string& l : base.out.Lines())
        if (l.rfind("18 \\ql{", 0) == 0) cell = l;
    EXPECT_NE(cell.find("Plattentyp\t\tBodenplatte"), std::string::npos);
    EXPECT_NE(cell.find("c{\\sub sx,u} = 4.00"), std::string::npos);
    EXPECT_NE(cell.find("DIN 1045 Tab. 13 Z. 1b nicht gestaffelte Bewehrung\n"), std::string::npos);
    EXPECT_EQ(cell.find("Summe:"), std::string::npos);
    EXPECT_TRUE(has(base.out, "11 8 1.6 1.9 1.9 1.9 1.9 1.9 1.9 3"));
    EXPECT_TRUE(has(base.out, "18 \\qc Bodenspannung"));
}

// An existing reinforcement entered as 0 is none: the calculation takes
// 0.5 % of the effective depth over a 1 m strip in its place, and the input
// section says so beside the value it prints. Slab 25 cm, c_x 4 and c_y
// 5 cm: d_m = 25 - (4 + 5) / 2 = 20.5 cm, 0.005 x 20.5 cm x 100 cm =
// 10.25 cm²/m (by hand).
TEST_F(PexaReport, AReinforcementEnteredAsZeroIsNamedWithWhatStandsInItsPlace) {
    const struct {
        const char* what;
        double asx, asy;
        const char* line;  // null: no such line
    } cases[] = {
        {"a_sx 0", 0.0, 14.1,
         "\\ql{vorh. Bewehrung:\ta{\\sub sx,o} = 10.25\ta{\\sub sy,o} = 14.10 cm{\\super 2}/m}\\par"
         "\\ql{a{\\sub sx,o} mit 0 eingegeben: angesetzt sind 0,5 % der statischen Höhe d{\\sub m} = 20.50 cm auf "
         "1 m Breite, 10.25 cm{\\super 2}/m}\\par"},
        {"a_sy 0", 15.7, 0.0,
         "\\ql{a{\\sub sy,o} mit 0 eingegeben: angesetzt sind 0,5 % der statischen Höhe d{\\sub m} = 20.50 cm auf "
         "1 m Breite, 10.25 cm{\\super 2}/m}\\par"},
        {"both entered", 15.7, 14.1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPexaData d;
        basis(d, 2);
        d.m_record.ein.Asx = c.asx, d.m_record.ein.Asy = c.asy;
        Reported rep(d);
        std::string text;
        for (const std::string& l : rep.out.Lines())
            if (l.rfind("18 \\ql{", 0) == 0) text = l;
        if (c.line)
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("mit 0 eingegeben"), std::string::npos) << text;
    }
}

TEST_F(PexaReport, ResultSectionSpecialCases) {
    // French annex with shear reinforcement: the rows paragraph and the row
    // table of four columns, as EC2's (a row may hold its own minimum).
    CPexaData f;
    basis(f, 12);
    f.m_record.ein.Ved[1] = 500.0;
    Reported fr(f);
    EXPECT_EQ(paragraphs(fr.out, "Bewehrung in einzelnen Schnitten"), 1);
    EXPECT_TRUE(has(fr.out, "18 \\qc Schnittnr."));
    EXPECT_TRUE(has(fr.out, "11 4 2.5 3.9 3.2 3.2"));
    // EC2: four columns, A_sw in the fourth.
    CPexaData e;
    basis(e, 2);
    e.m_record.ein.Ved[1] = 550.0;
    Reported ec(e);
    EXPECT_TRUE(has(ec.out, "11 4 2.5 3.9 3.2 3.2"));
    // DIN 1045-1: the outer perimeter against kappa_a v_Rd,ct, the design shear headed v_Ed,a.
    CPexaData g;
    basis(g, 1);
    Reported din(g);
    EXPECT_TRUE(has(din.out, "18 \\qc v{\\sub Ed,a}"));
    const PexaCalcRecord& r = g.m_record;
    char expected[200];
    std::snprintf(expected, sizeof expected, " ≤ v{\\sub Rd,cta} = %.2f kN/m",
                  r.erg.kappaA * 0.21 / 1.5 * r.erg.kappa * std::cbrt(100 * r.erg.rhol * r.erg.fck) * r.erg.dm * 10);
    EXPECT_EQ(paragraphs(din.out, expected), 1) << expected;
    // DIN 1045 without shear reinforcement needed.
    CPexaData n;
    basis(n, 0);
    n.m_record.ein.Ved[0] = n.m_record.ein.Ved[1] = 150.0;
    Reported no(n);
    EXPECT_EQ(paragraphs(no.out, "\\b keine Schubbewehrung nötig, da τ{\\sub r} < τ{\\sub 1}"), 1);
    EXPECT_EQ(paragraphs(no.out, "Schubbewehrung erforderlich"), 0);
    // Exceeded capacity: stated, with the forces of the load case.
    CPexaData x;
    basis(x, 3);
    x.m_record.ein.Ved[1] = 1200.0;
    Reported ex(x);
    EXPECT_EQ(paragraphs(ex.out, "**** Grenztragfähigkeit überschritten"), 1);
    EXPECT_EQ(paragraphs(ex.out, "keine Schubbewehrung"), 0);
}

TEST_F(PexaReport, StudRailCheck) {
    // 12 rails of two 16 mm anchors in zone C at d = 20 cm: 24 x 0.001 x 201 x 435 = 2098.44 kN.
    CPexaData d;
    PexaCalcRecord& r = d.m_record;
    r.erg.nLeisten = 12, r.erg.nC = 2, r.erg.nD = 1, r.ein.Bdur = 3, r.erg.dm = 20.0, r.erg.lEinbau = 42.0,
    r.erg.ls = 55.0, r.erg.uReihe[9] = 6.1;
    r.erg.MassgLf = 0, r.ein.Ved[0] = 1500.0, r.erg.beta = 1.05;
    for (int k = 0; k < 6; ++k) r.erg.nic[k] = 30 - k, r.erg.nDges[k] = 12;
    RecordingRtfOutput out;
    CPexaReport report(d.m_record, out);
    report.PexaReportStudRails();
    EXPECT_TRUE(has(out, "7 0 V{\\sub Rd,sy} = m*n*A{\\sub A}*f{\\sub yd}/η = 2098.44 kN > 1575.00 kN = V{\\sub Sd}"));
    EXPECT_TRUE(has(out, "15 \\b @0 27"));  // the chosen diameter in bold
    EXPECT_TRUE(has(out, "15 @0 30"));
    EXPECT_TRUE(has(out, "7 0 gewählte Ausführung mit Ankerdurchmesser 16 mm Einbaulänge = 42.0 cm"));
    EXPECT_TRUE(has(out, "7 0 12 Dübelleisten mit je 2 Ankern im Bereich C und je 1 Ankern im Bereich D"));
    EXPECT_TRUE(has(out, "7 0  "));  // one empty line before the layout
    // Equal resistance and load: not proven.
    r.ein.Ved[0] = 2098.44 / 1.05;
    RecordingRtfOutput eq;
    CPexaReport same(d.m_record, eq);
    same.PexaReportStudRails();
    EXPECT_EQ(paragraphs(eq, ".\\b Nachweis nicht erbracht!"), 1);
}

// The verdict of a punching check: below the maximum resistance, also at the
// column face where the code checks it, and, where the resistance without
// shear reinforcement does not suffice, with reinforcement found; stud rails
// must carry V_Sd (the 2098.44 kN of 12 x 2 anchors of 16 mm at d = 20 cm).
// Equal values take the side of "not" at the perimeter; the face passes at
// equality, as the clause's "<=" reads. The face: EN 1992-1-1 6.4.5 (3),
// v_Ed,0 = beta V_Ed / (u0 d) <= v_Rd,max; the failing pair is the 20 x 20
// column of the hand cases (4168.75 > 3680 kN/m²).
TEST_F(PexaReport, VerdictOfThePunchingCheck) {
    struct Fall {
        const char* was;
        int norm, ibTyp, anzReihen;
        double vEd, vRdc, vRdmax, ved;  // ved: the governing load case's V (kN), beta 1.05
        bool erfuellt;
        const char* zeile;
        double u0 = 0.0, vEd0 = 0.0;
        const char* anschnitt = nullptr;  // the face's line, where the face was checked
    };
    const Fall faelle[] = {
        {"EC2, no shear reinforcement", 2, 1, 0, 500, 600, 1500, 0, true,
         "v{\\sub Ed} = 500.00 kN/m² < v{\\sub Rd,max} = 1500.00 kN/m², ≤ v{\\sub Rd,c} = 600.00 kN/m²"},
        {"EC2, reinforcement found", 2, 1, 2, 700, 600, 1500, 0, true,
         "v{\\sub Ed} = 700.00 kN/m² < v{\\sub Rd,max} = 1500.00 kN/m², > v{\\sub Rd,c} = 600.00 kN/m²"},
        {"EC2, no reinforcement found", 2, 1, -1, 700, 600, 1500, 0, false,
         "v{\\sub Ed} = 700.00 kN/m² < v{\\sub Rd,max} = 1500.00 kN/m², > v{\\sub Rd,c} = 600.00 kN/m²"},
        {"EC2, at the maximum", 2, 1, 2, 1500, 600, 1500, 0, false,
         "v{\\sub Ed} = 1500.00 kN/m² ≥ v{\\sub Rd,max} = 1500.00 kN/m², > v{\\sub Rd,c} = 600.00 kN/m²"},
        {"DIN 1045-1, stud rails carry", 1, 3, 0, 1575, 900, 2500, 1500, true,
         "V{\\sub Sd} = 1575.00 kN < V{\\sub Rd,max} = 2500.00 kN, > V{\\sub R,ct} = 900.00 kN"},
        {"DIN 1045-1, stud rails too weak", 1, 3, 0, 2205, 900, 2500, 2100, false,
         "V{\\sub Sd} = 2205.00 kN < V{\\sub Rd,max} = 2500.00 kN, > V{\\sub R,ct} = 900.00 kN"},
        {"DIN 1045 in shear stresses", 0, 1, 0, 0.08, 0.1, 0.25, 0, true,
         "τ{\\sub R} = 0.80 MN/m² < τ{\\sub 2} = 2.50 MN/m², ≤ τ{\\sub R,1} = 1.00 MN/m²"},
        {"EC2, the face holds", 2, 1, 0, 500, 600, 3680, 0, true,
         "v{\\sub Ed} = 500.00 kN/m² < v{\\sub Rd,max} = 3680.00 kN/m², ≤ v{\\sub Rd,c} = 600.00 kN/m²", 80.0, 1928.35,
         "Stützenanschnitt: v{\\sub Ed,0} = 1928.35 kN/m² ≤ v{\\sub Rd,max} = 3680.00 kN/m²"},
        {"EC2, the perimeter holds but the face fails", 2, 1, 0, 500, 600, 3680, 0, false,
         "v{\\sub Ed} = 500.00 kN/m² < v{\\sub Rd,max} = 3680.00 kN/m², ≤ v{\\sub Rd,c} = 600.00 kN/m²", 80.0, 4168.75,
         "Stützenanschnitt: v{\\sub Ed,0} = 4168.75 kN/m² > v{\\sub Rd,max} = 3680.00 kN/m²"},
        {"EC2, the face at the maximum holds", 2, 1, 0, 500, 600, 3680, 0, true,
         "v{\\sub Ed} = 500.00 kN/m² < v{\\sub Rd,max} = 3680.00 kN/m², ≤ v{\\sub Rd,c} = 600.00 kN/m²", 80.0, 3680.0,
         "Stützenanschnitt: v{\\sub Ed,0} = 3680.00 kN/m² ≤ v{\\sub Rd,max} = 3680.00 kN/m²"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CPexaData d;
        PexaCalcRecord& r = d.m_record;
        r.ein.Norm = StoredDesignCode(f.norm), r.ein.IbTyp = f.ibTyp, r.erg.AnzReihen = f.anzReihen;
        r.erg.vEd = f.vEd, r.erg.vRdc = f.vRdc, r.erg.vRdmax = f.vRdmax, r.erg.u0 = f.u0, r.erg.vEd0 = f.vEd0;
        r.erg.nLeisten = 12, r.erg.nC = 2, r.ein.Bdur = 3, r.erg.dm = 20.0, r.erg.MassgLf = 0, r.ein.Ved[0] = f.ved,
        r.erg.beta = 1.05;
        EXPECT_EQ(PexaNachweisErfuellt(r.ein, r.erg), f.erfuellt);
        RecordingRtfOutput out;
        CPexaReport report(d.m_record, out);
        report.PexaReportVerdict();
        std::vector<std::string> zeilen{"7 0 ", std::string("7 0 ") + f.zeile};
        if (f.anschnitt) zeilen.push_back(std::string("7 0 ") + f.anschnitt);
        zeilen.push_back(f.erfuellt ? "7 0 \\b Durchstanznachweis erfüllt"
                                    : "7 0 \\cf6 \\b Durchstanznachweis nicht erfüllt");
        EXPECT_EQ(out.Lines(), zeilen);
        // The summary of the calculation ends with the same verdict.
        SchreibeErgebnistext(r.ein, r.erg);
        EXPECT_NE(r.erg.ResultText.find(f.erfuellt ? "**** Durchstanznachweis erfüllt ****\r\n"
                                                   : "**** Durchstanznachweis nicht erfüllt ****\r\n"),
                  std::string::npos);
    }
}

TEST_F(PexaReport, AFailingRtfComponentLeavesNoReport) {
    const struct {
        const char* name;
        std::function<void(RecordingRtfOutput&)> fail;
    } cases[] = {{"open", [](RecordingRtfOutput& o) { o.failOpen = true; }},
                 {"mid-table", [](RecordingRtfOutput& o) { o.failEndTable = 1; }},
                 {"close", [](RecordingRtfOutput& o) { o.failClose = true; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kostra::testing::ForgetToldAndShown();
        CPexaData d;
        basis(d, 1);
        TempDir dir;
        const QVDOMHANDLE doc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
        RecordingRtfOutput out;
        c.fail(out);
        EXPECT_EQ(PexaCalcPosition(doc, 1, &out), 0);
        EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].rfind("Das Ausgabedokument ", 0), 0u) << boxes()[0];
        QVDOM_CloseDoc(doc);
    }
}
