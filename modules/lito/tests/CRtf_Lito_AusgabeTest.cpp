// The report: the two examples call the RTF component exactly as their golden
// logs say and write the golden reports; the switches, remark lines and
// special values change the report as they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Golden.h"
#include "../../litocalc/tests/LitoTestPositions.h"
#include "../../litocalc/tests/LitoRecordingRtfOutput.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "lito/CLitoData.h"
#include "litocalc/LitoReport.h"
#include "lito/LitoEntry.h"
#include "frame/ReportDraft.h"
#include "system/CLogFile.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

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
    void SetUp() override { kostra::testing::ForgetToldAndShown(); }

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
    EXPECT_TRUE(kostra::testing::ToldAndShown().empty());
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
              "1 '' 0 0 1 Name=QV-LITO|Titel=Weisse Wanne (Bodenplatte)|Version=V 2.00|@T=|@P=pos||\n"
              "2 0\n");
}

// Each picture the switches ask for is drawn on the report's canvas,
// saved as a metafile, inserted under its caption at "BildBreite" and
// deleted: three for a slab, two for a wall (its loads heading has none).
// No picture file stays behind, and the start-up log stays quiet.
TEST_F(CRtfLitoAusgabe, PicturesAreDrawnInsertedAndDeleted) {
    TempDir root;
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    struct Case {
        const char* what;
        lito_test::Position position;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"slab", lito_test::SlabPosition(),
         {"Systemansicht XZ-Ebene", "Belastung Ansicht XZ-Ebene", "Ansicht Bemessung"}},
        {"wall", lito_test::WallPosition(), {"Systemansicht XZ-Ebene", "Ansicht Bemessung"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t logStart = ReadFileBytes(GetStartupLogPath()).size();
        LitoRecordingRtfOutput out;
        calculate(c.position, out);
        std::vector<std::string> pictures;
        for (const std::string& line : out.Lines())
            if (line.rfind("9 ", 0) == 0) pictures.push_back(line);
        EXPECT_EQ(pictures, std::vector<std::string>(c.captions.size(), "9 Bild.emf 0 16 0"));
        for (const std::string& caption : c.captions) EXPECT_EQ(after(out, "7 -3 " + caption), "9 Bild.emf 0 16 0");
        EXPECT_EQ(ReadFileBytes(GetStartupLogPath()).size(), logStart) << ReadFileBytes(GetStartupLogPath());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.path()))
            EXPECT_NE(entry.path().extension(), ".emf") << entry.path();
        EXPECT_FALSE(std::filesystem::exists("Bild.emf"));
        std::filesystem::remove(m_dir.file("pos.rtf"));
    }
}

// A metafile that cannot be written (its folder is missing) leaves its
// picture out with its caption; the start-up log names each one once.
TEST_F(CRtfLitoAusgabe, APictureThatCannotBeWrittenIsLeftOutWithALogLine) {
    TempDir root;
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    const std::size_t logStart = ReadFileBytes(GetStartupLogPath()).size();
    const QVDOMHANDLE doc = lito_test::MakePosition(lito_test::SlabPosition(), m_dir.file("pos.qvx"));
    ASSERT_NE(doc, 0);
    CLitoData data;
    data.m_hDoc = doc;
    data.ReadData(doc);
    LitoRecordingRtfOutput out;
    CRtf_Lito_Ausgabe report;
    report.m_pData = &data;
    report.m_pOutput = &out;
    report.m_pictureName = "fehlt/Bild.emf";
    {
        ReportDraft draft(doc);
        EXPECT_TRUE(report.Write(doc, draft, 1, 0, 0));
    }
    QVDOM_CloseDoc(doc);
    for (const std::string& line : out.Lines()) EXPECT_NE(line.rfind("9 ", 0), 0u) << line;
    for (const std::string caption : {"Systemansicht XZ-Ebene", "Belastung Ansicht XZ-Ebene", "Ansicht Bemessung"})
        EXPECT_FALSE(has(out, "7 -3 " + caption)) << caption;
    const std::string log = ReadFileBytes(GetStartupLogPath()).substr(logStart);
    for (const char* name : {"graf_System", "graf_Lasten", "graf_ErgSkizze"})
        EXPECT_NE(log.find(std::string("(") + name + ") ausgelassen: die Bilddatei wurde nicht geschrieben"),
                  std::string::npos)
            << log;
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
         {"7 0 Für den Rechenwert der Rissbreite gilt: wk = 0.20 mm = s{\\sub r,max}*(ε{\\sub sm} - "
          "ε{\\sub cm})"},
         {}},
        {"class 2 leaves the water level empty", slab({{"AnfKlasse", 2}, {"HoeheWasser", 3}}),
         {"18 \\ql WU-Bauteil bei Bodenfeuchte, Feuchtstellen nicht zulässig (2A)"},
         {"17 @2 3"}},
        {"class 4 shows the water level", slab({{"AnfKlasse", 4}, {"HoeheWasser", 3}}),
         {"18 \\ql WU-Bauteil, Feuchtstellen nicht zulässig (1A)", "17 @2 3"},
         {}},
        {"SIA 262 names its own concrete and steel", sia,
         {"7 -4 Normalbeton SIA 262", "7 -4 Betonstahl SIA 262", "18 C25/30", "18 B500A", "17 @2 205000"},
         {"18 BSt 500 SA"}},
        // h/d1 = 300/50 = 6: h_eff = (2.5 + 2.5·1/25)·d1 = 2.60·5 cm = 13 cm below h/2 = 15 cm (DIN 1045-1 Bild 53).
        {"central tension: the area in cm² with its factor", slab({{"ZugArt", 0}}),
         {"7 0 Zugbeanspruchung: Zentrisch (A{\\sub c,eff} = min(2.60*d{\\sub 1}; 0.5*h{\\sub b})*b{\\sub b} = "
          "min(13.00; 15.00) cm * 100 cm = 1300.00 cm²)",
          "7 0 As je m Plattenbreite, jeweils unten und oben"},
         {}},
        // Bending: 2.5·6/10 = 1.50·d1 = 7.5 cm, x = 0.6·(30 - 5) = 15 cm, (h - x)/2 = 7.5 cm.
        {"bending: the area with its factor and the cap", slab({}),
         {"7 0 Zugbeanspruchung: Biegung (A{\\sub c,eff} = min(1.50*d{\\sub 1}; 0.5*(h{\\sub b}-x))*b{\\sub b} = "
          "min(7.50; 7.50) cm * 100 cm = 750.00 cm², x = 0.6*(h{\\sub b}-d{\\sub 1}) = 15.00 cm)"},
         {}},
        {"no load: hydration only", slab({{"Eigengewicht", 0}}),
         {"7 0 Bemessung erfolgt nur für Hydratationszwang. Keine Lasten vorhanden."},
         {"7 0 Rissnormalkraft\tF{\\sub cr}\t\t\t= f{\\sub cteff}*A{\\sub cteff} = 1300.0*0.0750 = 97.50 kN/m"}},
        {"contact pressure", slab({{"LastTyp", 1}, {"Press", 40}}),
         {"18 Bodenpressung", "17 @2 40",
          "7 0 Resultierende Zugkraft F{\\sub μ}\t\t= μ*L/2.0*(σ) = 1.00*10.00*(40.00) = 400.00 kN/m"},
         {}},
        {"loads g and p with a fixed point", slab({{"LastG", 5}, {"LastP", 10}, {"FestPunktID", 1}}),
         {"7 0 Resultierende Zugkraft F{\\sub μ}\t\t= μ*L*(γ*h+G+P) = 1.00*20.00*(25.0*0.30+5.00+10.00) = 450.00 kN/m",
          "17 @2 5",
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

// Each line that names a clause names the one of the code the position is
// designed by: an EC2 slab and wall cite EN 1992-1-1 (the crack spacing by
// its (7.11) with c = d1 - ds/2 = 50 - 14/2 = 43 mm, k1 0.8 and k2 1.0 for
// the wall's tension, 0.5 for the slab's bending), never a clause of DIN
// 1045-1; a DIN 1045-1 position cites DIN 1045-1.
TEST_F(CRtfLitoAusgabe, ClausesAreThoseOfTheCodeDesignedBy) {
    auto ec2 = [](lito_test::Position p) {
        p.norm = 2;
        return p;
    };
    lito_test::Position wall = lito_test::WallPosition();
    wall.riss["TempBeton"] = 10;  // cracks expected, and a crack-free length
    const std::vector<std::string> ec2Lines = {
        "7 0 Gemäß EN 1992-1-1 7.3.2 (2) ist der Zeitpunkt der Rissbildung in den ersten 3-5 Tagen:",
        "7 0 Der Nachweis der Rissbreite erfolgt durch direkte Berechnung (EN 1992-1-1 7.3.4)",
        "7 0 mit maximalem Rissabstand und mittlerer Dehnungsdifferenz: Gl. (7.8)",
        "7 0 ε{\\sub sm} - ε{\\sub cm}\t= [σ{\\sub s} - k{\\sub t}*f{\\sub cteff}/ρ{\\sub eff}*(1+α{\\sub e}*"
        "ρ{\\sub eff})]/E{\\sub s} ≥ 0.6*σ{\\sub s}/E{\\sub s} (EN 1992-1-1 Gl. (7.9))"};
    const std::vector<std::string> dinLines = {
        "7 0 Gemäß DIN 1045-1 11.2.2 (5) ist der Zeitpunkt der Rissbildung in den ersten 3-5 Tagen:",
        "7 0 Der Nachweis der Rissbreite erfolgt durch direkte Berechnung (DIN 1045-1 11.2.4)",
        "7 0 mit maximalem Rissabstand und mittlerer Dehnungsdifferenz: Gl. (135)",
        "7 0 s{\\sub r,max}\t= d{\\sub s}/(3.6*ρ{\\sub eff}) ≤ σ{\\sub s}*d{\\sub s}/(3.6*f{\\sub cteff}) "
        "(DIN 1045-1 Gl. (136))",
        "7 0 ε{\\sub sm} - ε{\\sub cm}\t= [σ{\\sub s} - k{\\sub t}*f{\\sub cteff}/ρ{\\sub eff}*(1+α{\\sub e}*"
        "ρ{\\sub eff})]/E{\\sub s} ≥ 0.6*σ{\\sub s}/E{\\sub s} (DIN 1045-1 Gl. (137))"};
    struct Case {
        const char* what;
        lito_test::Position p;
        bool ec2;
        std::vector<std::string> present;
    };
    const Case cases[] = {
        {"EC2 wall", ec2(wall), true,
         {"7 0 Es ist daher eine Bewehrung zur Begrenzung der Rissbreite erforderlich (EN 1992-1-1 7.3.2).",
          "7 0 mit c = d{\\sub 1} - d{\\sub s}/2 = 50 - 14/2 = 43.0 mm, k{\\sub 1} = 0.8 (Stäbe mit guten "
          "Verbundeigenschaften), k{\\sub 2} = 1.0 (zentrischer Zug)"}},
        {"EC2 slab", ec2(lito_test::SlabPosition()), true,
         {"7 0 Gemäß EN 1992-1-1 7.3.2 (2) darf der Querschnitt der Mindestbewehrung bei Bauteilen ohne",
          "7 0 Mindestzwangsschnittgröße Fmin\t= k{\\sub c}*k*f{\\sub cteff}*A{\\sub ct} = "
          "0.4*1.00*(0.50*2600.0)*0.150 = 78.00 kN/m (EN 1992-1-1 Gl. (7.1), k nach 7.3.2 (2); k{\\sub c} = 0.4: "
          "Biegung, A{\\sub ct} = h/2)",
          "7 0 mit c = d{\\sub 1} - d{\\sub s}/2 = 50 - 14/2 = 43.0 mm, k{\\sub 1} = 0.8 (Stäbe mit guten "
          "Verbundeigenschaften), k{\\sub 2} = 0.5 (Biegung)"}},
        {"DIN 1045-1 wall", wall, false,
         {"7 0 Es ist daher eine Bewehrung zur Begrenzung der Rissbreite erforderlich (DIN 1045-1 11.2.2)."}},
        {"DIN 1045-1 slab", lito_test::SlabPosition(), false,
         {"7 0 Gemäß DIN 1045-1 11.2.2 (2) darf der Querschnitt der Mindestbewehrung bei Bauteilen ohne"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LitoRecordingRtfOutput out;
        calculate(c.p, out);
        for (const std::string& line : c.ec2 ? ec2Lines : dinLines) EXPECT_TRUE(has(out, line)) << line << "\n" << out.Dump();
        for (const std::string& line : c.present) EXPECT_TRUE(has(out, line)) << line << "\n" << out.Dump();
        if (c.ec2)
            for (const std::string& line : out.Lines()) EXPECT_EQ(line.find("DIN 1045-1 "), std::string::npos) << line;
        // The clear spacing of the bars: DIN 1045-1 12.2 under DIN 1045-1,
        // EN 1992-1-1 8.2 (2) under EC2.
        EXPECT_TRUE(has(out, c.ec2 ? "7 0 \\keepn (EN 1992-1-1 8.2 (2), Größtkorn d{\\sub g} = 32 mm angenommen)"
                                   : "7 0 \\keepn (DIN 1045-1 12.2, Größtkorn d{\\sub g} = 32 mm angenommen)"))
            << out.Dump();
        if (!c.ec2)
            for (const std::string& line : out.Lines()) EXPECT_EQ(line.find("EN 1992-1-1 8.2"), std::string::npos) << line;
    }
}

// The force the bars are designed for is printed with the rule that forms it
// and that rule's numbers, per metre: with a yielding sub-base the smaller of
// friction and sub-base force plus the restraint moment's share, never below
// Fmin = kc k f_ct,eff Act per face with Act = h/2, kc 0.4 under bending and
// 1.0 under central tension (DIN 1045-1 11.2.2 (5), Gl. (127)), the clause and
// kc named. The slab of the watertight example worked by hand (see
// CRissBemTest): F_Boden 32.47, M = 36.50 kNm/m, share 90.38, Fmin = 0.4 x 0.74
// x (0.5 x 2900) x 0.200 = 85.84, so 32.47 + 90.38 = 122.85 governs. The
// friction force with its numbers: 0.8 x 15 x (25 x 0.40 + 5 + 10) = 300.
// Under central tension the heading compares Fcr with Fs per face as the
// calculation does: h 0.30, L 20, C25/30: F_mu = 1 x 10 x (25 x 0.30) / 2 =
// 37.50, Fs = Fmin = 1.0 x 0.8 x 1300 x 0.15 = 156.00 < Fcr = 1300 x 0.13 =
// 169.00: minimum reinforcement. No load factor enters the restraint: the
// loads table shows 1.00.
TEST_F(CRtfLitoAusgabe, TheSteelForceIsPrintedWithItsRule) {
    lito_test::Position slab = lito_test::SlabPosition();
    slab.beton = 4;
    slab.riss = {{"BetonID", 4},          {"PlattenDicke", 0.4},  {"PlattenLaenge", 30},  {"Reibung", 0.8},
                 {"deckung", 50},         {"wk", 0.2},            {"LastG", 5},           {"LastP", 10},
                 {"bUnterBoden", 1},      {"PlattenBreite", 12},  {"UnterBodenEs", 40000}, {"UnterBetonHoehe", 0.05},
                 {"UnterDeltaT", 10},     {"UnterBetonID", 0}};
    LitoRecordingRtfOutput out;
    calculate(slab, out);
    for (const std::string line :
         {"7 0 Stahlzugkraft je Bewehrungslage Fs\t= max(min(F{\\sub μ},F{\\sub Boden})+ΔF{\\sub M},Fmin) "
          "= max(32.47+90.38, 85.84) = 122.85 kN/m, mit:",
          "7 0 Resultierende Zugkraft F{\\sub μ}\t\t= μ*L/2.0*(γ*h+G+P) = 0.80*15.00*(25.0*0.40+5.00+10.00) = "
          "300.00 kN/m",
          "7 0 Zwangsmoment Biegezwang m{\\sub zw}\t= W{\\sub b}*(f{\\sub cteff}-F/A{\\sub b}) = 36.50 kNm/m",
          "7 0 Biegeanteil ΔF{\\sub M}\t\t= (m{\\sub zw}-(h/2-d{\\sub 1})*F)/(h-d{\\sub 1}) = 90.38 kN/m",
          "7 0 Mindestzwangsschnittgröße Fmin\t= k{\\sub c}*k*f{\\sub cteff}*A{\\sub ct} = "
          "0.4*0.74*(0.50*2900.0)*0.200 = 85.84 kN/m (DIN 1045-1 Gl. (127); k{\\sub c} = 0.4: Biegung, "
          "A{\\sub ct} = h/2)",
          "18 1.00"})
        EXPECT_TRUE(has(out, line)) << line << "\n" << out.Dump();
    for (const std::string line : {"18 1.35", "18 1.50"}) EXPECT_FALSE(has(out, line)) << line;

    lito_test::Position central = lito_test::SlabPosition();
    central.riss["ZugArt"] = 0;
    LitoRecordingRtfOutput c;
    calculate(central, c);
    for (const std::string line :
         {"7 0 Stahlzugkraft je Bewehrungslage Fs\t= max(F{\\sub μ},Fmin) = max(37.50, 156.00) = 156.00 kN/m, mit:",
          "7 0 Mindestzwangsschnittgröße Fmin\t= k{\\sub c}*k*f{\\sub cteff}*A{\\sub ct} = "
          "1.0*0.80*(0.50*2600.0)*0.150 = 156.00 kN/m (DIN 1045-1 Gl. (127); k{\\sub c} = 1.0: zentrischer Zug, "
          "A{\\sub ct} = h/2 je Lage)",
          "7 0 Resultierende Zugkraft F{\\sub μ}\t\t= μ*L/2.0*(γ*h)/2 = 1.00*10.00*(25.0*0.30)/2 = 37.50 kN/m",
          "7 0 Rissnormalkraft\tF{\\sub cr}\t\t\t= f{\\sub cteff}*A{\\sub cteff} = 1300.0*0.1300 = 169.00 kN/m",
          "7 0 Die Mindestbewehrung wird auf Grundlage der nachgewiesenen Zwangsschnittgröße ermittelt.",
          "7 0 \\b Ermittlung der Mindestbewehrung unter Berücksichtigung der Rissbreite"})
        EXPECT_TRUE(has(c, line)) << line << "\n" << c.Dump();
    EXPECT_FALSE(has(c, "7 0 \\b Ermittlung der Rissbewehrung unter Berücksichtigung der Rissbreite"));
}

// One story per number: what the report prints is the number calculated,
// with the factors that formed it. Worked by hand:
// - the wall of CRissBemTest (d 0.8 m, C30/37, CEM III/A 42,5 N 500 kg/m³, 20
//   °C on 15 °C, L/H = 10/3): R_t 0.85, peak at 32 h = 1.33 d, Q_H = 193.33
//   kJ/kg, ΔT = 0.85·500·193.33/2500 = 32.87 K, T_b,m = 20 + 32.87 = 52.87 °C
//   (the fresh concrete's temperature whole), ΔT_W-F = 37.87 K, Ec(32 h)/Ec0m
//   = 0.750, σ_ct = 0.750·31900·1e-5·37.87 = 9.0596 MN/m², k_ct,d = 0.633,
//   σ_ct,d = 5737.75 kN/m², Fs = 0.5·5737.75·0.80 = 2295.10 kN/m; temperatures
//   in °C, differences in K;
// - the slab worked by hand in CRissBemTest (h 0.3, C25/30): Fmin = 0.4·0.80·
//   (0.50·2600)·0.150 = 62.40 kN/m with f_ct,eff and its clause, the crack width 0.198 mm
//   printed rounded (0.20, never cut to 0.19), the self weight 25·0.30 kN/m²
//   unfactored (load factor 1.00);
// - a sub-base of 0.05 m printed with two decimals, its temperature
//   difference in K.
TEST_F(CRtfLitoAusgabe, EveryPrintedNumberIsTheOneCalculated) {
    lito_test::Position wall = lito_test::WallPosition();
    wall.beton = 4;
    wall.riss["WandDicke"] = 0.8, wall.riss["Zement"] = 500, wall.riss["wk"] = 0.1, wall.riss["DurchmesserID"] = 9;
    lito_test::Position subBase = lito_test::SlabPosition();
    subBase.riss["bUnterBoden"] = 1, subBase.riss["LagerungID"] = 4, subBase.riss["PlattenBreite"] = 10;
    subBase.riss["UnterBodenEs"] = 40000, subBase.riss["UnterBetonHoehe"] = 0.05, subBase.riss["UnterDeltaT"] = 10;
    subBase.riss["UnterBetonID"] = 0;
    struct Case {
        const char* what;
        lito_test::Position p;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"the wall's temperature chain", wall,
         {"7 0 Temperaturerhöhung durch Hydratation:\tΔT{\\sub b,H}\t= R{\\sub t}*z*Q{\\sub H}/c = "
          "0.85*500*193.33/2500 = 32.87 K, mit:",
          "7 0 Abminderung für die Wanddicke d = 0.80 m:\tR{\\sub t}\t= 0.85",
          "7 0 Zementgehalt (CEM III/A 42,5 N):\t\tz\t= 500 kg/m³",
          "7 0 Hydratationswärme nach t = 1.33 d:\tQ{\\sub H}\t= 193.33 kJ/kg",
          "7 0 Mittlere Bauteiltemperatur:\t\tT{\\sub b,m}\t= T{\\sub b0}+ΔT{\\sub b,H} = 20.0 °C+32.87 K = "
          "52.87 °C",
          "7 0 Wirksame Temperaturdifferenz:\t\tΔT{\\sub b,W-F}\t= T{\\sub b,m}-T{\\sub Platte} = 52.87 °C-15.0 °C = "
          "37.87 K",
          "7 0 => rechnerische Zwangsspannung:\tσ{\\sub ct}\t= E{\\sub c}(t)*α{\\sub T}*ΔT{\\sub b,W-F} = "
          "0.750*31900 MN/m²*1E-5/K*37.87 K = 9059.60 kN/m²",
          "7 0 in 1/4 der Wandhöhe:\t\t\tσ{\\sub ct,d}\t= k{\\sub ct,d}*σ{\\sub ct} = 0.633*9059.60 kN/m² = "
          "5737.75 kN/m², k{\\sub ct,d} für L/H = 10.00/3.00 = 3.33",
          "7 0 Stahlzugkraft je Bewehrungslage:\tFs\t= 0.5*σ{\\sub ct,d}*d = 0.5*5737.75 kN/m²*0.80 m = 2295.10 kN/m"},
         {}},
        {"the slab's minimum force, crack width and self weight", lito_test::SlabPosition(),
         {"7 0 Mindestzwangsschnittgröße Fmin\t= k{\\sub c}*k*f{\\sub cteff}*A{\\sub ct} = 0.4*0.80*(0.50*2600.0)*0.150 "
          "= 62.40 kN/m (DIN 1045-1 Gl. (127); k{\\sub c} = 0.4: Biegung, A{\\sub ct} = h/2)",
          "7 0 Stahlzugkraft je Bewehrungslage Fs\t= max(F{\\sub μ},Fmin) = max(75.00, 62.40) = 75.00 kN/m, mit:",
          "18 \\keepn \\ql wk{\\sub rechn.}\t= 0.20\t    [mm]",
          "7 0 \\keepn w{\\sub k,rechn.} = 0.20 mm ≤ w{\\sub k,zul.} = 0.20 mm: erfüllt",
          "7 0 Resultierende Zugkraft F{\\sub μ}\t\t= μ*L/2.0*(γ*h) = 1.00*10.00*(25.0*0.30) = 75.00 kN/m",
          "18 Eigengewicht", "18 1.00", "18 25.00"},
         {"18 \\keepn \\ql wk{\\sub rechn.}\t= 0.19\t    [mm]", "18 1.35"}},
        {"the sub-base", subBase, {"17 @2 0.05", "18 [K]", "17 @1 10"}, {"17 @1 0.05", "18 [°K]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LitoRecordingRtfOutput out;
        calculate(c.p, out);
        for (const std::string& line : c.present) EXPECT_TRUE(has(out, line)) << line << "\n" << out.Dump();
        for (const std::string& line : c.absent) EXPECT_FALSE(has(out, line)) << line;
    }
}

// The crack-free wall length is the longest length below the actual one at
// which the restraint stays below the strength: "up to" that length, not "from".
// Fresh concrete of 10 °C on a slab of 15 °C: ΔT_W-F = 10 + 16.52 - 15 = 11.52
// K, σ_ct,d = 0.633·σ_ct above f_ct,eff = 1300 kN/m², and below it for L/H
// under about 2.6.
TEST_F(CRtfLitoAusgabe, TheCrackFreeWallLengthReadsUpTo) {
    lito_test::Position wall = lito_test::WallPosition();
    wall.riss["TempBeton"] = 10;
    LitoRecordingRtfOutput out;
    calculate(wall, out);
    std::string line;
    for (const std::string& l : out.Lines())
        if (l.find("Wandlänge von L =") != std::string::npos) line = l;
    EXPECT_EQ(line.rfind("7 0 \\keepn Bis zu einer Wandlänge von L = ", 0), 0u) << out.Dump();
    EXPECT_EQ(out.Dump().find("Ab einer Wandlänge"), std::string::npos);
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
    // Kept on the page of its heading.
    EXPECT_EQ(before(out, "7 0 Rechnerisch ist keine Bewehrung zur Begrenzung der Rissbreite erforderlich."),
              "7 0 \\keepn ");
    EXPECT_FALSE(has(out, "11 3 5 5 5"));
    EXPECT_TRUE(kostra::testing::ToldAndShown().empty());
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
    EXPECT_EQ(out.Lines()[1], "1 '' 0 0 7 Name=QV-LITO|Titel=Weisse Wanne (Bodenplatte)|Version=V 2.00|@T=" + freeText +
                                  "|@P=Position mit langem Namen||");
    const std::string report = ReadFileBytes(folder + "/Position mit langem Namen.rtf");
    EXPECT_NE(report.find(freeText), std::string::npos);
    EXPECT_TRUE(kostra::testing::ToldAndShown().empty());
}

// The design section ends with what each check demands beside what the
// section holds, and the verdict in words: the reinforcement required
// against the reinforcement chosen, the crack width computed against the
// crack width allowed, the clear spacing of the chosen bars (ds 14) against
// max(ds, d_g + 5 mm, 20 mm) = 37 mm with d_g = 32 mm (EN 1992-1-1 8.2 (2)):
// s = 12.0 cm leaves 120 - 14 = 106 mm, s = 4.5 cm only 45 - 14 = 31 mm.
TEST_F(CRtfLitoAusgabe, DesignEndsWithItsVerdict) {
    struct Fall {
        const char* was;
        double erfAs, vorhAs, wk, zulwk, s_cm, a_mm;
        std::vector<std::string> zeilen;
    };
    const std::string fits = "7 0 \\keepn lichter Stababstand a = s - d{\\sub s} = 120 - 14 = 106 mm ≥ min a = max(14; d{\\sub g} + 5 = "
                             "32 + 5; 20) = 37 mm: erfüllt";
    // A record of DIN 1045-1 (a new one's code) names DIN 1045-1 12.2, the same rule as EN 1992-1-1 8.2 (2).
    const std::string assumed = "7 0 \\keepn (DIN 1045-1 12.2, Größtkorn d{\\sub g} = 32 mm angenommen)";
    const Fall faelle[] = {
        {"all hold", 12.74, 12.83, 0.19, 0.20, 12.0, 106,
         {"7 0 \\keepn erf. A{\\sub s} = 12.74 cm²/m ≤ vorh. A{\\sub s} = 12.83 cm²/m: erfüllt",
          "7 0 \\keepn w{\\sub k,rechn.} = 0.19 mm ≤ w{\\sub k,zul.} = 0.20 mm: erfüllt", fits, assumed,
          "7 0 \\b Nachweis erfüllt"}},
        {"too little steel", 14.0, 12.83, 0.19, 0.20, 12.0, 106,
         {"7 0 \\keepn \\cf6 erf. A{\\sub s} = 14.00 cm²/m > vorh. A{\\sub s} = 12.83 cm²/m: nicht erfüllt",
          "7 0 \\keepn w{\\sub k,rechn.} = 0.19 mm ≤ w{\\sub k,zul.} = 0.20 mm: erfüllt", fits, assumed,
          "7 0 \\cf6 \\b Nachweis nicht erfüllt"}},
        {"cracks too wide", 12.74, 12.83, 0.25, 0.20, 12.0, 106,
         {"7 0 \\keepn erf. A{\\sub s} = 12.74 cm²/m ≤ vorh. A{\\sub s} = 12.83 cm²/m: erfüllt",
          "7 0 \\keepn \\cf6 w{\\sub k,rechn.} = 0.25 mm > w{\\sub k,zul.} = 0.20 mm: nicht erfüllt", fits, assumed,
          "7 0 \\cf6 \\b Nachweis nicht erfüllt"}},
        {"the bars do not fit", 34.1, 34.22, 0.19, 0.20, 4.5, 31,
         {"7 0 \\keepn erf. A{\\sub s} = 34.10 cm²/m ≤ vorh. A{\\sub s} = 34.22 cm²/m: erfüllt",
          "7 0 \\keepn w{\\sub k,rechn.} = 0.19 mm ≤ w{\\sub k,zul.} = 0.20 mm: erfüllt",
          "7 0 \\keepn \\cf6 lichter Stababstand a = s - d{\\sub s} = 45 - 14 = 31 mm < min a = max(14; d{\\sub g} + 5 = "
          "32 + 5; 20) = 37 mm: nicht erfüllt",
          assumed,
          "7 0 \\keepn \\cf6 Der gewählte Durchmesser d{\\sub s} = 14 mm passt nicht in den erforderlichen Abstand; ein "
          "größerer Durchmesser ist zu wählen.",
          "7 0 \\cf6 \\b Nachweis nicht erfüllt"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CLitoData data;
        CRissBem& r = data.m_rissBem;
        r.aus.num_As = r.aus.num_wk = 1;
        r.aus.num_GrenzD = r.aus.num_Rissabstand = 0;
        r.erg.erfAs = f.erfAs, r.erg.vorhAs = f.vorhAs, r.erg.vorhRiss = f.wk;
        r.ein.zulwk = f.zulwk;
        r.erg.AsAbst = f.s_cm, r.erg.aLicht = f.a_mm, r.erg.aLichtMin = 37;
        LitoRecordingRtfOutput out;
        CRtf_Lito_Ausgabe report;
        report.m_pData = &data;
        report.m_pOutput = &out;
        report.WriteDesign();
        const std::vector<std::string>& lines = out.Lines();
        ASSERT_GE(lines.size(), f.zeilen.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(f.zeilen.size()), lines.end()),
                  f.zeilen);
        // From the table's first cell to the verdict every paragraph is kept
        // with the next: the verdict never stands on a page without what it judges.
        const auto table = std::find(lines.begin(), lines.end(), "11 3 5 5 5");
        ASSERT_NE(table, lines.end());
        for (auto it = table + 1; it + 1 != lines.end(); ++it)
            EXPECT_TRUE(*it == "14" || it->rfind("18 \\keepn ", 0) == 0 || it->rfind("7 0 \\keepn ", 0) == 0) << *it;
    }
}

// The exposure table of the report gives each chosen class the least
// concrete and c_nom of the code the position is designed by, as the
// published tables have them, for a wall with Ø14 (c_min,b = 14 mm, EN
// 1992-1-1 Table 4.2; DIN 1045-1 6.3 (4)):
// - EC2 with its recommended values: the strength classes of EN 1992-1-1
//   Table E.1N (XC4 C30/37, XD2 C30/37, XA1 C30/37), c_min,dur of Table 4.4N
//   for S4 (XC4 30, XD2 40 mm; XA none, so c_min,b governs), c_nom = c_min +
//   10 mm (4.4.1.3 (1)P): 40, 50, 24 mm;
// - DIN 1045-1, whose Tabellen 3 and 4 the German annex to EN 1992-1-1 takes
//   over (DIN EN 1992-1-1/NA Tabellen E.1DE and 4.4DE, Δc_dev 15 mm): XC4
//   C25/30 and 25 + 15 = 40 mm, XD2 C35/45 and 40 + 15 = 55 mm.
TEST_F(CRtfLitoAusgabe, TheExposureTableTakesTheCodesOwnTables) {
    struct Row {
        const char* exposure;  // the class as the row begins
        const char* grade;
        const char* cnom;
    };
    struct Case {
        const char* what;
        int norm, concrete;
        std::map<std::string, int> classes;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"EC2 with its recommended values", 2, 4, {{"XC", 4}, {"XD", 2}, {"XA", 1}},
         {{"XC4", "C30/37", "40"}, {"XD2", "C30/37", "50"}, {"XA1", "C30/37", "24"}}},
        {"DIN 1045-1", 1, 4, {{"XC", 4}, {"XD", 2}}, {{"XC4", "C25/30", "40"}, {"XD2", "C35/45", "55"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lito_test::Position p = lito_test::WallPosition();
        p.norm = c.norm, p.beton = c.concrete;
        const std::string path = m_dir.file("pos.qvx");
        const QVDOMHANDLE doc = lito_test::MakePosition(p, path);
        ASSERT_NE(doc, 0);
        const QVDOMHANDLE classes =
            QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "expositionsKlassen");
        for (const auto& [group, index] : c.classes) QVDOM_SetInt(classes, group.c_str(), index);
        LitoRecordingRtfOutput out;
        EXPECT_EQ(LitoCalcPosition(doc, 1, &out), 1) << QVDOM_GetString(
            QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "message");
        QVDOM_CloseDoc(doc);
        // Each class's row: its text, then the grade's cell and c_nom's.
        const std::string rtf = ReadFileBytes(m_dir.file("pos.rtf"));
        for (const Row& row : c.rows) {
            SCOPED_TRACE(row.exposure);
            const std::size_t at = rtf.find(std::string("\\ql \\ql ") + row.exposure + " ");
            ASSERT_NE(at, std::string::npos);
            const std::size_t grade = rtf.find("\\cell\n", at) + 6;
            const std::size_t cnom = rtf.find("\\cell\n", grade) + 6;
            EXPECT_EQ(rtf.substr(grade, rtf.find("\\cell", grade) - grade),
                      std::string("\\pard\\plain\\intbl\\s0\\f0\\fs20\\ql ") + row.grade);
            EXPECT_EQ(rtf.substr(cnom, rtf.find("\\cell", cnom) - cnom),
                      std::string("\\pard\\plain\\intbl\\s0\\f0\\fs20\\qr ") + row.cnom);
        }
        std::filesystem::remove(m_dir.file("pos.rtf"));
    }
}
