// The results of the outside corbel calculation as the module reads them:
// the check groups of the corbel and of the beam end with their flags, and
// the chosen areas that the required ones fill while still empty.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>
#include <utility>

#include "BralTestPositions.h"
#include "TempDir.h"
#include "bral/CBralData.h"
#include "bralcalc/BralCalc.h"
#include "frame/CalcOutcome.h"

using namespace bral_test;

namespace {

using Attrs = std::initializer_list<std::pair<const char*, const char*>>;

QVDOMHANDLE add(QVDOMHANDLE parent, const char* name, Attrs attrs = {}) {
    const QVDOMHANDLE e = QVDOM_AddChildElement(parent, name);
    for (const auto& [key, value] : attrs) QVDOM_SetString(e, key, value);
    return e;
}

// A document holding only "result" under its root.
struct ResultDoc {
    ResultDoc() : doc(QVDOM_CreateDoc("")), result(add(QVDOM_GetRootElement(doc.handle), "result")) {}
    Doc doc;
    QVDOMHANDLE result;
};

const Attrs kTie = {{"z_oben", "250.5"},        {"as_oben", "5.76"},        {"n_oben", "3"},
                    {"asv_oben", "6.03"},       {"z_unten", "120"},         {"as_unten", "2.76"},
                    {"n_unten", "2"},           {"asv_unten", "3.08"},      {"z_aufhaengung", "80"},
                    {"as_aufhaengung", "1.84"}, {"n_aufhaengung", "4"},     {"asv_aufhaengung", "2.01"}};

}  // namespace

// "zugband" is read as "zuggurt" is, for the corbel and the beam end.
TEST(CBralResult, TensionTieUnderEitherName) {
    for (const char* name : {"zuggurt", "zugband"}) {
        SCOPED_TRACE(name);
        ResultDoc r;
        add(add(r.result, "konsole", {{"typ", "kurze Konsole"}}), name, kTie);
        add(add(r.result, "balken", {{"typ", "Ausklinkung"}}), name,
            {{"z_oben", "40"}, {"as_oben", "0.92"}, {"z_unten_balken", "310"}, {"as_unten_balken", "7.13"},
             {"n_unten_balken", "4"}, {"asv_unten_balken", "8.04"}});
        CBralData data;
        data.ReadResultRecord(QVDOM_GetRootElement(r.doc.handle));
        const BralResult::Konsole& k = data.result.konsole;
        EXPECT_EQ(k.typ, "kurze Konsole");
        EXPECT_TRUE(k.bZugband);
        EXPECT_FALSE(k.bDruckstrebe);
        EXPECT_DOUBLE_EQ(k.oben.z, 250.5);
        EXPECT_DOUBLE_EQ(k.oben.as, 5.76);
        EXPECT_EQ(k.oben.n, 3);
        EXPECT_DOUBLE_EQ(k.unten.asv, 3.08);
        EXPECT_DOUBLE_EQ(k.aufhaengung.as, 1.84);
        EXPECT_EQ(k.aufhaengung.n, 4);
        const BralResult::Balken& b = data.result.balken;
        EXPECT_EQ(b.typ, "Ausklinkung");
        EXPECT_TRUE(b.bZugband);
        EXPECT_DOUBLE_EQ(b.oben.as, 0.92);
        EXPECT_DOUBLE_EQ(b.unten.z, 0.0);  // a missing key reads as 0
        EXPECT_DOUBLE_EQ(b.unten_balken.z, 310.0);
        EXPECT_EQ(b.unten_balken.n, 4);
        EXPECT_DOUBLE_EQ(b.unten_balken.asv, 8.04);
        EXPECT_FALSE(b.bAufhaengung);
    }
}

// The groups: what each reads, the utilisations (0 where nothing can be
// carried), a present group of zeros keeps its flag, and a bar count written
// as a number is cut to whole bars.
TEST(CBralResult, GroupsAndTheirFlags) {
    ResultDoc r;
    const QVDOMHANDLE k = add(r.result, "konsole");
    add(k, "zuggurt");
    add(k, "druckstrebe", {{"neigung", "52.3"}, {"aufzunehmen", "420"}, {"aufnehmbar", "0"}});
    add(k, "auflager", {{"vorh_sigma", "12.5"}, {"zul_sigma", "20"}});
    add(k, "buegel", {{"richtung", "2"}, {"as_horizontal", "1.5"}, {"n_horizontal", "3"}, {"asv_horizontal", "1.51"}});
    const QVDOMHANDLE b = add(r.result, "balken");
    add(b, "druckstrebe", {{"neigung", "45"}, {"aufzunehmen", "300"}, {"aufnehmbar", "400"}, {"im_balken", "210"}});
    add(b, "buegel", {{"richtung", "1"}, {"as_vertikal", "2.5"}, {"n_vertikal", "5"}, {"asv_vertikal", "2.51"}});
    add(b, "aufhaengung", {{"z_aufhaengung", "150"}, {"as_aufhaengung", "3.45"}, {"n_aufhaengung", "2.7"},
                           {"asv_aufhaengung", "4.02"}});
    CBralData data;
    data.ReadResultRecord(QVDOM_GetRootElement(r.doc.handle));

    const BralResult::Konsole& kr = data.result.konsole;
    EXPECT_TRUE(kr.bZugband);
    EXPECT_DOUBLE_EQ(kr.oben.as, 0.0);
    EXPECT_TRUE(kr.bDruckstrebe);
    EXPECT_DOUBLE_EQ(kr.druckstrebe.neigung, 52.3);
    EXPECT_DOUBLE_EQ(kr.druckstrebe.ausnutzung, 0.0);
    EXPECT_TRUE(kr.bAuflager);
    EXPECT_DOUBLE_EQ(kr.auflager.ausnutzung, 0.625);  // 12.5 / 20
    EXPECT_TRUE(kr.bBuegel);
    EXPECT_EQ(kr.buegel.richtung, 2);
    EXPECT_EQ(kr.buegel.n_horizontal, 3);
    EXPECT_DOUBLE_EQ(kr.buegel.asv_horizontal, 1.51);

    const BralResult::Balken& br = data.result.balken;
    EXPECT_FALSE(br.bZugband);
    EXPECT_TRUE(br.bDruckstrebe);
    EXPECT_DOUBLE_EQ(br.druckstrebe.ausnutzung, 0.75);  // 300 / 400
    EXPECT_DOUBLE_EQ(br.druckstrebe.im_balken, 210.0);
    EXPECT_TRUE(br.bBuegel);
    EXPECT_EQ(br.buegel.n_vertikal, 5);
    EXPECT_TRUE(br.bAufhaengung);
    EXPECT_DOUBLE_EQ(br.aufhaengung.as, 3.45);
    EXPECT_EQ(br.aufhaengung.n, 2);
}

// Reading a record empties it first; without "result" it stays empty.
TEST(CBralResult, ReadingStartsFromAnEmptyRecord) {
    ResultDoc r;
    add(add(r.result, "konsole", {{"typ", "lange Konsole"}}), "auflager", {{"vorh_sigma", "3"}});
    CBralData data;
    data.ReadResultRecord(QVDOM_GetRootElement(r.doc.handle));
    ASSERT_TRUE(data.result.konsole.bAuflager);
    data.result.balken.bBuegel = true;
    data.ReadResultRecord(r.result);  // no "result" below "result"
    EXPECT_FALSE(data.result.konsole.bAuflager);
    EXPECT_TRUE(data.result.konsole.typ.empty());
    EXPECT_FALSE(data.result.balken.bBuegel);
    EXPECT_DOUBLE_EQ(data.result.konsole.auflager.vorh_sigma, 0.0);
}

// Reading a position with results leaves the record empty: the results
// page is filled from the next calculation.
TEST(CBralResult, OpeningAPositionLeavesTheRecordEmpty) {
    Doc doc(MakePosition(Konsole()));
    add(add(add(QVDOM_GetRootElement(doc.handle), "result"), "konsole"), "zuggurt", kTie);
    CBralData data;
    data.m_hDoc = doc.handle;
    data.ReadData(doc.handle);
    EXPECT_FALSE(data.result.konsole.bZugband);
    EXPECT_DOUBLE_EQ(data.bewe.asuz.GetValue(), 3.39);  // as stored
    data.ReadResults(doc.handle);
    EXPECT_TRUE(data.result.konsole.bZugband);
}

// After a calculation, a chosen area of 0 or less takes the area the
// calculation chose for its pair, its bars times the bar's area as the
// report gives it (3 Ø 16 = 3 x 2.011 = 6.03 cm² where 5.76 cm² are
// required), when it chose bars; an entered area stays. A pair without bars
// (no diameter chosen) leaves the chosen area as it is. The corbel's pairs
// serve "B1", the beam end's every other variant.
TEST(CBralResult, TheChosenBarsFillOnlyEmptyChosenAreas) {
    ResultDoc r;
    const QVDOMHANDLE k = add(r.result, "konsole");
    add(k, "zuggurt", kTie);
    // 2 Ø 10 = 2 x 0.785 = 1.57 cm²; no horizontal links.
    add(k, "buegel", {{"as_vertikal", "1.2"}, {"n_vertikal", "2"}, {"asv_vertikal", "1.57"}, {"as_horizontal", "-0.5"}});
    const QVDOMHANDLE b = add(r.result, "balken");
    // 2 Ø 8 = 1.01, 4 Ø 12 = 4.52, 4 Ø 16 = 8.04 cm².
    add(b, "zugband",
        {{"as_oben", "0.9"}, {"n_oben", "2"}, {"asv_oben", "1.01"}, {"as_unten", "4.1"}, {"n_unten", "4"},
         {"asv_unten", "4.52"}, {"as_unten_balken", "6.2"}, {"n_unten_balken", "4"}, {"asv_unten_balken", "8.04"}});
    // 3 Ø 10 = 2.36 cm² vertical; horizontal links required, but no diameter chosen.
    add(b, "buegel", {{"as_vertikal", "2.2"}, {"n_vertikal", "3"}, {"asv_vertikal", "2.36"}, {"as_horizontal", "1.1"}});
    // 3 Ø 12 = 3.39 cm².
    add(b, "aufhaengung", {{"as_aufhaengung", "3.3"}, {"n_aufhaengung", "3"}, {"asv_aufhaengung", "3.39"}});

    using A = CDouble CBralData::BralBewe::*;
    using B = CBralData::BralBewe;
    struct Case {
        const char* name;
        int mitkonsole, mitbalken;
        // Chosen areas before: asoz, asuz, ass, asv, ash, ashs; after likewise.
        double before[6];
        double after[6];
    };
    const A areas[6] = {&B::asoz, &B::asuz, &B::ass, &B::asv, &B::ash, &B::ashs};
    const Case cases[] = {
        {"corbel, all empty", 1, 0, {0, 0, 0, 0, 0, 0}, {6.03, 3.08, 2.01, 1.57, 0, 0}},
        {"corbel, negatives count as empty", 1, 0, {-1, -2, 0, -0.1, -1, -1}, {6.03, 3.08, 2.01, 1.57, -1, -1}},
        {"corbel, entered areas stay", 1, 0, {7, 0.01, 2, 0, 3, 0.5}, {7, 0.01, 2, 1.57, 3, 0.5}},
        {"beam end, all empty", 0, 1, {0, 0, 0, 0, 0, 0}, {4.52, 8.04, 3.39, 2.36, 0, 1.01}},
        {"beam end, entered areas stay", 0, 1, {5, 0, 4, 0, 2, 1}, {5, 8.04, 4, 2.36, 2, 1}},
        {"neither variant uses the beam's pairs", 0, 0, {0, 0, 0, 0, 0, 0}, {4.52, 8.04, 3.39, 2.36, 0, 1.01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBralData data;
        data.geom.mitkonsole = c.mitkonsole;
        data.geom.mitbalken = c.mitbalken;
        for (int i = 0; i < 6; ++i) data.bewe.*areas[i] = c.before[i];
        data.ReadResults(r.doc.handle);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ((data.bewe.*areas[i]).GetValue(), c.after[i]);
        }
    }

    // A formula that evaluates to 0 is empty too; the chosen bars' area replaces it.
    CBralData data;
    data.geom.mitkonsole = 1;
    data.bewe.asoz.SetText("2-2");
    data.bewe.asuz.SetText("1+1");
    data.ReadResults(r.doc.handle);
    EXPECT_TRUE(data.bewe.asoz.m_plain);
    EXPECT_DOUBLE_EQ(data.bewe.asoz.GetValue(), 6.03);
    EXPECT_FALSE(data.bewe.asuz.m_plain);
    EXPECT_STREQ(data.bewe.asuz.GetText(), "1+1");
}

// The notched beam end of the examples (DIN 1045-1) calculated: the areas
// the Bewehrung page shows as chosen are the bars the report gives as
// provided, by hand: the tie in the notch 4 Ø 16 = 4 x 2.011 = 8.04 cm²
// (for 6.77 required), the tie in the beam 3 Ø 20 = 3 x 3.142 = 9.42 cm²,
// the hanger 8 Ø 12 = 8 x 1.131 = 9.05 cm², the horizontal links 5 Ø 10 =
// 5 x 0.785 = 3.93 cm²; the report says "vorh. As = 8.04".
TEST(CBralResult, TheNotchedBeamShowsTheBarsItsReportGives) {
    kostra::testing::TempDir dir;
    const Doc doc(QVDOM_OpenDoc(dir.write(
        "ausklinkung.qvx",
        kostra::testing::ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/ausklinkung.qvx"))));
    ASSERT_EQ(bralcalc::Calculate(doc.handle, 1), 1);
    CBralData data;
    data.ReadData(doc.handle);
    data.ReadResults(doc.handle);
    const struct {
        const char* what;
        double shown;
        double byHand;
    } areas[] = {
        {"Zugband in der Ausklinkung", data.bewe.asoz.GetValue(), 4 * 2.0106},
        {"Zugband im Balken", data.bewe.asuz.GetValue(), 3 * 3.1416},
        {"Aufhängung", data.bewe.ass.GetValue(), 8 * 1.1310},
        {"horizontale Bügel", data.bewe.ash.GetValue(), 5 * 0.7854},
    };
    for (const auto& a : areas) {
        SCOPED_TRACE(a.what);
        EXPECT_NEAR(a.shown, a.byHand, 0.005);
    }
    const std::string rtf = kostra::testing::ReadFileBytes(dir.file("ausklinkung.rtf"));
    EXPECT_NE(rtf.find("Zugband unten in der Ausklinkung: erf. As = 6.77 cm\\'b2 \\u8804? vorh. As = 8.04 cm"),
              std::string::npos);
}

namespace {

// An entry as one line, "<code> <path> <icon> <visible>", then one line per
// row, "  <label> = <value>".
std::vector<std::string> dump(const ResultTree& tree) {
    std::vector<std::string> lines;
    for (const ResultEntry& e : tree.m_entries) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%05X", static_cast<unsigned>(e.id));
        lines.push_back(std::string(code) + " " + e.path + " " + std::to_string(e.icon) + " " +
                        (e.expanded ? "1" : "0"));
        for (const ResultRow& row : e.rows) {
            EXPECT_EQ(row.size(), 2u);
            lines.push_back("  " + row.at(0) + " = " + row.at(1));
        }
        EXPECT_TRUE(e.tip.empty());
    }
    return lines;
}

using Lines = std::vector<std::string>;

struct TreeCase {
    const char* name;
    void (*fill)(QVDOMHANDLE result);
    Lines expected;
};

const Lines kKonsoleTieRows = {
    "0x10001 Konsole\\Zugband 520 1",
    "  z oben = 250.50 kN",
    "  as oben = 5.76 cm²",
    "  n oben = 3",
    "  asv oben = 6.03 cm²",
    "  z unten = 120.00 kN",
    "  as unten = 2.76 cm²",
    "  n unten = 2",
    "  asv unten = 3.08 cm²",
    "  z aufhaengung = 80.00 kN",
    "  as aufhaengung = 1.84 cm²",
    "  n aufhaengung = 4",
    "  asv aufhaengung = 2.01 cm²",
};

Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::vector<TreeCase>& treeCases() {
    static const std::vector<TreeCase> table = {
        {"no parts", [](QVDOMHANDLE) {}, {}},
        {"a full corbel: its checks, then its folder",
         [](QVDOMHANDLE r) {
             const QVDOMHANDLE k = add(r, "konsole", {{"typ", "kurze Konsole"}});
             add(k, "buegel", {{"richtung", "1"}, {"as_vertikal", "2.5"}, {"n_vertikal", "5"},
                               {"asv_vertikal", "2.51"}, {"as_horizontal", "1.5"}, {"n_horizontal", "3"},
                               {"asv_horizontal", "1.51"}});
             add(k, "auflager", {{"vorh_sigma", "12.5"}, {"zul_sigma", "20"}});
             add(k, "druckstrebe", {{"neigung", "52.3"}, {"aufzunehmen", "420"}, {"aufnehmbar", "600"}});
             add(k, "zuggurt", kTie);
         },
         concat({kKonsoleTieRows,
                 {"0x10002 Konsole\\Druckstrebe 520 1", "  Neigung = 52.30 °", "  Aufzunehmende Kraft = 420.00 kN",
                  "  Aufnehmbare Kraft = 600.00 kN", "  Ausnutzungsgrad = 0.70",
                  "0x10003 Konsole\\Auflager 520 1", "  Vorhandenes Sigma = 12.50 MN/m²",
                  "  Zulässiges Sigma = 20.00 MN/m²", "  Ausnutzungsgrad = 0.62",
                  "0x10004 Konsole\\Bügel 520 1", "  Richtung = vertikal", "  vertikal = 2.50 cm²",
                  "  nvertikal = 5", "  asvvertikal = 2.51 cm²", "  horizontal = 1.50 cm²", "  nhorizontal = 3",
                  "  asvhorizontal = 1.51 cm²", "0x10000 Konsole 519 0", "  Typ = kurze Konsole"}})},
        {"\"zugband\" gives the rows of \"zuggurt\"",
         [](QVDOMHANDLE r) { add(add(r, "konsole", {{"typ", "kurze Konsole"}}), "zugband", kTie); },
         concat({kKonsoleTieRows, {"0x10000 Konsole 519 0", "  Typ = kurze Konsole"}})},
        {"only the tie's values above 0 make rows",
         [](QVDOMHANDLE r) {
             add(add(r, "konsole"), "zuggurt",
                 {{"z_oben", "0"}, {"as_oben", "-1"}, {"n_oben", "2"}, {"asv_unten", "0.005"}, {"n_aufhaengung", "-3"}});
         },
         {"0x10001 Konsole\\Zugband 520 1", "  n oben = 2", "  asv unten = 0.01 cm²", "0x10000 Konsole 519 0",
          "  Typ = "}},
        {"a tie of zeros gives no entry",
         [](QVDOMHANDLE r) { add(add(r, "konsole", {{"typ", "T"}}), "zuggurt", {{"z_oben", "0"}, {"as_oben", "0"}}); },
         {"0x10000 Konsole 519 0", "  Typ = T"}},
        {"a strut that carries nothing",
         [](QVDOMHANDLE r) {
             add(add(r, "konsole"), "druckstrebe", {{"neigung", "45"}, {"aufzunehmen", "100"}, {"aufnehmbar", "0"}});
         },
         {"0x10002 Konsole\\Druckstrebe 520 1", "  Neigung = 45.00 °", "  Aufzunehmende Kraft = 100.00 kN",
          "  Aufnehmbare Kraft = 0.00 kN", "  Ausnutzungsgrad = 0.00", "0x10000 Konsole 519 0", "  Typ = "}},
        {"\"richtung\" 2 is horizontal; no area, no area rows",
         [](QVDOMHANDLE r) { add(add(r, "konsole"), "buegel", {{"richtung", "2"}, {"n_vertikal", "4"}}); },
         {"0x10004 Konsole\\Bügel 520 1", "  Richtung = horizontal", "0x10000 Konsole 519 0", "  Typ = "}},
        {"an empty bearing",
         [](QVDOMHANDLE r) { add(add(r, "konsole"), "auflager"); },
         {"0x10003 Konsole\\Auflager 520 1", "  Vorhandenes Sigma = 0.00 MN/m²", "  Zulässiges Sigma = 0.00 MN/m²",
          "  Ausnutzungsgrad = 0.00", "0x10000 Konsole 519 0", "  Typ = "}},
        {"a full beam end: lower-case labels, stirrups by their keys in \"cm²\"",
         [](QVDOMHANDLE r) {
             const QVDOMHANDLE b = add(r, "balken", {{"typ", "Ausklinkung"}});
             add(b, "aufhaengung", {{"z_aufhaengung", "150"}, {"as_aufhaengung", "3.45"}, {"n_aufhaengung", "3.9"},
                                    {"asv_aufhaengung", "4.02"}});
             add(b, "buegel", {{"richtung", "1"}, {"as_vertikal", "2.5"}, {"n_vertikal", "5"}, {"asv_vertikal", "2.51"},
                               {"as_horizontal", "1.25"}, {"n_horizontal", "2"}, {"asv_horizontal", "1.57"}});
             add(b, "druckstrebe", {{"neigung", "40"}, {"aufzunehmen", "300"}, {"aufnehmbar", "400"},
                                    {"im_balken", "210"}});
             add(b, "zugband", {{"z_oben", "40"}, {"as_oben", "0.92"}, {"n_oben", "2"}, {"asv_oben", "1.01"},
                                {"z_unten", "280"}, {"as_unten", "6.44"}, {"n_unten", "4"}, {"asv_unten", "8.04"},
                                {"z_unten_balken", "310"}, {"as_unten_balken", "7.13"}, {"n_unten_balken", "4"},
                                {"asv_unten_balken", "8.04"}});
         },
         {"0x20001 Balken\\Zugband 520 1",
          "  z oben = 40.00 kN",
          "  as oben = 0.92 cm²",
          "  n oben = 2",
          "  asv oben = 1.01 cm²",
          "  z unten = 280.00 kN",
          "  as unten = 6.44 cm²",
          "  n unten = 4",
          "  asv unten = 8.04 cm²",
          "  z unten balken = 310.00 kN",
          "  as unten balken = 7.13 cm²",
          "  n unten balken = 4",
          "  asv unten balken = 8.04 cm²",
          "0x20002 Balken\\Druckstrebe 520 1",
          "  Neigung = 40.00 °",
          "  aufzunehmende Kraft = 300.00 kN",
          "  aufnehmbare Kraft = 400.00 kN",
          "  Ausnutzungsgrad = 0.75",
          "  im Balken = 210.00 kN",
          "0x20003 Balken\\Bügel 520 1",
          "  Richtung = vertikal",
          "  as_vertikal = 2.50cm²",
          "  n_vertikal = 5",
          "  asv_vertikal = 2.51cm²",
          "  as_horizontal = 1.25cm²",
          "  n_horizontal = 2",
          "  asv_horizontal = 1.57cm²",
          "0x20004 Balken\\Aufhängung 520 1",
          "  z Aufhängung = 150.00 kN",
          "  as Aufhängung = 3.45 cm²",
          "  n Aufhängung = 3",
          "  asv Aufhängung = 4.02 cm²",
          "0x20000 Balken 519 0",
          "  Typ = Ausklinkung"}},
        {"a beam suspension without positive values still has its entry",
         [](QVDOMHANDLE r) { add(add(r, "balken"), "aufhaengung", {{"z_aufhaengung", "0"}, {"as_aufhaengung", "-2"}}); },
         {"0x20004 Balken\\Aufhängung 520 1", "0x20000 Balken 519 0", "  Typ = "}},
        {"both parts: the corbel first, each folder after its checks",
         [](QVDOMHANDLE r) {
             add(add(r, "balken", {{"typ", "B"}}), "buegel", {{"richtung", "0"}});
             add(add(r, "konsole", {{"typ", "K"}}), "druckstrebe", {{"aufzunehmen", "3"}, {"aufnehmbar", "4"}});
         },
         {"0x10002 Konsole\\Druckstrebe 520 1", "  Neigung = 0.00 °", "  Aufzunehmende Kraft = 3.00 kN",
          "  Aufnehmbare Kraft = 4.00 kN", "  Ausnutzungsgrad = 0.75", "0x10000 Konsole 519 0", "  Typ = K",
          "0x20003 Balken\\Bügel 520 1", "  Richtung = horizontal", "0x20000 Balken 519 0", "  Typ = B"}},
    };
    return table;
}

}  // namespace

// The entries the results page shows, per check found: code, path, icon,
// visibility and rows (values as written, two decimals, with their units).
TEST(CBralResult, TreeEntriesCaseTable) {
    for (const TreeCase& c : treeCases()) {
        SCOPED_TRACE(c.name);
        ResultDoc r;
        c.fill(r.result);
        CBralData data;
        data.result.tree.m_entries.push_back(ResultEntry{});  // emptied first
        data.ReadResultRecord(QVDOM_GetRootElement(r.doc.handle));
        EXPECT_EQ(dump(data.result.tree), c.expected);
    }
}

// A tie of zeros sets its flag though it makes no entry; reading a position
// empties the tree, and the next calculation's reading fills it.
TEST(CBralResult, TreeFollowsTheRecord) {
    Doc doc(MakePosition(Konsole()));
    const QVDOMHANDLE k = add(add(QVDOM_GetRootElement(doc.handle), "result"), "konsole", {{"typ", "T"}});
    add(k, "zuggurt", {{"z_oben", "0"}});
    CBralData data;
    data.m_hDoc = doc.handle;
    data.result.tree.m_message = "alt";
    data.ReadData(doc.handle);
    EXPECT_TRUE(data.result.tree.m_entries.empty());
    EXPECT_TRUE(data.result.tree.m_message.empty());
    data.ReadResults(doc.handle);
    EXPECT_TRUE(data.result.konsole.bZugband);
    EXPECT_EQ(dump(data.result.tree), (Lines{"0x10000 Konsole 519 0", "  Typ = T"}));
    data.ClearResultRecord();
    EXPECT_TRUE(data.result.tree.m_entries.empty());
    EXPECT_FALSE(data.result.konsole.bZugband);
}

// The corbel example calculated, once as it stands and once without the top
// tie's bar (doz 0): each check entry of the results tree shows the verdict
// the calculation stored, the one the host's exit status reads. Without a bar
// the tie is not checked against what is built: its entry and the corbel's
// folder are not made, never ticked; the strut, bearing and links hold.
TEST(CBralResult, EachCheckEntryShowsTheStoredVerdict) {
    struct Case {
        const char* bar;
        std::vector<std::string> stored;
        int zugband, konsole;
    };
    const Case cases[] = {
        {"doz=\"20\"", {}, kIconCheck, kIconFolder},
        {"doz=\"0\"", {"Zugband oben nicht nachgewiesen (kein Stabdurchmesser gewählt)"}, kIconNotMade, kIconNotMade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        kostra::testing::TempDir dir;
        std::string text = kostra::testing::ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/konsole.qvx");
        const std::size_t at = text.find("doz=\"20\"");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 8, c.bar);
        const Doc doc(QVDOM_OpenDoc(dir.write("konsole.qvx", text)));
        ASSERT_EQ(bralcalc::Calculate(doc.handle, 0), 1);
        EXPECT_EQ(UnsatisfiedChecks(QVDOM_GetRootElement(doc.handle)), c.stored);
        CBralData data;
        data.ReadResults(doc.handle);
        std::map<std::string, int> icons;
        for (const ResultEntry& e : data.result.tree.m_entries) icons[e.path] = e.icon;
        EXPECT_EQ(icons["Konsole\\Zugband"], c.zugband);
        EXPECT_EQ(icons["Konsole"], c.konsole);
        for (const char* held : {"Konsole\\Druckstrebe", "Konsole\\Auflager", "Konsole\\Bügel"}) {
            ASSERT_TRUE(icons.count(held)) << held;
            EXPECT_EQ(icons[held], kIconCheck) << held;
        }
    }
}
