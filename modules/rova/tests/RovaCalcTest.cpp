// The calculation entry: work files in a private folder, input refused
// before the kernel file is written, the two passes, and a design through
// the whole road against the dimensionless design table.
#include "rova/RovaCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Expectations.h"
#include "RovaTestPositions.h"
#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "RecordingRtfOutput.h"
#include "rova/CRovaData.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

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
    void SetUp() override { win::test::ResetMessageBoxes(); }
    void TearDown() override {
        for (QVDOMHANDLE d : m_docs) QVDOM_CloseDoc(d);
        win::test::ResetMessageBoxes();
    }
    QVDOMHANDLE Position(CRovaData& d, const std::string& name = "Pos 1") {
        const QVDOMHANDLE doc = rova_test::MakeDocument(d, m_dir.file(name + ".qvx"));
        m_docs.push_back(doc);
        return doc;
    }
    std::string Report(const std::string& name = "Pos 1") const { return m_dir.file(name + ".rtf"); }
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
    CRovaData d;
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
    using Change = std::function<void(CRovaData&, QVDOMHANDLE)>;
    const struct {
        const char* what;
        Change change;  // on the data before the document is made, or on the document
        const char* message;
    } cases[] = {
        {"double-T", [](CRovaData& d, QVDOMHANDLE) { d.m_Querschnitt = 4; },
         "Für den Querschnitt \"Doppel-T\" gibt es keine Bemessung. Bitte Rechteck, Plattenbalken, Kreis, Kreisring "
         "oder Platte/Schale wählen."},
        {"general", [](CRovaData& d, QVDOMHANDLE) { d.m_Querschnitt = 5; },
         "Für den Querschnitt \"Allgemeiner Querschnitt\" gibt es keine Bemessung. Bitte Rechteck, Plattenbalken, "
         "Kreis, Kreisring oder Platte/Schale wählen."},
        {"missing dimensions", [](CRovaData& d, QVDOMHANDLE) { d.m_MassLiniendaten.resize(1); },
         "Es fehlen Abmessungen des Querschnitts: 1 von 2 sind eingegeben."},
        {"missing shear coordinates", [](CRovaData& d, QVDOMHANDLE) {
             d.m_SchubPX.clear();
             d.m_SchubPY.clear();
         },
         "Es fehlen Koordinaten des Ersatzhohlkastens für Schub und Torsion: 0 von 4 Punkten sind eingegeben."},
        {"open dimension", [](CRovaData& d, QVDOMHANDLE) { d.m_Namen[0] = "h"; },
         "Die Abmessung \"h\" ist noch nicht eingegeben."},
        {"huge AnzNamen", [](CRovaData&, QVDOMHANDLE doc) {
             const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
             QVDOM_SetInt(QVDOM_FindFirstChild(input, "system"), "AnzNamen", 2000000000);
         },
         "Die Querschnittsdaten der Position sind beschädigt: \"AnzNamen\" = 2000000000, es gibt aber nur 2 Namen."},
        {"no check", [](CRovaData& d, QVDOMHANDLE) { d.m_RovaLastdaten[0].Nach_MN = 0; },
         "Bitte mindestens einen Nachweis auswählen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        CRovaData d;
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
        win::test::ResetMessageBoxes();
        CRovaData d;
        if (c.platte)
            rova_test::Plate(d);
        else
            rova_test::Rectangle(d);
        d.m_SchubStahlID = 2;
        d.m_Berechnung = c.berechnung;
        EXPECT_TRUE(RovaCalcPosition(d, 0).calculated);
        EXPECT_EQ(Messages(), Texts(c.times, message));
    }
}

// With "Berechnung" the second pass fixes the maximum required bottom
// reinforcement in the edge groups: the design check then reports the
// reinforcement to place at least.
TEST_F(RovaCalc, MaximumReinforcementPass) {
    CRovaData d;
    rova_test::TBeam(d);
    d.m_Berechnung = 1;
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
    EXPECT_EQ(*minimal, "7 0 \\b minimal einzulegende Bewehrung (unten) as= 15.24 cm{\\super 2}");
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
        CRovaData data;
        rova_test::Rectangle(data, b, 60.0);
        data.m_Rand = {rova_test::Edge(3, 1, 4, 6, 20, 10.0, 3.5, 10.0)};
        const double my_kNm = row.mu * b * d * d * fcd / 1e3;  // cm³ MN/m²
        rova_test::SetCollectives(data, {rova_test::Collective(1, 0, "", {0, 0, 0, 0, my_kNm, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
        ASSERT_TRUE(RovaCalcPosition(data, 0).calculated);
        ASSERT_EQ(data.m_Nachweis.size(), 1u);
        const double expected = row.omega * b * d * fcd / fyd;
        EXPECT_NEAR(data.m_Nachweis[0].m_G1erfAs, expected, 0.005 * expected);
        EXPECT_NEAR(data.m_Nachweis[0].m_G1bwfk, data.m_Nachweis[0].m_G1erfAs / 10.0, 1e-9);
    }
}

TEST_F(RovaCalc, WithoutOutputNoReport) {
    CRovaData d;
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
