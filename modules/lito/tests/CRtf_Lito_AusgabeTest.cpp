// The report: the two examples call the RTF component exactly as their golden
// logs say and write the golden reports; the switches, remark lines and
// special values change the report as they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "Golden.h"
#include "LitoTestPositions.h"
#include "LitoRecordingRtfOutput.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "lito/LitoCalc.h"
#include "system/CLogFile.h"
#include "win/msgbox.h"

using kostra::testing::MatchesGolden;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

bool has(const LitoRecordingRtfOutput& out, const std::string& line) {
    const auto& lines = out.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The line right after the first one equal to `line`; "" when there is none.
std::string after(const LitoRecordingRtfOutput& out, const std::string& line) {
    const auto& lines = out.Lines();
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() || it + 1 == lines.end() ? std::string() : *(it + 1);
}

std::string before(const LitoRecordingRtfOutput& out, const std::string& line) {
    const auto& lines = out.Lines();
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() || it == lines.begin() ? std::string() : *(it - 1);
}

// The n lines before the first one equal to `line`, joined by "|".
std::string preceding(const LitoRecordingRtfOutput& out, const std::string& line, std::ptrdiff_t n) {
    const auto& lines = out.Lines();
    const auto it = std::find(lines.begin(), lines.end(), line);
    if (it == lines.end() || it - lines.begin() < n) return {};
    std::string joined;
    for (auto p = it - n; p != it; ++p) joined += (joined.empty() ? "" : "|") + *p;
    return joined;
}

class CRtfLitoAusgabe : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }

    // Calculates the position with the report and records the report's calls.
    void calculate(const lito_test::Position& p, LitoRecordingRtfOutput& out) {
        const std::string path = m_dir.file("pos.qvx");
        const QVDOMHANDLE doc = lito_test::MakePosition(p, path);
        ASSERT_NE(doc, 0);
        EXPECT_EQ(LitoCalcPosition(doc, 1, &out), 1);
        QVDOM_CloseDoc(doc);
        EXPECT_TRUE(std::filesystem::exists(m_dir.file("pos.rtf")));
    }
    TempDir m_dir;
};

}  // namespace

TEST_F(CRtfLitoAusgabe, ExamplesMatchTheirGoldenLogsAndReports) {
    for (const char* name : {"bodenplatte", "wand"}) {
        SCOPED_TRACE(name);
        const std::string path = m_dir.file(std::string(name) + ".qvx");
        std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/" + name + ".qvx", path);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
        ASSERT_NE(doc, 0);
        LitoRecordingRtfOutput out;
        EXPECT_EQ(LitoCalcPosition(doc, 1, &out), 1);
        QVDOM_CloseDoc(doc);
        EXPECT_TRUE(MatchesGolden(out.Dump(), std::string(KOSTRA_TEST_DATA) + "/" + name + ".ordinals.txt"));
        EXPECT_TRUE(MatchesGolden(ReadFileBytes(m_dir.file(std::string(name) + ".rtf")),
                                  std::string(KOSTRA_TEST_DATA) + "/" + name + ".golden.rtf"));
    }
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(CRtfLitoAusgabe, AllSwitchesOffLeaveOnlyTheHeader) {
    lito_test::Position p = lito_test::SlabPosition();
    for (const char* s : {"num_System", "num_Anforderung", "num_Mate", "num_Last", "num_As", "num_GrenzD",
                          "num_Rissabstand", "num_wk", "graf_System", "graf_Lasten", "graf_ErgSkizze"})
        p.riss[s] = 0;
    LitoRecordingRtfOutput out;
    calculate(p, out);
    EXPECT_EQ(out.Dump(),
              "26 ausgabe.rtf\n"
              "1 '' 0 0 1 Name=QV-LITO|Titel=Weisse Wanne (Bodenplatte)|Version=V 2.00|@T=||\n"
              "2 0\n");
}

// Pictures wait for the module's drawings: a switch that asks for one leaves
// it out with its caption, and the start-up log says so once per picture.
TEST_F(CRtfLitoAusgabe, PicturesAreLeftOutWithALogLine) {
    TempDir root;
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    const std::size_t logStart = ReadFileBytes(GetStartupLogPath()).size();
    LitoRecordingRtfOutput out;
    calculate(lito_test::SlabPosition(), out);  // every switch on
    for (const std::string caption : {"Systemansicht XZ-Ebene", "Belastung Ansicht XZ-Ebene", "Ansicht Bemessung"})
        EXPECT_FALSE(has(out, "7 -3 " + caption)) << caption;
    for (const std::string& line : out.Lines()) EXPECT_NE(line.rfind("9 ", 0), 0u) << line;
    const std::string log = ReadFileBytes(GetStartupLogPath()).substr(logStart);
    for (const char* name : {"graf_System", "graf_Lasten", "graf_ErgSkizze"})
        EXPECT_NE(log.find(std::string("(") + name + ") ausgelassen"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
}

// A wall gets no loads picture: with the picture switch on and the loads
// table off only the heading is written.
TEST_F(CRtfLitoAusgabe, WallLoadsHeadingWithoutPictureOrTable) {
    TempDir root;
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    const std::size_t logStart = ReadFileBytes(GetStartupLogPath()).size();
    lito_test::Position p = lito_test::WallPosition();
    p.riss["num_Last"] = 0;
    p.riss["graf_System"] = 0;
    p.riss["graf_ErgSkizze"] = 0;
    LitoRecordingRtfOutput out;
    calculate(p, out);
    EXPECT_TRUE(has(out, "7 -2 Belastungen"));
    EXPECT_FALSE(has(out, "7 -3 Belastungsdaten"));
    EXPECT_EQ(after(out, "7 -2 Belastungen"), "7 -2 Ergebnisdaten");
    EXPECT_EQ(ReadFileBytes(GetStartupLogPath()).size(), logStart);
}

TEST_F(CRtfLitoAusgabe, TextsFollowTheInput) {
    struct Case {
        const char* what;
        lito_test::Position p;
        std::vector<std::string> present, absent;
    };
    auto slab = [](std::map<std::string, double> more) {
        lito_test::Position p = lito_test::SlabPosition();
        for (const auto& [k, v] : more) p.riss[k] = v;
        return p;
    };
    lito_test::Position sia = slab({{"Norm", 3}});
    sia.norm = 3;
    const Case cases[] = {
        {"the time factor given", slab({{"kztid", 3}, {"kzt", 0.6}}),
         {"7 0 Zeitbeiwert vorgegeben:", "7 0 f{\\sub cteff}\t= 0.60*f{\\sub ctm}"},
         {}},
        {"a time factor below 0.1 is printed as used", slab({{"kztid", 3}, {"kzt", 0.05}}),
         {"7 0 f{\\sub cteff}\t= 0.10*f{\\sub ctm}"},
         {}},
        {"the crack width with two decimals", slab({}),
         {"7 0 Für den Rechenwert der Rissbreite gilt: wk = 0.20 mm = s{\\sub r,max}*({\\f2 e}{\\sub sm} - "
          "{\\f2 e}{\\sub cm})"},
         {}},
        {"class 2 leaves the water level empty", slab({{"AnfKlasse", 2}, {"HoeheWasser", 3}}),
         {"18 \\ql WU-Bauteil bei Bodenfeuchte, Feuchtstellen nicht zulässig (2A)"},
         {"16 @2 3"}},
        {"class 4 shows the water level", slab({{"AnfKlasse", 4}, {"HoeheWasser", 3}}),
         {"18 \\ql WU-Bauteil, Feuchtstellen nicht zulässig (1A)", "16 @2 3"},
         {}},
        {"SIA 262 names its own concrete and steel", sia,
         {"7 -4 Normalbeton SIA 262", "7 -4 Betonstahl SIA 262", "18 C25/30", "18 B500A", "16 @2 205000"},
         {"18 BSt 500 SA"}},
        {"central tension: the area in cm²", slab({{"ZugArt", 0}}),
         {"7 0 Zugbeanspruchung: Zentrisch (A{\\sub c,eff} = 1300.00 cm² = (2.5,,,,5.0)*d{\\sub 1}*b{\\sub b} <= "
          "0.5*h{\\sub b}*b{\\sub b})",
          "7 0 As je m Plattenbreite, jeweils unten und oben"},
         {}},
        {"no load: hydration only", slab({{"Eigengewicht", 0}}),
         {"7 0 Bemessung erfolgt nur für Hydratationszwang. Keine Lasten vorhanden."},
         {"7 0 Rissnormalkraft\tF{\\ cr}\t\t\t= f{\\sub cteff}*A{\\sub cteff} = 97.50 kN"}},
        {"contact pressure", slab({{"LastTyp", 1}, {"Press", 40}}),
         {"18 Bodenpressung", "16 @2 40",
          "7 0 Resultierende Zugkraft F{\\f2 \\sub m}\t\t= {\\f2 m}*L/2.0*(\\f2 s) = 400.00 kN"},
         {}},
        {"loads g and p with a fixed point", slab({{"LastG", 5}, {"LastP", 10}, {"FestPunktID", 1}}),
         {"7 0 Resultierende Zugkraft F{\\f2 \\sub m}\t\t= {\\f2 m}*L*(25.0*h+G+P) = 450.00 kN", "16 @2 5",
          "18 veränderlich additiv"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LitoRecordingRtfOutput out;
        calculate(c.p, out);
        for (const std::string& line : c.present) EXPECT_TRUE(has(out, line)) << line << "\n" << out.Dump();
        for (const std::string& line : c.absent) EXPECT_FALSE(has(out, line)) << line;
    }
    // SIA 262:2003 steel: B500A with E = 205000 N/mm² (database value).
}

TEST_F(CRtfLitoAusgabe, RemarkLinesPrecedeTheirSections) {
    const std::string path = m_dir.file("pos.qvx");
    for (const auto& [third, fourth] : {std::pair{"Lasten", ""}, {"Lasten", "Ergebnisse"}}) {
        const QVDOMHANDLE doc = lito_test::MakePosition(lito_test::SlabPosition(), path);
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        QVDOM_SetString(input, "Anmerkung_3", third);
        QVDOM_SetString(input, "Anmerkung_4", fourth);
        LitoRecordingRtfOutput out;
        ASSERT_EQ(LitoCalcPosition(doc, 1, &out), 1);
        QVDOM_CloseDoc(doc);
        EXPECT_EQ(preceding(out, "7 -2 Belastungen", 2), "7 0 |7 0 Lasten");
        // The loads section ends with its table and an empty paragraph.
        EXPECT_EQ(preceding(out, "7 -2 Ergebnisdaten", 4),
                  *fourth ? "14|7 0 |7 0 |7 0 Ergebnisse" : "18 25.00|18  |14|7 0 ");
    }
}

// A wall whose slab is warmer needs no reinforcement: the result holds zeros
// and the report says so instead of a design table.
TEST_F(CRtfLitoAusgabe, NoReinforcementIsReportedAsSuch) {
    lito_test::Position p = lito_test::WallPosition();
    p.riss["TempPlatte"] = 40;
    LitoRecordingRtfOutput out;
    calculate(p, out);
    EXPECT_TRUE(has(out, "7 0 Rechnerisch ist keine Bewehrung zur Begrenzung der Rissbreite erforderlich."));
    EXPECT_EQ(before(out, "7 0 Rechnerisch ist keine Bewehrung zur Begrenzung der Rissbreite erforderlich."), "7 0 ");
    EXPECT_FALSE(has(out, "11 3 5 5 5"));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

// Neither a long free text nor a long path is cut: the header block and the
// output path take what they are given; the free text's page starts the report.
TEST_F(CRtfLitoAusgabe, LongFreeTextAndPathAreKeptWhole) {
    std::string folder = m_dir.path();
    for (int i = 0; i < 3; ++i) folder += "/" + std::string(90, static_cast<char>('a' + i));
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/Position mit langem Namen.qvx";
    ASSERT_GT(path.size(), 260u);
    const QVDOMHANDLE doc = lito_test::MakePosition(lito_test::SlabPosition(), path);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    const std::string freeText(3000, 'x');
    QVDOM_SetString(input, "freeText", freeText);
    QVDOM_SetInt(input, "nPage", 7);
    LitoRecordingRtfOutput out;
    ASSERT_EQ(LitoCalcPosition(doc, 1, &out), 1);
    QVDOM_CloseDoc(doc);
    EXPECT_EQ(out.Lines()[1], "1 '' 0 0 7 Name=QV-LITO|Titel=Weisse Wanne (Bodenplatte)|Version=V 2.00|@T=" + freeText + "||");
    const std::string report = ReadFileBytes(folder + "/Position mit langem Namen.rtf");
    EXPECT_NE(report.find(freeText), std::string::npos);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}
