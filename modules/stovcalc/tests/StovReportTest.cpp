// The calculation document: its sections in order, the variable table, the
// sketch pictures it draws itself (metafiles, and the 3D bitmaps embedded as
// PNG) whatever lies beside the position, user text kept as text, and no
// document at all when the RTF component fails.
#include "stovcalc/StovReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "CalcPositions.h"
#include "TempDir.h"
#include "frame/ReportDraft.h"
#include "stovcalc/FireTables.h"
#include "stovcalc/StovCalc.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

using namespace stovcalc;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

// Writes through the RTF library and keeps a line per call; the call named
// by failAt reports failure.
class RecordingOutput : public CRtfOutput {
public:
    std::vector<std::string> calls;
    std::string failAt;

    void SetOutputFile(std::string_view path) override {
        calls.push_back("file " + std::string(path));
        CRtfOutput::SetOutputFile(path);
    }
    int Open(std::string_view t, int flag, int mode, int startPage, std::string_view header) override {
        calls.push_back("open " + std::string(header));
        const int ok = CRtfOutput::Open(t, flag, mode, startPage, header);
        return failAt == "open" ? 0 : ok;
    }
    int InsertRtfFile(std::string_view path, std::string_view text, int a, int b) override {
        calls.push_back("insert");
        return CRtfOutput::InsertRtfFile(path, text, a, b);
    }
    void Paragraph(int level, std::string_view text) override {
        calls.push_back((level < 0 ? "heading " : "text ") + std::string(text));
        CRtfOutput::Paragraph(level, text);
    }
    void Picture(std::string_view file, int flag, double w, double h) override {
        calls.push_back("picture " + fs::path(std::string(file)).filename().string());
        CRtfOutput::Picture(file, flag, w, h);
    }
    int Close(int flag) override {
        calls.push_back("close");
        const int ok = CRtfOutput::Close(flag);
        return failAt == "close" ? 0 : ok;
    }

    bool has(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
    std::size_t index(const std::string& line) const {
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), line) - calls.begin());
    }
};

// A 2 × 2 bitmap of 24 bits per pixel, written as a Windows BMP file.
std::string smallBmp() {
    std::string b = "BM";
    auto u32 = [&b](unsigned v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&b](unsigned v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
    };
    u32(54 + 16);
    u32(0);
    u32(54);
    u32(40);
    u32(2);
    u32(2);
    u16(1);
    u16(24);
    u32(0);
    u32(16);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int row = 0; row < 2; ++row) b += std::string("\x40\x40\xC0\xFF\xFF\xFF\0\0", 8);
    return b;
}

}  // namespace

TEST(StovReport, WritesEverySectionAndTheSketchPictures) {
    TempDir dir;
    Position p = calctest::TwoFlights();
    p.flights[0].name = "L{1}";
    p.flights[0].skizze2d = p.flights[0].skizze3d = 1;
    p.flights[0].risse = true;
    p.risseLauf = {true, false, 1, 1, 10.0, 3.0, 0, false};
    p.flights[1].brand = {true, 0, 1};
    p.skizze2dDatei = "treppe_*2D.emf";
    p.skizze3dDatei = "treppe_*3D.bmp";
    const std::string position = dir.file("treppe.qvx");
    const QVDOMHANDLE doc = calctest::MakeDocument(p, position);
    // A file beside the position of the name the module gives the first
    // flight's 3D sketch (the braces of "L{1}" are no letters): the report
    // draws its own picture, 800 x 500 pixels, and does not take this one.
    dir.write("treppe_lL_1_3D.bmp", smallBmp());
    // The variable table the frame stores for the output.
    const std::string vardef = dir.write("vardef.rtf", "{\\rtf1\\ansi Variablentabelle b = 1,20 m\\par}");
    const QVDOMHANDLE files = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "rtfFiles");
    ASSERT_TRUE(QVDOM_StoreFileInAttr(files, "vardef", vardef));

    RecordingOutput out;
    ASSERT_EQ(CalcPosition(doc, 1, &out), 1);
    const std::string report = ReadFileBytes(dir.file("treppe.rtf"));
    ASSERT_FALSE(report.empty());

    ASSERT_GE(out.calls.size(), 3u);
    EXPECT_EQ(out.calls[1].rfind("open Name=QV-STOV", 0), 0u) << out.calls[1];
    EXPECT_EQ(out.calls[2], "insert");  // the variable table first
    EXPECT_NE(report.find("Variablentabelle"), std::string::npos);
    const std::string escaped = "L\\{1\\}";
    const char* const order[] = {"heading Treppenberechnung", "heading Berechnungsgrundlagen",
                                 "heading Eingabe der Rissnachweise", "heading Baustoffe", "heading Verfahren"};
    std::size_t last = 0;
    for (const char* line : order) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(out.has(line));
        EXPECT_GT(out.index(line), last);
        last = out.index(line);
    }
    const std::string flight = "heading Lauf " + escaped;
    ASSERT_TRUE(out.has(flight));
    EXPECT_GT(out.index(flight), last);
    EXPECT_TRUE(out.has("picture treppe_lsL_1_2D.emf"));
    EXPECT_TRUE(out.has("text Systemskizze"));
    EXPECT_TRUE(out.has("picture treppe_lL_1_3D.bmp"));
    EXPECT_TRUE(out.has("text 3D-Skizze"));
    EXPECT_EQ(report.find("nicht gefunden"), std::string::npos);
    EXPECT_NE(report.find("{\\pict\\emfblip"), std::string::npos);
    EXPECT_NE(report.find("{\\pict\\pngblip\\picw800\\pich500"), std::string::npos);  // the bitmap embedded as PNG
    EXPECT_EQ(report.find("\\picw2\\"), std::string::npos);
    // The second flight asks for no picture.
    EXPECT_EQ(std::count_if(out.calls.begin(), out.calls.end(),
                            [](const std::string& c) { return c.rfind("picture ", 0) == 0; }),
              2);
    EXPECT_GT(out.index("heading Lauf L2"), out.index(flight));
    for (const char* line : {"heading Lasten", "heading Schnittgrößen und Biegebemessung", "heading Auflagerkräfte",
                             "heading Querkraft", "heading Rissbreitenbegrenzung", "heading Brandschutz",
                             "heading Nicht berechnet", "close"})
        EXPECT_TRUE(out.has(line)) << line;
    EXPECT_TRUE(out.has("text Expositionsklasse: die Eingabe enthält keine Expositionsklasse."));
    // The user's name stays text: it opens no group.
    EXPECT_EQ(report.find("L{1}"), std::string::npos);
    QVDOM_CloseDoc(doc);
}

TEST(StovReport, PictureFilesStayInThePositionsFolder) {
    EXPECT_EQ(StovReport::PictureFile("/p", "haus_*2D.emf", "ls", "L1"), "/p/haus_lsL12D.emf");
    EXPECT_EQ(StovReport::PictureFile("/p", "haus_*3D.bmp", "p", "P_1"), "/p/haus_pP_13D.bmp");
    // A part that was not made by the module's sanitiser is sanitised: it never leaves the folder.
    EXPECT_EQ(StovReport::PictureFile("/p", "haus_*2D.emf", "ls", "../L1"), "/p/haus_ls___L12D.emf");
    EXPECT_EQ(StovReport::PictureFile("/p", "../haus_*2D.emf", "ls", "L1"), "");
    EXPECT_EQ(StovReport::PictureFile("/p", "c:\\haus_*2D.emf", "ls", "L1"), "");
    EXPECT_EQ(StovReport::PictureFile("/p", "haus.emf", "ls", "L1"), "");
    EXPECT_EQ(StovReport::PictureFile("/p", "", "ls", "L1"), "");
    EXPECT_EQ(StovReport::Escape("a{b}\\c"), "a\\{b\\}\\\\c");
}

// A failing RTF component leaves no report (an older one is removed) and says so once.
// A report the RTF component fails is no report: the calculation failed, and
// the earlier results and report stand as they were.
TEST(StovReport, FailureKeepsTheEarlierResultsAndReport) {
    for (const char* failAt : {"open", "close"}) {
        SCOPED_TRACE(failAt);
        TempDir dir;
        const QVDOMHANDLE doc = calctest::MakeDocument(calctest::TwoFlights(), dir.file("treppe.qvx"));
        QVDOM_DeleteAllElements(QVDOM_GetRootElement(doc), "result");
        QVDOM_SetString(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result"), "message", "früher");
        const std::string target = dir.write("treppe.rtf", "{\\rtf1 alt}");
        kostra::testing::ForgetToldAndShown();
        RecordingOutput out;
        out.failAt = failAt;
        EXPECT_EQ(CalcPosition(doc, 1, &out), 0);
        EXPECT_EQ(ReadFileBytes(target), "{\\rtf1 alt}");
        ASSERT_EQ(kostra::testing::ToldAndShown().size(), 1u);
        EXPECT_EQ(kostra::testing::ToldAndShown()[0],
                  "Das Ausgabedokument " + target + " konnte nicht geschrieben werden.");
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        EXPECT_EQ(QVDOM_GetString(result, "message"), "früher");
        EXPECT_EQ(QVDOM_FindFirstChild(result, "lauf"), 0);
        QVDOM_CloseDoc(doc);
    }
}

// The report opens no window of its own: a failing RTF component gives the
// message back for the calculation's run to tell, and a report that is
// written leaves none.
TEST(StovReport, AFailedWriteSaysWhyAndOpensNoWindow) {
    TempDir dir;
    const QVDOMHANDLE doc = calctest::MakeDocument(calctest::TwoFlights(), dir.file("treppe.qvx"));
    Position position;
    ASSERT_TRUE(ReadPosition(QVDOM_GetRootElement(doc), position));
    const StovResult result = Calculate(position);
    for (const char* failAt : {"open", "close", ""}) {
        SCOPED_TRACE(failAt);
        const ReportDraft draft(doc);
        kostra::testing::ForgetToldAndShown();
        RecordingOutput out;
        out.failAt = failAt;
        StovReport report(&out);
        const bool written = report.Write(doc, draft, result);
        EXPECT_TRUE(kostra::testing::ToldAndShown().empty());
        if (*failAt) {
            EXPECT_FALSE(written);
            EXPECT_EQ(report.Failure(), "Das Ausgabedokument " + draft.Target() + " konnte nicht geschrieben werden.");
        } else {
            EXPECT_TRUE(written);
            EXPECT_EQ(report.Failure(), "");
        }
    }
    QVDOM_CloseDoc(doc);
}

// A position that cannot be calculated keeps no report of earlier results.
TEST(StovReport, StoppedCalculationRemovesTheOlderReport) {
    TempDir dir;
    Position p = calctest::TwoFlights();
    p.flights[0].d = 0.0;
    const QVDOMHANDLE doc = calctest::MakeDocument(p, dir.file("treppe.qvx"));
    const std::string target = dir.write("treppe.rtf", "{\\rtf1 alt}");
    RecordingOutput out;
    EXPECT_EQ(CalcPosition(doc, 1, &out), 0);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(out.calls.empty());
    QVDOM_CloseDoc(doc);
}

// Every check sets what was demanded beside what the section has, with its
// verdict in words: here the fire check of a landing h = 20 cm, d = 17 cm
// under F 90-A (DIN 4102-4 Table 10: u = 35 mm, the section has 30 mm).
// The page header names the position.
TEST(StovReport, ChecksEndInTheirVerdicts) {
    TempDir dir;
    Position p = calctest::TwoFlights();
    p.norm = DocumentCode(DesignCode::Din1045_1);
    p.lknorm = 0;
    p.betonLauf = p.betonPode = {"Normalbeton", "C30/37"};
    p.stahlLauf = p.stahlPode = {"Betonstahl", "BSt 500 SB"};
    Landing l = calctest::MakeLanding("P1");
    l.h = 20.0, l.d = 17.0;
    l.brand = {true, 0, 2};
    p.landings = {l};
    const QVDOMHANDLE doc = calctest::MakeDocument(p, dir.file("podest.qvx"));
    QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "posDesc", "Podest EG");
    RecordingOutput out;
    ASSERT_EQ(CalcPosition(doc, 1, &out), 1);
    ASSERT_GE(out.calls.size(), 2u);
    EXPECT_NE(out.calls[1].find("@P=podest – Podest EG"), std::string::npos) << out.calls[1];
    EXPECT_TRUE(out.has("text \\cf6 ohne Lauf: Achsabstand a = 30 mm < erf. u_min = 35 mm (F 90-A): nicht erfüllt"));
    EXPECT_TRUE(out.has("text \\cf6 ohne Lauf: Brandschutz F 90-A: nicht erfüllt"));
    // Shear and bending of the same landing hold: V_Ed beside V_Rd,c and
    // V_Rd,max, the required beside the provided reinforcement.
    EXPECT_TRUE(std::any_of(out.calls.begin(), out.calls.end(), [](const std::string& c) {
        return c.rfind("text ohne Lauf: V_Ed = ", 0) == 0 && c.find("≤ V_Rd,max = ") != std::string::npos &&
               c.find(": erfüllt") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(out.calls.begin(), out.calls.end(), [](const std::string& c) {
        return c.rfind("text ohne Lauf: erf. As1 = ", 0) == 0 && c.find(": erfüllt") != std::string::npos;
    }));
    QVDOM_CloseDoc(doc);
}

namespace {

// Calculates the position with its report; the result's message (the list
// of checks not satisfied) and the report's lines.
struct Checked {
    StovResult r;
    std::string message;
    RecordingOutput out;
    bool line(const std::string& l) const { return out.has(l); }
    // A report line that begins with the text and ends in the verdict.
    bool verdict(const std::string& begin, const std::string& end) const {
        return std::any_of(out.calls.begin(), out.calls.end(), [&](const std::string& c) {
            return c.rfind(begin, 0) == 0 && c.size() >= end.size() && c.compare(c.size() - end.size(), end.size(), end) == 0;
        });
    }
};

void check(const Position& p, Checked& c) {
    TempDir dir;
    c.r = Calculate(p);
    ASSERT_FALSE(c.r.abbruch) << c.r.message;
    const QVDOMHANDLE doc = calctest::MakeDocument(p, dir.file("treppe.qvx"));
    ASSERT_EQ(CalcPosition(doc, 1, &c.out), 1);
    c.message = QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "message");
    QVDOM_CloseDoc(doc);
}

// A position of one two-sided landing without edge loads, l (m), h and d
// (cm), finishes g and imposed load q (kN/m²): M_Ed = (1.35 (25 h + g) +
// 1.5 q) l² / 8 under "EC".
Position oneLanding(DesignCode norm, double l, double h, double d, double g, double q) {
    Position p = calctest::TwoFlights();
    p.norm = DocumentCode(norm);
    p.flights.clear();
    Landing land = calctest::MakeLanding("P1");
    land.laenge = l, land.h = h, land.d = d, land.putz = g, land.nutz = q;
    p.landings = {land};
    return p;
}

bool mentions(const std::vector<UnsatisfiedCheck>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(),
                       [&](const UnsatisfiedCheck& s) { return s.text.find(text) != std::string::npos; });
}

}  // namespace

// The compression zone of a slab without compression reinforcement, by hand:
// μ_Ed = M_Ed / (b d² f_cd) with f_cd = 0.85 · 25 / 1.5 = 14.167 N/mm² (C25/30,
// DIN EN 1992-1-1/NA 3.1.6 (1)P) or 25 / 1.5 = 16.667 (EN 1992-1-1 α_cc = 1.0);
// the parabola-rectangle diagram gives α_R = 17/21 = 0.8095, k_a = 99/238 =
// 0.4160 (EN 1992-1-1 3.1.7 (1), Table 3.1), so μ_Ed,lim = α_R ξ (1 - k_a ξ) =
// 0.2961 at x/d = 0.45 (NA 5.5 (4)) and 0.2951 at x/d = (1 - 0.44)/1.25 = 0.448
// (EN 1992-1-1 5.5 (4)); A_s1 + A_s2 ≤ 0.04 A_c (EN 1992-1-1 9.2.1.1 (3),
// DIN 1045-1 13.1.1). A section that cannot carry its moment so fails, with
// the reason in the result's message and the report.
TEST(StovChecks, CompressionZoneAndMaximumReinforcement) {
    struct Case {
        const char* what;
        DesignCode norm;
        double l, h, d, g, q, chosen;
        double mu, muLim, xi;  // xi -1: no x/d up to 1
        bool zoneOk, maxOk;
        const char* reason;
    };
    const Case cases[] = {
        // g = 25 · 0.18 + 1.2 = 5.7: M_Ed = (7.695 + 4.5) 2.6² / 8 = 10.305 kNm/m.
        {"ordinary landing", DesignCode::Ec2De, 2.6, 18, 15, 1.2, 3.0, 0.0, 0.03233, 0.2961, 0.0407, true, true, nullptr},
        // 10 cm thick, d = 7 cm, 6.0 m: g = 3.5, M_Ed = (4.725 + 7.5) · 4.5 = 55.01 kNm/m,
        // μ_Ed = 0.05501 / (0.0049 · 14.167) = 0.7925: beyond α_R (1 - k_a) = 0.4728, no x/d ≤ 1;
        // what the kernel then designs on both faces exceeds 0.04 · 100 · 10 = 40 cm²/m as well.
        {"overloaded thin slab", DesignCode::Ec2De, 6.0, 10, 7, 1.0, 5.0, 0.0, 0.7925, 0.2961, -1.0, false, false,
         "Druckzone überlastet, μ_Ed = 0.792 > μ_Ed,lim = 0.296 (x/d > 1, Grenze 0.45)"},
        // h = 20, d = 17, 5.0 m, g = 5.0: q = 21 gives M_Ed = 38.25 · 3.125 = 119.53 kNm/m,
        // μ_Ed = 0.11953 / (0.0289 · 14.167) = 0.2920 ≤ 0.2961, x/d = (1 - √(1 - 4 k_a μ / α_R)) / (2 k_a) = 0.442.
        {"just below the limit", DesignCode::Ec2De, 5.0, 20, 17, 0.0, 21.0, 0.0, 0.2920, 0.2961, 0.4419, true, true, nullptr},
        // q = 23: M_Ed = 41.25 · 3.125 = 128.91 kNm/m, μ_Ed = 0.3149, x/d = 0.488 > 0.45.
        {"just above the limit", DesignCode::Ec2De, 5.0, 20, 17, 0.0, 23.0, 0.0, 0.3149, 0.2961, 0.4880, false, true,
         "Druckzone überlastet, μ_Ed = 0.315 > μ_Ed,lim = 0.296 (x/d = 0.49 > 0.45)"},
        // The same under EN 1992-1-1 (α_cc = 1.0): μ_Ed = 0.12891 / (0.0289 · 16.667) = 0.2676.
        {"EN 1992-1-1, alpha_cc 1.0", DesignCode::Ec2, 5.0, 20, 17, 0.0, 23.0, 0.0, 0.2676, 0.2951, 0.3957, true, true,
         nullptr},
        // 75 cm²/m chosen in an 18 cm slab: 75 > 0.04 · 100 · 18 = 72 cm²/m.
        {"chosen beyond A_s,max", DesignCode::Ec2De, 2.6, 18, 15, 1.2, 3.0, 75.0, 0.03233, 0.2961, 0.0407, true, false,
         "A_s1 + A_s2 = 75.00 > A_s,max = 0,04 A_c = 72.00 cm²/m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position p = oneLanding(c.norm, c.l, c.h, c.d, c.g, c.q);
        p.landings[0].mxm.as1 = p.landings[0].mxr.as1 = c.chosen;
        Checked k;
        check(p, k);
        if (::testing::Test::HasFatalFailure()) return;
        const Place& place = k.r.landings[0].places[0];  // "ohne Lauf"
        const CompressionZone& z = place.bending.zone;
        EXPECT_NEAR(z.mu, c.mu, 2e-4);
        EXPECT_NEAR(z.muLim, c.muLim, 1e-4);
        if (c.xi < 0.0)
            EXPECT_LT(z.xi, 0.0);
        else
            EXPECT_NEAR(z.xi, c.xi, 1e-3);
        EXPECT_EQ(z.ok, c.zoneOk);
        EXPECT_EQ(place.AsTotal() <= place.asMax + 0.005, c.maxOk) << place.AsTotal();
        EXPECT_EQ(k.verdict("text ohne Lauf: Druckzone: μ_Ed = ", ": erfüllt"), c.zoneOk);
        EXPECT_EQ(k.verdict("text \\cf6 ohne Lauf: Druckzone: μ_Ed = ", ": nicht erfüllt"), !c.zoneOk);
        EXPECT_EQ(k.verdict("text ohne Lauf: A_s1 + A_s2 = ", ": erfüllt"), c.maxOk);
        EXPECT_EQ(k.verdict("text \\cf6 ohne Lauf: A_s1 + A_s2 = ", ": nicht erfüllt"), !c.maxOk);
        if (c.reason) {
            EXPECT_TRUE(mentions(k.r.warnings, std::string("Podest \"P1\", ohne Lauf: Biegung: ") + c.reason))
                << k.message;
            EXPECT_NE(k.message.find(c.reason), std::string::npos) << k.message;
            EXPECT_TRUE(k.line("heading Nicht erfüllte Nachweise"));
        } else {
            EXPECT_TRUE(k.r.warnings.empty()) << k.message;
            EXPECT_EQ(k.message, "");
            EXPECT_FALSE(k.line("heading Nicht erfüllte Nachweise"));
        }
    }
}

// The restraint reinforcement is compared with what is provided: it raises a
// designed reinforcement, a chosen one short of it fails. By hand for the
// landing of 2.6 m (h = 18, d = 15 cm, C25/30, EC2 NA (DE)), ds = 10 mm,
// f_ct,eff = 3.0 MN/m², w_k = 0.3 mm, bending restraint: k_c = 0.4, k = 0.8
// (h ≤ 300 mm, NA 7.3.2 (2)), A_ct = 100 · 9 = 900 cm²/m; (7.7DE) gives
// ds* = 10 · 2.9 / 3.0 = 9.667 mm, Table 7.2DE σs = 320 + 40 / 6 = 326.67
// N/mm², A_s = 0.4 · 0.8 · 3.0 · 900 / 326.67 = 2.645 cm²/m per face (7.1),
// above A_s,min = f_ctm h² / 6 / (f_yk 0.9 d) = 2.6 · 0.0324 / 6 / 67.5 =
// 2.080 cm²/m and A_s1 (about 1.6). From hydration f_ct,eff = 1.5: ds* =
// 19.33 mm, σs = 200 + 40 · 5/6 = 233.33, A_s = 432 / 233.33 = 1.851: the
// minimum reinforcement governs.
TEST(StovChecks, RestraintReinforcementIsComparedAndGoverns) {
    struct Case {
        const char* what;
        double chosen;
        bool hydration;
        double asz, asProv;
        bool ok;
    };
    const Case cases[] = {
        {"designed: the restraint governs", 0.0, false, 2.645, 2.645, true},
        {"chosen above it", 3.0, false, 2.645, 3.0, true},
        {"chosen short of it", 2.0, false, 2.645, 2.0, false},
        {"hydration: the minimum governs", 0.0, true, 1.851, 2.080, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position p = oneLanding(DesignCode::Ec2De, 2.6, 18, 15, 1.2, 3.0);
        p.landings[0].risse = true;
        p.rissePode = {false, true, 1, 1, 10.0, 3.0, 0, c.hydration};
        p.landings[0].mxm.as1 = p.landings[0].mxr.as1 = c.chosen;
        Checked k;
        check(p, k);
        if (::testing::Test::HasFatalFailure()) return;
        const Place& place = k.r.landings[0].places[0];
        ASSERT_TRUE(place.zwang.inTable);
        EXPECT_NEAR(place.zwang.asz, c.asz, 0.001);
        EXPECT_NEAR(place.asProv, c.asProv, 0.001);
        EXPECT_NEAR(k.r.landings[0].asMin, 2.080, 0.001);
        const std::string need = c.hydration ? "1.85" : "2.64";
        EXPECT_EQ(k.verdict("text ohne Lauf: Zwang: erf. As = " + need, ": erfüllt"), c.ok);
        EXPECT_EQ(k.verdict("text \\cf6 ohne Lauf: Zwang: erf. As = " + need, ": nicht erfüllt"), !c.ok);
        const std::string shortfall = "Podest \"P1\", ohne Lauf: Zwang: erf. As = 2.64 cm²/m > vorh. As = 2.00 cm²/m.";
        EXPECT_EQ(mentions(k.r.warnings, shortfall), !c.ok) << k.message;
        EXPECT_EQ(k.message.find(shortfall) != std::string::npos, !c.ok) << k.message;
    }
}

// Shear under EC2 with the German annex: V_Rd,max = ν1 f_cd z / (cot θ + tan θ)
// with ν1 = 0.75 ν2 = 0.75 (NA 6.2.3 (3)): h = 18, d = 15 cm, the compression
// bars' cover taken as h - d = 3 cm, z = min(0.9 d, max(d - c - 30 mm, d - 2 c))
// = min(0.135, 0.09) = 0.09 m (NA 6.2.3 (1)), f_cd = 14.167, cot θ = 3.0 (V_Ed
// below V_Rd,cc = 0.24 · 25^(1/3) · 0.09 = 63.2 kN/m): 0.75 · 14.167 · 0.09 /
// 3.333 = 286.88 kN/m (430.31 with z = 0.9 d; 387.28 with 0.675). EN 1992-1-1
// (6.9) with ν = 0.6 (1 - 25/250), cot θ = 2.5, z = 0.9 d: 0.54 · 16.667 ·
// 0.135 / 2.9 = 418.97 kN/m.
TEST(StovChecks, ShearResistanceOfTheStrutByCode) {
    struct Case {
        DesignCode norm;
        double vrdMax;
    };
    for (const Case& c : {Case{DesignCode::Ec2De, 286.875}, Case{DesignCode::Ec2, 418.97}}) {
        SCOPED_TRACE(KernelCodeOf(c.norm));
        Position p = calctest::TwoFlights();
        p.norm = DocumentCode(c.norm);
        const StovResult r = Calculate(p);
        ASSERT_FALSE(r.abbruch) << r.message;
        for (const ShearPoint* s : {&r.flights[0].su, &r.flights[0].so}) EXPECT_NEAR(s->shear.vrd2, c.vrdMax, 0.01);
    }
}

// The German annex bounds the lever arm of the strut, z = 0.9 d, by
// max(d - c_v,l - 30 mm, d - 2 c_v,l) (DIN EN 1992-1-1/NA 6.2.3 (1), as DIN
// 1045-1 10.3.4 (2)); the stairs know the bars' axis distance h - d, not their
// diameter, and take it as c_v,l. A landing of l = 2.6 m on two sides, d = 15
// cm, C25/30 (f_cd = 14.167), g = 25 h + 1.2 kN/m², V_Ed = (1.35 g + 1.5 q) l / 2;
// cot θ by (6.7aDE) from V_Rd,cc = 0.24 · 25^(1/3) z, at most 3.0; V_Rd,max =
// 0.75 f_cd z / (cot θ + tan θ):
//   h 18: c = 3 cm, z = max(0.09, 0.09) = 0.090 m, V_Ed 15.85 < V_Rd,cc 63.16: 286.88 kN/m;
//   h 17: c = 2 cm, z = max(0.10, 0.11) = 0.110 m (d - 2 c): 350.63 kN/m;
//   h 19.5: c = 4.5 cm, z = max(0.075, 0.06) = 0.075 m (d - c - 30 mm): 239.06 kN/m;
//   h 15.5: c = 0.5 cm, max(0.115, 0.14) > 0.9 d = 0.135 m: 430.31 kN/m;
//   h 25, q 60 kN/m²: c = 10 cm, z = max(0.02, -0.05) = 0.02 m, V_Ed = 130.07 kN/m >
//     V_Rd,cc = 14.04: cot θ = 1.2 / (1 - 14.04 / 130.07) = 1.3451, V_Rd,max = 0.2125 /
//     (1.3451 + 0.7434) = 101.74 kN/m < V_Ed: the strut fails, where z = 0.9 d gave
//     430.31 kN/m and "erfüllt".
// A cover that leaves no lever arm (h 25, d 8: c = 17 cm, max(8 - 17 - 3, 8 -
// 34) = -12 cm) is refused by its values, under DIN 1045-1 as under the
// German annex, where z = 0.9 d = 7.2 cm used to stand; so is one that
// leaves exactly none (h 9, d 6: c = 3 cm, max(6 - 3 - 3, 6 - 6) = 0 cm).
TEST(StovChecks, GermanAnnexStrutTakesTheLeverArmOfItsCover) {
    struct Case {
        double h, q;
        double z, vEd, cot, vrdMax;
        bool ok;
    };
    const Case cases[] = {
        {18, 3, 0.090, 15.8535, 3.0, 286.875, true},
        {17, 3, 0.110, 15.4148, 3.0, 350.625, true},
        {19.5, 3, 0.075, 16.5116, 3.0, 239.0625, true},
        {15.5, 3, 0.135, 14.7566, 3.0, 430.3125, true},
        {25, 60, 0.020, 130.0748, 1.34514, 101.7448, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        const Position p = oneLanding(DesignCode::Ec2De, 2.6, c.h, 15, 1.2, c.q);
        Checked k;
        check(p, k);
        if (::testing::Test::HasFatalFailure()) return;
        const Shear& s = k.r.landings[0].shears[0].shear;
        EXPECT_NEAR(s.z, c.z, 1e-9);
        EXPECT_NEAR(s.ved, c.vEd, 1e-4);
        EXPECT_NEAR(s.cot, c.cot, 1e-5);
        EXPECT_NEAR(s.vrd2, c.vrdMax, 1e-3);
        const std::string failed = "ohne Lauf: Querkraft: V_Ed = 130.07 > V_Rd,max = 101.74 kN/m.";
        EXPECT_EQ(mentions(k.r.warnings, failed), !c.ok);
        EXPECT_EQ(k.message.find(failed) != std::string::npos, !c.ok) << k.message;
        EXPECT_EQ(k.line("text \\cf6 ohne Lauf: V_Ed = 130.07 > V_Rd,max = 101.74 kN/m: nicht erfüllt"), !c.ok);
        if (c.h == 15.5) {
            EXPECT_TRUE(k.line("text ohne Lauf: V_Ed = 14.76 ≤ V_Rd,max = 430.31 kN/m: erfüllt"));
        }
        // The report names the bound and the cover it takes.
        EXPECT_TRUE(std::any_of(k.out.calls.begin(), k.out.calls.end(), [](const std::string& l) {
            return l.find("z = min(0,9 d; max(d − c_v,l − 30 mm; d − 2 c_v,l)) nach NA 6.2.3 (1) mit c_v,l = h − d") !=
                   std::string::npos;
        }));
    }
    const struct {
        double h, d;
        const char* message;
    } refused[] = {
        {25, 8,
         "Podest \"P1\": Querkraft (ohne Lauf): der Achsabstand h − d = 17.0 cm lässt dem Fachwerk keinen Hebelarm "
         "(max(d − c − 30 mm; d − 2 c) = -12.0 cm mit d = 8.0 cm)."},
        {9, 6,
         "Podest \"P1\": Querkraft (ohne Lauf): der Achsabstand h − d = 3.0 cm lässt dem Fachwerk keinen Hebelarm "
         "(max(d − c − 30 mm; d − 2 c) = 0.0 cm mit d = 6.0 cm)."},
    };
    for (const auto& c : refused) {
        for (const DesignCode norm : {DesignCode::Ec2De, DesignCode::Din1045_1}) {
            SCOPED_TRACE(KernelCodeOf(norm));
            SCOPED_TRACE(c.h);
            Position p = oneLanding(norm, 2.6, c.h, c.d, 1.2, 3);
            if (norm == DesignCode::Din1045_1) {
                p.lknorm = 0;
                p.stahlLauf.spez = p.stahlPode.spez = "BSt 500 SB";
            }
            const StovResult r = Calculate(p);
            EXPECT_TRUE(r.abbruch);
            EXPECT_EQ(r.message, c.message);
        }
    }
}

// A required axis distance is rounded up to the whole millimetre, never down;
// what the arithmetic leaves a hair above a whole millimetre is that one.
TEST(StovChecks, RequiredAxisDistanceIsRoundedUp) {
    const double cases[][2] = {{17.5, 18.0}, {17.0, 17.0}, {17.0 + 1e-12, 17.0}, {10.01, 11.0}, {35.0, 35.0}};
    for (const auto& c : cases) EXPECT_EQ(RequiredAxisDistance(c[0]), c[1]) << c[0];
}

// Fire classes are named as the table's code names them: under EC2 by
// EN 1992-1-2 (REI 60), under DIN 1045-1 by DIN 4102-4 (F 60-A). A point that
// was not computed (a class beyond the table) shows "nicht nachgewiesen", never
// "erfüllt", and is listed. So does the fixed end, where no axis distance is
// computed: its top bars lie on the face away from the fire, and neither
// EN 1992-1-2 Table 5.8 nor DIN 4102-4 Table 10 gives one for them; only the
// field's bottom bars are checked against the table (a = h - d = 30 mm).
TEST(StovChecks, FireClassesAndChecksNotComputed) {
    struct Case {
        const char* what;
        DesignCode norm;
        int fwk;
        const char* klass;
        bool proven;
    };
    const Case cases[] = {
        {"EC2 NA (DE)", DesignCode::Ec2De, 1, "REI 60", true},
        {"DIN 1045-1", DesignCode::Din1045_1, 1, "F 60-A", true},
        {"class beyond the table", DesignCode::Ec2De, 5, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position p = calctest::TwoFlights();
        p.norm = DocumentCode(c.norm);
        if (IsDin1045_1(c.norm)) {
            p.lknorm = 0;
            p.stahlLauf.spez = p.stahlPode.spez = "BSt 500 SB";
        }
        p.flights[1].brand = {true, 0, c.fwk};  // L2: fixed at its upper end
        Checked k;
        check(p, k);
        if (::testing::Test::HasFatalFailure()) return;
        const FlightResult& f = k.r.flights[1];
        EXPECT_EQ(f.feld.firePoint.fwk, c.klass);
        EXPECT_EQ(f.oben.firePoint.fwk, c.klass);
        for (const std::string label : {"Feld", "Einspannung oben"}) {
            SCOPED_TRACE(label);
            const bool proven = c.proven && label == "Feld";
            const std::string klass = *c.klass ? std::string(" ") + c.klass : std::string();
            EXPECT_EQ(k.line("text " + label + ": Brandschutz" + klass + ": erfüllt"), proven);
            EXPECT_EQ(k.line("text \\cf6 " + label + ": Brandschutz" + klass + ": nicht nachgewiesen"), !proven);
            EXPECT_EQ(mentions(k.r.warnings, "Lauf \"L2\", " + label + ": Brandschutz" + klass + " nicht nachgewiesen"),
                      !proven);
            EXPECT_EQ(k.message.find(label + ": Brandschutz" + klass + " nicht nachgewiesen") != std::string::npos, !proven);
        }
        EXPECT_TRUE(f.feld.firePoint.hasUmin || !c.proven);
        EXPECT_FALSE(f.oben.firePoint.hasUmin);
        EXPECT_TRUE(k.line("text Einspannung oben: Die obere Bewehrung liegt auf der dem Brand abgewandten Seite; die "
                           "Tabelle gibt für sie keinen Achsabstand an."));
        EXPECT_EQ(k.line("text Einspannung oben: nicht berechnet: Achsabstand der oberen Bewehrung, für die die Tabelle "
                         "keinen angibt."),
                  c.proven);
        EXPECT_EQ(k.line("text Feld: nicht berechnet: Feuerwiderstandsklasse außerhalb der Tabelle."), !c.proven);
    }
}

// Under EN 1992-1-2 5.2 (5) the axis distance a of Table 5.8 changes by
// Δa = 0.1 (500 - θ_cr) mm, which leaves a fraction of a millimetre; the
// report and the check take the next whole millimetre above it, never the
// one below (17.5 mm needs 18). REI 60 of Table 5.8: a = 20 mm. The flight
// of the two-flight position: EC2 and the German annex name the class REI 60.
TEST(StovChecks, RequiredAxisDistanceIsPrintedRoundedUp) {
    for (DesignCode norm : {DesignCode::Ec2De, DesignCode::Ec2}) {
        SCOPED_TRACE(KernelCodeOf(norm));
        Position p = calctest::TwoFlights();
        p.norm = DocumentCode(norm);
        p.flights[0].brand = {true, 0, 1};
        Checked k;
        check(p, k);
        if (::testing::Test::HasFatalFailure()) return;
        const FirePoint& f = k.r.flights[0].feld.firePoint;
        ASSERT_TRUE(f.hasUmin);
        EXPECT_EQ(f.fwk, "REI 60");
        EXPECT_EQ(f.aTable_mm, 20.0);
        const double need = std::max(10.0, f.aTable_mm + f.deltaA_mm);
        // The case is only worth its name where the requirement is no whole number.
        ASSERT_GT(need - std::floor(need), 0.05) << need;
        EXPECT_EQ(f.umin_cm * 10.0, std::floor(need) + 1.0);
        const std::string printed = "erf. u_min = " + std::to_string(static_cast<int>(std::floor(need)) + 1) + " mm (REI 60)";
        EXPECT_TRUE(std::any_of(k.out.calls.begin(), k.out.calls.end(), [&](const std::string& l) {
            return l.find("Feld: Achsabstand a = ") != std::string::npos && l.find(printed) != std::string::npos;
        })) << printed;
    }
}

// A chosen reinforcement is compared with each requirement, and a shortfall
// is a failed check, listed and stored, never only a red line: the bending
// reinforcement (about 1.6 cm²/m for M_Ed = 10.3 kNm/m at d = 15 cm) and the
// reinforcement the crack width needs under the quasi-permanent moment
// (w_k = 0.3 mm, Table 7.2DE), or a crack width that cannot be proven. A
// designed reinforcement the crack width raises is no failure.
TEST(StovChecks, ChosenReinforcementShortOfARequirementFails) {
    struct Case {
        const char* what;
        double chosen;
        bool bendingOk, crackOk;
    };
    const Case cases[] = {
        {"designed", 0.0, true, true},
        {"chosen 10 cm²/m", 10.0, true, true},
        {"chosen 0.5 cm²/m", 0.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position p = oneLanding(DesignCode::Ec2De, 2.6, 18, 15, 1.2, 3.0);
        p.landings[0].risse = true;
        p.rissePode = {true, false, 1, 1, 10.0, 0.0, 0, false};
        p.landings[0].mxm.as1 = p.landings[0].mxr.as1 = c.chosen;
        Checked k;
        check(p, k);
        if (::testing::Test::HasFatalFailure()) return;
        const Place& place = k.r.landings[0].places[0];
        ASSERT_TRUE(place.crackLast);
        EXPECT_GT(place.bending.as1, 1.0);
        EXPECT_EQ(mentions(k.r.warnings, "Podest \"P1\", ohne Lauf: Biegung: erf. As1 = "), !c.bendingOk) << k.message;
        EXPECT_EQ(k.verdict("text \\cf6 ohne Lauf: erf. As1 = ", ": nicht erfüllt"), !c.bendingOk);
        // 0.5 cm²/m leave σs = M_perm / (A_s z) beyond the table's 450 N/mm²:
        // the crack width is not proven, which fails as a shortfall does.
        const bool crackListed = mentions(k.r.warnings, "Podest \"P1\", ohne Lauf: Rissbreitenbegrenzung erfordert As = ") ||
                                 mentions(k.r.warnings, "Podest \"P1\", ohne Lauf: Rissbreite nicht nachgewiesen");
        EXPECT_EQ(crackListed, !c.crackOk) << k.message;
        const bool crackRed = k.verdict("text \\cf6 ohne Lauf: Rissbreite: erf. As = ", ": nicht erfüllt") ||
                              k.line("text \\cf6 ohne Lauf: Rissbreite: nicht nachgewiesen");
        EXPECT_EQ(crackRed, !c.crackOk);
        EXPECT_EQ(k.verdict("text ohne Lauf: Rissbreite: erf. As = ", ": erfüllt"), c.crackOk);
        EXPECT_EQ(k.message.empty(), c.bendingOk && c.crackOk) << k.message;
    }
}

// A strut that cannot carry the shear force fails, listed and stored: a
// landing 0.2 m long, h = 10, d = 7 cm, under 2665 kN/m² imposed load
// (EC2 NA (DE), C25/30): w = 1.35 · 2.5 + 1.5 · 2665 = 4000.875 kN/m²,
// V_Ed = w · 0.1 = 400.09 kN/m; z = min(0.9 d, max(d - c - 30 mm, d - 2 c)) =
// 0.01 m with the cover c = h - d = 3 cm (NA 6.2.3 (1)); V_Rd,cc = 0.24 ·
// 25^(1/3) · 0.01 = 7.02 kN/m, cot θ = 1.2 / (1 - 7.02 / 400.09) = 1.2214 (NA
// (6.7aDE)), V_Rd,max = 0.75 · 14.167 · 0.01 / (1.2214 + 0.8187) = 52.08 kN/m
// (NA 6.2.3 (3); 320.2 with z = 0.9 d). The bending holds: M_Ed = w · 0.04 / 8
// = 20.00 kNm/m, μ_Ed = 0.2882 ≤ 0.2961.
TEST(StovChecks, StrutThatCannotCarryTheShearFails) {
    Checked k;
    check(oneLanding(DesignCode::Ec2De, 0.2, 10, 7, 0.0, 2665.0), k);
    if (::testing::Test::HasFatalFailure()) return;
    const Shear& v = k.r.landings[0].shears[0].shear;  // "ohne Lauf"
    EXPECT_NEAR(v.ved, 400.09, 0.01);
    EXPECT_NEAR(v.vrd2, 52.08, 0.01);
    EXPECT_NEAR(k.r.landings[0].places[0].bending.zone.mu, 0.2882, 2e-4);
    EXPECT_TRUE(k.r.landings[0].places[0].bending.zone.ok);
    EXPECT_TRUE(mentions(k.r.warnings, "Podest \"P1\", ohne Lauf: Querkraft: V_Ed = 400.09 > V_Rd,max = ")) << k.message;
    EXPECT_TRUE(k.verdict("text \\cf6 ohne Lauf: V_Ed = 400.09 > V_Rd,max = ", ": nicht erfüllt"));
}

// The largest reinforcement is cited from the code the position is designed
// by: EN 1992-1-1 9.2.1.1 (3) under EC2 with its recommended values (and no
// DIN 1045-1 beside it), the German annex's paragraph under it, DIN 1045-1
// 13.1.1 under DIN 1045-1. The landing of 2.6 m of the table above.
TEST(StovChecks, TheLargestReinforcementCitesTheCodeDesignedBy) {
    struct Case {
        DesignCode norm;
        const char* cited;
        const char* notCited;
    };
    const Case cases[] = {
        {DesignCode::Ec2, "A_s,max = 0,04 A_c (EN 1992-1-1, 9.2.1.1 (3)).", "DIN 1045-1, 13.1.1"},
        {DesignCode::Ec2De, "A_s,max = 0,04 A_c (DIN EN 1992-1-1/NA, 9.2.1.1 (3)).", "DIN 1045-1, 13.1.1"},
        {DesignCode::Din1045_1, "A_s,max = 0,04 A_c (DIN 1045-1, 13.1.1).", "EN 1992-1-1, 9.2.1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KernelCodeOf(c.norm));
        Position p = oneLanding(c.norm, 2.6, 18, 15, 1.2, 3.0);
        if (c.norm == DesignCode::Din1045_1) {
            p.lknorm = 0;
            p.stahlLauf.spez = p.stahlPode.spez = "BSt 500 SB";
        }
        Checked k;
        check(p, k);
        if (::testing::Test::HasFatalFailure()) return;
        const auto& calls = k.out.calls;
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                                [&](const std::string& l) { return l.find(c.cited) != std::string::npos; }))
            << c.cited;
        for (const std::string& l : calls) {
            if (l.find("A_s,max = 0,04 A_c (") != std::string::npos) {
                EXPECT_EQ(l.find(c.notCited), std::string::npos) << l;
            }
        }
    }
}
