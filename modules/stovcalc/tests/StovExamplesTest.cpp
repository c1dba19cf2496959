// The host on the stairs examples by the cases every module's examples tests
// share (ModuleExamplesCases.h): "kostra calc" loads the stairs module and,
// by the name its program record gives, this calculation library; the result
// holds every element the module reads for the example, the report opens in
// LibreOffice with its symbols and verdicts shown and its pages kept as
// pictures, a second run gives the same results, input the library refuses
// stops with its message and leaves the position's input as it was, and the
// fire checks hold or fail on either side of their bound. Here besides: a
// flight that cannot carry its moment.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

std::string calc(const std::string& position, int* status, bool force = false) {
    return RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + position + "'" + (force ? " --force" : ""), status);
}

// Paths under "result" and the attributes the module reads there.
struct Expected {
    std::string path;
    std::vector<std::string> attributes;
};

const std::vector<std::string> kShear = {"ved", "vrd1", "vrd2", "asw"};
const std::vector<std::string> kLast = {"m_quasistaendig", "sigma_s", "ds1_stern", "ds1"};
const std::vector<std::string> kZwang = {"typ", "sigma_s", "ds1_stern", "ds1", "asz"};

std::vector<Expected> treppenhausExpected() {
    const std::string l = "lauf/laufgruppe/", p = "podest/podestgruppe/";
    return {
        {"lauf/laufgruppe", {"bezeichnung"}},
        {l + "biegung/feld", {"as1", "as2"}},
        {l + "biegung/einspannung_unten", {"as1", "as2"}},
        {l + "biegung/einspannung_oben", {"as1", "as2"}},
        {l + "biegung/duktilitaet", {"as_min"}},
        {l + "auflager/unten", {"g", "q"}},
        {l + "auflager/oben", {"g", "q"}},
        {l + "schub/unten", kShear},
        {l + "schub/oben", kShear},
        {l + "risse/feld/last", kLast},
        {l + "risse/feld/zwang", kZwang},
        {"podest/podestgruppe", {"bezeichnung"}},
        {p + "biegung/ohne_lauf", {"as1", "as2"}},
        {p + "biegung/mit_lauf", {"as1", "as2"}},
        {p + "biegung/duktilitaet", {"as_min"}},
        {p + "auflager/ohne_lauf", {"g_ohne", "q_ohne"}},
        {p + "auflager/mit_lauf", {"g_links_mit", "q_links_mit", "g_rechts_mit", "q_rechts_mit"}},
        {p + "schub/ohne_lauf", kShear},
        {p + "schub/links", kShear},
        {p + "schub/rechts", kShear},
        {p + "risse/ohne_lauf/last", kLast},
        {p + "risse/mit_lauf/last", kLast},
    };
}

std::vector<Expected> podestExpected() {
    const std::string p = "podest/podestgruppe/";
    std::vector<Expected> e = {
        {"podest/podestgruppe", {"bezeichnung"}},
        {p + "biegung/duktilitaet", {"as_min"}},
        {p + "auflager/seitlich", {"g", "q"}},
        {p + "auflager/hinten", {"g", "q"}},
        {p + "schub/seitlich", kShear},
        {p + "schub/hinten", kShear},
    };
    const char* const places[] = {"mx_rand", "mx_mitte", "my_mitte", "m1_drill", "m2_drill"};
    const char* const fire[] = {"mxr", "mxm", "mym", "mdrill1", "mdrill2"};
    for (int k = 0; k < 5; ++k) {
        e.push_back({p + "biegung/" + places[k], {"as1", "as2"}});
        e.push_back({p + "risse/" + places[k] + "/last", kLast});
        e.push_back({p + "risse/" + places[k] + "/zwang", kZwang});
        e.push_back({p + "brand/" + fire[k], {"ort", "fwk", "mdfi", "u_min"}});
    }
    return e;
}

QVDOMHANDLE at(QVDOMHANDLE e, const std::string& path) {
    std::size_t from = 0;
    while (e) {
        const std::size_t slash = path.find('/', from);
        e = QVDOM_FindFirstChild(e, path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return e;
}

// The sketch pictures of a report: metafiles (side views and plans) and bitmaps (3D sketches).
struct PictureCount {
    std::size_t emf, bmp;
};

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Counted in the RTF, none named as missing.
void expectPictures(const std::string& report, PictureCount want) {
    const std::string rtf = ReadFileBytes(report);
    EXPECT_EQ(count(rtf, "{\\pict"), want.emf + want.bmp);
    EXPECT_EQ(count(rtf, "\\emfblip"), want.emf);
    EXPECT_EQ(count(rtf, "\\pngblip"), want.bmp);
    EXPECT_EQ(rtf.find("nicht gefunden"), std::string::npos);
}

// Seen in the PDF LibreOffice makes: each bitmap an image of its page, each
// metafile by the title it draws ("Seitenansicht" of a flight, "Draufsicht"
// of a landing's plan), which the report's own text never writes.
void expectPicturesSeen(const OfficeReading& reading, PictureCount want) {
    int status = -1;
    const std::string list = RunCommand("pdfimages -list '" + reading.pdf + "'", &status);
    ASSERT_EQ(status, 0) << list;
    EXPECT_EQ(count(list, " image "), want.bmp) << list;
    EXPECT_EQ(count(reading.text, "Seitenansicht") + count(reading.text, "Draufsicht"), want.emf) << reading.text;
}


// The stairs module as its examples tests through the host see it. Both
// examples are designed positions whose checks all hold (exit 0): the
// landing with fire resistance F 90-A has its bars at a = h - d = 35 mm, as
// DIN 4102-4 Table 10 asks; the stairwell's fire resistance REI 60 is the
// first flight's, simply supported, whose bottom bars the table gives an
// axis distance (the second, fixed at its upper end, has none asked).
// Without a screen every sketch the members ask for is drawn and embedded:
// treppenhaus the side views of L1 and L2 and the plan of P1 (metafiles),
// the 3D sketches of L1 and P1 (bitmaps); podest the plan and the 3D sketch
// of P1. The pages show symbols, the position and the verdicts, the fire
// checks met.
struct StovExamples {
    static constexpr const char* kFolder = "stov";
    static constexpr const char* kModule = "DlgStov.so";
    static constexpr const char* kCalculated = ": gerechnet\n";
    // The sketches are also written beside the position, each in its own file.
    static constexpr bool kPicturesInTheReportOnly = false;
    static std::vector<BundledExample> Examples() {
        const std::vector<std::string> never = {"nicht erfüllt", "nicht nachgewiesen", "Nicht erfüllte Nachweise"};
        return {{"treppenhaus", {}, nullptr, kostra::testing::PictureCount{3, 2},
                 {"σs", "θ", "γ_G", "ψ", "Position: treppenhaus", ": erfüllt", "Feld: Brandschutz REI 60: erfüllt"},
                 never},
                {"podest", {}, nullptr, kostra::testing::PictureCount{1, 1},
                 {"σs", "θ", "γ_G", "ψ", "Position: podest", ": erfüllt",
                  "Achsabstand a = 35 mm ≥ erf. u_min = 35 mm (F 90-A): erfüllt"},
                 never}};
    }
    static void ExpectResults(const BundledExample& e, QVDOMHANDLE result) {
        const std::string name = e.name;
        for (const Expected& x : name == "treppenhaus" ? treppenhausExpected() : podestExpected()) {
            const QVDOMHANDLE element = at(result, x.path);
            ASSERT_NE(element, 0) << x.path;
            for (const std::string& attribute : x.attributes)
                EXPECT_TRUE(QVDOM_HasAttr(element, attribute)) << x.path << " " << attribute;
        }
        if (name == "treppenhaus") {
            // Two flights; the first (F 60-A) has its fire point in the span, the
            // second (fixed at its upper end) its cracks there.
            const QVDOMHANDLE l1 = at(result, "lauf/laufgruppe");
            const QVDOMHANDLE l2 = QVDOM_FindNextChild(l1, "laufgruppe");
            ASSERT_NE(l2, 0);
            EXPECT_EQ(QVDOM_GetString(l1, "bezeichnung"), "L1");
            EXPECT_EQ(QVDOM_GetString(l2, "bezeichnung"), "L2");
            for (const char* key : {"ort", "fwk", "mdfi", "ausnutzungsgrad", "t_crit", "u_min"})
                EXPECT_TRUE(QVDOM_HasAttr(at(l1, "brand/feld"), key)) << key;
            EXPECT_EQ(at(l2, "brand"), 0);
            EXPECT_NE(at(l2, "risse/einspannung_oben/last"), 0);
            // EC2 NA (DE): the class as EN 1992-1-2 names it.
            EXPECT_EQ(QVDOM_GetString(at(l1, "brand/feld"), "fwk"), "REI 60");
        } else {
            // DIN 1045-1 with DIN 4102-4: no utilisation or critical temperature.
            const QVDOMHANDLE point = at(result, "podest/podestgruppe/brand/mxm");
            EXPECT_FALSE(QVDOM_HasAttr(point, "ausnutzungsgrad"));
            EXPECT_FALSE(QVDOM_HasAttr(point, "t_crit"));
            EXPECT_EQ(QVDOM_GetString(point, "fwk"), "F 90-A");  // DIN 1045-1: as DIN 4102-4 names it
            EXPECT_DOUBLE_EQ(QVDOM_GetDouble(point, "u_min"), 3.5);  // DIN 4102-4 Table 10, F 90-A
            EXPECT_EQ(QVDOM_GetString(at(result, "podest/podestgruppe/risse/mx_rand/zwang"), "typ"),
                      "zentrischer Zwang");
        }
    }
    static std::string AsGolden(const std::string& rtf) { return rtf; }
    static void ExpectReport(const BundledExample&, const std::string&) {}
    // Each metafile seen by the title it draws ("Seitenansicht" of a flight,
    // "Draufsicht" of a landing's plan), which the report's own text never writes.
    static void ExpectPages(const BundledExample& e, const OfficeReading& reading) {
        EXPECT_EQ(count(reading.text, "Seitenansicht") + count(reading.text, "Draufsicht"),
                  std::string(e.name) == "treppenhaus" ? 3u : 1u)
            << reading.text;
    }
    // Flight loads the module lets through but the library refuses: a
    // flight resting on itself and one resting on a later flight.
    static std::vector<EditedExample> Refused() {
        return {{"a flight resting on itself", "treppenhaus",
                 {{"bezeichnung=\"L2\" skizze=\"1\" skizze2d=\"1\" skizze3d=\"0\" skizzeemf=\"1\" risse=\"1\" "
                   "durch=\"0\" lauf_u_typ=\"2\" lauf_u_g=\"0\" lauf_u_q=\"0\" lauf_u_lauf=\"0\"",
                   "bezeichnung=\"L2\" skizze=\"1\" skizze2d=\"1\" skizze3d=\"0\" skizzeemf=\"1\" risse=\"1\" "
                   "durch=\"0\" lauf_u_typ=\"0\" lauf_u_g=\"0\" lauf_u_q=\"0\" lauf_u_lauf=\"1\""}},
                 {"Lauf \"L2\": Die Lauflast verweist auf den Lauf selbst oder einen späteren Lauf (Nr. 2)."}},
                {"a flight resting on a later flight", "treppenhaus",
                 {{"lauf_o_typ=\"2\" lauf_o_g=\"0\" lauf_o_q=\"0\" lauf_o_lauf=\"0\" lauf_o_auflager=\"0\" "
                   "last_putz_lauf=\"1.5\" last_putz_podest=\"1.2\" last_nutz_lauf=\"3\" last_nutz_podest=\"3\" "
                   "quer_h=\"18\" quer_d=\"15\" geom_laenge=\"3.2\"",
                   "lauf_o_typ=\"0\" lauf_o_g=\"0\" lauf_o_q=\"0\" lauf_o_lauf=\"1\" lauf_o_auflager=\"0\" "
                   "last_putz_lauf=\"1.5\" last_putz_podest=\"1.2\" last_nutz_lauf=\"3\" last_nutz_podest=\"3\" "
                   "quer_h=\"18\" quer_d=\"15\" geom_laenge=\"3.2\""}},
                 {"Lauf \"L1\": Die Lauflast verweist auf den Lauf selbst oder einen späteren Lauf (Nr. 2)."}}};
    }
    // The fire checks of the examples on both sides of their bound: the
    // landing's bottom bars at a = h - d = 20 - 17 = 30 mm against the 35 mm
    // of F 90-A (DIN 4102-4 Table 10) fail, at 35 mm they hold; the
    // stairwell's REI 60 on the simply supported first flight holds (EN
    // 1992-1-2 Table 5.8: 20 mm, a = 30 mm), on the second, fixed at its
    // upper end, it is not proven there: no table gives the top bars an axis
    // distance.
    static std::vector<EditedExample> Failing() {
        return {{"landing, a = 30 mm", "podest", {{"quer_d=\"16.5\"", "quer_d=\"17\""}},
                 {"Podest \"P1\", M.x Rand: Achsabstand a = 30 mm kleiner als der für F 90-A erforderliche 35 mm."}},
                {"landing, a = 35 mm", "podest", {}, {}},
                {"stairwell, fire at the fixed second flight", "treppenhaus",
                 {{"bewe_gew_as_min=\"0\" brand=\"0\" ort=\"0\" fwk=\"0\" />\n\t\t</lauf>",
                   "bewe_gew_as_min=\"0\" brand=\"1\" ort=\"0\" fwk=\"1\" />\n\t\t</lauf>"}},
                 {"Lauf \"L2\", Einspannung oben: Brandschutz REI 60 nicht nachgewiesen (Achsabstand der oberen "
                  "Bewehrung, für die die Tabelle keinen angibt)."}},
                {"stairwell, fire at the first flight", "treppenhaus", {}, {}}};
    }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Stov, ModuleExamplesCases, StovExamples);

// A position whose flight cannot carry its moment (10 cm thick, d = 7 cm,
// 6.0 m, imposed load 5 kN/m²; M_Ed = 73.88 kNm/m, μ_Ed = 0.07388 / (0.0049 ·
// 14.167) = 1.064, beyond μ_Ed,lim = 0.296 of x/d = 0.45, DIN EN 1992-1-1/NA
// 5.5 (4)) is calculated without a screen: "kostra calc" names the checks that
// fail, the stored result holds them, the report lists them, and every
// sketch picture is there as for a position that passes.
TEST(StovExamples, FailingPositionSaysWhyAndKeepsItsPictures) {
    TempDir dir;
    std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/treppenhaus.qvx");
    const std::string from = "last_nutz_lauf=\"3\" last_nutz_podest=\"3\" quer_h=\"18\" quer_d=\"15\" geom_laenge=\"3.2\"";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "last_nutz_lauf=\"5\" last_nutz_podest=\"5\" quer_h=\"10\" quer_d=\"7\" geom_laenge=\"6\"");
    dir.write("duenn.qvx", text);
    const std::string pos = dir.file("duenn.qvx");
    int status = -1;
    const std::string out = calc(pos, &status);
    EXPECT_EQ(status, 3) << out;  // calculated, with checks not satisfied
    const std::string why = "Lauf \"L1\", Feld: Biegung: Druckzone überlastet, μ_Ed = 1.064 > μ_Ed,lim = 0.296";
    EXPECT_NE(out.find(pos + ": gerechnet - nicht erfüllt:\n  "), std::string::npos) << out;
    EXPECT_NE(out.find(why), std::string::npos) << out;
    EXPECT_NE(out.find("A_s1 + A_s2 = "), std::string::npos) << out;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0);
    const std::string stored = QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "message");
    QVDOM_CloseDoc(doc);
    EXPECT_NE(stored.find(why), std::string::npos) << stored;
    const std::string report = dir.file("duenn.rtf");
    expectPictures(report, {3, 2});
    TempDir pdf;
    const OfficeReading reading = ReadWithOffice(report, pdf, "duenn");
    if (!reading.skip.empty()) GTEST_SKIP() << reading.skip;
    expectPicturesSeen(reading, {3, 2});
    EXPECT_NE(reading.text.find("Nicht erfüllte Nachweise"), std::string::npos);
    EXPECT_NE(reading.text.find("Feld: Druckzone: μ_Ed = 1.064 > μ_Ed,lim = 0.296"), std::string::npos) << reading.text;
}
