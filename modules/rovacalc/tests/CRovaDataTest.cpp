// The cross-section data object: its defaults, the load collectives built
// from generated combination formulas or from load rows, and the binding of
// its formula values to the position's variables.
#include "rovacalc/RovaRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Expectations.h"
#include "rovacalc/RovaKernelInput.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "qvdom/qvdom.h"
#include "win/msgbox.h"

namespace {

using Texts = std::vector<std::string>;

Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

class CRovaDataTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }
    void TearDown() override { win::test::ResetMessageBoxes(); }
};

CRovaCalcData::GridLasten Row(int lastfall, double n, double my) {
    CRovaCalcData::GridLasten row;
    row.Nummer = lastfall;
    row.Lastfall = lastfall;
    row.N = n;
    row.My = my;
    return row;
}

}  // namespace

TEST_F(CRovaDataTest, NewDataObjectHasItsDefaults) {
    CRovaCalcData d;
    EXPECT_EQ(d.m_progName, "ROVA");
    EXPECT_EQ(d.m_moduleName, "");
    EXPECT_DOUBLE_EQ(d.m_version, 0.1);
    EXPECT_EQ(d.m_norm.Number(), 1);
    EXPECT_EQ(d.rec.ein.m_Anmerkungen, Texts(6));
    EXPECT_EQ(d.rec.ein.m_BetonID, 3);
    EXPECT_EQ(d.rec.ein.m_BiegeStahlID, 1);
    EXPECT_EQ(d.rec.ein.m_SchubStahlID, 1);
    EXPECT_EQ(d.rec.ein.m_TragSV, 1);
    EXPECT_EQ(
        d.rec.ein.m_TragA + d.rec.ein.m_staendig + d.rec.ein.m_haeufig + d.rec.ein.m_nichthaeufig + d.rec.ein.m_selten,
        0);
    EXPECT_EQ(d.rec.view.m_nAktKollektiv, -1);
    EXPECT_EQ(d.rec.ein.m_SchubDm, 6);
    EXPECT_EQ(d.rec.ein.m_Bildungsart, 2);
    for (const CDouble* a :
         {&d.rec.ein.m_abst_unten_u, &d.rec.ein.m_abst_oben_u, &d.rec.ein.m_abst_unten_v, &d.rec.ein.m_abst_oben_v})
        EXPECT_EQ(a->GetValue(), 20.0);
    for (const CDouble* c :
         {&d.rec.ein.m_deck_unten_u, &d.rec.ein.m_deck_oben_u, &d.rec.ein.m_deck_unten_v, &d.rec.ein.m_deck_oben_v})
        EXPECT_EQ(c->GetValue(), 3.0);
    for (int* i :
         {&d.rec.ein.m_durch_unten_u, &d.rec.ein.m_durch_oben_u, &d.rec.ein.m_durch_unten_v, &d.rec.ein.m_durch_oben_v})
        EXPECT_EQ(*i, 2);
    EXPECT_EQ(d.rec.ein.m_alfa_u.GetValue(), 0.0);
    EXPECT_EQ(d.rec.ein.m_alfa_v.GetValue(), 90.0);

    // Reset keeps the centroid, the strut angle and the exposure classes.
    d.rec.kept.m_xs = 4, d.rec.kept.m_SchubTheta = 1.5, d.rec.kept.m_LKManuell = 1,
    d.rec.kept.m_expositionsKlassen.XC = 2, d.rec.ein.m_BetonID = 7;
    d.Reset();
    EXPECT_EQ(d.rec.kept.m_xs, 4);
    EXPECT_EQ(d.rec.kept.m_SchubTheta, 1.5);
    EXPECT_EQ(d.rec.kept.m_LKManuell, 1);
    EXPECT_EQ(d.rec.kept.m_expositionsKlassen.XC, 2);
    EXPECT_EQ(d.rec.ein.m_BetonID, 3);
}

// A record that held a position and is reset holds what a new one holds: it
// writes the same document, counts, selects and has read nothing, keeps no
// result, and its formula values evaluate with the position's variables.
TEST_F(CRovaDataTest, AResetRecordHoldsTheValuesOfANewPosition) {
    auto written = [](CRovaCalcData& d) {
        const QVDOMHANDLE doc = rova_test::MakeDocument(d);
        const std::string xml = QVDOM_ToXml(doc);
        QVDOM_CloseDoc(doc);
        return xml;
    };
    CRovaCalcData fresh;
    CRovaCalcData used;
    rova_test::TBeam(used);
    used.rec.ein.m_GridLastdaten.push_back(Row(2, 10.0, 5.0));
    used.rec.ein.m_Formel = {"1.35*(1)+1.5*(2)"}, used.rec.ein.m_Name = {"Ed"}, used.rec.ein.m_Typ = {1},
    used.rec.ein.m_Aktiv = {1};
    used.rec.ein.m_Anmerkungen[2] = "Stütze B4";
    used.rec.ein.m_Berechnung = 1, used.rec.ein.m_GrafDehn = 1;
    used.rec.ein.m_durch_oben_v = 4;
    used.rec.ein.m_abst_unten_u.SetText("2*6");
    used.rec.ein.m_deck_oben_u = 4.5;
    used.rec.ein.m_alfa_v = 45.0;
    used.rec.ein.m_PlatteBemessen = 1;
    used.rec.ein.m_TragSV = 0, used.rec.ein.m_selten = 1;
    used.rec.ein.m_Bildungsart = 1, used.rec.ein.m_Belastungsart = 2, used.rec.ein.m_wkid = 2,
    used.rec.ein.m_Flaebem = 1;
    used.rec.ein.m_nKollektive = 2, used.rec.ein.m_nLastfaelle = 2;
    used.rec.ein.m_Lesefehler = "\"Rand\" in \"input\\system\" hat 100 Bytes";
    used.rec.ein.m_readFaults.Add("Es fehlt \"BetonID\".");
    used.rec.erg.m_Nachweis.emplace_back().m_Nummer = 101;
    used.rec.view.m_nAktKollektiv = 1, used.rec.view.m_nInteraktion = 2;
    used.Reset();

    EXPECT_EQ(written(used), written(fresh));
    for (CRovaCalcData* d : {&fresh, &used}) {
        EXPECT_EQ(d->rec.ein.m_nKollektive, 0);
        EXPECT_EQ(d->rec.ein.m_nLastfaelle, 0);
        EXPECT_EQ(d->rec.ein.m_nSchubPunkte, 0);
        EXPECT_EQ(d->rec.ein.m_Lesefehler, "");
        EXPECT_TRUE(d->rec.ein.m_readFaults.Empty());
        EXPECT_TRUE(d->rec.erg.m_Nachweis.empty());
        EXPECT_EQ(d->rec.view.m_nAktKollektiv, -1);
        EXPECT_EQ(d->rec.view.m_nInteraktion, 0);
        d->m_parser.SetVariable("s", "", "cm", 12.5);
        d->rec.ein.m_abst_unten_u.SetText("s");
        EXPECT_EQ(d->rec.ein.m_abst_unten_u.GetValue(), 12.5);
    }
}

// One formula per row: the cases ParseCollectiveFormula finds and the
// collective AddCollective builds from the load rows of cases 1, 2, 3 and 5
// (N = 10, 20, 30, 50 and My = 1, 2, 3, 5 times 100). A formula is read
// whole or refused naming the collective and the place (the characters
// counted from 1).
TEST_F(CRovaDataTest, CollectivesFromCombinationFormulas) {
    const std::string refused = "Die Lastkombination LK[1] \"";
    const struct {
        const char* formel;
        int count;
        double n, my;       // the collective's N and My; ignored when refused
        const char* message;  // why it is refused, or empty
    } cases[] = {
        {"1.35*(1+2)+1.5*(3)", 3, 1.35 * 30 + 1.5 * 30, 1.35 * 300 + 1.5 * 300, ""},
        {"1,35*(1+2)", 2, 1.35 * 30, 1.35 * 300, ""},
        // A case beyond the load-case count (four cases here) is applied.
        {"1.0*(1)+1.5*(5)", 2, 10 + 75, 100 + 750, ""},
        // A "-" before a group makes its factor negative.
        {"1.35*(1)-1.5*(2)", 2, 13.5 - 30, 135 - 300, ""},
        {"-1.0*(3)", 1, -30, -300, ""},
        {"1.35 * ( 1 + 2 )", 2, 40.5, 405, ""},
        // A factor 0 adds nothing and ends nothing: the cases after it count.
        {"0*(1)+1.5*(2)", 2, 30, 300, ""},
        {"1.35*(1)+0*(2)+1.5*(3)", 3, 13.5 + 45, 135 + 450, ""},
        {"1.35*(1)+1.5*(1)", -1, 0, 0, "sie nennt den Lastfall 1 zweimal (Zeichen 7 und 15)."},
        {"1.35*(1+2", -1, 0, 0, "die Formel endet nach Zeichen 9, erwartet wird \"+\" oder \")\"."},
        {"1.0*(4)", -1, 0, 0, "sie nennt den Lastfall 4 (Zeichen 6), zu dem keine Last gehört."},
        {"1.0*(101)", -1, 0, 0, "sie nennt den Lastfall 101 (Zeichen 6); erlaubt sind die Lastfälle 1 bis 100."},
        {"1.0*(0)", -1, 0, 0, "sie nennt den Lastfall 0 (Zeichen 6); erlaubt sind die Lastfälle 1 bis 100."},
        {"1.0*(1-2)", -1, 0, 0, "Zeichen 7 ist \"-\", erwartet wird \"+\" oder \")\"."},
        {"1.0*(1.5)", -1, 0, 0, "sie nennt den Lastfall 1.5 (Zeichen 6); erlaubt sind die Lastfälle 1 bis 100."},
        {"1.0000000000*(1)", -1, 0, 0, "die Zahl 1.0000000000 (Zeichen 1) ist länger als 11 Zeichen."},
        {"", -1, 0, 0, "sie nennt keinen Lastfall."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formel);
        win::test::ResetMessageBoxes();
        CRovaCalcData d;
        for (int lf : {1, 2, 3, 5}) d.rec.ein.m_GridLastdaten.push_back(Row(lf, 10.0 * lf, 100.0 * lf));
        d.CountLoadCases();
        ASSERT_EQ(d.rec.ein.m_nLastfaelle, 4);
        double factors[100];
        int loadCases[100];
        EXPECT_EQ(d.ParseCollectiveFormula(c.formel, factors, loadCases), c.count);
        d.rec.ein.m_Formel = {"nicht diese", c.formel};
        d.rec.ein.m_Typ = {1, 3};
        d.TakeMessages();
        const int index = d.AddCollective(1);
        // The calculation library shows no window: the message is the caller's to show.
        EXPECT_TRUE(Messages().empty());
        if (*c.message) {
            EXPECT_EQ(index, 0);
            EXPECT_TRUE(d.rec.ein.m_RovaLastdaten.empty());
            EXPECT_EQ(d.TakeMessages(), Texts{refused + c.formel + "\" kann nicht gebildet werden: " + c.message});
            continue;
        }
        EXPECT_TRUE(d.TakeMessages().empty());
        ASSERT_EQ(index, 0);
        const CRovaCalcData::RovaLasten& k = d.rec.ein.m_RovaLastdaten.at(0);
        EXPECT_EQ(k.Nummer, 1);
        EXPECT_EQ(k.Gruppe, 2);
        EXPECT_EQ(k.Lasttext, c.formel);
        EXPECT_NEAR(k.N.GetValue(), c.n, 1e-9);
        EXPECT_NEAR(k.My.GetValue(), c.my, 1e-9);
        EXPECT_EQ(k.Vz.GetValue(), 0.0);
        EXPECT_TRUE(k.N.m_plain);
        EXPECT_EQ(k.Nach_MN + k.Nach_QT + k.Nach_BEM + k.Nach_ZI + k.Nach_ZII + k.Nach_RISS, 0);
    }
}

TEST_F(CRovaDataTest, ParseCollectiveFormulaFillsFactorsAndCases) {
    CRovaCalcData d;
    for (int lf : {1, 2, 3}) d.rec.ein.m_GridLastdaten.push_back(Row(lf, 0, 0));
    double factors[100];
    int loadCases[100];
    ASSERT_EQ(d.ParseCollectiveFormula("1.35*(1+2)+1.5*(3)", factors, loadCases), 3);
    EXPECT_EQ(factors[0], 1.35);
    EXPECT_EQ(factors[1], 1.35);
    EXPECT_EQ(factors[2], 1.5);
    EXPECT_EQ((std::vector<int>(loadCases, loadCases + 4)), (std::vector<int>{1, 2, 3, 0}));

    // A text over 199 characters is refused before it is read.
    std::string lang = "1.0*(1)";
    while (lang.size() <= 199) lang += "+1.0*(2)";
    EXPECT_EQ(d.ParseCollectiveFormula(lang, factors, loadCases), -1);
    EXPECT_EQ(loadCases[0], 0);
    EXPECT_EQ(d.TakeMessages(),
              Texts{"Die Lastkombination \"" + lang + "\" kann nicht gebildet werden: sie ist länger als 199 Zeichen."});
    EXPECT_TRUE(Messages().empty());
}

// The formulas a person or a damaged file may give, each read as a whole or
// refused at its place, with load cases 1 and 2 defined: what the reader
// used to take in part (an open bracket, a term without its factor, a
// factor with a slash, an exponent, a second decimal point or comma, a
// percent sign, a factor after the last bracket) and a load case that has
// no load or is named twice. Nothing refused leaves a factor or case.
TEST_F(CRovaDataTest, ACollectiveFormulaIsReadWholeOrRefusedAtItsPlace) {
    const std::set<int> defined = {1, 2};
    const struct {
        const char* formel;
        const char* message;  // empty: read as 1.35 x (1) + 1.5 x (2)
    } cases[] = {
        {"1.35*(1)+1.50*(2)", ""},
        {"1,35 * (1) + 1,5 * (2)", ""},
        {"1.35*(1)+1.50*(2", "die Formel endet nach Zeichen 16, erwartet wird \"+\" oder \")\"."},
        {"1.35*(1)+(2)", "Zeichen 10 ist \"(\", erwartet wird eine Zahl (der Faktor)."},
        {"1.35*(1)+0*(1)+1.50*(2)", "sie nennt den Lastfall 1 zweimal (Zeichen 7 und 13)."},
        {"1.35*(1)+1.50*(3)", "sie nennt den Lastfall 3 (Zeichen 16), zu dem keine Last gehört."},
        {"1.35*(1)+1.50/2*(2)", "Zeichen 14 ist \"/\", erwartet wird \"*\"."},
        {"1e0*(1)+1.50*(2)", "Zeichen 2 ist \"e\", erwartet wird \"*\"."},
        {"1.3.5*(1)", "Zeichen 4 ist \".\", erwartet wird \"*\"."},
        {"1.35*(1)+1.50*(2)*2", "Zeichen 18 ist \"*\", erwartet wird \"+\", \"-\" oder das Ende der Formel."},
        {"1.35*(1)+1.50*2", "Zeichen 15 ist \"2\", erwartet wird \"(\"."},
        {"1.35*(1)+1,5,0*(2)", "Zeichen 13 ist \",\", erwartet wird \"*\"."},
        {"1.35*(1)+1.5%*(2)", "Zeichen 13 ist \"%\", erwartet wird \"*\"."},
        {"1.35*(1)+1.5*(2)+", "die Formel endet nach Zeichen 17, erwartet wird eine Zahl (der Faktor)."},
        {"1.35·(1)+1.5*(2)", "Zeichen 5 ist \"·\", erwartet wird \"*\"."},
        {"1.35*(1)+1.5*(2) x", "Zeichen 18 ist \"x\", erwartet wird \"+\", \"-\" oder das Ende der Formel."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formel);
        double factors[100];
        int loadCases[100];
        std::string message;
        const int count = CRovaCalcData::ReadCollectiveFormula(c.formel, factors, loadCases, message, &defined);
        EXPECT_EQ(message, c.message);
        if (*c.message) {
            EXPECT_EQ(count, -1);
            EXPECT_EQ(std::count(loadCases, loadCases + 100, 0), 100);
            EXPECT_EQ(std::count(factors, factors + 100, 0.0), 100);
            continue;
        }
        EXPECT_EQ(count, 2);
        EXPECT_EQ(factors[0], 1.35);
        EXPECT_EQ(factors[1], 1.5);
        EXPECT_EQ(loadCases[0], 1);
        EXPECT_EQ(loadCases[1], 2);
    }
}

TEST_F(CRovaDataTest, AddCollectiveRefusesMoreThanOneHundredLoadCases) {
    CRovaCalcData d;
    for (int lf = 1; lf <= 101; ++lf) d.rec.ein.m_GridLastdaten.push_back(Row(lf, 1, 1));
    d.CountLoadCases();
    d.rec.ein.m_Formel = {"1.0*(1)"};
    d.rec.ein.m_Typ = {1};
    EXPECT_EQ(d.AddCollective(0), 0);
    EXPECT_TRUE(d.rec.ein.m_RovaLastdaten.empty());
    EXPECT_EQ(d.TakeMessages(),
              Texts{"Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren."});
    EXPECT_TRUE(Messages().empty());

    d.rec.ein.m_GridLastdaten.pop_back();
    d.CountLoadCases();
    EXPECT_EQ(d.AddCollective(0), 0);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten.size(), 1u);
}

TEST_F(CRovaDataTest, CountLoadCasesCountsDistinctPositiveCases) {
    CRovaCalcData d;
    for (int lf : {1, 3, 3, 0, -2, 7}) d.rec.ein.m_GridLastdaten.push_back(Row(lf, 0, 0));
    d.CountLoadCases();
    EXPECT_EQ(d.rec.ein.m_nLastfaelle, 3);
}

TEST_F(CRovaDataTest, CollectivesFollowTheLoadRowsOfDesignValues) {
    CRovaCalcData d;
    d.rec.ein.m_GridLastdaten = {Row(1, 10, 100), Row(2, 20, 200)};
    d.rec.ein.m_GridLastdaten[1].Gruppe = 4;
    d.rec.ein.m_GridLastdaten[1].Lasttext = "selten";
    d.UpdateCollectiveFromRow(-1);  // characteristic values: nothing
    EXPECT_TRUE(d.rec.ein.m_RovaLastdaten.empty());
    EXPECT_EQ(d.rec.view.m_nAktKollektiv, -1);

    d.rec.ein.m_Belastungsart = 1;
    d.UpdateCollectiveFromRow(-1);
    ASSERT_EQ(d.rec.ein.m_RovaLastdaten.size(), 1u);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].Nummer, 2);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].Gruppe, 4);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].Lasttext, "selten");
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].My.GetValue(), 200);
    EXPECT_EQ(d.rec.view.m_nAktKollektiv, 0);

    d.rec.ein.m_RovaLastdaten[0].Nach_RISS = 1;
    d.rec.ein.m_GridLastdaten[0].Gruppe = 5;  // serviceability as before
    d.UpdateCollectiveFromRow(0);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].Nummer, 1);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].My.GetValue(), 100);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].Nach_RISS, 1);  // the switches stay
    EXPECT_THROW(d.UpdateCollectiveFromRow(1), std::out_of_range);
}

// A load row typed in as a design value is checked as it stands: its
// collective of an ultimate limit state ("Ed", "Ed A") is designed for
// bending and for shear and torsion, every internal force the row can give
// (the ultimate safety check M+N compares with reinforcement the engineer
// sets, so it waits for him); a serviceability collective asks for limits
// he chooses and starts without a check. A row moved between the two kinds
// of state drops the checks of the other kind and takes the defaults of its
// new one; within one kind the checks stay.
TEST_F(CRovaDataTest, ACollectiveOfDesignValuesStartsWithTheChecksOfItsSituation) {
    using Flags = std::array<int, 6>;  // M+N, Q+T, Bemessung, Z I, Z II, Riss
    const auto flags = [](const CRovaCalcData::RovaLasten& k) {
        return Flags{k.Nach_MN, k.Nach_QT, k.Nach_BEM, k.Nach_ZI, k.Nach_ZII, k.Nach_RISS};
    };
    struct New {
        int gruppe;
        Flags expected;
    };
    const New made[] = {
        {0, {0, 1, 1, 0, 0, 0}}, {1, {0, 1, 1, 0, 0, 0}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {9, {}},
    };
    for (const New& c : made) {
        SCOPED_TRACE(c.gruppe);
        CRovaCalcData d;
        d.rec.ein.m_Belastungsart = 1;
        d.rec.ein.m_GridLastdaten = {Row(1, 0, 150)};
        d.rec.ein.m_GridLastdaten[0].Gruppe = c.gruppe;
        d.UpdateCollectiveFromRow(-1);
        ASSERT_EQ(d.rec.ein.m_RovaLastdaten.size(), 1u);
        EXPECT_EQ(flags(d.rec.ein.m_RovaLastdaten[0]), c.expected);
    }

    struct Moved {
        int from;
        Flags before;
        int to;
        Flags expected;
    };
    const Moved moved[] = {
        {0, {1, 1, 1, 0, 0, 0}, 1, {1, 1, 1, 0, 0, 0}},  // "Ed" to "Ed A": kept
        {0, {1, 0, 1, 0, 0, 0}, 3, {0, 0, 0, 0, 0, 0}},  // to "Ed,frequ": nothing of the ultimate state
        {3, {0, 0, 0, 1, 1, 1}, 5, {0, 0, 0, 1, 1, 1}},  // "Ed,frequ" to "Ed,rare": kept
        {3, {0, 0, 0, 0, 0, 1}, 0, {0, 1, 1, 0, 0, 0}},  // to "Ed": the ultimate defaults
        {0, {0, 0, 1, 0, 0, 0}, 9, {0, 0, 1, 0, 0, 0}},  // to no known situation: kept
    };
    for (const Moved& c : moved) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        CRovaCalcData d;
        d.rec.ein.m_Belastungsart = 1;
        d.rec.ein.m_GridLastdaten = {Row(1, 0, 150)};
        d.rec.ein.m_GridLastdaten[0].Gruppe = c.from;
        d.UpdateCollectiveFromRow(-1);
        CRovaCalcData::RovaLasten& k = d.rec.ein.m_RovaLastdaten[0];
        std::tie(k.Nach_MN, k.Nach_QT, k.Nach_BEM, k.Nach_ZI, k.Nach_ZII, k.Nach_RISS) =
            std::tuple(c.before[0], c.before[1], c.before[2], c.before[3], c.before[4], c.before[5]);
        d.rec.ein.m_GridLastdaten[0].Gruppe = c.to;
        d.UpdateCollectiveFromRow(0);
        EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].Gruppe, c.to);
        EXPECT_EQ(flags(d.rec.ein.m_RovaLastdaten[0]), c.expected);
    }
}

// A new position (a document without input, as the host's "CreateEmptyDoc"
// gives it) takes its loads as design values; a position read from its file
// keeps the kind it holds, and a reset the kind of the data object's own
// defaults (characteristic).
TEST_F(CRovaDataTest, ANewPositionTakesItsLoadsAsDesignValues) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    CRovaCalcData d;
    d.ReadData(doc);
    EXPECT_EQ(d.rec.ein.m_Belastungsart, 1);
    d.Reset();
    EXPECT_EQ(d.rec.ein.m_Belastungsart, 0);
    d.WriteData(doc);
    d.rec.ein.m_Belastungsart = 2;
    d.ReadData(doc);
    EXPECT_EQ(d.rec.ein.m_Belastungsart, 0);
    QVDOM_CloseDoc(doc);
}

TEST_F(CRovaDataTest, RemoveCollectiveTakesTheFirstWithTheNumber) {
    CRovaCalcData d;
    for (int n : {1, 2, 2, 3})
        d.rec.ein.m_RovaLastdaten.push_back(rova_test::Collective(n, 0, std::to_string(n), {}, {}));
    d.rec.ein.m_RovaLastdaten[2].Lasttext = "zweite";
    EXPECT_EQ(d.RemoveCollective(2), -1);
    ASSERT_EQ(d.rec.ein.m_RovaLastdaten.size(), 3u);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[1].Lasttext, "zweite");
    EXPECT_EQ(d.RemoveCollective(9), -1);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten.size(), 3u);
}

TEST_F(CRovaDataTest, LoadCombinationCodeTakesTheDesignSituations) {
    CRovaCalcData d;
    d.rec.ein.m_TragSV = 0, d.rec.ein.m_TragA = 1, d.rec.ein.m_haeufig = 1, d.rec.ein.m_selten = 1;
    d.m_lkData.mitKLED = true;
    d.SetLoadCombinationNorm(3);
    EXPECT_EQ(d.m_lkData.lknorm, 3);
    EXPECT_FALSE(d.m_lkData.mitKLED);
    EXPECT_TRUE(d.m_lkData.mitAlternativLasten);
    EXPECT_TRUE(d.m_lkData.einwAusLastfaellen);
    EXPECT_FALSE(d.m_lkData.nachweisAktiv[0]);
    EXPECT_TRUE(d.m_lkData.nachweisAktiv[1]);
    EXPECT_FALSE(d.m_lkData.nachweisAktiv[3]);
    EXPECT_TRUE(d.m_lkData.nachweisAktiv[4]);
    EXPECT_FALSE(d.m_lkData.nachweisAktiv[5]);
    EXPECT_TRUE(d.m_lkData.nachweisAktiv[6]);
}

// Every formula value evaluates with the position's variables.
TEST_F(CRovaDataTest, FormulaValuesUseThePositionsVariables) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    d.rec.ein.m_MassLiniendaten[0].SetText("h");
    d.rec.ein.m_RovaLastdaten[0].My.SetText("2*h");
    d.rec.ein.m_abst_oben_v.SetText("h/4");
    d.UpdateVariables();
    d.m_parser.SetVariable("h", "Höhe", "cm", 60.0);
    EXPECT_EQ(d.rec.ein.m_MassLiniendaten[0].GetValue(), 60.0);
    EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].My.GetValue(), 120.0);
    EXPECT_EQ(d.rec.ein.m_abst_oben_v.GetValue(), 15.0);
}

// A collective of characteristic loads is derived data: formed afresh from
// its combination formula and the rows whenever the rows change, whatever
// sums it held. By hand (EN 1990 (6.10), gamma_G 1.35, gamma_Q 1.50):
// load case 1 My 150, load case 2 My 60: 1.35 x 150 + 1.50 x 60 = 292.5 kNm;
// load case 1 at 300: 405 + 90 = 495 kNm; a second row of load case 1 with
// 50 adds 1.35 x 50 = 67.5: 562.5 kNm. Load case 2 moved to load case 3:
// the formula names a load case without a load, and is refused (it was
// formed with load case 1 alone, 405 kNm); the collective keeps its 292.5.
TEST_F(CRovaDataTest, CharacteristicCollectivesFollowTheirRows) {
    const struct {
        const char* what;
        void (*change)(CRovaCalcData&);
        double my;
        const char* refusal = "";
    } cases[] = {
        {"as selected", [](CRovaCalcData&) {}, 292.5},
        {"load case 1 at 300", [](CRovaCalcData& d) { d.rec.ein.m_GridLastdaten[0].My = 300.0; }, 495.0},
        {"a second row of load case 1",
         [](CRovaCalcData& d) {
             d.rec.ein.m_GridLastdaten[0].My = 300.0;
             d.rec.ein.m_GridLastdaten.push_back(Row(1, 0, 50));
         },
         562.5},
        {"load case 2 assigned to load case 3",
         [](CRovaCalcData& d) {
             d.rec.ein.m_GridLastdaten[0].My = 300.0;
             d.rec.ein.m_GridLastdaten[1].Lastfall = 3;
         },
         292.5,
         "Die Lastkombination LK[0] \"1.35*(1)+1.50*(2)\" kann nicht gebildet werden: sie nennt den Lastfall 2 "
         "(Zeichen 16), zu dem keine Last gehört."},
        // A row given as a formula of a variable: the variable changes, the collective follows.
        {"variable of the row",
         [](CRovaCalcData& d) {
             auto variable = std::make_unique<CVarDef::CVarDefVariable>();
             variable->varName = "mg";
             variable->val = 300.0;
             d.m_varDef.Append(std::move(variable));
             d.rec.ein.m_GridLastdaten[0].My.SetText("mg");
         },
         495.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        d.rec.ein.m_GridLastdaten = {Row(1, 0, 150), Row(2, 0, 60)};
        d.CountLoadCases();
        d.rec.ein.m_Formel = {"1.35*(1)+1.50*(2)"};
        d.rec.ein.m_Typ = {1};
        d.rec.ein.m_Aktiv = {1};
        ASSERT_EQ(d.AddCollective(0), 0);
        d.rec.ein.m_RovaLastdaten[0].Nach_MN = 1;
        d.UpdateVariables();
        c.change(d);
        d.UpdateVariables();
        const CRovaCalcData::RovaLasten& k = d.rec.ein.m_RovaLastdaten.at(0);
        EXPECT_NEAR(k.My.GetValue(), c.my, 1e-9);
        EXPECT_EQ(k.Nummer, 0);
        EXPECT_EQ(k.Lasttext, "1.35*(1)+1.50*(2)");
        EXPECT_EQ(k.Nach_MN, 1);  // the check switches stay
        EXPECT_EQ(d.FormCollectives(), c.refusal);
    }
}

// A position saved with sums its rows do not give designs for the rows. A
// collective that cannot be formed says why and keeps its values; design
// loads are left as they are.
TEST_F(CRovaDataTest, FormingCollectivesTellsWhatCannotBeFormed) {
    auto position = [](CRovaCalcData& d, const std::string& formula, const std::string& text) {
        d.rec.ein.m_GridLastdaten = {Row(1, 0, 300), Row(2, 0, 60)};
        d.rec.ein.m_Formel = {formula};
        d.rec.ein.m_Typ = {3};
        d.rec.ein.m_Aktiv = {1};
        d.rec.ein.m_RovaLastdaten = {
            rova_test::Collective(0, 0, text, {0, 0, 0, 0, 292.5, 0, 0, 0}, {1, 0, 0, 0, 0, 0})};
    };
    // Saved with the sums of load case 1 at 150.
    CRovaCalcData stale;
    position(stale, "1.35*(1)+1.50*(2)", "1.35*(1)+1.50*(2)");
    EXPECT_EQ(stale.FormCollectives(), "");
    EXPECT_NEAR(stale.rec.ein.m_RovaLastdaten[0].My.GetValue(), 495.0, 1e-9);
    EXPECT_EQ(stale.rec.ein.m_RovaLastdaten[0].Nach_MN, 1);

    const struct {
        const char* formula;
        const char* message;
    } refused[] = {
        {"1.0*(101)", "Die Lastkombination LK[0] \"1.0*(101)\" kann nicht gebildet werden: sie nennt den Lastfall 101 "
                      "(Zeichen 6); erlaubt sind die Lastfälle 1 bis 100."},
        {"Volllast", "Die Lastkombination LK[0] \"Volllast\" kann nicht gebildet werden: Zeichen 1 ist \"V\", erwartet "
                     "wird eine Zahl (der Faktor)."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.formula);
        CRovaCalcData d;
        position(d, r.formula, r.formula);
        EXPECT_EQ(d.FormCollectives(), r.message);
        EXPECT_EQ(d.rec.ein.m_RovaLastdaten[0].My.GetValue(), 292.5);
        EXPECT_TRUE(Messages().empty());
    }

    CRovaCalcData design;
    position(design, "1.35*(1)+1.50*(2)", "Bemessungswert");
    design.rec.ein.m_Belastungsart = 1;
    EXPECT_EQ(design.FormCollectives(), "");
    EXPECT_EQ(design.rec.ein.m_RovaLastdaten[0].My.GetValue(), 292.5);
    EXPECT_EQ(design.rec.ein.m_RovaLastdaten[0].Lasttext, "Bemessungswert");
}

// Characteristic loads reach the combinations through their load case and
// its action: a load of load case 0, a load case the load-case table does
// not count, one of no action and one of an action not yet formed would be
// left out of every combination. The input check names each before a
// calculation; design loads are collectives of their own and need none.
TEST_F(CRovaDataTest, LoadsOfNoActionAreNamedBeforeACalculation) {
    using Case = CLKData::LK_LastfallType;
    const struct {
        const char* what;
        int belastungsart;
        std::vector<int> rows;  // the load case of each load row
        std::vector<Case> lastfaelle;
        Texts messages;
    } cases[] = {
        {"every load case in an action", 0, {1, 2, 1}, {{1, 1}, {2, 2}}, {}},
        {"a load of load case 0", 0, {1, 0}, {{1, 1}},
         {"Die Last 2 gehört zu keinem Lastfall (LF 0): bitte in der Spalte \"LF\" ihren Lastfall eingeben."}},
        {"a load case of no action", 0, {1, 2}, {{1, 1}, {2, 0}},
         {"Der Lastfall 2 gehört zu keiner Einwirkung: bitte in der Tabelle \"Einwirkungen\" seine Einwirkung "
          "wählen."}},
        // As a saved position holds it: a load case without an action is not written.
        {"a load case of no action, saved", 0, {1, 2}, {{1, 1}},
         {"Der Lastfall 2 gehört zu keiner Einwirkung: bitte in der Tabelle \"Einwirkungen\" seine Einwirkung "
          "wählen."}},
        {"a load case beyond the table", 0, {1, 3}, {{1, 1}, {2, 2}},
         {"Der Lastfall 3 steht nicht in der Tabelle \"Einwirkungen\" (sie zählt die Lastfälle 1 bis 2): bitte die "
          "Lastfälle der Lasten von 1 an ohne Lücke nummerieren."}},
        {"an action not formed yet", 0, {1, 2}, {{1, 1}, {2, 4}},
         {"Der Lastfall 2 gehört zur Einwirkung 4, die noch nicht definiert ist: bitte \"Einwirkungskomb. bilden\" "
          "und die Lastkollektive neu wählen."}},
        // The collectives were formed with load case 1 in action 1 and 2 in
        // action 2: a load case given another action since, or one added
        // since, is in no collective as it now stands.
        {"a load case given another action after forming", 0, {1, 2}, {{1, 1}, {2, 1}},
         {"Der Lastfall 2 gehört zur Einwirkung 1, die Lastkollektive sind aber mit ihm in der Einwirkung 2 "
          "gebildet: bitte \"Einwirkungskomb. bilden\" und die Lastkollektive neu wählen."}},
        {"a load case added after forming", 0, {1, 2, 3}, {{1, 1}, {2, 2}, {3, 2}},
         {"Der Lastfall 3 gehört zur Einwirkung 2, die Lastkollektive sind aber ohne ihn gebildet: bitte "
          "\"Einwirkungskomb. bilden\" und die Lastkollektive neu wählen."}},
        {"design loads", 1, {0, 0}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        rova_test::Rectangle(d);
        d.rec.ein.m_Belastungsart = c.belastungsart;
        d.rec.ein.m_GridLastdaten.clear();
        for (int lf : c.rows) {
            d.rec.ein.m_GridLastdaten.push_back(Row(lf, 0, 100));
            d.rec.ein.m_GridLastdaten.back().Nummer = static_cast<int>(d.rec.ein.m_GridLastdaten.size());
        }
        // Actions 1 (permanent) and 2 (imposed) are defined.
        rova_test::TwoActions(d);
        d.m_lkData.lastfaelle = c.lastfaelle;
        std::vector<std::string> messages;
        EXPECT_EQ(d.CheckInput(messages, 0), c.messages.empty());
        EXPECT_EQ(messages, c.messages);
    }
}

// The cross-section of the load-case exchange, by hand (DIN 1055-100 with
// gamma_G = 1.35, gamma_Q = 1.5, the combinations of DIN 1045-1's default
// code): LF1 Vz 150 kN, My 200 kNm and LF2 Vz 100, My 120 in the permanent
// action 1, LF3 Vz 20, My 30 in the imposed action 2. The collective
// "1.35*(1+2)+1.5*(3)" gives VEd = 1.35 x 250 + 1.5 x 20 = 367.5 kN and
// MEd = 1.35 x 320 + 1.5 x 30 = 477 kNm. LF2 then given action 2: the
// collective is formed anew as "1.35*(1)+1.5*(2+3)", VEd = 1.35 x 150 + 1.5
// x 120 = 382.5 kN, MEd = 1.35 x 200 + 1.5 x 150 = 495 kNm. Combinations
// edited by hand, or a load case given an action not defined, are not
// formed anew: the input check names the load case.
TEST_F(CRovaDataTest, CollectivesFollowTheActionsOfTheirLoadCases) {
    auto position = [](CRovaCalcData& d) {
        rova_test::Rectangle(d);
        d.rec.ein.m_Belastungsart = 0;
        d.rec.ein.m_GridLastdaten.clear();
        const double loads[3][2] = {{150, 200}, {100, 120}, {20, 30}};
        for (int lf = 1; lf <= 3; ++lf) {
            CRovaCalcData::GridLasten row = Row(lf, 0, loads[lf - 1][1]);
            row.Vz = loads[lf - 1][0];
            d.rec.ein.m_GridLastdaten.push_back(row);
        }
        d.CountLoadCases();
        rova_test::TwoActions(d);
        d.m_lkData.lastfaelle = {{1, 1}, {2, 1}, {3, 2}};
        d.m_lkData.UpdateEinwirkungen();
        ASSERT_TRUE(d.m_lkData.Generate());
        d.ListCombinations();
        d.rec.ein.m_RovaLastdaten.clear();
        const auto at = std::find(d.rec.ein.m_Formel.begin(), d.rec.ein.m_Formel.end(), "1.35*(1+2)+1.5*(3)");
        ASSERT_NE(at, d.rec.ein.m_Formel.end());
        const int index = static_cast<int>(at - d.rec.ein.m_Formel.begin());
        ASSERT_EQ(d.AddCollective(index), 0);
        d.rec.ein.m_Aktiv[static_cast<std::size_t>(index)] = 1;
        d.rec.ein.m_RovaLastdaten[0].Nach_BEM = 1;
        EXPECT_NEAR(d.rec.ein.m_RovaLastdaten[0].Vz.GetValue(), 367.5, 1e-9);
        EXPECT_NEAR(d.rec.ein.m_RovaLastdaten[0].My.GetValue(), 477.0, 1e-9);
    };
    const std::string moved =
        "Der Lastfall 2 gehört zur Einwirkung 2, die Lastkollektive sind aber mit ihm in der Einwirkung 1 gebildet: "
        "bitte \"Einwirkungskomb. bilden\" und die Lastkollektive neu wählen.";

    CRovaCalcData d;
    position(d);
    const int index = d.rec.ein.m_RovaLastdaten[0].Nummer;
    const std::size_t count = d.rec.ein.m_Formel.size();
    EXPECT_TRUE(RovaLoadCaseMessages(d.rec.ein, d.m_lkData).empty());
    EXPECT_FALSE(d.FollowLoadCaseActions());  // nothing moved: nothing formed anew
    d.m_lkData.lastfaelle[1].einw = 2;
    EXPECT_EQ(RovaLoadCaseMessages(d.rec.ein, d.m_lkData), Texts{moved});
    ASSERT_TRUE(d.FollowLoadCaseActions());
    const CRovaCalcData::RovaLasten& k = d.rec.ein.m_RovaLastdaten.at(0);
    EXPECT_EQ(k.Nummer, index);
    EXPECT_EQ(k.Lasttext, "1.35*(1)+1.5*(2+3)");
    EXPECT_NEAR(k.Vz.GetValue(), 382.5, 1e-9);
    EXPECT_NEAR(k.My.GetValue(), 495.0, 1e-9);
    EXPECT_EQ(k.Nach_BEM, 1);  // the checks chosen stay
    ASSERT_EQ(d.rec.ein.m_Formel.size(), count);
    EXPECT_EQ(d.rec.ein.m_Formel[static_cast<std::size_t>(index)], "1.35*(1)+1.5*(2+3)");
    EXPECT_EQ(d.rec.ein.m_Aktiv[static_cast<std::size_t>(index)], 1);
    EXPECT_EQ(d.m_lkData.FindEinwirkung(1).lastfaelle, "1 ");
    EXPECT_EQ(d.m_lkData.FindEinwirkung(2).lastfaelle, "2 , 3 ");
    EXPECT_TRUE(RovaLoadCaseMessages(d.rec.ein, d.m_lkData).empty());
    EXPECT_TRUE(Messages().empty());

    // Not formed anew: the collective and the actions' lists stay, and the
    // load case is named.
    const struct {
        const char* what;
        void (*change)(CRovaCalcData&);
        std::string message;
    } kept[] = {
        {"combinations edited by hand", [](CRovaCalcData& p) { p.rec.kept.m_LKManuell = 1; }, moved},
        {"an action not defined", [](CRovaCalcData& p) { p.m_lkData.lastfaelle[1].einw = 3; },
         "Der Lastfall 2 gehört zur Einwirkung 3, die noch nicht definiert ist: bitte \"Einwirkungskomb. bilden\" "
         "und die Lastkollektive neu wählen."},
        // The list formed anew holds no combination at the collective's place.
        {"a place beyond the list",
         [](CRovaCalcData& p) { p.rec.ein.m_RovaLastdaten[0].Nummer = static_cast<int>(p.rec.ein.m_Formel.size()); },
         moved},
    };
    for (const auto& c : kept) {
        SCOPED_TRACE(c.what);
        CRovaCalcData p;
        position(p);
        p.m_lkData.lastfaelle[1].einw = 2;
        c.change(p);
        const std::string before = p.rec.ein.m_RovaLastdaten[0].Lasttext;
        const std::vector<std::string> formulas = p.rec.ein.m_Formel;
        EXPECT_FALSE(p.FollowLoadCaseActions());
        EXPECT_EQ(p.rec.ein.m_RovaLastdaten[0].Lasttext, before);
        EXPECT_NEAR(p.rec.ein.m_RovaLastdaten[0].Vz.GetValue(), 367.5, 1e-9);
        EXPECT_EQ(p.rec.ein.m_Formel, formulas);
        EXPECT_EQ(p.m_lkData.FindEinwirkung(1).lastfaelle, "1 , 2 ");
        EXPECT_EQ(RovaLoadCaseMessages(p.rec.ein, p.m_lkData), Texts{c.message});
        std::vector<std::string> messages;
        EXPECT_FALSE(p.CheckInput(messages, 0));
        EXPECT_EQ(messages.front(), c.message);
    }
}
