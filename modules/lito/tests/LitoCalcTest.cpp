// The calculation entry: results written back, a stopped calculation marked
// and without report, the report written whole or not at all, and no file of
// the user's touched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../litocalc/tests/LitoTestPositions.h"
#include "../../litocalc/tests/LitoRecordingRtfOutput.h"
#include "TempDir.h"
#include "lito/CLitoData.h"
#include "lito/LitoEntry.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

QVDOMHANDLE resultOf(QVDOMHANDLE doc) { return QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"); }

// An element with its attributes and children as text, children in stored order.
std::string ElementText(QVDOMHANDLE e) {
    std::string text = QVDOM_GetElementName(e);
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a))
        text += " " + QVDOM_GetAttrNameByHandle(a) + "=" + QVDOM_GetStringByHandle(a);
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(e); c; c = QVDOM_GetNextChild(c)) text += "\n" + ElementText(c);
    return text;
}

std::vector<std::string> shownMessages() {
    // What the routine told its caller, then the message boxes shown.
    return kostra::testing::ToldAndShown();
}

class LitoCalc : public ::testing::Test {
protected:
    void SetUp() override { kostra::testing::ForgetToldAndShown(); }
    std::string pos() const { return m_dir.file("Pos 1.qvx"); }
    std::string report() const { return m_dir.file("Pos 1.rtf"); }
    TempDir m_dir;
};

}  // namespace

// Every input is read from the document again: two runs give the same results
// and leave the module's input as it was. (The frame's first write may place
// the load-combination block before the module's elements; that is no result.)
TEST_F(LitoCalc, CalculatingTwiceGivesEqualResults) {
    for (const lito_test::Position& p : {lito_test::SlabPosition(), lito_test::WallPosition()}) {
        const QVDOMHANDLE doc = lito_test::MakePosition(p, pos());
        ASSERT_EQ(LitoCalcFunc(doc, 0), 1);
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        const std::string firstResult = ElementText(resultOf(doc));
        const std::string firstSystem = ElementText(QVDOM_FindFirstChild(input, "system"));
        EXPECT_GT(QVDOM_GetDouble(resultOf(doc), "erfAs"), 0);
        EXPECT_FALSE(QVDOM_HasAttr(resultOf(doc), "abbruch"));
        ASSERT_EQ(LitoCalcFunc(doc, 0), 1);
        EXPECT_EQ(ElementText(resultOf(doc)), firstResult);
        EXPECT_EQ(ElementText(QVDOM_FindFirstChild(input, "system")), firstSystem);
        EXPECT_FALSE(std::filesystem::exists(report()));  // no report without the flag
        QVDOM_CloseDoc(doc);
    }
    EXPECT_TRUE(shownMessages().empty());
}

// "Bauteil" 0 is the slab, 1 the wall (it has hydration results); any other
// value is no member of the list and was calculated as a wall: it stops.
TEST_F(LitoCalc, ComponentSelectsSlabOrWall) {
    for (const auto& [bauteil, wall] : {std::pair{0, false}, {1, true}, {2, true}}) {
        lito_test::Position p = lito_test::WallPosition();
        p.riss["Bauteil"] = bauteil;
        p.riss["PlattenDicke"] = 0.3, p.riss["PlattenLaenge"] = 20, p.riss["deckung"] = 50;
        const QVDOMHANDLE doc = lito_test::MakePosition(p);
        if (bauteil > 1) {
            EXPECT_EQ(LitoCalcPosition(doc, 0), 0);
            EXPECT_EQ(QVDOM_GetString(resultOf(doc), "message"), "Bauteil 2 liegt nicht zwischen 0 und 1. Bitte ändern.");
            QVDOM_CloseDoc(doc);
            kostra::testing::ForgetToldAndShown();
            continue;
        }
        ASSERT_EQ(LitoCalcPosition(doc, 0), 1);
        EXPECT_EQ(QVDOM_GetDouble(resultOf(doc), "Qh") > 0, wall) << bauteil;
        QVDOM_CloseDoc(doc);
    }
}

// The calculation's inputs stay as entered: a time factor below 0.1 and the
// minimum-force switch of a slab without friction are written back unchanged.
TEST_F(LitoCalc, WritesTheInputsBackUnchanged) {
    lito_test::Position p = lito_test::SlabPosition();
    p.riss["kzt"] = 0.05;
    p.riss["Reibung"] = 0;
    const QVDOMHANDLE doc = lito_test::MakePosition(p);
    ASSERT_EQ(LitoCalcPosition(doc, 0), 1);
    const QVDOMHANDLE riss = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"), "Rissdaten");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "kzt"), 0.05);
    EXPECT_EQ(QVDOM_GetInt(riss, "bFmin"), 1);
    QVDOM_CloseDoc(doc);
}

// A stopped calculation clears the results, marks "result" with "abbruch" 1
// and its message, writes no report (an old one goes) and returns 0.
TEST_F(LitoCalc, StoppedCalculationIsMarkedAndWritesNoReport) {
    lito_test::Position p = lito_test::SlabPosition();
    const QVDOMHANDLE doc = lito_test::MakePosition(p, pos());
    ASSERT_EQ(LitoCalcPosition(doc, 1), 1);
    ASSERT_TRUE(std::filesystem::exists(report()));
    // The same position with a crack width the table does not cover.
    QVDOMHANDLE riss = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"), "Rissdaten");
    QVDOM_SetDouble(riss, "wk", 0.5);
    kostra::testing::ForgetToldAndShown();
    EXPECT_EQ(LitoCalcFunc(doc, 1), 0);
    const std::string message =
        "Rechenwert der Rissbreite wk = 0.5 mm liegt nicht zwischen 0.1 und 0.4 mm. Bitte ändern.";
    EXPECT_EQ(shownMessages(), std::vector<std::string>{message});
    const QVDOMHANDLE result = resultOf(doc);
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
    EXPECT_EQ(QVDOM_GetString(result, "message"), message);
    for (const char* key : {"erfAs", "vorhAs", "AsAbst", "vorhRiss", "Fs", "Fnue", "Acteff"})
        EXPECT_EQ(QVDOM_GetDouble(result, key), 0.0) << key;
    EXPECT_FALSE(std::filesystem::exists(report()));
    riss = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"), "Rissdaten");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "wk"), 0.5);
    QVDOM_CloseDoc(doc);
    EXPECT_EQ(LitoCalcFunc(0, 1), 0);  // no document
}

// A steel stress beyond the limiting-diameter table is a note, not a stop:
// the calculation tells it to its caller; the position is
// calculated with ds* 0. C100/115, ds 6, no friction, kzt 1 (given), wk 0.4
// mm, central tension, h 0.3 m, d1 50 mm: σs = 551.2 N/mm², as the
// calculation's tests find it against their independent evaluation.
TEST_F(LitoCalc, ASteelStressBeyondTheTableIsShownAndTheCalculationGoesOn) {
    lito_test::Position p;
    p.beton = 14;
    p.riss = {{"PlattenDicke", 0.3}, {"Reibung", 0}, {"deckung", 50}, {"wk", 0.4}, {"kztid", 3},
              {"kzt", 1.0},          {"ZugArt", 0},  {"DurchmesserID", 0}};
    const QVDOMHANDLE doc = lito_test::MakePosition(p, pos());
    ASSERT_EQ(LitoCalcFunc(doc, 0), 1);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Die Stahlspannung σs = 551.2 N/mm² liegt über 450 N/mm². "
                                                        "Der Grenzdurchmesser ds* ist dafür nicht bestimmt."});
    EXPECT_EQ(QVDOM_GetDouble(resultOf(doc), "dsStern"), 0.0);
    EXPECT_FALSE(QVDOM_HasAttr(resultOf(doc), "abbruch"));
    QVDOM_CloseDoc(doc);
}

// An RTF component that fails at its open, in the middle (a table that cannot
// be ended) or at its close leaves no report and one message; the position
// keeps its results.
// A report the RTF component fails is no report: the calculation failed, and
// the earlier results and report stand as they were.
TEST_F(LitoCalc, FailingRtfComponentKeepsTheEarlierResultsAndReport) {
    struct Case {
        const char* what;
        bool open;
        int endTable;
        bool close;
    };
    const Case cases[] = {{"open", true, -1, false}, {"mid-report", false, 2, false}, {"close", false, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kostra::testing::ForgetToldAndShown();
        kostra::testing::TempDir dir;
        const std::string path = dir.file("Pos 1.qvx");
        const std::string out = dir.file("Pos 1.rtf");
        dir.write("Pos 1.rtf", "{\\rtf1 alter Bericht}");  // from an earlier run
        const QVDOMHANDLE doc = lito_test::MakePosition(lito_test::SlabPosition(), path);
        QVDOM_DeleteAllElements(QVDOM_GetRootElement(doc), "result");
        QVDOM_SetDouble(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result"), "erfAs", 7.5);  // earlier
        LitoRecordingRtfOutput rtf;
        rtf.failOpen = c.open;
        rtf.failEndTable = c.endTable;
        rtf.failClose = c.close;
        EXPECT_EQ(LitoCalcPosition(doc, 1, &rtf), 0);
        EXPECT_EQ(kostra::testing::ReadFileBytes(out), "{\\rtf1 alter Bericht}");
        EXPECT_EQ(shownMessages(),
                  std::vector<std::string>{"Das Ausgabedokument " + out + " konnte nicht geschrieben werden."});
        EXPECT_EQ(QVDOM_GetDouble(resultOf(doc), "erfAs"), 7.5);
        QVDOM_CloseDoc(doc);
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"Pos 1.qvx", "Pos 1.rtf"}));
    }
}

// The report's work files live in a private folder: files of the user named
// like the old ones ("<position>.tmp.rtf" beside the position, "Bild.emf" in
// the current directory) stay as they are.
TEST_F(LitoCalc, UsersFilesStayUntouched) {
    const std::string tmpRtf = m_dir.write("Pos 1.tmp.rtf", "mein Text");
    const std::string bild = m_dir.write("Bild.emf", "mein Bild");
    const std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(m_dir.path());
    const QVDOMHANDLE doc = lito_test::MakePosition(lito_test::SlabPosition(), pos());
    // A variable table stored for the output, as the frame leaves it.
    const std::string table = m_dir.write("table.rtf", "{\\rtf1\\ansi Variablen\\par}");
    QVDOM_StoreFileInAttr(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "rtfFiles"), "vardef", table, 1);
    LitoRecordingRtfOutput rtf;
    EXPECT_EQ(LitoCalcPosition(doc, 1, &rtf), 1);
    std::filesystem::current_path(cwd);
    QVDOM_CloseDoc(doc);
    EXPECT_EQ(ReadFileBytes(tmpRtf), "mein Text");
    EXPECT_EQ(ReadFileBytes(bild), "mein Bild");
    EXPECT_EQ(rtf.Lines()[2], "35 vardef.rtf '' 10 0");
    EXPECT_NE(ReadFileBytes(report()).find("Variablen"), std::string::npos);
    EXPECT_TRUE(shownMessages().empty());
}

// Bars that do not fit at the spacing the design needs are a failed check of
// a calculated position (EN 1992-1-1 8.2 (2)): the stored result holds the
// clear spacing, its minimum and the verdict with its reason, the report
// shows demand, resistance and verdict, and the routine still calculated.
// The wall worked by hand in CRissBemTest (d 0.8 m, CEM III/A 42,5 N 500
// kg/m³, wk 0.1 mm): Ø8 at s = 0.5 cm leaves a = 5 - 8 = -3 mm < 37 mm; Ø40
// at 8.5 cm leaves 85 - 40 = 45 mm >= 40 mm (the diameter governs).
TEST_F(LitoCalc, BarsThatDoNotFitFailTheCheckInResultAndReport) {
    struct Case {
        const char* what;
        int bar;
        double a, aMin;
        std::string spacingLine, verdict;
        bool fails;
    };
    const Case cases[] = {
        {"Ø8", 1, -3, 37,
         "7 0 \\keepn \\cf6 lichter Stababstand a = s - d{\\sub s} = 5 - 8 = -3 mm < min a = max(8; d{\\sub g} + 5 = "
         "32 + 5; 20) = 37 mm: nicht erfüllt",
         "7 0 \\cf6 \\b Nachweis nicht erfüllt", true},
        {"Ø40", 10, 45, 40,
         "7 0 \\keepn lichter Stababstand a = s - d{\\sub s} = 85 - 40 = 45 mm ≥ min a = max(40; d{\\sub g} + 5 = 32 + "
         "5; 20) = 40 mm: erfüllt",
         "7 0 \\b Nachweis erfüllt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kostra::testing::ForgetToldAndShown();
        lito_test::Position p = lito_test::WallPosition();
        p.beton = 4;  // C30/37
        p.riss["WandDicke"] = 0.8, p.riss["Zement"] = 500, p.riss["wk"] = 0.1, p.riss["DurchmesserID"] = c.bar;
        const QVDOMHANDLE doc = lito_test::MakePosition(p, pos());
        LitoRecordingRtfOutput out;
        ASSERT_EQ(LitoCalcPosition(doc, 1, &out), 1);
        const QVDOMHANDLE result = resultOf(doc);
        EXPECT_FALSE(QVDOM_HasAttr(result, "abbruch"));
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "aLicht"), c.a);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "aLichtMin"), c.aMin);
        const std::string message = QVDOM_GetString(result, "message");
        if (c.fails)
            EXPECT_EQ(message.rfind("Nachweis nicht erfüllt: ", 0), 0u) << message;
        EXPECT_EQ(message.find("Stababstand: Ø8 in s = 0.5 cm, lichter Abstand a = -3 mm < min a = 37 mm") !=
                      std::string::npos,
                  c.fails)
            << message;
        const std::vector<std::string>& lines = out.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.spacingLine), lines.end()) << out.Dump();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.verdict), lines.end());
        EXPECT_TRUE(shownMessages().empty());
        QVDOM_CloseDoc(doc);
    }
}

// A position whose calculation stopped, read and written again (as the main
// dialog does on its next calculation, or a save), keeps its stop record: it
// never turns into zero results that read as calculated.
TEST_F(LitoCalc, AStopRecordSurvivesWritingThePositionAgain) {
    lito_test::Position p = lito_test::SlabPosition();
    p.riss["wk"] = 0.5;
    const QVDOMHANDLE doc = lito_test::MakePosition(p);
    EXPECT_EQ(LitoCalcPosition(doc, 0), 0);
    const std::string message =
        "Rechenwert der Rissbreite wk = 0.5 mm liegt nicht zwischen 0.1 und 0.4 mm. Bitte ändern.";
    CLitoData data;
    data.m_hDoc = doc;
    data.ReadData(doc);
    data.WriteData(doc);
    const QVDOMHANDLE result = resultOf(doc);
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
    EXPECT_EQ(QVDOM_GetString(result, "message"), message);
    // The next calculation that finishes replaces it with results.
    QVDOMHANDLE riss = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"), "Rissdaten");
    QVDOM_SetDouble(riss, "wk", 0.2);
    EXPECT_EQ(LitoCalcPosition(doc, 0), 1);
    EXPECT_FALSE(QVDOM_HasAttr(resultOf(doc), "abbruch"));
    EXPECT_FALSE(QVDOM_HasAttr(resultOf(doc), "message"));
    EXPECT_GT(QVDOM_GetDouble(resultOf(doc), "erfAs"), 0.0);
    QVDOM_CloseDoc(doc);
}

// The design code chooses the crack spacing, through the calculation entry:
// the stored results, the report's lines and the verdict. The values are
// worked by hand in CRissBemTest (Ec2DesignsWithTheCrackSpacingOfEn1992,
// TheSubBasesRestraintIsLongTerm); each case here says what its lines show:
// - EC2, the wall d 0.40 m, L 8 m, H 3 m, CEM III/B 300 kg/m³, 15 °C on 12 °C,
//   C30/37, Ø16, d1 60 mm, h_c,ef = 2.5 d1 = 0.15 m (EN 1992-1-1 Figure 7.1):
//   (7.11) s_r,max = 3.4·52 + 0.425·0.8·1.0·16/0.02436 = 400 mm with Ø16 at
//   5.5 cm (34.35 cm²/m per face needed), wk = 0.1810 mm ≤ 0.20 mm; the bars
//   55 mm apart, at most 5·(52 + 8) = 300 mm.
// - the same wall where 0.17 mm is permissible: 0.18 mm > 0.17 mm, not met.
// - the same wall under DIN 1045-1: s_r = 16/(3.6·0.014779) = 301 mm, bounded
//   by 169.17·16/(3.6·1.45) = 519 mm; wk = 0.1878 mm.
// - a slab under SIA 262: calculated and cited by DIN 1045-1, which the
//   report says.
// - the slab example with a sub-base of 50 K under DIN 1045-1: long-term
//   restraint, kt 0.40, 10.405 cm²/m at 14.5 cm, wk = 0.1835 mm.
// - EC2, Ø28 at d1 = 14 mm: c = 0, refused.
TEST_F(LitoCalc, TheCodeChoosesTheCrackSpacingInResultAndReport) {
    auto wall = [](int norm, double zulwk) {
        lito_test::Position p = lito_test::WallPosition();
        p.norm = norm, p.beton = 4, p.stahl = 1;
        for (const auto& [k, v] : std::map<std::string, double>{
                 {"WandDicke", 0.4}, {"WandLaenge", 8}, {"WandHoehe", 3}, {"ZementID", 3}, {"Zement", 300},
                 {"TempPlatte", 12}, {"TempBeton", 15}, {"DurchmesserID", 5}, {"deckung", 60}, {"zulwk", zulwk}})
            p.riss[k] = v;
        return p;
    };
    lito_test::Position sia = lito_test::SlabPosition();
    sia.norm = 3;
    lito_test::Position subBase = lito_test::SlabPosition();
    subBase.beton = 4, subBase.stahl = 1;
    for (const auto& [k, v] : std::map<std::string, double>{
             {"PlattenDicke", 0.4}, {"PlattenLaenge", 30}, {"Reibung", 0.8}, {"LagerungID", 4}, {"LastG", 5},
             {"LastP", 10}, {"bUnterBoden", 1}, {"PlattenBreite", 12}, {"UnterBodenEs", 40000},
             {"UnterBetonID", 0}, {"UnterBetonHoehe", 0.05}, {"UnterDeltaT", 50}})
        subBase.riss[k] = v;
    lito_test::Position outside = lito_test::SlabPosition();
    outside.norm = 2;
    outside.riss["DurchmesserID"] = 8, outside.riss["deckung"] = 14;
    struct Case {
        const char* what;
        lito_test::Position p;
        int routine;
        std::map<std::string, double> results;  // with their tolerance below
        std::vector<std::string> lines, absent;
        std::string message;
    };
    const std::string en711 = "3.4*c + 0.425*k{\\sub 1}*k{\\sub 2}*d{\\sub s}/ρ{\\sub eff}";
    const std::string din136 = "s{\\sub r,max}\t= d{\\sub s}/(3.6*ρ{\\sub eff}) ≤ σ{\\sub s}*d{\\sub s}/(3.6*f{\\sub "
                               "cteff}) (DIN 1045-1 Gl. (136))";
    const Case cases[] = {
        {"EC2 wall: EN 1992-1-1 (7.11), met",
         wall(2, 0.2),
         1,
         {{"erfAs", 34.355}, {"AsAbst", 5.5}, {"vorhRissAbst", 400.08}, {"zulRissAbst", 400.08}, {"vorhRiss", 0.1810},
          {"kt", 0.4}},
         {"7 -2 Systembeschreibung (Nachweise nach EC2:2005)",
          "7 0 s{\\sub r,max}\t= " + en711 + " = 3.4*52.0 + 0.425*0.8*1.0*16/0.02436 = 400 mm (EN 1992-1-1 Gl. (7.11))",
          "7 0 mit c = d{\\sub 1} - d{\\sub s}/2 = 60 - 16/2 = 52.0 mm, k{\\sub 1} = 0.8 (Stäbe mit guten "
          "Verbundeigenschaften), k{\\sub 2} = 1.0 (zentrischer Zug)",
          "7 0 Stababstand s = 55 mm ≤ 5*(c + d{\\sub s}/2) = 300 mm (EN 1992-1-1 7.3.4 (3))",
          "7 0 mit k{\\sub t}\t= 0.40 (Dauer der Einwirkung: 0.4 langfristig, 0.6 kurzzeitig; EN 1992-1-1 7.3.4 (2))",
          "18 \\keepn \\ql s{\\sub r,max}\t= 400\t    [mm]", "18 \\keepn \\ql c\t= 52.0\t    [mm]",
          "18 \\keepn \\ql erf.As\t= 34.35     [cm²/m]",
          "7 0 \\keepn w{\\sub k,rechn.} = 0.18 mm ≤ w{\\sub k,zul.} = 0.20 mm: erfüllt", "7 0 \\b Nachweis erfüllt"},
         {"DIN EN 1992-1-1/NA Gl. (7.11)", "s{\\sub r,vorh}"},
         ""},
        {"EC2 wall: 0.18 mm where 0.17 mm is permissible, not met",
         wall(2, 0.17),
         1,
         {{"vorhRiss", 0.1810}},
         {"7 0 \\keepn \\cf6 w{\\sub k,rechn.} = 0.18 mm > w{\\sub k,zul.} = 0.17 mm: nicht erfüllt",
          "7 0 \\cf6 \\b Nachweis nicht erfüllt"},
         {},
         "Nachweis nicht erfüllt: Rissbreite: wk,rechn. = 0.18 mm > wk,zul. = 0.17 mm"},
        {"DIN 1045-1 wall: Gl. (136)",
         wall(1, 0.2),
         1,
         {{"erfAs", 23.050}, {"AsAbst", 8.5}, {"vorhRissAbst", 300.72}, {"zulRissAbst", 518.54}, {"vorhRiss", 0.1878},
          {"kt", 0.4}},
         {"7 -2 Systembeschreibung (Nachweise nach DIN 1045-1:2008)", "7 0 " + din136,
          "7 0 mit k{\\sub t}\t= 0.40 (Dauer der Einwirkung: 0.4 langfristig, 0.6 kurzzeitig; DIN 1045-1 11.2.4)",
          "18 \\keepn \\ql s{\\sub r,max}\t= 519\t    [mm]", "18 \\keepn \\ql s{\\sub r,vorh}\t= 301\t    [mm]",
          "7 0 \\keepn w{\\sub k,rechn.} = 0.19 mm ≤ w{\\sub k,zul.} = 0.20 mm: erfüllt"},
         {en711},
         ""},
        {"SIA 262 slab: calculated and cited by DIN 1045-1",
         sia,
         1,
         {},
         {"7 -2 Systembeschreibung (Nachweise nach DIN 1045-1:2008, Baustoffe nach SIA 262)",
          "7 0 SIA 262 gibt kein Verfahren zur Berechnung der Rissbreite an: die Rissbreite wird nach DIN 1045-1 mit "
          "den Baustoffen nach SIA 262 berechnet.",
          "7 0 " + din136},
         {"Nachweise nach SIA 262)", en711},
         ""},
        {"DIN 1045-1 slab on a sub-base: long-term restraint, kt 0.40",
         subBase,
         1,
         {{"erfAs", 10.405}, {"AsAbst", 14.5}, {"vorhRiss", 0.1835}, {"kt", 0.4}},
         {"7 0 mit k{\\sub t}\t= 0.40 (Dauer der Einwirkung: 0.4 langfristig, 0.6 kurzzeitig; DIN 1045-1 11.2.4)",
          "7 0 \\keepn w{\\sub k,rechn.} = 0.18 mm ≤ w{\\sub k,zul.} = 0.20 mm: erfüllt"},
         {},
         ""},
        {"EC2, bars outside the member: refused", outside, 0, {}, {}, {},
         "Der Randabstand d1 = 14 mm ist nicht größer als der halbe Stabdurchmesser ds/2 = 14 mm (Ø28): die Stäbe "
         "lägen nicht im Beton. Bitte ändern."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kostra::testing::ForgetToldAndShown();
        const QVDOMHANDLE doc = lito_test::MakePosition(c.p, pos());
        LitoRecordingRtfOutput out;
        ASSERT_EQ(LitoCalcPosition(doc, 1, &out), c.routine) << QVDOM_GetString(resultOf(doc), "message");
        const QVDOMHANDLE result = resultOf(doc);
        for (const auto& [key, want] : c.results)
            EXPECT_NEAR(QVDOM_GetDouble(result, key.c_str()), want, key == "vorhRiss" ? 1e-4 : 0.01) << key;
        EXPECT_EQ(QVDOM_GetString(result, "message"), c.message);
        const std::vector<std::string>& lines = out.Lines();
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << out.Dump();
        for (const std::string& text : c.absent)
            for (const std::string& line : lines) EXPECT_EQ(line.find(text), std::string::npos) << line;
        QVDOM_CloseDoc(doc);
    }
}

// The record's copies of the code, concrete and steel are the system's; a
// position whose copies disagree is refused by the calculation itself, also
// when a caller runs it without the data object's input check (the host's
// "calcFunc"): exit 0, the stop record naming both values, the input as the
// file holds it, no report.
TEST_F(LitoCalc, DisagreeingCopiesAreRefusedByTheCalculation) {
    const struct {
        const char* key;
        double copy;
        const char* message;
    } cases[] = {
        {"Norm", 2,
         "Die Norm der Rissdaten \"Norm\" 2 und die des Systems \"Norm\" 1 stimmen nicht überein. Bitte die Norm auf "
         "der Seite Steuerwerte wählen."},
        {"BetonID", 5,
         "Der Beton der Rissdaten \"BetonID\" 5 (C35/45) und der des Systems \"BetonID\" 3 (C25/30) stimmen nicht "
         "überein. Bitte den Beton auf der Seite System wählen."},
        {"StahlID", 1,
         "Der Betonstahl der Rissdaten \"StahlID\" 1 (BSt 500 SB) und der des Systems \"BiegeStahlID\" 0 (BSt 500 "
         "SA) stimmen nicht überein. Bitte den Betonstahl auf der Seite System wählen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        kostra::testing::ForgetToldAndShown();
        lito_test::Position p = lito_test::SlabPosition();
        p.riss[c.key] = c.copy;
        const QVDOMHANDLE doc = lito_test::MakePosition(p, pos());
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        const std::string before = ElementText(input);
        EXPECT_EQ(LitoCalcFunc(doc, 1), 0);
        EXPECT_EQ(QVDOM_GetInt(resultOf(doc), "abbruch"), 1);
        EXPECT_EQ(QVDOM_GetString(resultOf(doc), "message"), c.message);
        EXPECT_EQ(QVDOM_GetDouble(resultOf(doc), "erfAs"), 0.0);
        EXPECT_EQ(ElementText(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input")), before);
        EXPECT_FALSE(std::filesystem::exists(report()));
        QVDOM_CloseDoc(doc);
    }
}

// The contact pressure is asked only of a slab under contact pressure: a
// slab under its loads and a wall are calculated without "Press" in the
// file; a slab under contact pressure without it is refused by name (it
// would have been taken as 0 kN/m², no friction), its input left as it was.
TEST_F(LitoCalc, TheContactPressureIsAskedOnlyUnderContactPressure) {
    const struct {
        const char* what;
        lito_test::Position p;
        int routine;
        const char* message;
    } cases[] = {
        {"slab under loads", lito_test::SlabPosition(), 1, ""},
        {"wall", lito_test::WallPosition(), 1, ""},
        {"slab under contact pressure", [] {
             lito_test::Position p = lito_test::SlabPosition();
             p.riss["LastTyp"] = 1;
             return p;
         }(),
         0, "Der Wert von \"Press\" in \"input\\system\\Rissdaten\" fehlt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kostra::testing::ForgetToldAndShown();
        const QVDOMHANDLE doc = lito_test::MakePosition(c.p, pos());
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        QVDOM_DeleteAttr(QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "system"), "Rissdaten"), "Press");
        const std::string before = ElementText(input);
        EXPECT_EQ(LitoCalcFunc(doc, 0), c.routine);
        EXPECT_EQ(QVDOM_GetString(resultOf(doc), "message"), c.message);
        if (c.routine == 0) {
            EXPECT_EQ(QVDOM_GetInt(resultOf(doc), "abbruch"), 1);
            EXPECT_EQ(ElementText(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input")), before);
        } else {
            EXPECT_GT(QVDOM_GetDouble(resultOf(doc), "erfAs"), 0.0);
        }
        QVDOM_CloseDoc(doc);
    }
}

// A base slab under central restraint by EN 1992-1-1 with its recommended
// values, worked by hand: h 0.25 m, L 30 m without a fixed point, µ 1.0, self
// weight and P 1 kN/m², C30/37 (f_ctm 2.9 MN/m²), f_ct,eff = 0.5 f_ctm = 1450
// kN/m², Ø12 (1.13 cm²) with d1 50 mm (c = 44 mm), E_s 200000 MN/m².
// - k = 1.0 for h <= 300 mm (7.3.2 (2)), kc = 1.0: F_min = kc k f_ct,eff h/2
//   = 1450 0.125 = 181.25 kN/m per face (7.1) (the German annex's k = 0.8 gave
//   145.00); the friction force 7.25 15 / 2 = 54.38 kN/m stays below it.
// - h_c,ef = min(2.5 (h - d), h/2) = min(125, 125) mm (7.3.2 (3), Figure 7.1 d).
// - w_k = s_r,max 0.6 sigma_s / E_s (7.8), (7.9): sigma_s = f_ct,eff / rho,
//   so the bound of (7.9) governs; s_r,max = 3.4 c + 0.8 0.425 d_s A_c,eff / A_s
//   (7.11). For w_k 0.20 mm: (149.6 + 510 / A_s) 0.6 181.25 / (A_s 200) = 0.2
//   gives A_s = 13.98 cm²/m, Ø12 at 8.0 cm = 14.13 cm²/m, sigma_s = 128.32
//   N/mm², rho = 1.13 %, s_r,max = 510.66 mm, w_k = 0.197 mm <= 0.20: met.
// - Designed for w_k 0.25 mm with 0.20 permitted: A_s = 12.28 cm²/m, Ø12 at
//   9.0 cm = 12.56 cm²/m, sigma_s = 144.36, s_r,max = 555.79 mm, w_k = 0.241
//   mm > 0.20: not met (this is also the bar the k of the German annex chose).
// - DIN 1045-1 keeps k = 0.8 (11.2.2 (5)): F_min = 145.00 kN/m.
// Further rows take k and h_c,ef on both sides of their bounds:
// - h 0.55 m (central): EN k = 1.0 - 0.7 0.25 = 0.825, F_min = 0.825 1450
//   0.275 = 328.97; h_c,ef = 2.5 50 = 125 mm. DIN k = 0.8 - 0.6 0.25 = 0.65,
//   F_min = 259.19; h_eff from Bild 53 at h/d1 = 11: 3.1 d1 = 155 mm.
// - h 0.90 m (central): EN k = 0.65: F_min = 0.65 1450 0.45 = 424.13 kN/m.
// - h 0.40 m under bending (kc 0.4, A_ct = h/2): EN k = 0.93, F_min = 0.4 0.93
//   1450 0.2 = 107.88; h_c,ef = min(125, (400 - 210)/3, 200) = 63.33 mm with
//   x = 0.6 (h - d1) = 210 mm. DIN k = 0.74, F_min = 85.84; h_eff = min(2.0
//   d1, (400 - 210)/2) = 95 mm.
// Tolerances: forces 0.01 kN/m, areas 0.01 cm²/m, widths 0.001 mm.
TEST_F(LitoCalc, SlabMinimumRestraintAndTensionZoneFollowTheCode) {
    struct Case {
        const char* name;
        int norm;
        double h;
        int zugArt;
        double wk;
        double Fmin, Acteff_mm;
        double erfAs, AsAbst, vorhRiss;  // erfAs 0: not checked
        bool met;
    };
    const Case cases[] = {
        {"EC2 h 0.25, w_k 0.20", 2, 0.25, 0, 0.20, 181.25, 125, 13.98, 8.0, 0.197, true},
        {"EC2 h 0.25, designed for 0.25", 2, 0.25, 0, 0.25, 181.25, 125, 12.28, 9.0, 0.241, false},
        {"DIN 1045-1 h 0.25", 1, 0.25, 0, 0.20, 145.00, 125, 0, 0, 0, true},
        {"EC2 h 0.55", 2, 0.55, 0, 0.20, 328.97, 125, 0, 0, 0, true},
        {"DIN 1045-1 h 0.55", 1, 0.55, 0, 0.20, 259.19, 155, 0, 0, 0, true},
        {"EC2 h 0.90", 2, 0.90, 0, 0.20, 424.13, 125, 0, 0, 0, true},
        {"EC2 h 0.40 bending", 2, 0.40, 1, 0.20, 107.88, 63.333, 0, 0, 0, true},
        {"DIN 1045-1 h 0.40 bending", 1, 0.40, 1, 0.20, 85.84, 95, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kostra::testing::ForgetToldAndShown();
        lito_test::Position p;
        p.norm = c.norm, p.beton = 4;  // C30/37
        p.riss = {{"ZugArt", c.zugArt}, {"PlattenDicke", c.h}, {"PlattenLaenge", 30}, {"Reibung", 1.0},
                  {"LastP", 1.0},       {"DurchmesserID", 3}, {"deckung", 50},      {"wk", c.wk},
                  {"zulwk", 0.20}};
        const QVDOMHANDLE doc = lito_test::MakePosition(p, pos());
        LitoRecordingRtfOutput out;
        ASSERT_EQ(LitoCalcPosition(doc, 1, &out), 1);
        const QVDOMHANDLE result = resultOf(doc);
        ASSERT_FALSE(QVDOM_HasAttr(result, "abbruch")) << QVDOM_GetString(result, "message");
        EXPECT_NEAR(QVDOM_GetDouble(result, "Fmin"), c.Fmin, 0.01);
        EXPECT_NEAR(QVDOM_GetDouble(result, "Acteff") * 1e6, c.Acteff_mm * 1000, 1.0);
        const std::vector<std::string>& lines = out.Lines();
        auto has = [&lines](const std::string& part) {
            return std::any_of(lines.begin(), lines.end(),
                               [&part](const std::string& l) { return l.find(part) != std::string::npos; });
        };
        // The factor k with its clause.
        EXPECT_TRUE(has(c.norm == 2 ? "(EN 1992-1-1 Gl. (7.1), k nach 7.3.2 (2);"
                                    : "(DIN 1045-1 Gl. (127);"))
            << out.Dump();
        // The limiting diameter belongs to DIN 1045-1's check, not to the
        // direct calculation of EN 1992-1-1 7.3.4.
        EXPECT_EQ(has("d{\\sub s}*"), c.norm != 2);
        if (c.erfAs > 0) {
            EXPECT_NEAR(QVDOM_GetDouble(result, "erfAs"), c.erfAs, 0.01);
            EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "AsAbst"), c.AsAbst);
            EXPECT_NEAR(QVDOM_GetDouble(result, "vorhRiss"), c.vorhRiss, 0.001);
            EXPECT_TRUE(has(c.met ? "7 0 \\b Nachweis erfüllt" : "7 0 \\cf6 \\b Nachweis nicht erfüllt"));
            const std::string message = QVDOM_GetString(result, "message");
            EXPECT_EQ(message.find("Rissbreite: wk,rechn. = 0.24 mm > wk,zul. = 0.20 mm") != std::string::npos, !c.met)
                << message;
        }
        QVDOM_CloseDoc(doc);
    }
}
