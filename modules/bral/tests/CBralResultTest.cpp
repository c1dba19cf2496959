// The results of the outside corbel calculation as the module reads them:
// the check groups of the corbel and of the beam end with their flags, and
// the chosen areas that the required ones fill while still empty.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "BralTestPositions.h"
#include "bral/CBralData.h"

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

// After a calculation, a chosen area of 0 or less takes the required area of
// its pair when that is above 0, as a plain number; an entered area stays.
// The corbel's pairs serve "B1", the beam end's every other variant.
TEST(CBralResult, RequiredAreasFillOnlyEmptyChosenAreas) {
    ResultDoc r;
    const QVDOMHANDLE k = add(r.result, "konsole");
    add(k, "zuggurt", kTie);
    add(k, "buegel", {{"as_vertikal", "1.2"}, {"as_horizontal", "-0.5"}});
    const QVDOMHANDLE b = add(r.result, "balken");
    add(b, "zugband", {{"as_oben", "0.9"}, {"as_unten", "4.1"}, {"as_unten_balken", "6.2"}});
    add(b, "buegel", {{"as_vertikal", "2.2"}, {"as_horizontal", "1.1"}});
    add(b, "aufhaengung", {{"as_aufhaengung", "3.3"}});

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
        {"corbel, all empty", 1, 0, {0, 0, 0, 0, 0, 0}, {5.76, 2.76, 1.84, 1.2, 0, 0}},
        {"corbel, negatives count as empty", 1, 0, {-1, -2, 0, -0.1, -1, -1}, {5.76, 2.76, 1.84, 1.2, -1, -1}},
        {"corbel, entered areas stay", 1, 0, {7, 0.01, 2, 0, 3, 0.5}, {7, 0.01, 2, 1.2, 3, 0.5}},
        {"beam end, all empty", 0, 1, {0, 0, 0, 0, 0, 0}, {4.1, 6.2, 3.3, 2.2, 1.1, 0.9}},
        {"beam end, entered areas stay", 0, 1, {5, 0, 4, 0, 2, 1}, {5, 6.2, 4, 2.2, 2, 1}},
        {"neither variant uses the beam's pairs", 0, 0, {0, 0, 0, 0, 0, 0}, {4.1, 6.2, 3.3, 2.2, 1.1, 0.9}},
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

    // A formula that evaluates to 0 is empty too; the required area replaces it.
    CBralData data;
    data.geom.mitkonsole = 1;
    data.bewe.asoz.SetText("2-2");
    data.bewe.asuz.SetText("1+1");
    data.ReadResults(r.doc.handle);
    EXPECT_TRUE(data.bewe.asoz.m_plain);
    EXPECT_DOUBLE_EQ(data.bewe.asoz.GetValue(), 5.76);
    EXPECT_FALSE(data.bewe.asuz.m_plain);
    EXPECT_STREQ(data.bewe.asuz.GetText(), "1+1");
}
