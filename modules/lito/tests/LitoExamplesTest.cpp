// The host on the module's two examples: "kostra calc" calculates each, its
// results agree with the independent evaluator, the report is the one whose
// calls the golden logs pin (the same bytes as the golden report), and
// LibreOffice reads it, its symbols, verdict and pictures shown, its pages
// kept as pictures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Golden.h"
#include "../../litocalc/tests/LitoEvaluator.h"
#include "../../litocalc/tests/LitoTestPositions.h"
#include "OfficeReading.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "qvdom/qvdom.h"

using kostra::testing::MatchesGolden;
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

struct Example {
    const char* name;
    std::size_t pictures;  // in the report
    // Texts the pages show once LibreOffice has read the report.
    std::vector<std::string> texts;
};

class LitoExamples : public ::testing::TestWithParam<Example> {};

}  // namespace

TEST_P(LitoExamples, HostCalculatesTheExample) {
    const std::string name = GetParam().name;
    TempDir dir;
    const std::string pos = dir.file(name + ".qvx");
    std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/" + name + ".qvx", pos);
    int status = -1;
    const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find(pos + ": gerechnet"), std::string::npos) << out;
    EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;  // no message box

    const std::string report = dir.file(name + ".rtf");
    EXPECT_TRUE(MatchesGolden(ReadFileBytes(report), std::string(KOSTRA_TEST_DATA) + "/" + name + ".golden.rtf"));
    // Its pictures: system, loads (a slab only) and reinforcement, each an
    // enhanced metafile; no picture file is left behind.
    const std::string rtf = ReadFileBytes(report);
    std::size_t pictures = 0;
    for (std::size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1)) ++pictures;
    EXPECT_EQ(pictures, GetParam().pictures);
    EXPECT_NE(rtf.find("\\emfblip"), std::string::npos);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".emf") << entry.path();

    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    const lito_eval::Result e = expected(name);
    const struct {
        const char* key;
        double want;
    } rows[] = {{"erfAs", e.erfAs},       {"vorhAs", e.vorhAs},         {"AsAbst", e.AsAbst},
                {"vorhSigmaS", e.vorhSigmaS}, {"dsStern", e.dsStern},   {"vorhDeltaEps", e.vorhDeltaEps},
                {"vorhRissAbst", e.vorhRissAbst}, {"vorhRiss", e.vorhRiss}, {"Fs", e.Fs},
                {"Fcr", e.Fcr},           {"Funter", e.Funter},         {"Acteff", e.Acteff},
                {"SigmaCtd", e.SigmaCtd}, {"MinWandLaenge", e.MinWandLaenge}};
    // The document holds the numbers as text: 1e-9 relative.
    for (const auto& row : rows)
        EXPECT_NEAR(QVDOM_GetDouble(result, row.key), row.want, 1e-9 * std::max(1.0, std::fabs(row.want))) << row.key;
    QVDOM_CloseDoc(doc);

    TempDir pdf;
    const OfficeReading reading = ReadWithOffice(report, pdf, name);
    if (!reading.skip.empty()) GTEST_SKIP() << reading.skip;
    const std::string& text = reading.text;
    for (const std::string& t : GetParam().texts) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Examples, LitoExamples,
                         ::testing::Values(Example{"bodenplatte", 3,
                                                   {"μ", "ε", "σ", "γ", "Position: bodenplatte – Bodenplatte Tiefgarage",
                                                    "DIN 1045-1:2008", "Nachweis erfüllt"}},
                                           Example{"wand", 2,
                                                   {"Δ", "σ", "ε", "Position: wand – Aussenwand Achse 1",
                                                    "DIN 1045-1:2008", "Nachweis erfüllt"}}),
                         [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

// A wall whose chosen bars do not fit at the spacing the design needs (the
// hand-worked wall of CRissBemTest: Ø8 at s = 0.5 cm, a = 5 - 8 = -3 mm < 37
// mm, EN 1992-1-1 8.2 (2)): "kostra calc" calculates it, says which check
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
    EXPECT_NE(out.find("Stababstand: Ø8 in s = 0.5 cm, lichter Abstand a = -3 mm < min a = 37 mm (EN 1992-1-1 8.2 "
                       "(2)): der gewählte Durchmesser passt nicht in den erforderlichen Abstand, ein größerer ist "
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
