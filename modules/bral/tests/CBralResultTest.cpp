// The results of the outside corbel calculation as the module reads them:
// the check groups of the corbel and of the beam end with their flags, and
// the chosen areas that the required ones fill while still empty.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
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

// Reading the results leaves the chosen areas as typed: an area typed as
// chosen is what the calculation checks, so none is filled in from a result,
// neither where nothing was chosen nor over a formula that gives 0.
TEST(CBralResult, ResultsLeaveTheChosenAreasAsTyped) {
    ResultDoc r;
    add(add(r.result, "konsole"), "zuggurt", kTie);
    const QVDOMHANDLE b = add(r.result, "balken");
    add(b, "zugband",
        {{"as_oben", "0.9"}, {"n_oben", "2"}, {"asv_oben", "1.01"}, {"as_unten", "4.1"}, {"n_unten", "4"},
         {"asv_unten", "4.52"}, {"as_unten_balken", "6.2"}, {"n_unten_balken", "4"}, {"asv_unten_balken", "8.04"}});
    add(b, "aufhaengung", {{"as_aufhaengung", "3.3"}, {"n_aufhaengung", "3"}, {"asv_aufhaengung", "3.39"}});
    using A = CDouble CBralData::BralBewe::*;
    using B = CBralData::BralBewe;
    const A areas[6] = {&B::asoz, &B::asuz, &B::ass, &B::asv, &B::ash, &B::ashs};
    const double chosen[6] = {0, 7, -2, 0, 3, 0.5};
    for (int mitkonsole : {1, 0}) {
        SCOPED_TRACE(mitkonsole);
        CBralData data;
        data.geom.mitkonsole = mitkonsole;
        data.geom.mitbalken = 1 - mitkonsole;
        for (int i = 0; i < 6; ++i) data.bewe.*areas[i] = chosen[i];
        data.bewe.asoz.SetText("2-2");
        data.ReadResults(r.doc.handle);
        EXPECT_TRUE(data.result.konsole.bZugband);
        EXPECT_STREQ(data.bewe.asoz.GetText(), "2-2");
        for (int i = 1; i < 6; ++i) EXPECT_DOUBLE_EQ((data.bewe.*areas[i]).GetValue(), chosen[i]) << i;
    }
}

// The notched beam end of the examples (DIN 1045-1) calculated and read
// back: the chosen areas stay 0 as the file holds them; the required areas
// the reinforcement page shows beside them are its report's, by hand: nib
// and beam ties 351 / tan 50° = 294.52 kN / 434.78 MN/m² = 6.77 cm², the
// hanger 351 kN / 434.78 = 8.07 cm², the horizontal links 0.5 · 6.77 =
// 3.39 cm²; no vertical links and no upper tie in the notch.
TEST(CBralResult, TheNotchedBeamShowsTheAreasItsReportRequires) {
    kostra::testing::TempDir dir;
    const Doc doc(QVDOM_OpenDoc(dir.write(
        "ausklinkung.qvx",
        kostra::testing::ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/ausklinkung.qvx"))));
    ASSERT_EQ(bralcalc::Calculate(doc.handle, 1), 1);
    CBralData data;
    data.ReadData(doc.handle);
    data.ReadResults(doc.handle);
    for (const CDouble* chosen : {&data.bewe.asoz, &data.bewe.asuz, &data.bewe.ass, &data.bewe.ash})
        EXPECT_EQ(chosen->GetValue(), 0.0);
    const std::array<std::optional<double>, 6> required = data.RequiredAreas();
    const double byHand[] = {6.774, 6.774, 8.073, -1, 3.387, -1};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(required[i].value_or(-1), byHand[i], 0.001);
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

// The corbel example calculated as it stands, without the top tie's bar
// (doz 0) and with 5.00 cm² chosen for it (8.69 needed): each check entry of
// the results tree shows the verdict the calculation stored, the one the
// host's exit status reads. Without a bar or an area the tie is not checked
// against what is built: its entry and the corbel's folder are not made,
// never ticked; with too little chosen they are not met. The strut, bearing
// and links hold.
TEST(CBralResult, EachCheckEntryShowsTheStoredVerdict) {
    struct Case {
        const char* bar;
        std::vector<std::string> stored;
        int zugband, konsole;
    };
    const Case cases[] = {
        {"doz=\"20\" asoz=\"0\"", {}, kIconCheck, kIconFolder},
        {"doz=\"0\" asoz=\"0\"", {"Zugband oben nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)"},
         kIconNotMade, kIconNotMade},
        // 5.00 cm² chosen where 8.69 are needed.
        {"doz=\"20\" asoz=\"5\"", {"Zugband oben"}, kIconNotMet, kIconNotMet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        kostra::testing::TempDir dir;
        std::string text = kostra::testing::ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/konsole.qvx");
        const std::string bars = "doz=\"20\" asoz=\"0\"";
        const std::size_t at = text.find(bars);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, bars.size(), c.bar);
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
