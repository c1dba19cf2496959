// The module's two examples through the host by the cases every module's
// examples tests share (ModuleExamplesCases.h): "kostra calc" calculates
// each, its results agree with the independent evaluator, the report is the
// golden one, and LibreOffice reads it, its symbols, verdict and pictures
// shown, its pages kept as pictures. Here besides: positions worked by hand
// through the host, and the verdicts on the page of their table.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Golden.h"
#include "../../litocalc/tests/LitoEvaluator.h"
#include "../../litocalc/tests/LitoTestPositions.h"
#include "ModuleExamplesCases.h"
#include "OfficeReading.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "qvdom/qvdom.h"

using kostra::testing::BundledExample;
using kostra::testing::EditedExample;
using kostra::testing::OfficeReading;
using kostra::testing::PicturePath;
using kostra::testing::ReadFileBytes;
using kostra::testing::ReadWithOffice;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

// The examples' materials: C30/37 (fctm 2.9, Ec0m 31900 N/mm²), the blinding
// concrete C12/15 (Ec0m 25800 N/mm²), BSt 500 SB, ds 14 and 12 (DIN 488).
lito_eval::Result expected(const std::string& name) {
    lito_eval::Materials m;
    m.fctm = 2.9, m.Ec0m = 31900, m.EcBlinding = 25800;
    if (name == "bodenplatte") {
        lito_eval::Slab s;
        s.h = 0.4, s.L = 30, s.B = 12, s.mu = 0.8, s.d1 = 50, s.wk = 0.2, s.g = 5, s.p = 10;
        s.unterBoden = 1, s.EsSoil = 40000, s.hu = 0.05, s.dT = 10;
        return lito_eval::EvaluateSlab(s, m);
    }
    m.ds = 12, m.AsBar = 1.13;
    lito_eval::Wall w;
    w.d = 0.3, w.L = 10, w.H = 3, w.d1 = 50, w.wk = 0.2, w.zement = 1, w.cement = 320;
    return lito_eval::EvaluateWall(w, m);
}

// The watertight-concrete module as its examples tests through the host see
// it: both examples calculate with their checks met; each report is the one
// whose calls the golden logs pin (the same bytes as the golden report), its
// pictures system, loads (a slab only) and reinforcement, each an enhanced
// metafile, and its pages show the symbols, the position and the verdict.
struct LitoExamples {
    static constexpr const char* kFolder = "lito";
    static constexpr const char* kModule = "DlgLito.so";
    static constexpr const char* kCalculated = ": gerechnet\n";
    static constexpr bool kPicturesInTheReportOnly = true;
    static std::vector<BundledExample> Examples() {
        return {{"bodenplatte", {}, "bodenplatte.golden.rtf", kostra::testing::PictureCount{3, 0},
                 {"μ", "ε", "σ", "γ", "Position: bodenplatte – Bodenplatte Tiefgarage", "DIN 1045-1:2008",
                  "Nachweis erfüllt"}},
                {"wand", {}, "wand.golden.rtf", kostra::testing::PictureCount{2, 0},
                 {"Δ", "σ", "ε", "Position: wand – Aussenwand Achse 1", "DIN 1045-1:2008", "Nachweis erfüllt"}}};
    }
    // The results agree with the evaluator; the document holds the numbers
    // as text: 1e-9 relative.
    static void ExpectResults(const BundledExample& example, QVDOMHANDLE result) {
        const lito_eval::Result e = expected(example.name);
        const struct {
            const char* key;
            double want;
        } rows[] = {{"erfAs", e.erfAs},       {"vorhAs", e.vorhAs},         {"AsAbst", e.AsAbst},
                    {"vorhSigmaS", e.vorhSigmaS}, {"dsStern", e.dsStern},   {"vorhDeltaEps", e.vorhDeltaEps},
                    {"vorhRissAbst", e.vorhRissAbst}, {"vorhRiss", e.vorhRiss}, {"Fs", e.Fs},
                    {"Fcr", e.Fcr},           {"Funter", e.Funter},         {"Acteff", e.Acteff},
                    {"SigmaCtd", e.SigmaCtd}, {"MinWandLaenge", e.MinWandLaenge}};
        for (const auto& row : rows)
            EXPECT_NEAR(QVDOM_GetDouble(result, row.key), row.want, 1e-9 * std::max(1.0, std::fabs(row.want)))
                << row.key;
    }
    static std::string AsGolden(const std::string& rtf) { return rtf; }
    static void ExpectReport(const BundledExample&, const std::string&) {}
    static void ExpectPages(const BundledExample&, const kostra::testing::OfficeReading&) {}
    // The module's input check refuses what the calculation would stop on
    // (the host then leaves the file unchanged): no stop through the host.
    static std::vector<EditedExample> Refused() { return {}; }
    static std::vector<EditedExample> Failing() { return {}; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Lito, ModuleExamplesCases, LitoExamples);

// A wall whose chosen bars do not fit at the spacing the design needs (the
// hand-worked wall of CRissBemTest: Ø8 at s = 0.5 cm, a = 5 - 8 = -3 mm < 37
// mm, DIN 1045-1 12.2 for this DIN 1045-1 wall): "kostra calc" calculates it, says which check
// does not hold and why, and saves the verdict with the results.
TEST(LitoHost, ACalculatedWallWhoseBarsDoNotFitSaysSo) {
    TempDir dir;
    const std::string pos = dir.file("wand.qvx");
    lito_test::Position p = lito_test::WallPosition();
    p.beton = 4;
    p.riss["WandDicke"] = 0.8, p.riss["Zement"] = 500, p.riss["wk"] = 0.1, p.riss["DurchmesserID"] = 1;
    QVDOM_CloseDoc(lito_test::MakePosition(p, pos));
    int status = -1;
    const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
    EXPECT_EQ(status, 3) << out;  // calculated, with checks not satisfied
    EXPECT_NE(out.find(pos + ": gerechnet - nicht erfüllt:\n  "), std::string::npos) << out;
    EXPECT_NE(out.find("Stababstand: Ø8 in s = 0.5 cm, lichter Abstand a = -3 mm < min a = 37 mm (DIN 1045-1 "
                       "12.2): der gewählte Durchmesser passt nicht in den erforderlichen Abstand, ein größerer ist "
                       "zu wählen"),
              std::string::npos)
        << out;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "AsAbst"), 0.5);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "aLicht"), -3.0);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "aLichtMin"), 37.0);
    QVDOM_CloseDoc(doc);
    EXPECT_NE(ReadFileBytes(dir.file("wand.rtf")).find("Stababstand"), std::string::npos);
}

// The mean strain difference never falls below 0.6 σs/Es, whatever kt (DIN
// 1045-1 Gl. (137), EN 1992-1-1 (7.9)), and the reinforcement required is
// solved with that bound where it governs, so that the bars found meet the
// crack width. Through "kostra calc": the stored results, the report's bound
// and verdict, the exit status. Worked by hand, C25/30 (f_ct,eff = 0.5·2600 =
// 1300 kN/m²), Ø14 (1.54 cm²), h 0.3 m, d1 50 mm, bending above (A_c,eff =
// 0.075 m²/m, F_cr = 97.5 kN/m), µ 1, Es 200000 N/mm², αe = 2e5/(0.722·30500)
// = 9.082 at the age 29.76 h:
// - kt 0.4, single cracks (self weight, L 20 m): Fs = 75 < F_cr, As =
//   75·√(0.6·0.014/(3.6·2e8·2e-4·1300)) = 5.024 cm²/m, s = 30.5 cm, 5.049
//   cm²/m, σs = 148.54 N/mm², Δε = 0.6·σs/Es = 4.456e-4 (the formula gives
//   3.33e-4), s_r = σs·ds/(3.6·1300) = 444.3 mm, wk = 0.198 mm;
// - kt 0.4, stabilised cracking (L 40 m): Fs = 150, As = √(max(150 - 0.4·
//   97.5, 0.6·150)·0.075·0.014/(3.6·2e8·2e-4)) = 8.997 cm²/m, s = 17.0 cm,
//   9.059 cm²/m, σs = 165.58, ρ = 0.012078, the formula (165584 - 0.4·1300/
//   ρ·(1 + 9.082 ρ))/2e8 = 5.890e-4 above the bound 4.968e-4, s_r = 14/(3.6
//   ρ) = 322.0 mm, wk = 0.190 mm;
// - kt 0.6 (only a variable load p = 10 kN/m², L 24 m), stabilised: Fs = 120,
//   the bound 0.6·120 = 72 above 120 - 0.6·97.5 = 61.5: As = 7.246 cm²/m
//   (the bound 1 - kt gave 6.70 cm²/m, whose 22.5 cm leave wk = 0.224 mm >
//   0.2 mm under the code's bound), s = 21.0 cm, 7.333 cm²/m, σs = 163.64,
//   Δε = 4.909e-4 (the formula 3.839e-4), s_r = 397.7 mm, wk = 0.195 mm;
// - the same slab designed for a chosen wk of 0.3 mm where 0.2 mm is allowed:
//   As = 5.916 cm²/m, s = 26.0 cm, σs = 202.60, Δε = 6.078e-4, s_r = 492.4
//   mm, wk = 0.299 mm > 0.2 mm: the check fails, exit 3;
// - the slab example (C30/37, sub-base: Fs = 122.846 kN/m below F_cr =
//   137.75, kt 0.4 of its long-term restraint): As = 122.846·
//   √(0.6·0.014/(3.6·2e8·2e-4·1450)) = 7.792 cm²/m (6.36 with the former
//   bound 1 - kt and kt 0.6, whose 24 cm gave wk = 0.295 mm), s = 19.5 cm,
//   7.897 cm²/m, σs = 155.55, Δε = 4.667e-4, s_r = 417.2 mm, wk = 0.195 mm.
TEST(LitoHost, TheStrainDifferenceNeverFallsBelowItsBound) {
    auto slab = [](std::map<std::string, double> values) {
        lito_test::Position p = lito_test::SlabPosition();
        for (const auto& [k, v] : values) p.riss[k] = v;
        return p;
    };
    struct Case {
        const char* what;
        lito_test::Position p;
        bool example;  // the example's file instead of p
        double erfAs, AsAbst, vorhAs, sigmaS, bound, strain, spacing, wk;
        const char* boundCell;  // as the report prints it
        int status;
    };
    const Case cases[] = {
        {"kt 0.4, single cracks", slab({}), false, 5.024, 30.5, 5.049, 148.54, 4.456e-4, 4.456e-4, 444.3, 0.198,
         "/E{\\sub s}\\tab = 0.00045 [-]", 0},
        {"kt 0.4, stabilised: the formula governs", slab({{"PlattenLaenge", 40}}), false, 8.997, 17.0, 9.059, 165.58,
         4.968e-4, 5.890e-4, 322.0, 0.190, "/E{\\sub s}\\tab = 0.00050 [-]", 0},
        {"kt 0.6, stabilised: the bound governs",
         slab({{"Eigengewicht", 0}, {"LastP", 10}, {"PlattenLaenge", 24}}), false, 7.246, 21.0, 7.333, 163.64,
         4.909e-4, 4.909e-4, 397.7, 0.195, "/E{\\sub s}\\tab = 0.00049 [-]", 0},
        {"kt 0.6, a chosen crack width above the permissible fails",
         slab({{"Eigengewicht", 0}, {"LastP", 10}, {"PlattenLaenge", 24}, {"wk", 0.3}}), false, 5.916, 26.0, 5.923,
         202.60, 6.078e-4, 6.078e-4, 492.4, 0.299, "/E{\\sub s}\\tab = 0.00061 [-]", 3},
        {"kt 0.4 of the sub-base, single cracks: the example", {}, true, 7.792, 19.5, 7.897, 155.55, 4.667e-4,
         4.667e-4, 417.2, 0.195, "/E{\\sub s}\\tab = 0.00047 [-]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string pos = dir.file("platte.qvx");
        if (c.example)
            std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/bodenplatte.qvx", pos);
        else
            QVDOM_CloseDoc(lito_test::MakePosition(c.p, pos));
        int status = -1;
        const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
        EXPECT_EQ(status, c.status) << out;
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        EXPECT_NEAR(QVDOM_GetDouble(result, "erfAs"), c.erfAs, 0.001);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "AsAbst"), c.AsAbst);
        EXPECT_NEAR(QVDOM_GetDouble(result, "vorhAs"), c.vorhAs, 0.001);
        EXPECT_NEAR(QVDOM_GetDouble(result, "vorhSigmaS"), c.sigmaS, 0.01);
        EXPECT_NEAR(QVDOM_GetDouble(result, "zulDeltaEps"), c.bound, 1e-7);
        EXPECT_NEAR(QVDOM_GetDouble(result, "vorhDeltaEps"), c.strain, 1e-7);
        EXPECT_NEAR(QVDOM_GetDouble(result, "vorhRissAbst"), c.spacing, 0.1);
        EXPECT_NEAR(QVDOM_GetDouble(result, "vorhRiss"), c.wk, 0.001);
        const std::string message = QVDOM_GetString(result, "message");
        QVDOM_CloseDoc(doc);
        const std::string rtf = ReadFileBytes(dir.file("platte.rtf"));
        EXPECT_NE(rtf.find(std::string("0.6*\\u963?{\\sub s}") + c.boundCell), std::string::npos) << c.boundCell;
        if (c.status == 3) {
            EXPECT_NE(message.find("Rissbreite: wk,rechn. = 0.30 mm > wk,zul. = 0.20 mm"), std::string::npos)
                << message;
            EXPECT_NE(rtf.find("w{\\sub k,rechn.} = 0.30 mm > w{\\sub k,zul.} = 0.20 mm: nicht erf"), std::string::npos);
        } else {
            EXPECT_EQ(message, "");
            EXPECT_NE(rtf.find("\\b Nachweis erf"), std::string::npos);
        }
    }
}

// A verdict never stands on a page without what it judges: the remark before
// the results moves the design table of the slab example down the pages
// (0 to 24 remarks of about a line each, the table crossing the page break
// on the way), and on every page LibreOffice shows, a line of the verdict
// ("wk rechn. = ... erfüllt", the clear spacing, "Nachweis erfüllt") stands
// with the table's spacing ("gew. s").
TEST(LitoHost, TheVerdictsStandOnThePageOfTheirTable) {
    for (int remarks = 0; remarks <= 24; remarks += 8) {
        SCOPED_TRACE(remarks);
        TempDir dir;
        const std::string pos = dir.file("platte.qvx");
        std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/bodenplatte.qvx", pos);
        std::string remark;
        for (int i = 0; i < remarks; ++i)
            remark += "Hinweis " + std::to_string(i) + " zur Bemessung der Sohlplatte in diesem Abschnitt. ";
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0);
        QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "Anmerkung_4", remark);
        ASSERT_TRUE(QVDOM_SaveDoc(doc));
        QVDOM_CloseDoc(doc);
        int status = -1;
        const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
        ASSERT_EQ(status, 0) << out;
        TempDir pdf;
        const OfficeReading reading =
            ReadWithOffice(dir.file("platte.rtf"), pdf, "verdict_with_" + std::to_string(remarks) + "_remarks");
        if (!reading.skip.empty()) GTEST_SKIP() << reading.skip;
        std::size_t begin = 0;
        for (int page = 1; begin <= reading.text.size(); ++page) {
            const std::size_t end = std::min(reading.text.find('\f', begin), reading.text.size());
            const std::string text = reading.text.substr(begin, end - begin);
            for (const char* verdict : {"rechn. = ", "lichter Stababstand", "Nachweis erfüllt"})
                if (text.find(verdict) != std::string::npos)
                    EXPECT_NE(text.find("gew. s"), std::string::npos) << "page " << page << ": " << verdict << "\n"
                                                                    << text;
            begin = end + 1;
        }
    }
}

// "kostra calc" on a wall under EC2 with its recommended values: designed
// with the crack spacing of EN 1992-1-1 (7.11), worked by hand in
// CRissBemTest (Ec2DesignsWithTheCrackSpacingOfEn1992): d 0.40 m, L 8 m, H 3
// m, CEM III/B 300 kg/m³, 15 °C on 12 °C, C30/37, Ø16, d1 60 mm, h_c,ef =
// 2.5 d1 = 0.15 m: 34.35 cm²/m per face, Ø16 at 5.5 cm, s_r,max = 400 mm,
// wk = 0.18 mm. Where 0.20
// mm is permissible the position passes (exit 0); where 0.17 mm is, the
// check fails with its reason (exit 3). The report cites (7.11), not the
// German annex.
TEST(LitoHost, AnEc2WallIsDesignedWithTheCrackSpacingOfEn1992) {
    for (const auto& [zulwk, status, line] :
         {std::tuple{0.2, 0, std::string(": gerechnet")},
          {0.17, 3, std::string(": gerechnet - nicht erfüllt:\n  Rissbreite: wk,rechn. = 0.18 mm > wk,zul. = 0.17 mm")}}) {
        SCOPED_TRACE(zulwk);
        TempDir dir;
        const std::string pos = dir.file("wand.qvx");
        lito_test::Position p = lito_test::WallPosition();
        p.norm = 2, p.beton = 4, p.stahl = 1;
        for (const auto& [k, v] : std::map<std::string, double>{
                 {"WandDicke", 0.4}, {"WandLaenge", 8}, {"WandHoehe", 3}, {"ZementID", 3}, {"Zement", 300},
                 {"TempPlatte", 12}, {"TempBeton", 15}, {"DurchmesserID", 5}, {"deckung", 60}, {"zulwk", zulwk}})
            p.riss[k] = v;
        QVDOM_CloseDoc(lito_test::MakePosition(p, pos));
        int exit = -1;
        const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &exit);
        EXPECT_EQ(exit, status) << out;
        EXPECT_NE(out.find(pos + line), std::string::npos) << out;
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        EXPECT_NEAR(QVDOM_GetDouble(result, "erfAs"), 34.355, 0.001);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "AsAbst"), 5.5);
        EXPECT_NEAR(QVDOM_GetDouble(result, "vorhRissAbst"), 400.08, 0.01);
        EXPECT_NEAR(QVDOM_GetDouble(result, "vorhRiss"), 0.1810, 0.0001);
        QVDOM_CloseDoc(doc);
        const std::string rtf = ReadFileBytes(dir.file("wand.rtf"));
        EXPECT_NE(rtf.find("= 400 mm (EN 1992-1-1 Gl. (7.11))"), std::string::npos);
        EXPECT_EQ(rtf.find("/NA Gl. (7.11)"), std::string::npos);
    }
}

namespace {

// The example's text with attributes of its "Rissdaten" set to the texts given.
std::string exampleWith(const std::string& example, const std::map<std::string, std::string>& values) {
    std::string xml = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/" + example);
    const std::size_t element = xml.find("<Rissdaten ");
    for (const auto& [key, value] : values) {
        const std::size_t at = xml.find(" " + key + "=\"", element);
        EXPECT_NE(at, std::string::npos) << key;
        if (at == std::string::npos) continue;
        const std::size_t begin = at + key.size() + 3;
        xml.replace(begin, xml.find('"', begin) - begin, value);
    }
    return xml;
}

}  // namespace

// "kostra calc" on the examples with one value changed (two for the slab
// under central tension): a member whose bars do not lie inside it, a wall
// without cement and a water column beyond its range are refused by the input
// check, exit 1, naming the field as its row shows it and what does not fit,
// and the file stays byte for byte as it was; the other side of each bound
// is calculated. By hand: the wall holds Ø12 at d1 50 mm from both faces, 2
// × 50 + 12 = 112 mm; the slab example Ø14 at 50 mm from its top under
// bending, 50 + 7 = 57 mm, under central tension at both faces, 2 × 50 + 14 =
// 114 mm; a bar axis at 6 mm leaves half of Ø12 outside the concrete. The
// wall with 100 kg/m³ of CEM III/A 42,5 N: peak at 24.7 h = 1.029 d, Q_H =
// 170 + 70·0.029 = 172.04 kJ/kg, ΔT_b,H = 0.75·100·172.04/2500 = 5.16 K.
TEST(LitoHost, AMemberThatCannotBeIsRefusedAndItsFileStaysAsItWas) {
    struct Case {
        const char* what;
        const char* example;
        std::map<std::string, std::string> values;
        const char* message;  // of the refusal; empty: calculated
        const char* printed;  // a line of the report when calculated, or empty
    };
    const Case cases[] = {
        {"wall: both layers in 0.112 m", "wand.qvx", {{"WandDicke", "0.112"}},
         "Der Querschnitt ist zu klein für seine Bewehrung: Wanddicke d = 0.112 m ist nicht größer als "
         "2 × Randabstand d1 + Stabdurchmesser ds (2 × 50 mm + Ø12) = 0.112 m.",
         ""},
        {"wall: both layers in 0.113 m", "wand.qvx", {{"WandDicke", "0.113"}}, "", ""},
        {"wall: a bar axis at half the bar", "wand.qvx", {{"deckung", "6"}},
         "Der Randabstand d1 = 6 mm ist nicht größer als der halbe Stabdurchmesser ds/2 = 6 mm (Ø12): die Stäbe "
         "lägen nicht im Beton.",
         ""},
        {"wall: a bar axis at 7 mm", "wand.qvx", {{"deckung", "7"}}, "", ""},
        {"slab under bending: one layer in 0.057 m", "bodenplatte.qvx", {{"PlattenDicke", "0.057"}},
         "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke h = 0.057 m ist nicht größer als "
         "Randabstand d1 + ds/2 (50 mm + 7 mm) = 0.057 m.",
         ""},
        {"slab under bending: one layer in 0.058 m", "bodenplatte.qvx", {{"PlattenDicke", "0.058"}}, "", ""},
        {"slab under central tension: both layers in 0.114 m", "bodenplatte.qvx",
         {{"ZugArt", "0"}, {"PlattenDicke", "0.114"}},
         "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke h = 0.114 m ist nicht größer als "
         "2 × Randabstand d1 + Stabdurchmesser ds (2 × 50 mm + Ø14) = 0.114 m.",
         ""},
        {"slab under central tension: both layers in 0.115 m", "bodenplatte.qvx",
         {{"ZugArt", "0"}, {"PlattenDicke", "0.115"}}, "", ""},
        {"wall without cement", "wand.qvx", {{"Zement", "0"}},
         "Zementgehalt = 0 kg/m³ liegt nicht zwischen 100 und 1000 kg/m³.", ""},
        {"wall with next to no cement", "wand.qvx", {{"Zement", "1e-320"}},
         "Zementgehalt = 1e-320 kg/m³ liegt nicht zwischen 100 und 1000 kg/m³.", ""},
        {"wall with 100 kg/m³ of cement", "wand.qvx", {{"Zement", "100"}}, "",
         "= R{\\sub t}*z*Q{\\sub H}/c = 0.75*100*172.04/2500 = 5.16 K, mit:"},
        {"water column beyond its range", "wand.qvx", {{"HoeheWasser", "150"}},
         "Höhe Wassersäule = 150 m liegt nicht zwischen -100 und 100 m.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string xml = exampleWith(c.example, c.values);
        const std::string pos = dir.write(c.example, xml);
        int status = -1;
        const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
        const std::string report = dir.file(std::filesystem::path(c.example).stem().string() + ".rtf");
        if (*c.message) {
            EXPECT_EQ(status, 1) << out;
            EXPECT_NE(out.find(pos + " wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt unverändert"),
                      std::string::npos)
                << out;
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
            EXPECT_EQ(ReadFileBytes(pos), xml);
            EXPECT_FALSE(std::filesystem::exists(report));
        } else {
            EXPECT_NE(status, 1) << out;
            EXPECT_NE(out.find(pos + ": gerechnet"), std::string::npos) << out;
            if (*c.printed) EXPECT_NE(ReadFileBytes(report).find(c.printed), std::string::npos) << c.printed;
        }
    }
}

// The report's material table prints what the calculation read, through the
// same reader: a database holding "28300,5" for the concrete's E_cm and
// "78,5" for the steel's unit weight prints 28300.50 and 78.50 (strtod cut
// them at the comma: 28300.00 and 78.00), as a database with points does.
TEST(LitoHost, TheMaterialTablePrintsTheValuesTheCalculationRead) {
    TempDir root, settings, dir;
    std::filesystem::copy(std::string(KOSTRA_SOURCE_DIR) + "/data", root.path(),
                          std::filesystem::copy_options::recursive);
    std::string database = ReadFileBytes(root.file("standard.material.dat"));
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Kurzname=\"Ecm\" Wert01=\"28300\"",
                                                                       "Kurzname=\"Ecm\" Wert01=\"28300,5\""},
                                   {"Kurzname=\"gamma\" Wert01=\"78.5\"", "Kurzname=\"gamma\" Wert01=\"78,5\""}}) {
        std::size_t replaced = 0;
        for (std::size_t at = database.find(from); at != std::string::npos; at = database.find(from, at + to.size()))
            database.replace(at, from.size(), to), ++replaced;
        ASSERT_GT(replaced, 0u) << from;
    }
    std::filesystem::remove(root.file("standard.material.dat"));
    root.write("standard.material.dat", database);
    const std::string pos = dir.file("wand.qvx");
    std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/wand.qvx", pos);
    int status = -1;
    const std::string out = RunCommand("KOSTRA_ROOT='" + root.path() + "' KOSTRA_SETTINGS='" + settings.path() +
                                           "' " + KOSTRA_BIN_DIR + "/kostra calc '" + pos + "'",
                                       &status);
    ASSERT_EQ(status, 0) << out;
    const std::string rtf = ReadFileBytes(dir.file("wand.rtf"));
    // The wall's C30/37 (E_cm) and BSt 500 S (unit weight) of DIN 1045-1.
    EXPECT_NE(rtf.find("\\qr 28300.50\\cell"), std::string::npos);
    EXPECT_NE(rtf.find("\\qr 78.50\\cell"), std::string::npos);
    EXPECT_EQ(rtf.find("\\qr 28300.00\\cell"), std::string::npos);
    EXPECT_EQ(rtf.find("\\qr 78.00\\cell"), std::string::npos);
}
