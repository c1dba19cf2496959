// The calculation entry: work files in a private folder, input refused
// before the kernel file is written, the two passes, and a design through
// the whole road against the dimensionless design table.
#include "rovacalc/RovaEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Expectations.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "RecordingRtfOutput.h"
#include "frame/CalcOutcome.h"
#include "kernel/MaterialWerte.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaChecks.h"
#include "system/FormatText.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

Texts Messages() { return kostra::testing::ToldAndShown(); }

QVDOMHANDLE Result(QVDOMHANDLE doc) { return QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"); }

// The XML of the document's "input".
std::string InputXml(QVDOMHANDLE doc) {
    const QVDOMHANDLE part = QVDOM_CreateDoc("");
    QVDOM_CloneElementTree(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), QVDOM_GetRootElement(part));
    const std::string xml = QVDOM_ToXml(part);
    QVDOM_CloseDoc(part);
    return xml;
}

class RovaCalc : public ::testing::Test {
protected:
    void SetUp() override { kostra::testing::ForgetToldAndShown(); }
    void TearDown() override {
        for (QVDOMHANDLE d : m_docs) QVDOM_CloseDoc(d);
        kostra::testing::ForgetToldAndShown();
    }
    QVDOMHANDLE Position(CRovaCalcData& d, const std::string& name = "Pos 1") {
        const QVDOMHANDLE doc = rova_test::MakeDocument(d, m_dir.file(name + ".qvx"));
        m_docs.push_back(doc);
        return doc;
    }
    std::string Report(const std::string& name = "Pos 1") const { return m_dir.file(name + ".rtf"); }
    // The position calculated by the routine with its report recorded, and
    // its one check as the stored results hold it.
    CRovaCalcData::RovaErg OneCheck(CRovaCalcData& d, RecordingRtfOutput& rtf) {
        const QVDOMHANDLE doc = Position(d);
        EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        CRovaCalcData back;
        back.ReadResults(doc);
        EXPECT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        return back.rec.erg.m_Nachweis.empty() ? CRovaCalcData::RovaErg{} : back.rec.erg.m_Nachweis[0];
    }
    TempDir m_dir;
    std::vector<QVDOMHANDLE> m_docs;
};

}  // namespace

// The kernel input and the variable table's file live in a private folder:
// files of the user named like them ("RovaInput.dat" in the current
// directory, "<position>.tmp.rtf" beside the position) stay as they are,
// and nothing is left beside the position but the report.
TEST_F(RovaCalc, WorkFilesLeaveTheUsersFilesAlone) {
    const std::string input = m_dir.write("RovaInput.dat", "meine Daten");
    const std::string tmpRtf = m_dir.write("Pos 1.tmp.rtf", "mein Text");
    CRovaCalcData d;
    rova_test::TBeam(d);
    const QVDOMHANDLE doc = Position(d);
    const std::string table = m_dir.write("tabelle.rtf", "{\\rtf1\\ansi Variablen\\par}");
    QVDOM_StoreFileInAttr(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "rtfFiles"), "vardef", table, 1);
    fs::remove(table);
    RecordingRtfOutput rtf;
    {
        const kostra::testing::ScopedCurrentDir here(m_dir.path());
        EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    }
    EXPECT_EQ(ReadFileBytes(input), "meine Daten");
    EXPECT_EQ(ReadFileBytes(tmpRtf), "mein Text");
    Texts files;
    for (const auto& entry : fs::directory_iterator(m_dir.path())) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (Texts{"Pos 1.qvx", "Pos 1.rtf", "Pos 1.tmp.rtf", "RovaInput.dat"}));
    EXPECT_EQ(rtf.Lines()[0], "26 ausgabe.rtf");
    EXPECT_EQ(rtf.Lines()[2], "35 vardef.tmp.rtf '' 10 0");
    EXPECT_NE(ReadFileBytes(Report()).find("Variablen"), std::string::npos);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// Input that cannot be calculated: one message before the kernel file is
// written, "abbruch" 1 and the message in "result", no report (an earlier
// one is removed) and the rest of the position unchanged.
TEST_F(RovaCalc, InputItCannotTakeIsRefused) {
    using Change = std::function<void(CRovaCalcData&, QVDOMHANDLE)>;
    const struct {
        const char* what;
        Change change;  // on the data before the document is made, or on the document
        const char* message;
    } cases[] = {
        {"double-T", [](CRovaCalcData& d, QVDOMHANDLE) { d.rec.ein.m_Querschnitt = 4; },
         "Für den Querschnitt \"Doppel-T\" gibt es keine Bemessung: bemessen werden Rechteck, "
         "Plattenbalken, Kreis, Kreisring und Platte/Schale, jeweils als neue Position ihres Programms (ROVA B1, B2, "
         "B4)."},
        {"general", [](CRovaCalcData& d, QVDOMHANDLE) { d.rec.ein.m_Querschnitt = 5; },
         "Für den Querschnitt \"Allgemeiner Querschnitt\" gibt es keine Bemessung: bemessen werden Rechteck, "
         "Plattenbalken, Kreis, Kreisring und Platte/Schale, jeweils als neue Position ihres Programms (ROVA B1, B2, "
         "B4)."},
        {"missing dimensions", [](CRovaCalcData& d, QVDOMHANDLE) { d.rec.ein.m_MassLiniendaten.resize(1); },
         "Es fehlen Abmessungen des Querschnitts: 1 von 2 sind eingegeben."},
        // A box of two points is no box of the section (none at all gets
        // the default box, as the dialog gives it).
        {"missing shear coordinates",
         [](CRovaCalcData& d, QVDOMHANDLE) {
             d.rec.ein.m_SchubPX.resize(2);
             d.rec.ein.m_SchubPY.resize(2);
         },
         "Es fehlen Koordinaten des Ersatzhohlkastens für Schub und Torsion: 2 von 4 Punkten sind eingegeben."},
        // Open, as the dialog stores it: the name, and -1 in each copy of the height.
        {"open dimension",
         [](CRovaCalcData& d, QVDOMHANDLE) {
             d.rec.ein.m_Namen[0] = "h";
             d.rec.ein.m_Liniendaten[0] = d.rec.ein.m_Liniendaten[2] = d.rec.ein.m_MassLiniendaten[0] = -1.0;
         },
         "Die Abmessung \"h\" ist noch nicht eingegeben."},
        // The height still named open, typed 50 cm and on its other edge 45
        // cm: which one is meant is not known.
        {"height given twice",
         [](CRovaCalcData& d, QVDOMHANDLE) {
             d.rec.ein.m_Namen[0] = "h";
             d.rec.ein.m_Liniendaten[2] = 45.0;
         },
         "Die Abmessung 1 des Querschnitts steht mit zwei Werten in der Datei: 50 (Liniendaten 1) und 45 "
         "(Liniendaten 3)."},
        {"huge AnzNamen",
         [](CRovaCalcData&, QVDOMHANDLE doc) {
             const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
             QVDOM_SetInt(QVDOM_FindFirstChild(input, "system"), "AnzNamen", 2000000000);
         },
         "Die Querschnittsdaten der Position sind beschädigt: \"AnzNamen\" = 2000000000, es gibt aber nur 2 Namen."},
        {"no check", [](CRovaCalcData& d, QVDOMHANDLE) { d.rec.ein.m_RovaLastdaten[0].Nach_MN = 0; },
         "Bitte mindestens einen Nachweis auswählen.\nDie Nachweise werden auf der Karteikarte \"Nachweise\" gewählt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kostra::testing::ForgetToldAndShown();
        CRovaCalcData d;
        rova_test::Rectangle(d);
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "", {0, 0, 0, 0, 50, 0, 0, 0}, {1, 0, 0, 0, 0, 0})});
        c.change(d, 0);
        const QVDOMHANDLE doc = Position(d);
        c.change(d, doc);
        QVDOM_AddChildElement(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result"), "Nachweis");
        const std::string before = InputXml(doc);
        m_dir.write("Pos 1.rtf", "alter Bericht");
        RecordingRtfOutput rtf;
        EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 0);
        EXPECT_EQ(Messages(), Texts{c.message});
        EXPECT_EQ(QVDOM_GetInt(Result(doc), "abbruch"), 1);
        EXPECT_EQ(QVDOM_GetString(Result(doc), "message"), c.message);
        EXPECT_EQ(QVDOM_FindFirstChild(Result(doc), "Nachweis"), 0);
        EXPECT_TRUE(rtf.Lines().empty());
        EXPECT_FALSE(fs::exists(Report()));
        EXPECT_EQ(InputXml(doc), before);
    }
}

// A section without any bar has no steel whose strain or area the kernel
// could find (a circle without bars printed "ε2.s = -50167590.247 ‰" and
// "ν = 0.000"): it is refused by name. A position without edge records
// gets the default bars of its kind where its edges are known; a T-beam
// whose bottom edge (9) is stored without its length (0) cannot be given
// them, and stays without.
TEST_F(RovaCalc, SectionWithoutAnyBarIsRefused) {
    CRovaCalcData d;
    rova_test::TBeam(d);
    d.rec.ein.m_Rand.clear();
    d.rec.ein.m_Liniendaten[9] = 0.0;
    const QVDOMHANDLE doc = Position(d);
    RecordingRtfOutput rtf;
    EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 0);
    const std::string message =
        "Der Querschnitt hat keine Bewehrung: bitte mindestens eine Kantenbewehrung eingeben (System, \"1. "
        "Kantenbewehrung\").";
    EXPECT_EQ(Messages(), Texts{message});
    EXPECT_EQ(QVDOM_GetInt(Result(doc), "abbruch"), 1);
    EXPECT_EQ(QVDOM_GetString(Result(doc), "message"), message);
    EXPECT_FALSE(fs::exists(Report()));

    // The same T-beam with the length of its bottom edge: the default bars
    // 2 Ø 6 at the top (edge 4) and the bottom (edge 9), and a report.
    kostra::testing::ForgetToldAndShown();
    CRovaCalcData laid;
    rova_test::TBeam(laid);
    laid.rec.ein.m_Rand.clear();
    const QVDOMHANDLE withBars = Position(laid, "Pos 2");
    EXPECT_EQ(RovaCalcFunc(withBars, 1, &rtf), 1);
    EXPECT_EQ(Messages(), Texts{"Der Querschnitt hat keine Kantenbewehrung: die Bemessung beginnt mit 2 Ø 6 oben und 2 "
                                "Ø 6 unten und erhöht sie."});
    CRovaCalcData back;
    back.ReadData(withBars);
    ASSERT_EQ(back.rec.ein.m_Rand.size(), 2u);
    EXPECT_EQ(back.rec.ein.m_Rand[0].kante, 4);
    EXPECT_EQ(back.rec.ein.m_Rand[0].eigenschaft, 2);
    EXPECT_EQ(back.rec.ein.m_Rand[1].kante, 9);
    EXPECT_EQ(back.rec.ein.m_Rand[1].eigenschaft, 1);
    EXPECT_TRUE(fs::exists(Report("Pos 2")));

    // A T-beam filled in by hand stores none of its edge lengths: they are
    // measured from its outline, as edge picking measures them (the web's
    // bottom edge 9 is bs = 30 cm, the flange's top edge 4 is 100 cm; the
    // haunches of 0 stay 0), and the default bars are laid on them: 30 -
    // 2 x 3.0 - 0.6 = 23.4 cm and 100 - 6.6 = 93.4 cm along the edges.
    kostra::testing::ForgetToldAndShown();
    CRovaCalcData hand;
    rova_test::TBeam(hand);
    hand.rec.ein.m_Rand.clear();
    for (CDouble& v : hand.rec.ein.m_Liniendaten) v = 0.0;
    const QVDOMHANDLE measured = Position(hand, "Pos 3");
    EXPECT_EQ(RovaCalcFunc(measured, 1, &rtf), 1);
    CRovaCalcData made;
    made.ReadData(measured);
    ASSERT_EQ(made.rec.ein.m_Rand.size(), 2u);
    EXPECT_NEAR(made.rec.ein.m_Rand[0].laenge, 93.4, 1e-9);
    EXPECT_NEAR(made.rec.ein.m_Rand[1].laenge, 23.4, 1e-9);
    EXPECT_EQ(made.rec.ein.m_Liniendaten[1].GetValue(), 0.0);
    EXPECT_EQ(made.rec.ein.m_Liniendaten[9].GetValue(), 30.0);
}

// Different bending and shear steel: the kernel takes the bending steel and
// says so once per pass; plate mode has no second pass.
TEST_F(RovaCalc, SteelsThatDifferAreNamedOncePerPass) {
    const std::string message = "Zur Zeit wird für die Bemessung immer die Stahlgüte\nder Biegebewehrung verwendet!";
    const struct {
        bool platte;
        int berechnung;
        std::size_t times;
    } cases[] = {{false, 0, 1}, {false, 1, 2}, {true, 1, 1}};
    for (const auto& c : cases) {
        kostra::testing::ForgetToldAndShown();
        CRovaCalcData d;
        if (c.platte)
            rova_test::Plate(d);
        else
            rova_test::Rectangle(d);
        d.rec.ein.m_SchubStahlID = 2;
        d.rec.ein.m_Berechnung = c.berechnung;
        const RovaCalcResult result = RovaCalcPosition(d, 0);
        EXPECT_TRUE(result.calculated);
        EXPECT_EQ(result.told, Texts(c.times, message));
        EXPECT_TRUE(Messages().empty());  // the routine hands them to its caller
    }
}

// With "Berechnung" the second pass fixes the maximum required bottom
// reinforcement in the edge groups: the design check then reports the
// reinforcement to place at least.
TEST_F(RovaCalc, MaximumReinforcementPass) {
    CRovaCalcData d;
    rova_test::TBeam(d);
    d.rec.ein.m_Berechnung = 1;
    const QVDOMHANDLE doc = Position(d);
    RecordingRtfOutput rtf;
    EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    const Texts& lines = rtf.Lines();
    const auto minimal = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("7 0 \\b minimal einzulegende Bewehrung (unten) as= ", 0) == 0;
    });
    ASSERT_NE(minimal, lines.end());
    // The T-beam's design check needs 15.24 cm² of its 19.63 cm² (factor
    // 0.776546 at the exact ultimate state, 19.63 x 0.776546 = 15.2436). The
    // first build wrote 15.25: its ratio iteration stopped at 0.776624, with
    // the ultimate state 0.16 kN of axial force off the direction of the
    // forces (N = 0) and the safety at 1.00007 instead of 1.
    EXPECT_EQ(*minimal, "7 0 \\b minimal einzulegende Bewehrung (unten) as= 15.24 cm²");
    EXPECT_TRUE(Messages().empty());
}

// A singly reinforced rectangle 30 x 60 (d = 55.5 cm, C30/37, B500B, EC2)
// designed through the whole road against the dimensionless design table of
// the parabola-rectangle diagram for C12/15 to C50/60 (omega at
// mu_Eds = 0.10 and 0.20: 0.1056 and 0.2263): A_s = omega b d f_cd / f_yd,
// f_cd = 20, f_yd = 434.78 MN/m²; within 0.5 %.
TEST_F(RovaCalc, SinglyReinforcedRectangleMatchesTheDesignTable) {
    const struct {
        double mu, omega;
    } rows[] = {{0.10, 0.1056}, {0.20, 0.2263}};
    const double b = 30.0, d = 55.5, fcd = 20.0, fyd = 500.0 / 1.15;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mu);
        CRovaCalcData data;
        rova_test::Rectangle(data, b, 60.0);
        data.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 6, 20, 9.42, 3.5, 10.0)};  // 3 x 20 mm
        const double my_kNm = row.mu * b * d * d * fcd / 1e3;  // cm³ MN/m²
        rova_test::SetCollectives(data, {rova_test::Collective(1, 0, "", {0, 0, 0, 0, my_kNm, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
        ASSERT_TRUE(RovaCalcPosition(data, 0).calculated);
        ASSERT_EQ(data.rec.erg.m_Nachweis.size(), 1u);
        const double expected = row.omega * b * d * fcd / fyd;
        EXPECT_NEAR(data.rec.erg.m_Nachweis[0].m_G1erfAs, expected, 0.005 * expected);
        EXPECT_NEAR(data.rec.erg.m_Nachweis[0].m_G1bwfk, data.rec.erg.m_Nachweis[0].m_G1erfAs / 9.42, 1e-9);
    }
}

namespace {

// The report paragraph that starts with the text, "" when there is none.
// The text of the first paragraph that starts so, without the "\keepn" that
// keeps a line with the verdict after it.
std::string LineStartingWith(const Texts& lines, const std::string& start) {
    for (const std::string& l : lines) {
        const std::string text = l.rfind("7 0 \\keepn ", 0) == 0 ? "7 0 " + l.substr(11) : l;
        if (text.rfind("7 0 " + start, 0) == 0) return text.substr(4);
    }
    return {};
}

}  // namespace

// Edge bars marked to be increased are where the design starts: a new
// rectangle 30 x 60 (EC2, C30/37, B500B) keeps the dialog's default 2 Ø 6
// at the top (property 2) and the bottom (property 1), c = 3 cm, and takes
// My = 150 kNm. By hand, d = 60 - 3 - 0.3 = 56.7 cm, f_cd = 30 / 1.5 = 20
// MN/m² (EC2 3.1.6, alpha_cc 1.0): mu_Eds = 0.150 / (0.30 x 0.567² x 20) =
// 0.0778; the design table of the parabola-rectangle diagram (C12/15 to
// C50/60) gives zeta 0.964 at mu 0.07 and 0.959 at 0.08, so zeta = 0.960,
// omega = 0.0810 and A_s = omega b d f_cd / f_yd = 0.0810 x 30 x 56.7 x 20 /
// 434.78 = 6.34 cm². The design shows that area as designed and holds. Bars
// not marked to be increased are never designed: the same 2 Ø 6 as basic
// reinforcement cannot carry the moment and the check fails.
TEST_F(RovaCalc, BarsMarkedToBeIncreasedAreDesigned) {
    // Two bars Ø 6 as the dialog lays them on a 30 cm edge: c = 3 cm, spread
    // over 30 - 6 - 0.6 = 23.4 cm at 22.8 cm.
    auto defaultBars = [](int kante, int eigenschaft) {
        CRovaCalcData::QData::S_Rand r = rova_test::Edge(kante, eigenschaft, 4, 0, 6, 0.56, 3.0, 22.8);
        r.anzahl = 2;
        r.laenge = 23.4;
        return r;
    };
    const struct {
        const char* what;
        std::vector<CRovaCalcData::QData::S_Rand> bars;
        bool holds;
        bool designed;  // the report shows the bottom group as designed
    } cases[] = {
        {"default bars, increased", {defaultBars(3, 1), defaultBars(1, 2)}, true, true},
        {"the same bars as basic reinforcement", {defaultBars(3, 0), defaultBars(1, 0)}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kostra::testing::ForgetToldAndShown();
        CRovaCalcData d;
        rova_test::Rectangle(d, 30.0, 60.0);
        d.rec.ein.m_Rand = c.bars;
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "", {0, 0, 0, 0, 150, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, std::string("Pos ") + c.what);
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1) << (Messages().empty() ? "" : Messages().front());
        EXPECT_EQ(QVDOM_FindFirstChild(Result(doc), "nichtErfuellt") == 0, c.holds);
        const std::string line = LineStartingWith(rtf.Lines(), "\\b Bewehrung bemessen");
        EXPECT_EQ(!line.empty(), c.designed) << line;
        if (!c.designed) continue;
        CRovaCalcData back;
        back.ReadData(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        EXPECT_NEAR(back.rec.erg.m_Nachweis[0].m_G1erfAs, 6.34, 0.06);
        EXPECT_EQ(line, FormatTextV("\\b Bewehrung bemessen ⇒ erf. As in Gruppe 1 (unten)= %.2f cm² (vorh. As = "
                                    "0.56 cm² wird erhöht)",
                                    back.rec.erg.m_Nachweis[0].m_G1erfAs));
    }
}

TEST_F(RovaCalc, WithoutOutputNoReport) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    const QVDOMHANDLE doc = Position(d);
    RecordingRtfOutput rtf;
    EXPECT_EQ(RovaCalcFunc(doc, 0, &rtf), 1);
    EXPECT_TRUE(rtf.Lines().empty());
    EXPECT_FALSE(fs::exists(Report()));
    EXPECT_EQ(QVDOM_GetInt(Result(doc), "abbruch"), 0);
    int count = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(Result(doc), "Nachweis"); e; e = QVDOM_FindNextChild(e, "Nachweis"))
        ++count;
    EXPECT_EQ(count, 6);
    EXPECT_EQ(RovaCalcFunc(0, 1, &rtf), 0);
}

// A circle or ring is designed as the kernel builds it: the circles as
// inscribed polygons, and the report says so with both areas. By hand, a
// regular n-gon inscribed in a circle of radius r has the area n/2 r² sin(2
// pi/n): D = 40 cm, the 20-gon 10 x 400 x sin 18° = 1236.07 cm² beside pi x
// 400 = 1256.64 cm² (1.6 % less); the ring 60 / 30 cm with its hole
// inscribed likewise: 10 x (900 - 225) x sin 18° = 2085.86 cm² beside pi x
// 675 = 2120.58 cm².
TEST_F(RovaCalc, RoundSectionsSayTheyAreDesignedAsPolygons) {
    const struct {
        const char* what;
        void (*fill)(CRovaCalcData&);
        const char* line;
    } cases[] = {
        {"circle 40", [](CRovaCalcData& d) { rova_test::Circle(d, 40.0); },
         "Bemessen wird der Kreis als eingeschriebenes 20-Eck (seine Ecken auf dem Kreis): A = 1236.1 cm² statt "
         "1256.6 cm² der Kreisfläche (1.6 % weniger)."},
        {"ring 60/30", [](CRovaCalcData& d) { rova_test::Ring(d, 60.0, 30.0); },
         "Bemessen wird der Kreisring außen als eingeschriebenes 20-Eck (seine Ecken auf dem Kreis), die Öffnung als "
         "eingeschriebenes 20-Eck: A = 2085.9 cm² statt 2120.6 cm² der Kreisringfläche (1.6 % weniger)."},
    };
    int n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        c.fill(d);
        const QVDOMHANDLE doc = Position(d, "Rund " + std::to_string(n++));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        EXPECT_EQ(LineStartingWith(rtf.Lines(), "Bemessen wird"), c.line);
    }
}

// The shear check through the whole road: the resistances come from the web
// b_w (EC2 6.2.1, 6.2.2, 6.2.3), the report prints the width, where it comes
// from and the resistances the kernel computed.
TEST_F(RovaCalc, ShearResistsOverTheWeb) {
    struct Fall {
        const char* was;
        void (*position)(CRovaCalcData&);
        double my;                    // kNm
        double bw_cm;                 // hand value, 0 = below the diameter only
        double vrdc, vrdmax;          // kN, hand values (0 = not by hand)
        const char* herkunft;
    };
    const Fall faelle[] = {
        // The T-beam of the example (flange 100, web 30, h = 70 cm, 4 Ø 25 =
        // 19.63 cm² at 4.75 cm): V_Rd,c = 0.12 k (100 rho_l f_ck)^(1/3) b_w d
        // with d = 65.25 cm, k = 1.5536, rho_l = 0.010028: 113.49 kN;
        // V_Rd,max = 0.528 * 20 * 0.30 * 0.58725 / 2.9 = 641.52 kN (z = 0.9 d,
        // cot theta = 2.5). Over the flange's 100 cm it read 253.3 and 2138.4.
        {"T-beam", [](CRovaCalcData& d) { rova_test::TBeam(d); }, 420.0, 30.0, 113.49, 641.52,
         "(Stegbreite des Querschnitts)"},
        // The T-beam under a hogging moment: its flange is in tension, the
        // zero line lies in the web; b_w stays the web.
        {"T-beam, flange in tension", [](CRovaCalcData& d) { rova_test::TBeam(d); }, -90.0, 30.0, 0, 0,
         "(Stegbreite des Querschnitts)"},
        // 30 x 50 cm, 3 Ø 20 = 9.42 cm² at 4.5 cm: d = 45.5 cm, k = 1.6630,
        // rho_l = 0.006901, V_Rd,c = 0.12 * 1.6630 * 20.703^0.3333 * 0.30 *
        // 0.455 = 0.12 * 1.6630 * 2.7456 * 0.1365 = 74.79 kN (above v_min b d
        // = 56.12 kN); V_Rd,max = 0.528 * 20 * 0.30 * 0.4095 / 2.9 = 447.35 kN.
        {"rectangle", [](CRovaCalcData& d) { rova_test::Rectangle(d); }, 120.0, 30.0, 74.79, 447.35,
         "(kleinste Breite der Zugzone)"},
        // A circle of 40 cm under biaxial bending: its tension zone is
        // narrower than the diameter the zero line's length once gave.
        {"circle", [](CRovaCalcData& d) { rova_test::Circle(d, 40.0); }, 90.0, 0, 0, 0, "(kleinste Breite der Zugzone)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CRovaCalcData d;
        f.position(d);
        rova_test::Werte werte = {0, 0, 230, 0, f.my, 0, 0, 0};
        if (d.rec.ein.m_Querschnitt == CRovaCalcData::kKreis) werte = {-800, 0, 40, 0, 90, 30, 0, 0};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "Schub", werte, {0, 1, 0, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, f.was);
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        CRovaCalcData back;
        back.ReadResults(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        const CRovaCalcData::RovaErg& e = back.rec.erg.m_Nachweis[0];
        if (f.vrdc > 0) EXPECT_NEAR(e.m_Schub_Vrct, f.vrdc, 0.01);
        if (f.vrdmax > 0) EXPECT_NEAR(e.m_Schub_Vrdmax, f.vrdmax, 0.01);

        // The report prints what the kernel computed, from the width it took.
        const Texts& lines = rtf.Lines();
        const std::string breite = LineStartingWith(lines, "Stegbreite");
        const double bw = g_RovaBemessung[0].m_Kern.m_bw * 100.0;
        if (f.bw_cm > 0) EXPECT_NEAR(bw, f.bw_cm, 1e-6);
        else EXPECT_LT(bw, 40.0);
        EXPECT_EQ(breite, FormatTextV("Stegbreite\t\t\tb{\\sub w}  = %.2f cm ", bw) + f.herkunft);
        EXPECT_EQ(LineStartingWith(lines, "Querkrafttragfähigkeit"),
                  FormatTextV("Querkrafttragfähigkeit\t\tV{\\sub Rd,c}  = %.1f kN\tDruckstrebe\t\tV{\\sub Rd,max}  = "
                              "%.1f kN",
                              e.m_Schub_Vrct, e.m_Schub_Vrdmax));
    }
    EXPECT_TRUE(Messages().empty());
}

// The crack check reads the table of the crack width the position asks for
// ("wkid" 0, 1, 2: 0.2, 0.3, 0.4 mm). The T-beam's second collective gives
// sigma_s = 206.95 MN/m² in the linear-elastic cracked section (worked in
// ServiceStressesOfTheLinearElasticSection below); EC2 Tab. 7.3N between
// 200 and 240 MN/m²: 150 - 50 * 6.95 / 40 = 141.3 mm (0.2 mm), 250 - 8.7 =
// 241.3 mm (0.3 mm), 300 - 8.7 = 291.3 mm (0.4 mm). The 0.2 mm check once
// printed the 0.3 mm value.
// The limit diameter is printed as what it is: phi_s* of EC2 Tab. 7.2N at
// that stress, 16 - 4 * 6.95 / 40 = 15.3 mm (0.2 mm), 25 - 9 * 6.95 / 40 =
// 23.4 mm (0.3 mm), 32 - 12 * 6.95 / 40 = 29.9 mm (0.4 mm), and the diameter
// modified by eq. 7.6N, phi_s = phi_s* (f_ct,eff / 2.9) k_c h_cr / (2 (h -
// d)) with f_ct,eff = f_ctm = 2.9, k_c = 0.4 (pure bending), h - d = 4.75
// cm and h_cr the depth of the tension zone just before the first crack
// (7.3.3 (2)): without axial force the zero line of the uncracked section
// through its centroid, (30 x 50 x 25 + 100 x 20 x 60) / 3500 = 45.0 cm
// above the bottom face; factor 0.4 x 45.0 / 9.5 = 1.8947: 29, 44 and 57
// mm. It was labelled "nach Tab. 7.2"; the tension zone of the cracked
// section (47.76 cm, A_ct / A_c h) gave 31, 47 and 60 mm.
TEST_F(RovaCalc, CrackCheckReadsTheTableOfItsCrackWidth) {
    struct Fall {
        int wkid;
        const char* wk;
        double abstand;  // mm
        const char* tabelle;
        const char* modifiziert;
    };
    for (const Fall& f : {Fall{0, "0.2", 141.31, "15.3", "29"}, Fall{1, "0.3", 241.31, "23.4", "44"},
                          Fall{2, "0.4", 291.31, "29.9", "57"}}) {
        SCOPED_TRACE(f.wk);
        CRovaCalcData d;
        rova_test::TBeam(d);
        d.rec.ein.m_wkid = f.wkid;
        rova_test::SetCollectives(
            d, {rova_test::Collective(2, 3, "g + 0.5 q", {0, 0, 140, 6, 250, 0, 0, 0}, {0, 0, 0, 0, 0, 1})});
        const QVDOMHANDLE doc = Position(d, std::string("Riss ") + f.wk);
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        CRovaCalcData back;
        back.ReadResults(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        const CRovaCalcData::RovaErg& e = back.rec.erg.m_Nachweis[0];
        EXPECT_NEAR(e.m_Riss_MaxSigS, 206.95, 0.01);
        EXPECT_NEAR(e.m_Riss_D, f.abstand, 0.02);  // the largest bar spacing of the check
        const Texts& lines = rtf.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "7 3 Nachweis Rissesicherung für wk = " + std::string(f.wk) + " mm für LastKollektiv 2"),
                  lines.end());
        EXPECT_EQ(LineStartingWith(lines, "Höchstwert Stababstand"),
                  FormatTextV("Höchstwert Stababstand        = %.0f mm ≥ vorh. s = 68 mm", e.m_Riss_D));
        EXPECT_EQ(LineStartingWith(lines, "Grenzdurchmesser"),
                  std::string("Grenzdurchmesser φ{\\sub s}* (Tab. 7.2N) bei σ{\\sub s} = 207.0 MN/m² = ") + f.tabelle +
                      " mm");
        EXPECT_EQ(LineStartingWith(lines, "modifiziert"),
                  std::string("modifiziert nach Gl. (7.6N):\tφ{\\sub s} = ") + f.modifiziert +
                      " mm ≥ vorh. φ{\\sub s} = 25 mm");
    }
}

// DIN-FB 102 (DIN 1045-1 with "Nachweis_FB102") converts the limit
// diameter of the table, which holds for f_ct,0 = 3.0 MN/m², to the
// concrete: d_s = d_s* f_ct,eff / 3.0 (as DIN 1045-1 11.2.2, 11.2.3). The
// 30 x 70 rectangle of ServiceStressesOfTheLinearElasticSection under My =
// 330 kNm, wk 0.3 mm, the cracked section by hand as there: C30/37 (E_cm
// 28300) sigma_s = 286.73, C20/25 (E_cm 24900, alpha_e = 8.0321, x = 21.124
// cm, I = 405653 cm⁴) sigma_s = 288.33 MN/m². DIN 1045-1 Tab. 20 between 280
// (14 mm) and 320 MN/m² (11 mm): d_s* = 13.50 and 13.38 mm; with f_ctm 2.9
// and 2.2 (Tab. 9): d_s = 13.05 and 9.81 mm (the inverted conversion gave
// 13.97 and 18.25 mm, larger bars for the weaker concrete). Tab. 21: 141.58
// and 139.59 mm times max(f_ct,eff/3, 0.4 0.56 0.35 / (4 0.0475) f_ct,eff/3)
// = f_ct,eff/3 (h_t = 0.35 m before cracking): 136.9 and 102.4 mm, which the
// 68 mm spacing keeps, so the check holds by its spacing.
TEST_F(RovaCalc, FachberichtConvertsTheLimitDiameterToTheConcrete) {
    struct Fall {
        const char* beton;
        int betonId;
        double sigmaS, tabelle, umgerechnet, abstand;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"C30/37", 4, 286.73, 13.5, 13.05, 136.87,
         "umgerechnet d{\\sub s}*·f{\\sub ct,eff}/3.0:\td{\\sub s} = 13 mm < vorh. d{\\sub s} = 25 mm"},
        {"C20/25", 2, 288.33, 13.4, 9.81, 102.37,
         "umgerechnet d{\\sub s}*·f{\\sub ct,eff}/3.0:\td{\\sub s} = 10 mm < vorh. d{\\sub s} = 25 mm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beton);
        CRovaCalcData d;
        rova_test::Rectangle(d, 30.0, 70.0);
        d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 7, 25, 19.63, 3.5, 6.8),
                            rova_test::Edge(1, 2, 3, 3, 12, 2.26, 3.9, 0.0)};
        d.rec.ein.m_Norm = RovaCodeOf(0);
        d.rec.ein.m_BetonID = f.betonId;
        d.rec.ein.m_Nachweis_FB102 = 1;
        d.rec.ein.m_wkid = 1;
        rova_test::SetCollectives(d, {rova_test::Collective(1, 3, "quasi-ständig", {0, 0, 0, 0, 330.0, 0, 0, 0},
                                                            {0, 0, 0, 0, 0, 1})});
        const QVDOMHANDLE doc = Position(d, std::string("FB ") + std::to_string(f.betonId));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        CRovaCalcData back;
        back.ReadResults(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        const CRovaCalcData::RovaErg& e = back.rec.erg.m_Nachweis[0];
        EXPECT_NEAR(e.m_Riss_MaxSigS, f.sigmaS, 0.01);
        EXPECT_NEAR(e.m_Riss_Alfa, f.umgerechnet, 0.01);
        EXPECT_NEAR(e.m_Riss_D, f.abstand, 0.02);
        const Texts& lines = rtf.Lines();
        EXPECT_EQ(LineStartingWith(lines, "Grenzdurchmesser"),
                  FormatTextV("Grenzdurchmesser d{\\sub s}* (Tab. 4.130) bei σ{\\sub s} = %.1f MN/m² = %.1f mm",
                              f.sigmaS, f.tabelle));
        EXPECT_EQ(LineStartingWith(lines, "umgerechnet"), f.zeile);
        EXPECT_EQ(LineStartingWith(lines, "Höchstwert Stababstand"),
                  FormatTextV("Höchstwert Stababstand        = %.0f mm ≥ vorh. s = 68 mm", f.abstand));
        EXPECT_NE(std::find(lines.begin(), lines.end(), "7 0 \\b Rissnachweis erfüllt"), lines.end());
    }
    EXPECT_TRUE(Messages().empty());
}

// The crack check takes the spacing of the bars as the kernel lays them
// (by hand in RovaKernelInput.LayerSpacingAsTheBarsAreLaid): the 30 cm
// bottom with 4 x 20 mm at c = 3 cm typed at 7.0 cm, 22 / 3 = 7.33 cm (it
// printed and checked 70 mm); the top's two 12 mm corner bars 21 cm apart
// under a hogging moment (it took 0 mm, which holds every largest
// spacing); the circle 40 of 20 bars of 16 mm, pi x 29.744 / 20 = 4.67 cm
// (0 mm before). The largest spacing beside it is EC2 Table 7.3N for wk =
// 0.2 mm at the steel stress the report prints: 190.7 MN/m², 200 - 50 x
// 30.7 / 40 = 162 mm; 153.3 and 101.9 MN/m², at most 160: 200 mm, which
// the corner bars exceed (the check holds by their diameter, 12 <= 18 mm).
// A single bar in the middle of the bottom has none (it was 0 mm).
TEST_F(RovaCalc, CrackCheckTakesTheSpacingOfTheBarsAsLaid) {
    const struct {
        const char* what;
        void (*fill)(CRovaCalcData&);
        double my;  // kNm
        const char* spacing;
    } cases[] = {
        {"4 x 20 mm at 7.33 cm",
         [](CRovaCalcData& d) {
             rova_test::Rectangle(d, 30.0, 50.0);
             d.rec.ein.m_Rand[0] = rova_test::Edge(3, 1, 4, 6, 20, 12.56, 3.0, 7.0);
             d.rec.ein.m_Rand[0].anzahl = 4;
         },
         100.0, "= 162 mm ≥ vorh. s = 73 mm"},
        {"top corner bars", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 50.0); }, -15.0,
         "= 200 mm < vorh. s = 210 mm"},
        {"circle of 20 bars", [](CRovaCalcData& d) { rova_test::Circle(d, 40.0); }, 40.0, "= 200 mm ≥ vorh. s = 47 mm"},
        // One bar has no spacing: it proves nothing, and says so.
        {"one bar in the middle",
         [](CRovaCalcData& d) {
             rova_test::Rectangle(d, 30.0, 50.0);
             d.rec.ein.m_Rand[0] = rova_test::Edge(3, 1, 1, 6, 20, 3.14, 3.5, 0.0);
         },
         20.0, ", vorh. s nicht bestimmt (weniger als zwei Stäbe in der Lage): Stababstand nicht nachgewiesen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        c.fill(d);
        rova_test::SetCollectives(
            d, {rova_test::Collective(1, 3, "häufig", {0, 0, 0, 0, c.my, 0, 0, 0}, {0, 0, 0, 0, 0, 1})});
        const QVDOMHANDLE doc = Position(d, c.what);
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        const std::string line = LineStartingWith(rtf.Lines(), "Höchstwert Stababstand");
        EXPECT_TRUE(line.ends_with(c.spacing)) << line;
    }
}

// A design group holds what all its records hold: the rectangle's bottom
// group of 3 x 20 mm on "Breite unten" (9.42 cm²) and one 14 mm bar in the
// middle of "Höhe rechts" (1.54 cm²) holds 9.42 + 1.54 = 10.96 cm². The
// kernel scales the whole group by its factor, 0.5190 under My = 100 kNm,
// so the group needs 0.5190 x 10.96 = 5.69 cm²; as the largest record's
// 9.42 cm² it showed 0.5190 x 9.42 = 4.89 cm² needed. For scale: with all
// its steel at d = 45.5 cm the group would need 5.33 cm² (mu_Eds = 0.100 /
// (0.30 x 0.455² x 17.0) = 0.0947, omega = 0.0999 from the table of the
// parabola-rectangle diagram, As = 0.0999 x 30 x 45.5 x 17.0 / 434.8); the
// side bar nearer the zero line needs more.
TEST_F(RovaCalc, DesignGroupHoldsTheSumOfItsRecords) {
    CRovaCalcData d;
    rova_test::Rectangle(d, 30.0, 50.0);
    d.rec.ein.m_Rand.push_back(rova_test::Edge(0, 1, 1, 4, 14, 1.54, 3.0, 0.0));
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "Ed", {0, 0, 0, 0, 100, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
    const QVDOMHANDLE doc = Position(d, "Gruppe");
    RecordingRtfOutput rtf;
    ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    const Texts& lines = rtf.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "7 0 \\keepn Gruppe 1 Faktor = 0.5190"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "7 0 \\b vorhandene Bewehrung ausreichend ⇒ erf. As in Gruppe 1 (unten)= 5.69 cm² ≤ vorh. As "
                        "= 10.96 cm²"),
              lines.end());
    CRovaCalcData back;
    back.ReadResults(doc);
    ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
    EXPECT_NEAR(back.rec.erg.m_Nachweis[0].m_G1erfAs, 0.5190 * 10.96, 0.005);
}

// The service stresses through the whole road (position, calculation, stored
// results, report lines) with the linear-elastic law of the serviceability
// limit state (EC2 2.4.2.4 (2): gamma_M = 1.0; 7.1 (2), 7.2; DIN 1045-1
// 11.1): E_cm of C30/37 33000 MN/m² (EC2 Table 3.1), 28300 MN/m² (DIN
// 1045-1 Table 9), E_s = 200000 MN/m², alpha_e = E_s / E_cm = 6.0606 and
// 7.0671. They were computed with the design parabola-rectangle law with
// f_cd, which gave the T-beam 5.38 instead of 7.02 and the 30 x 70
// rectangle 12.46 "erfüllt" instead of 19.08.
//
// Cracked section (state II), hand-worked as a transformed section over the
// net concrete area: the bars in the compression zone take the place of
// concrete, (alpha_e - 1) A_s2, concrete tension 0, zero line x from
//   b x² / 2 + (alpha_e A_s1 + (alpha_e - 1) A_s2) x
//            - (alpha_e A_s1 d + (alpha_e - 1) A_s2 d2) = 0,
//   I = b x³ / 3 + (alpha_e - 1) A_s2 (x - d2)² + alpha_e A_s1 (d - x)²,
//   sigma_c = M x / I, sigma_s = alpha_e M (d - x) / I, and the top bars
//   sigma_s2 = -alpha_e M (x - d2) / I.
// - T-beam of the example (flange 100 x 20, h = 70 cm), collective 2,
//   My = 250 kNm: A_s1 = 19.63 cm² at d = 65.25 cm, A_s2 = 5.50 cm² at d2 =
//   3.5 cm; x = 11.156 cm (in the flange), I = 396037 cm⁴, sigma_c = 7.042,
//   sigma_s = 206.95, sigma_s2 = -29.29 MN/m².
// - Rectangle 30 x 70, 4 Ø 25 = 19.63 cm² at d = 65.25 cm, 2 Ø 12 = 2.26
//   cm² at d2 = 4.5 cm, My = 330 kNm, EC2: x = 18.888 cm, I = 325469 cm⁴,
//   sigma_c = 19.15 > 0.60 f_ck = 18 MN/m² (EC2 7.2 (2)), sigma_s = 284.9,
//   sigma_s2 = -88.41.
// - The same under DIN 1045-1: x = 20.086 cm, I = 367343 cm⁴, sigma_c =
//   18.04 > 18 (DIN 1045-1 11.1.2 (1)), sigma_s = 286.7, sigma_s2 = -98.95
//   MN/m². Over the gross area (alpha_e A_s2) it read 17.98 and held.
// Uncracked section (state I) over the net concrete area, (alpha_e - 1) A_s
// for every bar: rectangle 30 x 50 with 3 Ø 20 = 9.42 cm² at d = 45.5 cm and
// 2 Ø 12 = 2.26 cm² at 4.5 cm, My = 30 kNm: A_i = 1500 + 5.0606 x 11.68 =
// 1559.11 cm², centroid 25.476 cm below the top, I_i = 336986 cm⁴;
// sigma_c,top = -2.268, sigma_ct,bottom = 2.183 <= f_ctm = 2.9 MN/m²,
// sigma_s = 10.80 and the top bars -11.32 MN/m². The T-beam in state I
// (collective 2, My = 250 kNm): A_i = 3500 + 5.0606 (19.63 + 5.50) = 3627.2
// cm², centroid 25.937 cm below the top, I_i = 1599782 cm⁴; sigma_c,top =
// -4.05, sigma_ct,bottom = 6.89 > f_ctm (the section cracks: state I does
// not hold), sigma_s = 37.2, the top bars -21.25.
TEST_F(RovaCalc, ServiceStressesOfTheLinearElasticSection) {
    struct Fall {
        const char* was;
        void (*position)(CRovaCalcData&);
        int norm;
        double my;
        int art;  // 3 state I, 4 state II
        double sigMax, sigMin, sigS;
        double sigSMin;  // the top bars (MN/m²): it read 0.0 beside the diagram's value
        const char* gesetz;
        const char* druck;
    };
    const auto tBeam = [](CRovaCalcData& d) { rova_test::TBeam(d); };
    const auto rechteck = [](CRovaCalcData& d) {
        rova_test::Rectangle(d, 30.0, 70.0);
        d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 7, 25, 19.63, 3.5, 6.8),
                            rova_test::Edge(1, 2, 3, 3, 12, 2.26, 3.9, 0.0)};
    };
    const auto zustandI = [](CRovaCalcData& d) { rova_test::Rectangle(d); };
    const char* const ec2 = "Werkstoffgesetz:\t\t\tlinear-elastisch, E{\\sub cm} = 33000 MN/m², E{\\sub s} = 200000 "
                            "MN/m² bis f{\\sub yk} = 500 MN/m², γ{\\sub M} = 1.0";
    const Fall faelle[] = {
        {"T-beam, state II", tBeam, 1, 250.0, 4, 0.0, -7.042, 206.95, -29.29, ec2,
         "Betondruckspannung:\t\t|σ{\\sub c}| = 7.04 MN/m² ≤ 0.60 f{\\sub ck} = 18.00 MN/m² (EC2 7.2 (2)): erfüllt"},
        {"rectangle 30 x 70, EC2", rechteck, 1, 330.0, 4, 0.0, -19.151, 284.90, -88.41, ec2,
         "Betondruckspannung:\t\t|σ{\\sub c}| = 19.15 MN/m² > 0.60 f{\\sub ck} = 18.00 MN/m² (EC2 7.2 (2)): \\cf6 "
         "nicht erfüllt"},
        {"rectangle 30 x 70, DIN 1045-1", rechteck, 0, 330.0, 4, 0.0, -18.044, 286.73, -98.95,
         "Werkstoffgesetz:\t\t\tlinear-elastisch, E{\\sub cm} = 28300 MN/m², E{\\sub s} = 200000 MN/m² bis "
         "f{\\sub yk} = 500 MN/m², γ{\\sub M} = 1.0",
         "Betondruckspannung:\t\t|σ{\\sub c}| = 18.04 MN/m² > 0.60 f{\\sub ck} = 18.00 MN/m² (DIN 1045-1 11.1.2 "
         "(1)): \\cf6 nicht erfüllt"},
        {"T-beam, state I", tBeam, 1, 250.0, 3, 6.886, -4.053, 37.23, -21.25, ec2,
         "Betondruckspannung:\t\t|σ{\\sub c}| = 4.05 MN/m² ≤ 0.60 f{\\sub ck} = 18.00 MN/m² (EC2 7.2 (2)): erfüllt"},
        {"rectangle 30 x 50, state I", zustandI, 1, 30.0, 3, 2.183, -2.268, 10.80, -11.32, ec2,
         "Betondruckspannung:\t\t|σ{\\sub c}| = 2.27 MN/m² ≤ 0.60 f{\\sub ck} = 18.00 MN/m² (EC2 7.2 (2)): erfüllt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CRovaCalcData d;
        f.position(d);
        d.rec.ein.m_Norm = RovaCodeOf(f.norm);
        rova_test::Schalter schalter{};
        schalter[static_cast<std::size_t>(f.art)] = 1;
        rova_test::SetCollectives(d, {rova_test::Collective(1, 3, "häufig", {0, 0, 0, 0, f.my, 0, 0, 0}, schalter)});
        const QVDOMHANDLE doc = Position(d, f.was);
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        CRovaCalcData back;
        back.ReadResults(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        const CRovaCalcData::RovaErg& e = back.rec.erg.m_Nachweis[0];
        EXPECT_NEAR(e.m_MaxSigB, f.sigMax, 0.005);
        EXPECT_NEAR(e.m_MinSigB, f.sigMin, 0.005);
        EXPECT_NEAR(e.m_MaxSigS, f.sigS, 0.01);
        EXPECT_NEAR(e.m_MinSigS, f.sigSMin, 0.01);

        const Texts& lines = rtf.Lines();
        EXPECT_EQ(LineStartingWith(lines, "Werkstoffgesetz"), f.gesetz);
        EXPECT_EQ(LineStartingWith(lines, "Betondruckspannung"), f.druck);
        EXPECT_EQ(LineStartingWith(lines, "max. Stahlspannung"),
                  FormatTextV("max. Stahlspannung:\t\tσ{\\sub s}      = %.1f MN/m² \tmin. Stahlspannung:\tσ{\\sub s}    "
                              "= %.1f MN/m²",
                              e.m_MaxSigS, e.m_MinSigS));
    }
    EXPECT_TRUE(Messages().empty());
}

// The torsion links of the T-beam through the whole road. The box follows
// the web's centre lines, 21 x 61 cm (t_ef = 9 cm): A_k = 0.1281 m²; f_yd =
// 500 / 1.15 = 434.78 MN/m², cot theta = 2.5 (none prescribed). EC2 6.3.2
// (3): a_sw,T = T_Ed / (2 A_k f_yd cot theta) per leg, 12 kNm: 0.012 / (2 x
// 0.1281 x 434.78 x 2.5) = 0.431 cm²/m; 40 kNm: 1.436 cm²/m. EN 1992-1-1
// 9.2.3 (2) takes the links of 9.2.2 (5) as the minimum torsion links: no
// minimum per wall (it gave rho_w,min t_ef = 0.789 cm²/m at 12 kNm). The
// minimum links are rho_w,min b_w over the web, with the torque as without
// it: 0.08 sqrt(30) / 500 = 0.0008764 (eq. 9.5N) x 30 cm = 2.63 cm²/m; a
// rectangle 40 x 60 under a torque 0.0008764 x 40 cm = 3.506 = 3.51 cm²/m
// (it took the box's centre-line width 31 cm plus twice t_ef = 9 cm, 49 cm:
// 4.29).
TEST_F(RovaCalc, TorsionLinksSayWhetherTheTorqueOrTheMinimumGoverns) {
    struct Fall {
        double t;  // kNm
        double ausT;
        const char* mindest;
    };
    const std::string tbeam = "Mindestbügel\t\t\tmin a{\\sub sw} = ρ{\\sub w,min} b{\\sub w} = 0.0008764 · 30.00 cm = "
                              "2.63 cm²/m (EN 1992-1-1 9.2.2 (5), ρ{\\sub w,min} = 0.08 √f{\\sub ck}/f{\\sub yk} (9.5N))";
    for (const Fall& f : {Fall{12.0, 0.431, tbeam.c_str()}, Fall{40.0, 1.436, tbeam.c_str()}}) {
        SCOPED_TRACE(f.t);
        CRovaCalcData d;
        rova_test::TBeam(d);
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "", {0, 0, 230, f.t, 420, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, "Torsion " + std::to_string(static_cast<int>(f.t)));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        CRovaCalcData back;
        back.ReadResults(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        const CRovaCalcData::RovaErg& e = back.rec.erg.m_Nachweis[0];
        EXPECT_EQ(e.m_Schub_AsMinTorsionB, 0.0);
        EXPECT_NEAR(e.m_Schub_Aswb, f.ausT, 0.001);
        EXPECT_NEAR(e.m_Schub_AsMinBuegel, 2.63, 0.005);

        const Texts& lines = rtf.Lines();
        EXPECT_EQ(LineStartingWith(lines, "Torsionsbügel aus"),
                  FormatTextV("Torsionsbügel aus T{\\sub Ed}\ta{\\sub sw,T}   = T{\\sub Ed}/(2 A{\\sub k} f{\\sub yd} cot θ) = "
                              "%.2f cm²/m (EC2 6.3.2 (3)), A{\\sub k} = 0.1281 m², f{\\sub yd} = 434.8 MN/m²",
                              f.ausT));
        EXPECT_EQ(LineStartingWith(lines, "Mindestwert je Wand"), "");
        EXPECT_EQ(LineStartingWith(lines, "Mindestbügel"), f.mindest);
        const std::string erf = LineStartingWith(lines, "\\b ⇒ erf. Torsionsbügel");
        EXPECT_EQ(erf.substr(0, erf.find("\t\\b")),
                  FormatTextV("\\b ⇒ erf. Torsionsbügel\ta{\\sub sw,T}   = %.2f cm²/m je Schenkel (aus T{\\sub Ed})", f.ausT));
    }

    CRovaCalcData d;
    rova_test::Rectangle(d, 40.0, 60.0);
    d.rec.ein.m_Rand[0].abstand = 15.5;  // three bars over 40 - 2 x 4.5 = 31 cm
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "", {0, 0, 120, 20, 180, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
    const QVDOMHANDLE doc = Position(d, "Rechteck 40 x 60");
    RecordingRtfOutput rtf;
    ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    EXPECT_EQ(LineStartingWith(rtf.Lines(), "Mindestbügel"),
              "Mindestbügel\t\t\tmin a{\\sub sw} = ρ{\\sub w,min} b{\\sub w} = 0.0008764 · 40.00 cm = 3.51 cm²/m (EN "
              "1992-1-1 9.2.2 (5), ρ{\\sub w,min} = 0.08 √f{\\sub ck}/f{\\sub yk} (9.5N))");
    EXPECT_TRUE(Messages().empty());
}

// Edge reinforcement and hollow box that do not lie in the concrete as
// described: the calculation refuses the position with the input check's
// message naming the edge, writes "abbruch" and no report. The record of
// c = 35 cm on the rectangle's 30 cm bottom edge once went through with
// n = -3 and As = -2.35 cm² and a report of "σs = -10000000.0 MN/m² ≤
// 400.0: erfüllt"; the T-beam web narrowed from 30 to 15 cm under four
// 25 mm bars at 6.8 cm (room 15 - 2 x 4.75 = 5.5 cm) became one bar of
// 19.63 cm² at y = 2.75 cm, its crack check still at s = 68 mm.
TEST_F(RovaCalc, BarsOutsideTheConcreteAreRefused) {
    const struct {
        const char* what;
        void (*change)(CRovaCalcData&);
        const char* message;
    } cases[] = {
        {"edge distance beyond half the edge",
         [](CRovaCalcData& d) {
             d.rec.ein.m_Rand[0] = rova_test::Edge(3, 1, 4, 2, 10, -2.35, 35.0, 10.0);
             d.rec.ein.m_Rand[0].anzahl = -3;
         },
         "Die Randbewehrung der Kante \"Breite unten\" hat -3 Stäbe; es muss mindestens ein Stab sein."},
        {"web narrowed under four bars",
         [](CRovaCalcData& d) {
             rova_test::NarrowWebTBeam(d);
             d.rec.ein.m_Rand[0].anzahl = 4;
         },
         "Die 4 Stäbe Ø 25 mm der Kante \"Breite Steg unten\" passen im Abstand 6.80 cm nicht auf die Kante: dort ist "
         "Platz für 1."},
        // The example's record of the four bars (counted as one) on that
        // web, its box inside it: the area laid into one bar.
        {"web narrowed under four bars merged into one",
         [](CRovaCalcData& d) {
             rova_test::NarrowWebTBeam(d);
             d.rec.ein.m_Rand[0].anzahl = 1;
             d.rec.ein.m_SchubPX = {-5.0, -5.0, 5.0, 5.0};
         },
         "Die Randbewehrung der Kante \"Breite Steg unten\" hat As = 19.63 cm²; die Bemessung legt sie als 1 × 19.63 "
         "cm², Stäbe Ø 25 mm ergeben aber 1 × 4.91 = 4.91 cm²."},
        {"hollow box of the wider web",
         [](CRovaCalcData& d) {
             rova_test::NarrowWebTBeam(d);
             d.rec.ein.m_Rand[0].anzahl = 2;
             d.rec.ein.m_Rand[0].abstand = 5.0;
             d.rec.ein.m_Rand[0].as = 9.82;
         },
         "Der Ersatzhohlkasten für Schub und Torsion liegt mit seinem Punkt 1 (y = -10.50 cm, z = -4.50 cm) außerhalb "
         "des Querschnitts. Bitte den Schubquerschnitt neu festlegen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kostra::testing::ForgetToldAndShown();
        CRovaCalcData d;
        rova_test::Rectangle(d);
        c.change(d);
        const QVDOMHANDLE doc = Position(d);
        RecordingRtfOutput rtf;
        EXPECT_EQ(RovaCalcFunc(doc, 1, &rtf), 0);
        EXPECT_EQ(Messages(), Texts{c.message});
        EXPECT_EQ(QVDOM_GetInt(Result(doc), "abbruch"), 1);
        EXPECT_EQ(QVDOM_GetString(Result(doc), "message"), c.message);
        EXPECT_EQ(QVDOM_FindFirstChild(Result(doc), "Nachweis"), 0);
        EXPECT_TRUE(rtf.Lines().empty());
    }
}

// Two 25 mm bars at 5 cm on the web narrowed to 15 cm, with a hollow box
// of that web: the kernel lays them where the record says, a = 3.5 + 1.25 =
// 4.75 cm from the bottom and from both sides of the web: y = +-(7.5 -
// 4.75) = +-2.75 cm, each 9.82 / 2 = 4.91 cm², a 25 mm bar.
TEST_F(RovaCalc, BarsThatFitAreLaidAsDescribed) {
    CRovaCalcData d;
    rova_test::NarrowWebTBeam(d);
    d.rec.ein.m_Rand[0].anzahl = 2;
    d.rec.ein.m_Rand[0].abstand = 5.0;
    d.rec.ein.m_Rand[0].as = 9.82;
    d.rec.ein.m_SchubPX = {-5.0, -5.0, 5.0, 5.0};
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "M", {0, 0, 0, 0, 200, 0, 0, 0}, {1, 0, 0, 0, 0, 0})});
    ASSERT_TRUE(RovaCalcPosition(d, 0).calculated);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const CSPANNBETONBEMESSUNG& rec = g_RovaBemessung[0];
    std::vector<std::pair<double, double>> bottom;
    for (int i = 0; i < rec.m_NSb; ++i)
        if (rec.m_Sb_Stgru[i] == 1) bottom.emplace_back(rec.m_Sb_Y[i], rec.m_Sb_A[i] * 1e4);
    ASSERT_EQ(bottom.size(), 2u);
    std::sort(bottom.begin(), bottom.end());
    EXPECT_NEAR(bottom[0].first, -2.75, 1e-9);
    EXPECT_NEAR(bottom[1].first, 2.75, 1e-9);
    EXPECT_NEAR(bottom[0].second, 4.91, 1e-9);
    EXPECT_NEAR(bottom[1].second, 4.91, 1e-9);
}

// A position saved with collective sums its rows no longer give designs for
// the rows: the combination 1.35 x (1) + 1.50 x (2) (EN 1990 (6.10)) with
// load case 1 at My 300 kNm and load case 2 at 60 kNm is 405 + 90 =
// 495 kNm, where the position held the 292.5 kNm of load case 1 at 150.
// The document and the report's load table carry 495; the ultimate check
// finds its failure moment at 495 times its safety factor. (Load case 1 belongs to the permanent
// action 1, load case 2 to the imposed action 2.)
TEST_F(RovaCalc, CollectivesAreFormedFromTheRowsTheyHold) {
    auto characteristic = [](CRovaCalcData& d, const std::string& formula) {
        rova_test::TBeam(d);
        rova_test::SetCollectives(d, {});
        d.rec.ein.m_Belastungsart = 0;
        CRovaCalcData::GridLasten g1, g2;
        g1.Nummer = 1, g1.Lastfall = 1, g1.My = 300.0;
        g2.Nummer = 2, g2.Lastfall = 2, g2.My = 60.0;
        d.rec.ein.m_GridLastdaten = {g1, g2};
        rova_test::TwoActions(d);
        d.rec.ein.m_Formel = {formula};
        d.rec.ein.m_Name = {"Ed"};
        d.rec.ein.m_Typ = {1};
        d.rec.ein.m_Aktiv = {1};
        d.rec.ein.m_RovaLastdaten = {
            rova_test::Collective(0, 0, formula, {0, 0, 0, 0, 292.5, 0, 0, 0}, {1, 0, 0, 0, 0, 0})};
    };
    CRovaCalcData d;
    characteristic(d, "1.35*(1)+1.50*(2)");
    const QVDOMHANDLE doc = Position(d);
    RecordingRtfOutput rtf;
    ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    CRovaCalcData back;
    back.m_hDoc = doc;
    back.ReadData(doc);
    ASSERT_EQ(back.rec.ein.m_RovaLastdaten.size(), 1u);
    EXPECT_NEAR(back.rec.ein.m_RovaLastdaten[0].My.GetValue(), 495.0, 1e-9);
    ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
    EXPECT_NEAR(back.rec.erg.m_Nachweis[0].m_Myu / back.rec.erg.m_Nachweis[0].m_BruchSicherheit, 495.0, 0.5);
    const Texts& lines = rtf.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "17 \\qc @1 495"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "17 \\qc @1 292.5"), lines.end());

    // A formula read in part designed for 1.35 x 300 = 405 kNm alone (the
    // open bracket, the term without a factor, the load case without a
    // load) or for another factor (1.50/2 as 1.502): each is refused naming
    // the collective and the place, and nothing is calculated.
    const struct {
        const char* formula;
        const char* why;
    } refusals[] = {
        {"Volllast", "Zeichen 1 ist \"V\", erwartet wird eine Zahl (der Faktor)."},
        {"1.35*(1)+1.50*(2", "die Formel endet nach Zeichen 16, erwartet wird \"+\" oder \")\"."},
        {"1.35*(1)+(2)", "Zeichen 10 ist \"(\", erwartet wird eine Zahl (der Faktor)."},
        {"1.35*(1)+1.50*(3)", "sie nennt den Lastfall 3 (Zeichen 16), zu dem keine Last gehört."},
        {"1.35*(1)+1.50/2*(2)", "Zeichen 14 ist \"/\", erwartet wird \"*\"."},
    };
    int n = 2;
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.formula);
        kostra::testing::ForgetToldAndShown();
        CRovaCalcData none;
        characteristic(none, r.formula);
        const QVDOMHANDLE refused = Position(none, "Pos " + std::to_string(n++));
        EXPECT_EQ(RovaCalcFunc(refused, 1, &rtf), 0);
        const std::string message =
            "Die Lastkombination LK[0] \"" + std::string(r.formula) + "\" kann nicht gebildet werden: " + r.why;
        EXPECT_EQ(Messages(), Texts{message});
        EXPECT_EQ(QVDOM_GetString(Result(refused), "message"), message);
        EXPECT_EQ(QVDOM_GetInt(Result(refused), "abbruch"), 1);
    }
}

// The torsion check of SIA 262 through the whole road with the hollow box
// the calculation designs with, whatever wall the position stores (SIA 262
// 4.3.5: at most d_m / 8). Rectangle 30 x 60, d_m = 30: with the wall
// 30 / 8 = 3.75 cm the box's centre line is 26.25 x 56.25: A_k = 1476.56 cm²
// = 0.148 m², u_k = 1.65 m; T_d = 52 kNm needs torsion stirrups T_d / (2
// A_k f_sd cot theta) = 0.052 / (2 x 0.147656 x 434.78 x 1.0) = 4.05 cm²/m
// (f_sd = 500 / 1.15, cot theta = 1.0; V_d,T = z T_d / (2 A_k) = 88.0 kN
// above V_Rd = 82.1 kN). A position storing the wall d_m / 6
// = 5 cm (its box 25 x 55: 0.138 m², 4.35 cm²/m) or a typed 4 cm with the
// divisor 7 (box 26 x 56) is designed with d_m / 8 all the same, and the
// report says which wall it stored and which it designed with. A wall of
// d_m / 10 = 3 cm is within the bound and kept: box 27 x 57 = 0.1539 m²,
// 0.052 / (2 x 0.1539 x 434.78) = 3.89 cm²/m.
TEST_F(RovaCalc, SiaTorsionTakesTheBoxOfItsWall) {
    const struct {
        const char* what;
        int divisor;
        double teff;
        double aswT;
        const char* ak;
        const char* box;
        const char* stored;
    } cases[] = {
        {"d_m / 8", 8, 3.75, 4.05, "0.148", "d{\\sub m}/8 = 3.75 cm, d{\\sub m} = 30.00 cm", ""},
        {"d_m / 6 stored", 6, 5.0, 4.05, "0.148", "d{\\sub m}/8 = 3.75 cm, d{\\sub m} = 30.00 cm",
         "Wanddicke nach SIA 262 4.3.5 höchstens d{\\sub m}/8: eingegeben t{\\sub eff} = 5.00 cm (d{\\sub m}/6), "
         "gerechnet mit d{\\sub m}/8 = 3.75 cm"},
        {"4 cm typed, divisor 7", 7, 4.0, 4.05, "0.148", "d{\\sub m}/8 = 3.75 cm, d{\\sub m} = 30.00 cm",
         "Wanddicke nach SIA 262 4.3.5 höchstens d{\\sub m}/8: eingegeben t{\\sub eff} = 4.00 cm (d{\\sub m}/7), "
         "gerechnet mit d{\\sub m}/8 = 3.75 cm"},
        {"d_m / 10", 10, 3.0, 3.89, "0.154", "d{\\sub m}/10 = 3.00 cm, d{\\sub m} = 30.00 cm", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        rova_test::SiaTorsionRectangle(d, c.divisor, c.teff);
        const QVDOMHANDLE doc = Position(d);
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        CRovaCalcData back;
        back.ReadData(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        EXPECT_NEAR(back.rec.erg.m_Nachweis[0].m_Schub_Aswb, c.aswT, 0.005);  // the torsion stirrups
        // What the position stores stays as it was.
        EXPECT_EQ(back.rec.ein.m_SchubDm, c.divisor);
        EXPECT_EQ(back.rec.ein.m_SchubTeff, c.teff);
        const Texts& lines = rtf.Lines();
        const std::string ak = std::string("Querschnittsfläche ideell\tA{\\sub k}      = ") + c.ak + " m²";
        EXPECT_EQ(LineStartingWith(lines, "Querschnittsfläche ideell").substr(0, ak.size()), ak);
        EXPECT_EQ(LineStartingWith(lines, "Ersatzhohlkasten:"),
                  std::string("Ersatzhohlkasten:\t\tt{\\sub eff}   = ") + c.box);
        EXPECT_EQ(LineStartingWith(lines, "Wanddicke nach SIA 262"), c.stored);
        EXPECT_EQ(LineStartingWith(lines, "\\b ⇒ erf. Bügelbewehrung(Tor.)"),
                  FormatTextV("\\b ⇒ erf. Bügelbewehrung(Tor.)\ta{\\sub sw,T} = T{\\sub d}/(2 A{\\sub k} f{\\sub sd} cot α) = "
                              "%.2f cm²/m je Wand (SIA 262 4.3.5)",
                              c.aswT));
    }
}

// SIA 262:2003 (2), (3): f_cd = eta_fc f_ck / gamma_c, eta_fc = (30 / f_ck)^(1/3)
// <= 1. A column 30 x 30 cm, four 16 mm bars at the corners (2 x 4.02 cm², axis
// 4.5 cm from the faces), B500B, under centric compression through the whole
// road (position, calculation, stored results, report): at the ultimate
// strain -2 per mille of the parabola-rectangle diagram (SIA 262 4.2.1.4) the
// concrete carries f_cd over its net area A_c - A_s = 0.089196 m² and the bars
// f_sd 2 / eps_sd = 434.783 x 2 / 2.12089 = 410.0 MN/m² (8.04e-4 x 410.0 =
// 329.64 kN):
//   C30/37: f_cd = 20.00, N_U = 0.089196 x 20.00 + 329.64 = 2113.56 kN;
//   C40/50: eta_fc = 0.90856, f_cd = 24.228, N_U = 2161.07 + 329.64 = 2490.70 kN
//     (with 26.67 it read 2729.64 kN, 8.7 % high): N_Ed = 2400 kN holds with
//     nu = 1.038, 2600 kN fails with nu = 0.958 (it read 1.050 and held).
TEST_F(RovaCalc, SiaColumnTakesTheReducedConcreteStrength) {
    struct Fall {
        const char* beton;
        double n;          // kN, compression
        double nu;         // kN, hand value
        const char* fcd;   // the material table's cell
        const char* urteil;
    };
    const Fall faelle[] = {
        {"C30/37", 2000.0, 2113.56, "18 20.00", "\\cf1 \\b Bruchsicherheit:\t\tν       = 1.057 > 1: erfüllt"},
        {"C40/50", 2400.0, 2490.70, "18 24.23", "\\cf1 \\b Bruchsicherheit:\t\tν       = 1.038 > 1: erfüllt"},
        {"C40/50", 2600.0, 2490.70, "18 24.23",
         "\\cf6 \\b Bruchsicherheit:\t\tν       = 0.958 < 1: \\cf6 nicht erfüllt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.beton) + " " + std::to_string(f.n));
        CRovaCalcData d;
        rova_test::Rectangle(d, 30.0, 30.0);
        d.rec.ein.m_Norm = RovaCodeOf(2);
        d.rec.ein.m_BetonID = HoleBetonIndex(kBemSia262, f.beton);
        d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 3, 5, 16, 4.02, 3.7, 0.0),
                            rova_test::Edge(1, 2, 3, 5, 16, 4.02, 3.7, 0.0)};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "Druck", {-f.n, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0})});
        RecordingRtfOutput rtf;
        const CRovaCalcData::RovaErg e = OneCheck(d, rtf);
        EXPECT_NEAR(e.m_Nu, -f.nu, 0.01);
        EXPECT_NEAR(e.m_BruchSicherheit, f.nu / f.n, 1e-5);
        const Texts& lines = rtf.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), f.fcd), lines.end()) << f.fcd;
        EXPECT_EQ(LineStartingWith(lines, "Bruchschnittgrößen:"),
                  FormatTextV("Bruchschnittgrößen:\t\tN{\\sub U}     = %.2f kN\tM{\\sub y,U} = 0.00 kNm\tM{\\sub z,U} = "
                              "0.00 kNm",
                              -f.nu));
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("7 0 ") + f.urteil), lines.end()) << f.urteil;
    }
}

namespace {

// The position's verdict as stored: true when no check is listed as not holding.
bool Holds(QVDOMHANDLE doc) { return QVDOM_FindFirstChild(Result(doc), "nichtErfuellt") == 0; }

}  // namespace

// SIA 262 torsion through the whole road: the struts of torsion lie in the
// walls of the box of thickness t_k (SIA 262 4.3.5 with 4.3.3, k_c = 0.6),
// T_Rd,c = 2 A_k t_k k_c f_cd sin a cos a, and shear and torsion share the
// compression field: V_d/V_Rd,c + T_d/T_Rd,c <= 1. Rectangle 30 x 50, C25/30
// (f_cd = 25 / 1.5 = 16.667 MN/m², eta_fc = 1), My = 120 kNm, Vz = 110 kN,
// a = 25° (sin a cos a = 0.383022), the wall d_m / 8 = 3.75 cm: A_k = 26.25 x
// 46.25 = 0.121406 m², T_Rd,c = 2 x 0.121406 x 0.0375 x 0.6 x 16.667 x
// 0.383022 = 34.88 kNm; z = 0.9 d = 0.9 x 45.5 = 40.95 cm, V_Rd,c = 0.30 x
// 0.4095 x 0.6 x 16.667 x 0.383022 = 470.5 kN. T_d = 60 kNm: 110/470.5 +
// 60/34.88 = 0.234 + 1.720 = 1.95 > 1 (it read "b_w,erf = 6.45 cm <= 30 cm:
// Druckfeld der Torsion erfüllt"); 25 kNm: 0.95 <= 1; 28 kNm: 1.04 > 1.
TEST_F(RovaCalc, SiaTorsionStrutsLieInTheWallOfTheBox) {
    const struct {
        double t;  // kNm
        const char* summe;
        bool holds;
    } cases[] = {{60.0, "110.0/470.5 + 60.0/34.9 = 1.95 > 1", false},
                 {25.0, "110.0/470.5 + 25.0/34.9 = 0.95 ≤ 1", true},
                 {28.0, "110.0/470.5 + 28.0/34.9 = 1.04 > 1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        CRovaCalcData d;
        rova_test::SiaTorsionRectangle(d, 8, 3.75);
        d.rec.ein.m_MassLiniendaten[0] = 50.0;
        d.rec.ein.m_Liniendaten = {50, 30, 50, 30};
        d.rec.ein.m_Punkte = {{-15, 0}, {-15, -50}, {15, -50}, {15, 0}};
        d.rec.ein.m_SchubPY = {-1.875, 1.875 - 50.0, 1.875 - 50.0, -1.875};
        d.rec.ein.m_BetonID = HoleBetonIndex(kBemSia262, "C25/30");
        d.rec.kept.m_SchubTheta = 0.0;
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "T", {0, 0, 110, c.t, 120, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, "SIA " + std::to_string(static_cast<int>(c.t)));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        EXPECT_EQ(Holds(doc), c.holds);
        const Texts& lines = rtf.Lines();
        EXPECT_EQ(LineStartingWith(lines, "Druckfeld der Torsion"),
                  "Druckfeld der Torsion:\t\tT{\\sub Rd,c} = 2 A{\\sub k} t{\\sub k} k{\\sub c} f{\\sub cd} sin α cos α = "
                  "34.9 kNm (SIA 262 4.3.5, t{\\sub k} = 3.75 cm, k{\\sub c} = 0.6)");
        EXPECT_EQ(LineStartingWith(lines, "Druckfeld der Querkraft"),
                  "Druckfeld der Querkraft:\tV{\\sub Rd,c} = b{\\sub w} z k{\\sub c} f{\\sub cd} sin α cos α = 470.5 kN "
                  "(SIA 262 4.3.3.4.6)");
        const std::string line = LineStartingWith(lines, "V{\\sub d}/V{\\sub Rd,c}");
        EXPECT_EQ(line.substr(0, line.find(':')), std::string("V{\\sub d}/V{\\sub Rd,c} + T{\\sub d}/T{\\sub Rd,c} = ") + c.summe);
        EXPECT_EQ(LineStartingWith(lines, "erf. Stegbreite (Torsion)"), "");
    }
    EXPECT_TRUE(Messages().empty());
}

// A design the section cannot take is not designed: the design state (x/d,
// eps_s) and the bounds of a member in bending. Hand values from the
// parabola-rectangle diagram (eps_c2 = -2, eps_cu2 = -3.5 per mille),
// elastic-plastic steel (f_yd = 434.78, E_s = 200000 MN/m², eps_yd = 2.17
// per mille, eps_su = 25 per mille), the bars in place of the concrete they
// displace, the ultimate state with N = 0 found by bisection and the
// designed area by bisection on it:
// - 25 x 60, EC2 NA (DE) (f_cd = 0.85 x 30 / 1.5 = 17.0 MN/m²), 4 Ø 20 at the
//   bottom designed (d = 55.5 cm), 2 Ø 12 at the top kept (2.26 cm² at 4.5
//   cm): My = 500 kNm needs 26.50 cm² at eps_s = 2.82 per mille, x/d =
//   3.5 / (3.5 + 2.82) = 0.55 <= 3.5 / (3.5 + 2.17) = 0.62: holds. My = 550
//   kNm: 35.12 cm² at eps_s = 1.90 per mille, x/d = 0.65: the tension steel
//   does not yield, the tables call for compression reinforcement: not met.
//   With the top bars designed too (both by one factor) My = 900 kNm reaches
//   92.00 cm² with eps_s = 1.16 per mille, x/d = 0.75 (it read "Bewehrung
//   bemessen").
// - 30 x 60, EC2 (f_cd = 20.0), 3 Ø 20 at the bottom and at the top, both
//   designed (d = 55.5, d2 = 4.5 cm): My = 1400 kNm needs 63.05 cm² a side
//   (eps_s = 16.3 per mille) <= A_s,max = 0.04 A_c = 72.00 cm² (EN 1992-1-1
//   9.2.1.1 (3)); My = 1800 kNm 81.13 cm² > 72.00: not met; My = 1650 kNm
//   74.35 cm² (eps_s = 15.70 per mille) is just beyond it: not met either.
// - The same section by EC2 NA (DE) (f_cd = 17.0), My = 1800 kNm: 81.15 cm² a
//   side (eps_s = 15.09 per mille, x/d = 0.19, so the tension steel yields):
//   the German annex (NDP to 9.2.1.1 (3)), like DIN 1045-1 13.2.1 and SIA 262,
//   bounds both sides together by 0.08 A_c = 144.00 cm²: 81.15 + 81.15 =
//   162.29 cm² > 144.00: not met, though each side alone stays below it.
TEST_F(RovaCalc, DesignStaysWithinTheBoundsOfAMemberInBending) {
    struct Fall {
        const char* was;
        int norm;  // the module's "Norm"
        double b, my;
        bool obenBemessen, symmetrisch;
        double as;  // cm², the bottom group's required area
        const char* zustand;
        bool holds;
        const char* grund;  // the line that says why, "" when it holds
    };
    const Fall faelle[] = {
        {"within x/d", 10, 25.0, 500.0, false, false, 26.50,
         "Bemessungszustand:\t\tx/d = 0.55\tε{\\sub s} = 2.82 ‰ ≥ ε{\\sub yd} = 2.17 ‰", true, ""},
        {"beyond x/d", 10, 25.0, 550.0, false, false, 35.12,
         "Bemessungszustand:\t\tx/d = 0.65\tε{\\sub s} = 1.90 ‰ < ε{\\sub yd} = 2.17 ‰", false,
         "\\cf6 x/d = 0.65 > 0.62: ε{\\sub s} = 1.90 ‰ < ε{\\sub yd} = 2.17 ‰: die Zugbewehrung erreicht die "
         "Streckgrenze nicht, die Druckzone trägt das Moment nur mit Druckbewehrung: \\cf6 nicht erfüllt"},
        {"beyond x/d with both groups", 10, 25.0, 900.0, true, false, 92.00,
         "Bemessungszustand:\t\tx/d = 0.75\tε{\\sub s} = 1.16 ‰ < ε{\\sub yd} = 2.17 ‰", false,
         "\\cf6 x/d = 0.75 > 0.62: ε{\\sub s} = 1.16 ‰ < ε{\\sub yd} = 2.17 ‰: die Zugbewehrung erreicht die "
         "Streckgrenze nicht, die Druckzone trägt das Moment nur mit Druckbewehrung: \\cf6 nicht erfüllt"},
        {"within A_s,max", 1, 30.0, 1400.0, true, true, 63.05,
         "Bemessungszustand:\t\tx/d = 0.18\tε{\\sub s} = 16.29 ‰ ≥ ε{\\sub yd} = 2.17 ‰", true, ""},
        {"beyond A_s,max", 1, 30.0, 1800.0, true, true, 81.13,
         "Bemessungszustand:\t\tx/d = 0.19\tε{\\sub s} = 15.41 ‰ ≥ ε{\\sub yd} = 2.17 ‰", false,
         "\\cf6 A{\\sub s,vorh} (Zug) = 81.13 cm² > A{\\sub s,max} = 0.04 A{\\sub c} = 72.00 cm² (EN 1992-1-1 9.2.1.1 (3)): "
         "\\cf6 nicht erfüllt"},
        {"just beyond A_s,max", 1, 30.0, 1650.0, true, true, 74.35,
         "Bemessungszustand:\t\tx/d = 0.18\tε{\\sub s} = 15.70 ‰ ≥ ε{\\sub yd} = 2.17 ‰", false,
         "\\cf6 A{\\sub s,vorh} (Zug) = 74.35 cm² > A{\\sub s,max} = 0.04 A{\\sub c} = 72.00 cm² (EN 1992-1-1 9.2.1.1 (3)): "
         "\\cf6 nicht erfüllt"},
        {"beyond A_s,max of both sides together", 10, 30.0, 1800.0, true, true, 81.15,
         "Bemessungszustand:\t\tx/d = 0.19\tε{\\sub s} = 15.09 ‰ ≥ ε{\\sub yd} = 2.17 ‰", false,
         "\\cf6 A{\\sub s,vorh} = 81.15 + 81.15 = 162.29 cm² > A{\\sub s,max} = 0.08 A{\\sub c} = 144.00 cm² (EC2 NA (DE) "
         "9.2.1.1 (3)): \\cf6 nicht erfüllt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CRovaCalcData d;
        rova_test::Rectangle(d, f.b, 60.0);
        d.rec.ein.m_Norm = RovaCodeOf(f.norm);
        if (f.symmetrisch)
            d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 6, 20, 9.42, 3.5, 10.5),
                                rova_test::Edge(1, 2, 4, 6, 20, 9.42, 3.5, 10.5)};
        else
            d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 6, 20, 12.57, 3.5, 16.0 / 3.0),
                                rova_test::Edge(1, f.obenBemessen ? 2 : 0, 3, 3, 12, 2.26, 3.9, 0.0)};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "M", {0, 0, 0, 0, f.my, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, "Bemessung " + std::to_string(&f - faelle));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        EXPECT_EQ(Holds(doc), f.holds);
        CRovaCalcData back;
        back.ReadResults(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        EXPECT_NEAR(back.rec.erg.m_Nachweis[0].m_G1erfAs, f.as, 0.01);
        const Texts& lines = rtf.Lines();
        EXPECT_EQ(LineStartingWith(lines, "Bemessungszustand"), f.zustand);
        // A design that does not hold is not "bemessen".
        EXPECT_EQ(LineStartingWith(lines, "\\b Bewehrung bemessen").empty(), !f.holds);
        if (*f.grund) EXPECT_EQ(LineStartingWith(lines, f.grund), f.grund);
    }
    EXPECT_TRUE(Messages().empty());
}

// A_s,max bounds the bars laid, not only the area the design needs (EN
// 1992-1-1 9.2.1.1 (3): 0.04 A_c for the tension reinforcement). A
// rectangle 20 x 30 (A_c = 600 cm², A_s,max = 24.00 cm²) with two 40 mm
// bars at the bottom corners (2 x 12.57 = 25.13 cm², c = 3 cm, d = 25 cm)
// and two 12 mm bars at the top corners (c = 2 cm, axis 2.6 cm), designed
// for My = 30 kNm: the design needs about 0.030 / (0.9 x 0.25 x 434.78) =
// 3.1 cm², its compression zone x = 0.17 d = 4.3 cm holds the top bars; the
// bars laid in tension are 25.13 cm² > 24.00: not met (it read "erfüllt"
// with the 2.9 cm² the design needs). 21 x 30 (A_c = 630 cm², A_s,max =
// 25.20 cm²): 25.13 <= 25.20, met.
TEST_F(RovaCalc, AsMaxBoundsTheBarsLaid) {
    const struct {
        double b;
        bool holds;
        const char* grenze;
    } faelle[] = {
        {20.0, false,
         "\\cf6 A{\\sub s,vorh} (Zug) = 25.13 cm² > A{\\sub s,max} = 0.04 A{\\sub c} = 24.00 cm² (EN 1992-1-1 9.2.1.1 (3)): "
         "\\cf6 nicht erfüllt"},
        {21.0, true,
         "A{\\sub s,vorh} (Zug) = 25.13 cm² ≤ A{\\sub s,max} = 0.04 A{\\sub c} = 25.20 cm² (EN 1992-1-1 9.2.1.1 (3)): erfüllt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.b);
        CRovaCalcData d;
        rova_test::Rectangle(d, f.b, 30.0);
        d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 3, 10, 40, 25.13, 3.0, 0.0),
                            rova_test::Edge(1, 2, 3, 3, 12, 2.26, 2.0, 0.0)};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "M", {0, 0, 0, 0, 30, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, "As,max " + std::to_string(static_cast<int>(f.b)));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        EXPECT_EQ(Holds(doc), f.holds);
        CRovaCalcData back;
        back.ReadResults(doc);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        EXPECT_LT(back.rec.erg.m_Nachweis[0].m_G1erfAs, 4.0);  // the design needs a few cm² only
        EXPECT_EQ(LineStartingWith(rtf.Lines(), f.grenze), f.grenze);
    }
    EXPECT_TRUE(Messages().empty());
}

// Shear with two components: b_w is never wider than the section across the
// shear, whatever the number of its components, and rho_l counts the bars
// the bending of the shear puts in tension (EC2 6.2.1 (3), 6.2.2 (1)). EC2,
// 40 x 70, C55/67, B500B, four 25 mm bars at the bottom (19.63 cm², c = 3.5
// cm, axis 4.75 cm: d = 65.25 cm), two 12 mm bars at the top corners, both
// groups designed; N = +200 kN, My = 380, Mz = 60 kNm, Vz = 250 kN, Vy = 0
// or 40 kN. Across Vz the section is 40 cm wide, across Vy 70: b_w = 40 cm
// either way (with Vy it read 40.95 cm, measured along the skew zero line,
// and V_Rd,c 143.7 kN). A_sl: the four bottom bars as laid, 19.63 cm² (the
// check's design needs 16.32 cm² of them), not the top bar that Mz pulls.
// rho_l = 19.63 / (40 x 65.25) = 0.0075211, k = 1 + sqrt(0.2 / 0.6525) =
// 1.55364, sigma_cp = -0.2 / 0.28 = -0.71429 MN/m²: V_Rd,c = (0.12 x
// 1.55364 x (0.75211 x 55)^(1/3) - 0.15 x 0.71429) x 0.40 x 0.6525 =
// (0.64485 - 0.10714) x 0.2610 = 140.3 kN (EC2 (6.2a)).
TEST_F(RovaCalc, ShearWithTwoComponentsTakesTheWebAcrossVz) {
    for (const double vy : {0.0, 40.0}) {
        SCOPED_TRACE(vy);
        CRovaCalcData d;
        rova_test::Rectangle(d, 40.0, 70.0);
        d.rec.ein.m_BetonID = HoleBetonIndex(kBemEc2, "C55/67");
        d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 7, 25, 19.63, 3.5, 10.16),
                            rova_test::Edge(1, 2, 3, 3, 12, 2.26, 3.9, 0.0)};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "V", {200, vy, 250, 0, 380, 60, 0, 0}, {0, 1, 0, 0, 0, 0})});
        RecordingRtfOutput rtf;
        const CRovaCalcData::RovaErg e = OneCheck(d, rtf);
        EXPECT_LT(e.m_G1erfAs, 19.63);  // the bars laid are more than the design needs
        EXPECT_NEAR(e.m_Schub_Vrct, 140.30, 0.05);
        const Texts& lines = rtf.Lines();
        EXPECT_EQ(LineStartingWith(lines, "Stegbreite"), "Stegbreite\t\t\tb{\\sub w}  = 40.00 cm (kleinste Breite der Zugzone)");
        EXPECT_EQ(LineStartingWith(lines, "Längsbewehrungsgrad"),
                  "Längsbewehrungsgrad\t\tρ{\\sub l}    = 0.0075 (A{\\sub sl}: die Stäbe, die die Biegung um y zu V{\\sub z} "
                  "zieht)");
        const std::string vrdc = "Querkrafttragfähigkeit\t\tV{\\sub Rd,c}  = 140.3 kN";
        EXPECT_EQ(LineStartingWith(lines, "Querkrafttragfähigkeit").substr(0, vrdc.size()), vrdc);
    }
    EXPECT_TRUE(Messages().empty());
}

// SIA 262 4.3.5 carries a torque by the links and the stringers of the
// substitute hollow section; the concrete takes no share of it. Rectangle
// 30 x 50, C25/30 (tau_cd = 1.0 MN/m²), B500B (f_sd = 434.78 MN/m²), My =
// 120 kNm, d = 45.5 cm, z = 0.9 d = 40.95 cm, a = 25° (cot a = 2.1445),
// wall d_m / 8 = 3.75 cm: A_k = 26.25 x 46.25 = 0.121406 m², u_k = 1.45 m.
// V_Rdt, the web's resistance without links: 1 / (1 + 2.2 x 0.455) x 1.0 x
// 0.455 x 0.30 = 68.2 kN (SIA 262 (37)). Per wall a_sw,T = T_d / (2 A_k
// f_sd cot a), beside it A_sl,T = T_d u_k cot a / (2 A_k f_sd):
// - T_d = 25 kNm, V_d = 110 kN: 1.10 cm²/m, 7.36 cm² (it read 0.00 as V_di =
//   0.4095 x 0.025 / (2 x 0.121406) = 42.2 kN < V_Rdt, although V_d = 110 >
//   68.2 kN needs links); T_d = 60 kNm: 2.65 cm²/m, 17.67 cm²; T_d = 0.5
//   kNm: 0.02 cm²/m, 0.15 cm² (it counted as no torque); V_d = 20 kN (no
//   shear links) with T_d = 25 kNm: 1.10 cm²/m all the same.
TEST_F(RovaCalc, SiaTorsionLinksWheneverATorqueActs) {
    const struct {
        double t, v;
        double aswT, aslT;
        const char* vdi;
    } cases[] = {{25.0, 110.0, 1.10, 7.36, "42.2"},
                 {60.0, 110.0, 2.65, 17.67, "101.2"},
                 {0.5, 110.0, 0.02, 0.15, "0.8"},
                 {25.0, 20.0, 1.10, 7.36, "42.2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.t) + " kNm, " + std::to_string(c.v) + " kN");
        CRovaCalcData d;
        rova_test::SiaTorsionRectangle(d, 8, 3.75);
        d.rec.ein.m_MassLiniendaten[0] = 50.0;
        d.rec.ein.m_Liniendaten = {50, 30, 50, 30};
        d.rec.ein.m_Punkte = {{-15, 0}, {-15, -50}, {15, -50}, {15, 0}};
        d.rec.ein.m_SchubPY = {-1.875, 1.875 - 50.0, 1.875 - 50.0, -1.875};
        d.rec.ein.m_BetonID = HoleBetonIndex(kBemSia262, "C25/30");
        d.rec.kept.m_SchubTheta = 0.0;
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "T", {0, 0, c.v, c.t, 120, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
        RecordingRtfOutput rtf;
        const CRovaCalcData::RovaErg e = OneCheck(d, rtf);
        EXPECT_NEAR(e.m_Schub_Aswb, c.aswT, 0.005);
        EXPECT_NEAR(e.m_Schub_Aswl, c.aslT, 0.005);
        const Texts& lines = rtf.Lines();
        EXPECT_EQ(LineStartingWith(lines, "Querkraftwiderstand des Stegs"),
                  std::string("Querkraftwiderstand des Stegs\tV{\\sub Rdt}   = 68.2 kN (ohne Bügel, wie V{\\sub Rd})"
                              "\tScheibenquerkraft\tV{\\sub di}    = ") +
                      c.vdi + " kN ");
        EXPECT_EQ(LineStartingWith(lines, "\\b ⇒ erf. Bügelbewehrung(Tor.)"),
                  FormatTextV("\\b ⇒ erf. Bügelbewehrung(Tor.)\ta{\\sub sw,T} = T{\\sub d}/(2 A{\\sub k} f{\\sub sd} cot α) = "
                              "%.2f cm²/m je Wand (SIA 262 4.3.5)",
                              c.aswT));
        EXPECT_EQ(LineStartingWith(lines, "\\b ⇒ erf. Torsionslängsbewehrung"),
                  FormatTextV("\\b ⇒ erf. Torsionslängsbewehrung\tA{\\sub sl,T} = T{\\sub d} u{\\sub k} cot α/(2 A{\\sub k} "
                              "f{\\sub sd}) = %.2f cm² (SIA 262 4.3.5)",
                              c.aslT));
    }
    EXPECT_TRUE(Messages().empty());
}

// A column keeps its design: axial compression with e_d / h <= 3.5 (30 x
// 30, N = -1500 kN, My = 30 kNm: e_d / h = 0.02 / 0.30 = 0.07) is not held
// to the bounds of a member in bending, and says so.
TEST_F(RovaCalc, ColumnKeepsItsDesign) {
    CRovaCalcData d;
    rova_test::Rectangle(d, 30.0, 30.0);
    d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 3, 5, 16, 4.02, 3.7, 0.0),
                        rova_test::Edge(1, 2, 3, 5, 16, 4.02, 3.7, 0.0)};
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "N", {-1500, 0, 0, 0, 30, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
    const QVDOMHANDLE doc = Position(d);
    RecordingRtfOutput rtf;
    ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    EXPECT_TRUE(Holds(doc));
    EXPECT_EQ(LineStartingWith(rtf.Lines(), "Druckglied"),
              "Druckglied (e{\\sub d}/h ≤ 3.5): die Grenzen eines Biegebauteils für x/d und A{\\sub s,max} gelten nicht");
    EXPECT_EQ(LineStartingWith(rtf.Lines(), "A{\\sub s}"), "");
}

// A shear check stands on the lever arm and the longitudinal bars of its
// own bending design. EC2, 30 x 50 with the default bars at the top and
// the bottom (A_s,max = 0.04 x 1500 = 60.00 cm² for
// each side, EN 1992-1-1 9.2.1.1 (3)), V_Ed = 200 kN: under My = 600 kNm
// the bars designed stay within it (by hand about 600 / (43.5 x 0.41) = 34
// cm² a side) and the shear block gives its own verdict; under My = 1300
// kNm they need about 1300 / (43.5 x 0.41) = 73 cm² a side, beyond it: the
// design fails, and the shear check that stood on it read "Nachweis
// erfüllt" where it now says it was not made, and why.
TEST_F(RovaCalc, ShearIsNotCheckedOnADesignThatDoesNotHold) {
    const struct {
        double my;
        bool checked;
    } cases[] = {{600, true}, {1300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.my);
        CRovaCalcData d;
        rova_test::Rectangle(d, 30.0, 50.0);
        d.rec.ein.m_Rand.clear();  // the default 2 Ø 6 at the top and the bottom, raised alike
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "M", {0, 0, 200, 0, c.my, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, "Schub " + std::to_string(&c - cases));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        EXPECT_EQ(Holds(doc), c.checked);
        const std::string nicht = LineStartingWith(rtf.Lines(), "\\cf6 \\b Schubnachweis nicht geführt");
        EXPECT_EQ(LineStartingWith(rtf.Lines(), "\\b Nachweis erfüllt").empty(), !c.checked);
        if (c.checked) {
            EXPECT_EQ(nicht, "");
        } else {
            EXPECT_NE(nicht.find("A{\\sub s,max} = 60.00 cm²"), std::string::npos) << nicht;
        }
    }
}

// A design whose minimum ratio already carries the forces says what
// governs its area. A circle D = 50 cm (the kernel's outline of 20 edges:
// A_c = 10 x 25² x sin 18° = 1931.4 cm²), EC2 NA (DE), C30/37, ten Ø 20 to
// be increased, N = -1200 kN, My = 150, Mz = 80 kNm: the pre-design starts
// from μ_min = 0.40 % (7.73 cm², 0.773 cm² a bar), which carries the
// forces with ν above 1; the area designed is
// μ_min / ν of A_c. By hand the least area that reaches ν = 1 is about 0.30
// cm² a bar (3.0 cm²): the design is on the safe side, and the report
// names the ratio that governs it. A design that needs more than the
// minimum ratio (the rectangle 30 x 50 under My = 300 kNm) says nothing of it.
TEST_F(RovaCalc, DesignFromTheMinimumRatioSaysWhatGovernsIt) {
    CRovaCalcData d;
    rova_test::Circle(d, 50.0);
    d.rec.ein.m_Norm = DesignCode::Ec2De;
    d.rec.ein.m_Rand.clear();
    for (int k = 0; k < 20; k += 2) d.rec.ein.m_Rand.push_back(rova_test::Edge(k, 1, 0, 6, 20, 3.14, 4.0, 0.0));
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "Stütze", {-1200, 0, 0, 0, 150, 80, 0, 0}, {0, 0, 1, 0, 0, 0})});
    const QVDOMHANDLE doc = Position(d, "Kreis");
    RecordingRtfOutput rtf;
    ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
    CRovaCalcData back;
    back.ReadResults(doc);
    ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
    const double jeStab = back.rec.erg.m_Nachweis[0].m_G1erfAs;
    EXPECT_GT(jeStab, 0.30);
    EXPECT_LT(jeStab, 0.773);
    const std::string line = LineStartingWith(rtf.Lines(), "maßgebend: der Mindestbewehrungsgrad");
    ASSERT_FALSE(line.empty());
    EXPECT_NE(line.find("μ{\\sub min} = 0.40 %"), std::string::npos) << line;
    // The ratio printed is the area designed: μ_min / ν x A_c / 10 bars.
    double mu = 0.0;
    ASSERT_EQ(std::sscanf(line.substr(line.find("bemessen ist μ{\\sub min}/ν = ") +
                                      std::string("bemessen ist μ{\\sub min}/ν = ").size())
                              .c_str(),
                          "%lf", &mu),
              1);
    EXPECT_NEAR(mu / 100.0 * 1931.4 / 10.0, jeStab, 0.001);

    CRovaCalcData r;
    rova_test::Rectangle(r, 30.0, 50.0);
    rova_test::SetCollectives(r, {rova_test::Collective(1, 0, "M", {0, 0, 0, 0, 300, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
    RecordingRtfOutput rrtf;
    ASSERT_EQ(RovaCalcFunc(Position(r, "Balken"), 1, &rrtf), 1);
    EXPECT_EQ(LineStartingWith(rrtf.Lines(), "maßgebend: der Mindestbewehrungsgrad"), "");
}

// A column's bars against the largest area its code allows, the gross
// area A_c = 30 x 30 = 900 cm²: EN 1992-1-1 9.5.2 (3) recommends 0.04 A_c =
// 36.00 cm² outside laps, the German annex (NA 9.5.2 (3)) 0.09 A_c = 81.00
// cm². By hand, centric compression at eps_c2 = -2.0 per mille (sigma_s =
// 400 MN/m²) with My = 30 kNm beside it: EC2, C30/37, f_cd = 30 / 1.5 =
// 20.0 MN/m²: N = -2500 kN needs about (2500 - 900 x 2.0) / (40.0 - 2.0) =
// 18 cm² (2.0 %), N = -3300 kN about (3300 - 1800) / 38.0 = 39.5 cm² (4.4 %)
// and more with the moment, beyond 0.04 A_c; under the German annex
// (f_cd = 0.85 x 30 / 1.5 = 17.0) -3300 kN needs about (3300 - 1530) /
// 38.3 = 46 cm² (5.1 %), within 0.09 A_c.
TEST_F(RovaCalc, ColumnBarsStayWithinTheLargestAreaOfItsCode) {
    const struct {
        DesignCode norm;
        double n;
        const char* grenze;  // the bound as the line prints it
        bool holds;
    } cases[] = {
        {DesignCode::Ec2, -2500, "A{\\sub s,max} = 0.04 A{\\sub c} = 36.00 cm²", true},
        {DesignCode::Ec2, -3300, "A{\\sub s,max} = 0.04 A{\\sub c} = 36.00 cm²", false},
        {DesignCode::Ec2De, -3300, "A{\\sub s,max} = 0.09 A{\\sub c} = 81.00 cm²", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        CRovaCalcData d;
        rova_test::Rectangle(d, 30.0, 30.0);
        d.rec.ein.m_Norm = c.norm;
        d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 3, 5, 16, 4.02, 3.7, 0.0),
                            rova_test::Edge(1, 2, 3, 5, 16, 4.02, 3.7, 0.0)};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "N", {c.n, 0, 0, 0, 30, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, "Stuetze " + std::to_string(&c - cases));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        EXPECT_EQ(Holds(doc), c.holds);
        const std::string line = LineStartingWith(rtf.Lines(), std::string(c.holds ? "" : "\\cf6 ") + "Druckglied: A");
        EXPECT_NE(line.find(c.grenze), std::string::npos) << line;
        EXPECT_NE(line.find(c.holds ? "): erfüllt" : "): \\cf6 nicht erfüllt"), std::string::npos) << line;
    }
}

// The concrete's net area: the bars take the place of the concrete around
// them. DIN 1045-1, C70/85 (f_cd = 0.85 x 70 / (1.5 / (1.1 - 70 / 500)) =
// 38.08 MN/m², eps_c2 = -2.10 per mille, Table 9), 30 x 30 with 10 Ø 25 =
// 49.09 cm² (rho = 5.45 %, within the 9 % of DIN 1045-1 13.5.2), centric
// compression at -2.10 per mille: sigma_s = 200000 x 0.0021 = 420.0 MN/m²,
// N_Rd = (900 - 49.08) x 3.808 + 49.08 x 42.0 = 3240.3 + 2061.4 = 5301.7 kN.
// N = -5000 kN holds (nu = 1.060); -5400 kN fails (nu = 0.982), where the
// gross area (900 x 3.808 + 2061.4 = 5488.6 kN) read 1.016 and held.
TEST_F(RovaCalc, HeavilyReinforcedColumnTakesTheNetConcreteArea) {
    const struct {
        double n;
        const char* urteil;
    } faelle[] = {{5000.0, "\\cf1 \\b Bruchsicherheit:\t\tν       = 1.060 > 1: erfüllt"},
                  {5400.0, "\\cf6 \\b Bruchsicherheit:\t\tν       = 0.982 < 1: \\cf6 nicht erfüllt"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        CRovaCalcData d;
        rova_test::Rectangle(d, 30.0, 30.0);
        d.rec.ein.m_Norm = RovaCodeOf(0);
        d.rec.ein.m_BetonID = HoleBetonIndex(kBemDin1045_1, "C70/85");
        d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 7, 25, 24.54, 3.5, 5.0),
                            rova_test::Edge(1, 2, 4, 7, 25, 24.54, 3.5, 5.0)};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "N", {-f.n, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0})});
        RecordingRtfOutput rtf;
        const CRovaCalcData::RovaErg e = OneCheck(d, rtf);
        EXPECT_NEAR(e.m_Nu, -5301.7, 0.5);
        EXPECT_NEAR(e.m_BruchSicherheit, 5301.7 / f.n, 1e-4);
        const Texts& lines = rtf.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("7 0 ") + f.urteil), lines.end()) << f.urteil;
    }
}

// b_w is never wider than the section across the shear force (EC2 6.2.1,
// Fig. 6.3). 40 x 70, EC2, 4 Ø 20 at the bottom, N = +300 kN, My = 200 kNm,
// Vz = 150 kN: without Mz the tension zone's smallest width is the section's
// 40 cm and V_Rd,max = 0.528 x 20 x 0.40 x 0.9 x 0.655 / (2.5 + 0.4) = 858.6
// kN (nu = 0.6 (1 - 30/250), cot theta = 2.5, z = 0.9 d); with Mz = 40 or
// 80 kNm the zero line turns and the width measured along it exceeded 40 cm
// (it gave 40.86 cm): b_w stays 40 cm, the tension zone's width measured
// across Vz, as wide as the section there.
TEST_F(RovaCalc, ShearWebIsNeverWiderThanTheSection) {
    const struct {
        double mz;
        const char* herkunft;
    } faelle[] = {{0.0, "(kleinste Breite der Zugzone)"},
                  {40.0, "(kleinste Breite der Zugzone)"},
                  {80.0, "(kleinste Breite der Zugzone)"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.mz);
        CRovaCalcData d;
        rova_test::Rectangle(d, 40.0, 70.0);
        d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 6, 20, 12.57, 3.5, 31.0 / 3.0),
                            rova_test::Edge(1, 2, 3, 3, 12, 2.26, 3.9, 0.0)};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "V", {300, 0, 150, 0, 200, f.mz, 0, 0}, {0, 1, 0, 0, 0, 0})});
        RecordingRtfOutput rtf;
        const CRovaCalcData::RovaErg e = OneCheck(d, rtf);
        EXPECT_NEAR(g_RovaBemessung[0].m_Kern.m_bw, 0.40, 1e-9);
        EXPECT_EQ(LineStartingWith(rtf.Lines(), "Stegbreite"), std::string("Stegbreite\t\t\tb{\\sub w}  = 40.00 cm ") + f.herkunft);
        if (f.mz == 0.0) EXPECT_NEAR(e.m_Schub_Vrdmax, 858.6, 0.05);
    }
    EXPECT_TRUE(Messages().empty());
}

// Lines that say what was computed:
// - a crack check whose tensioned edge holds only basic reinforcement (no
//   layer of designed bars, so no h - d) is not made and says why; it
//   stopped the run with "m_Riss_Alfa = inf";
// - the material table prints the steel's limit strain the design takes:
//   25 per mille for B500B under EC2 (DIN 1045-1 9.2.4, German annex 3.2.7;
//   the database's eps_ud is 45), the steel's own 22.5 per mille for B500A
//   (0.9 x 25, EC2 3.2.7 (2)) where that is smaller;
// - a shear force alone on a circle is designed with V_Ed as typed (it read
//   V_Ed = 0.0 kN and failed), a rectangle under Vz alone takes the bottom
//   bars as its tension reinforcement (DIN 1045-1, 30 x 50, 3 Ø 20 at d =
//   45.5 cm: rho_l = 9.42 / (30 x 45.5) = 0.00690, kappa = 1 + sqrt(0.2 /
//   0.455) = 1.663, V_Rd,ct = 0.10 x 1.663 x (0.690 x 30)^(1/3) x 0.30 x
//   0.455 = 62.3 kN; it took the top bars too and read 67.0);
// - without a torque no torsion links, not even their minimum (0.84 cm²/m
//   of t_ef 9 cm by DIN 1045-1 13.2.3, 0.79 by EC2 9.2.2 (5) were stored).
TEST_F(RovaCalc, LinesSayWhatWasComputed) {
    {
        SCOPED_TRACE("crack check on basic reinforcement");
        CRovaCalcData d;
        rova_test::Rectangle(d, 30.0, 50.0);
        d.rec.ein.m_Rand = {rova_test::Edge(3, 0, 4, 6, 20, 9.42, 3.5, 10.0),
                            rova_test::Edge(1, 0, 3, 3, 12, 2.26, 3.9, 0.0)};
        rova_test::SetCollectives(d, {rova_test::Collective(1, 3, "M", {0, 0, 0, 0, 80, 0, 0, 0}, {0, 0, 0, 0, 0, 1})});
        const QVDOMHANDLE doc = Position(d, "Riss");
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_FALSE(Holds(doc));
        EXPECT_EQ(LineStartingWith(rtf.Lines(), "\\cf6 \\b Rissnachweis nicht geführt"),
                  "\\cf6 \\b Rissnachweis nicht geführt: die gezogene Kante (unten) hat keine Bewehrungslage, deren "
                  "Durchmesser und Achsabstand der Nachweis braucht (Randbewehrung der Eigenschaft untere bzw. obere "
                  "Bewehrung)");
        EXPECT_EQ(LineStartingWith(rtf.Lines(), "Grenzdurchmesser"), "");
    }
    for (const auto& [stahl, grenze] : {std::pair{"B500B", "18 25.00"}, std::pair{"B500A", "18 22.50"}}) {
        SCOPED_TRACE(stahl);
        CRovaCalcData d;
        rova_test::Rectangle(d);
        d.rec.ein.m_BiegeStahlID = d.rec.ein.m_SchubStahlID = HoleStahlIndex(kBemEc2, stahl);
        ASSERT_GE(d.rec.ein.m_BiegeStahlID, 0);
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "M", {0, 0, 0, 0, 100, 0, 0, 0}, {1, 0, 0, 0, 0, 0})});
        RecordingRtfOutput rtf;
        OneCheck(d, rtf);
        const Texts& lines = rtf.Lines();
        const auto su = std::find(lines.begin(), lines.end(), "18 ε{\\sub su}");
        ASSERT_NE(su, lines.end());
        EXPECT_NE(std::find(su, lines.end(), grenze), lines.end());
    }
    {
        SCOPED_TRACE("shear alone");
        const struct {
            const char* was;
            void (*position)(CRovaCalcData&);
            double vrdct;  // kN, 0 = not by hand
        } faelle[] = {{"circle", [](CRovaCalcData& d) { rova_test::Circle(d, 40.0); }, 0.0},
                      {"rectangle", [](CRovaCalcData& d) { rova_test::Rectangle(d); }, 62.3}};
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.was);
            CRovaCalcData d;
            f.position(d);
            d.rec.ein.m_Norm = RovaCodeOf(0);
            rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "V", {0, 0, 80, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
            const QVDOMHANDLE doc = Position(d, f.was);
            RecordingRtfOutput rtf;
            ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1);
            EXPECT_TRUE(Holds(doc));
            EXPECT_EQ(LineStartingWith(rtf.Lines(), "Bemessungsquerkraft"), "Bemessungsquerkraft\t\tV{\\sub Ed}  = 80.0 kN");
            CRovaCalcData back;
            back.ReadResults(doc);
            ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
            if (f.vrdct > 0.0)
                EXPECT_NEAR(back.rec.erg.m_Nachweis[0].m_Schub_Vrct, f.vrdct, 0.05);
            else
                EXPECT_GT(back.rec.erg.m_Nachweis[0].m_Schub_Vrct, 0.0);
        }
    }
    for (int norm : {0, 1}) {
        SCOPED_TRACE(norm);
        CRovaCalcData d;
        rova_test::Rectangle(d);
        d.rec.ein.m_Norm = RovaCodeOf(norm);
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "V", {0, 0, 100, 0, 100, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
        RecordingRtfOutput rtf;
        const CRovaCalcData::RovaErg e = OneCheck(d, rtf);
        EXPECT_EQ(e.m_Schub_Aswb, 0.0);
        EXPECT_EQ(e.m_Schub_AsMinTorsionB, 0.0);
        EXPECT_EQ(e.m_Schub_AsMinTorsionL, 0.0);
        EXPECT_EQ(LineStartingWith(rtf.Lines(), "\\b Schub aus"), "\\b Schub aus Querkraft,Torsion");
    }
}

// A plate's mesh is either the minimum its design raises ("Bemessen" 1, a
// new plate) or the reinforcement provided, checked as it stands (0, every
// position written before the switch). The strip 20 cm thick (C30/37,
// B500B, EC2: f_cd = 20 MN/m²) with Ø 10 / 20 cm in every layer (3.95
// cm²/m with the table's 0.79 cm² a bar) takes mxx alone; its bottom u
// layer lies at d = 20 - 3 - 1.0 / 2 = 16.5 cm. By hand with the
// parabola-rectangle diagram and the steel's inclined top branch (EC2 3.2.7
// (2): f_yd = 434.8 at 2.17 ‰ up to k f_yk / γ_s = 1.08 x 500 / 1.15 = 469.6
// MN/m² at ε_uk = 50 ‰), which the plate's design takes:
// - mxx = 54.45 kNm/m: μ_Eds = 0.05445 / (1.0 x 0.165² x 20) = 0.100; the
//   concrete at 3.5 ‰, ξ = 0.1306 (ε_s = 3.5 (1 - ξ) / ξ = 23.3 ‰), ω =
//   0.8095 ξ = 0.1057 (the design table's 0.1056); σ_s = 434.8 + 0.7276 x
//   (23.3 - 2.17) = 450.2 MN/m²; a_s = 0.1057 x 100 x 16.5 x 20 / 450.2 =
//   7.75 cm²/m, within 1.5 %.
// - mxx = 10 kNm/m: μ_Eds = 0.0184; the steel at its limit, the concrete
//   at about 1.5 ‰, ω = 0.0186; σ_s about 466 MN/m²: a_s = 1.32 cm²/m,
//   which the mesh holds; within 5 %, as a compression zone of 0.8 cm lies
//   in few of the layers the plate is computed in.
TEST_F(RovaCalc, PlateMeshIsRaisedWhereItIsAMinimumAndCheckedWhereProvided) {
    const struct {
        int bemessen;
        double mxx;
        bool met;
        const char* line;  // the bottom u layer's verdict up to its required area
        double erf;        // that area by hand
        const char* after;
    } cases[] = {
        {1, 54.45, true, "as unten u: Bewehrung bemessen \u21D2 erf. = ", 7.75,
         " cm²/m (Mindestbewehrung Ø 10 / 20.00 cm = 3.95 cm²/m wird erhöht): erfüllt"},
        {0, 54.45, false, "as unten u: erf. = ", 7.75, " cm²/m > vorh. = 3.95 cm²/m: \\cf6 nicht erfüllt"},
        {1, 10.0, true, "as unten u: erf. = ", 1.32, " cm²/m ≤ vorh. = 3.95 cm²/m: erfüllt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bemessen) + " " + std::to_string(c.mxx));
        win::test::ResetMessageBoxes();
        CRovaCalcData d;
        rova_test::Plate(d);
        d.m_moduleName = "B4";
        d.rec.ein.m_Rand.clear();
        d.rec.ein.m_durch_unten_u = d.rec.ein.m_durch_unten_v = 2;  // 10 mm
        d.rec.ein.m_abst_unten_u = 20.0;
        d.rec.ein.m_PlatteBemessen = c.bemessen;
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "Feld", {0, 0, 0, 0, 0, c.mxx, 0, 0},
                                                            {0, 0, 1, 0, 0, 0})});
        const QVDOMHANDLE doc = Position(d, "Platte " + std::to_string(&c - cases));
        RecordingRtfOutput rtf;
        ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1) << (Messages().empty() ? "" : Messages().front());
        const std::string line = LineStartingWith(rtf.Lines(), c.line);
        ASSERT_FALSE(line.empty());
        const std::size_t at = std::string(c.line).size();
        const double erf = std::stod(line.substr(at));
        EXPECT_NEAR(erf, c.erf, (c.erf > 2.0 ? 0.015 : 0.05) * c.erf) << line;
        EXPECT_EQ(line.substr(line.find(' ', at)), c.after) << line;
        EXPECT_EQ(UnsatisfiedChecks(QVDOM_GetRootElement(doc)).empty(), c.met);
        // The report says what the mesh is, where it is a minimum.
        EXPECT_EQ(LineStartingWith(rtf.Lines(), "Das Netz ist Mindestbewehrung").empty(), c.bemessen == 0);
    }
}

// The plate's layers are designed in strips 100 cm wide with the steel law
// of the code's design: linear up to f_yd, then the horizontal branch (EN
// 1992-1-1 3.2.7 (2) b)); the report names it and, per direction, the strip
// and the forces it is designed for, with the tension each layer designed
// takes. By hand, the plate 20 cm thick in pure tension n_xx = 200 kN/m: both
// u layers at f_yd = 500 / 1.15 = 434.78 MN/m² hold 200 / 43.478 = 4.60
// cm²/m together (B500B: the branch ends at epsilon_ud = 45 per mille; the
// nominal 1 kNm/m the strip takes for a vanishing moment shifts the share
// between them, not the sum; the strip design's iteration ends up to 3 %
// above it, 4.71); the bottom u layer Ø 12 at
// cover 3.0 cm has d = 20 - 3.0 - 0.6 = 16.40 cm, the top one Ø 10 at 3.0 cm
// 20 - 3.0 - 0.5 = 16.50 cm.
TEST_F(RovaCalc, PlateLayersAreDesignedOnTheHorizontalBranch) {
    CRovaCalcData d;
    rova_test::Plate(d);
    d.m_moduleName = "B4";
    d.rec.ein.m_Rand.clear();
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "Zug", {0, 0, 200, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
    const QVDOMHANDLE doc = Position(d, "Platte im Zug");
    RecordingRtfOutput rtf;
    ASSERT_EQ(RovaCalcFunc(doc, 1, &rtf), 1) << (Messages().empty() ? "" : Messages().front());
    CRovaCalcData back;
    back.ReadResults(doc);
    ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
    const CRovaCalcData::RovaErg& e = back.rec.erg.m_Nachweis[0];
    const double summe = e.m_Flae_asunten_u + e.m_Flae_asoben_u;
    EXPECT_GE(summe, 200.0 / 43.478 - 0.005);
    EXPECT_LE(summe, 1.03 * 200.0 / 43.478);
    const Texts& lines = rtf.Lines();
    EXPECT_EQ(LineStartingWith(lines, "Betonstahl der Lagen"),
              "Betonstahl der Lagen: linear bis f{\\sub yd} = 434.8 MN/m² bei ε{\\sub yd} = 2.17 ‰, dann horizontaler "
              "Ast bis ε{\\sub su} = 45.00 ‰ (EN 1992-1-1 3.2.7 (2) b))");
    const std::string u = LineStartingWith(lines, "Richtung u");
    const std::string strip = "Richtung u: Streifen 100 cm breit, h = 20.00 cm, d{\\sub unten} = 16.40 cm, d{\\sub "
                              "oben} = 16.50 cm, bemessen für n = 200.";
    EXPECT_EQ(u.substr(0, strip.size()), strip);
    EXPECT_NE(u.find(FormatTextV("as unten u = %.2f cm²/m, Zugkraft a{\\sub s} f{\\sub yd} = %.1f kN/m",
                                 e.m_Flae_asunten_u, e.m_Flae_asunten_u * 43.478)),
              std::string::npos)
        << u;
}

// Both shear components, Vy governing under biaxial bending: the T-beam
// example (EC2, C30/37, B500B) with Vy = 300, Vz = 50 kN, My = 200, Mz =
// 300 kNm, the shear check alone. Across Vy the web is the flange's 20 cm
// and A_sl the bars the bending about z pulls (EC2 6.2.2 (1)); taking the
// strain of the whole plane counted the bars only My pulls and gave rho_l
// 0.0178, z 49.02 cm, V_Rd,max 357.0 kN, 5.71 cm²/m. The values are those
// of the checking engineer's case; by hand from the lever arm z = 50.37 cm
// of the bending (its plane is the kernel's): V_Ed = sqrt(300² + 50²) =
// 304.1 kN; cot theta = 2.5 (none prescribed); V_Rd,max = nu f_cd b_w z /
// (cot + tan) = 0.528 x 20 x 0.20 x 0.5037 / 2.9 = 366.8 kN (EC2 6.2.3 (3),
// nu = 0.6 (1 - 30/250)); a_sw = V_Ed / (z f_yd cot theta) = 0.3041 /
// (0.5037 x 434.78 x 2.5) = 5.56 cm²/m (EC2 6.2.3 (3) eq. 6.8).
TEST_F(RovaCalc, ShearAcrossVyUnderBiaxialBendingTakesTheBarsMzPulls) {
    CRovaCalcData d;
    rova_test::TBeam(d);
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "Vy", {0, 300, 50, 0, 200, 300, 0, 0}, {0, 1, 0, 0, 0, 0})});
    RecordingRtfOutput rtf;
    const CRovaCalcData::RovaErg e = OneCheck(d, rtf);
    EXPECT_NEAR(e.m_HebelZ, 50.37, 0.005);
    EXPECT_NEAR(e.m_Schub_Vrdmax, 366.8, 0.05);
    EXPECT_NEAR(e.m_Schub_Asw, 5.56, 0.005);
    const Texts& lines = rtf.Lines();
    EXPECT_EQ(LineStartingWith(lines, "Stegbreite"), "Stegbreite\t\t\tb{\\sub w}  = 20.00 cm (kleinste Breite der Zugzone)");
    EXPECT_EQ(LineStartingWith(lines, "Längsbewehrungsgrad"),
              "Längsbewehrungsgrad\t\tρ{\\sub l}    = 0.0167 (A{\\sub sl}: die Stäbe, die die Biegung um z zu V{\\sub y} "
              "zieht)");
    EXPECT_EQ(LineStartingWith(lines, "Bemessungsquerkraft"), "Bemessungsquerkraft\t\tV{\\sub Ed}  = 304.1 kN");
    const std::string druckstrebe = LineStartingWith(lines, "Querkrafttragfähigkeit");
    EXPECT_NE(druckstrebe.find("V{\\sub Rd,max}  = 366.8 kN"), std::string::npos) << druckstrebe;
    EXPECT_EQ(LineStartingWith(lines, "\\b ⇒ erf. Bügelbewehrung"), "\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}     = 5.56 cm²/m");
    EXPECT_TRUE(Messages().empty());
}
