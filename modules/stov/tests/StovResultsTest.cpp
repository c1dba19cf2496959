// The readers of the stairs results: one flight or landing element read into
// its record, with the flags that decide what the result tree shows.
#include "stov/StovResults.h"

#include <gtest/gtest.h>

#include <functional>

#include "ResultTreeDump.h"

using stov_test::XmlDoc;

namespace {

// The fragment goes inside a flight element named L1, so a case spells out only the children it is
// about. The record is returned after the local document has gone out of scope, so the checks see
// only what the record itself holds.
StovLaufResult readLauf(const std::string& inner) {
    XmlDoc d("<root><laufgruppe bezeichnung=\"L1\">" + inner + "</laufgruppe></root>");
    StovLaufResult r;
    r.Read(QVDOM_FindFirstChild(d.root(), "laufgruppe"));
    return r;
}

// Does the same for a landing named P1. Results name the element "podestgruppe", while
// MakePosition writes the landings of the input as "podegruppe"; the two are not interchangeable.
StovPodeResult readPode(const std::string& inner) {
    XmlDoc d("<root><podestgruppe bezeichnung=\"P1\">" + inner + "</podestgruppe></root>");
    StovPodeResult r;
    r.Read(QVDOM_FindFirstChild(d.root(), "podestgruppe"));
    return r;
}

// One row of the flight table: what labels a failure, xml is only the inside of the flight
// element, and check holds the expectations on the finished record.
struct LaufCase {
    const char* what;
    const char* xml;
    std::function<void(const StovLaufResult&)> check;
};

struct PodeCase {
    const char* what;
    const char* xml;
    std::function<void(const StovPodeResult&)> check;
};

const LaufCase kLaufCases[] = {
    {"only the name: every flag false", "",
     [](const StovLaufResult& r) {
         EXPECT_EQ(r.bezeichnung, "L1");
         EXPECT_FALSE(r.bBiegung || r.bEinspannungUnten || r.bEinspannungOben || r.bAuflager || r.bSchub ||
                      r.bRisse || r.brand.bVorhanden);
     }},
    {"fixed lower end of zeros: read, flagged absent",
     R"(<biegung><feld as1="5.2" as2="1.1"/><einspannung_unten as1="0" as2="0"/>
        <einspannung_oben as1="0" as2="2.5"/><duktilitaet as_min="1.9"/></biegung>)",
     [](const StovLaufResult& r) {
         EXPECT_TRUE(r.bBiegung);
         // The doubles are compared exactly. This works because the attribute text "5.2" and the
         // literal 5.2 convert to the same value, with no arithmetic in between.
         EXPECT_EQ(r.feld_as1, 5.2);
         EXPECT_EQ(r.feld_as2, 1.1);
         // The element is there, but as1 and as2 are both 0, so the flag stays false. The upper
         // end has 0 and 2.5 and is flagged.
         EXPECT_FALSE(r.bEinspannungUnten);
         EXPECT_EQ(r.einspannung_unten_as1, 0.0);
         EXPECT_TRUE(r.bEinspannungOben);  // one of the two is enough
         EXPECT_EQ(r.einspannung_oben_as2, 2.5);
         EXPECT_EQ(r.as_min, 1.9);
     }},
    {"supports", R"(<auflager><unten g="12.5" q="7.25"/><oben g="11" q="6"/></auflager>)",
     [](const StovLaufResult& r) {
         EXPECT_TRUE(r.bAuflager);
         EXPECT_EQ(r.unten_g, 12.5);
         EXPECT_EQ(r.unten_q, 7.25);
         EXPECT_EQ(r.oben_g, 11.0);
         EXPECT_EQ(r.oben_q, 6.0);
     }},
    {"older shear names read into ved ... vrd3",
     R"(<schub><unten vsd="30.5" vrdct="80" vrdmax="400" vrdsy="120" asw="2.68"/></schub>)",
     [](const StovLaufResult& r) {
         EXPECT_TRUE(r.bSchub);
         EXPECT_TRUE(r.schub_unten.bVorhanden);
         // Pairs of names: vsd is read into ved, vrdct into vrd1, vrdmax into vrd2 and vrdsy into
         // vrd3. The name asw is the same in both forms.
         EXPECT_EQ(r.schub_unten.ved, 30.5);
         EXPECT_EQ(r.schub_unten.vrd1, 80.0);
         EXPECT_EQ(r.schub_unten.vrd2, 400.0);
         EXPECT_EQ(r.schub_unten.vrd3, 120.0);
         EXPECT_EQ(r.schub_unten.asw, 2.68);
         // A support the document lacks stays at 0 and is marked absent.
         EXPECT_FALSE(r.schub_oben.bVorhanden);
         EXPECT_EQ(r.schub_oben.ved, 0.0);
     }},
    {"new names win; only ved decides",
     R"(<schub><unten ved="31" vrd1="81" vrd3="121" vsd="1" vrdct="2" vrdmax="3" vrdsy="4"/>
        <oben asw="1.5"/></schub>)",
     [](const StovLaufResult& r) {
         // Each old name carries another number than its new one, so the result tells which was
         // read: 31 comes from ved, 1 would have come from vsd.
         EXPECT_EQ(r.schub_unten.ved, 31.0);
         EXPECT_EQ(r.schub_unten.vrd1, 81.0);
         // The element has vrdmax="3" but no vrd2. Because ved is present, the old names are not
         // consulted one by one, so the record gets the default and not 3.
         EXPECT_EQ(r.schub_unten.vrd2, kSchubFehltLauf);  // absent beside a present "ved"
         EXPECT_EQ(r.schub_unten.vrd3, 121.0);
         // Neither name: the flight's default stays in the record.
         EXPECT_TRUE(r.schub_oben.bVorhanden);
         // The upper support has an element with only asw. Its shear values therefore hold the
         // default, unlike a support without an element, whose values are 0 as in the case before;
         // asw is read regardless.
         EXPECT_EQ(r.schub_oben.ved, kSchubFehltLauf);
         EXPECT_EQ(r.schub_oben.vrd3, kSchubFehltLauf);
         EXPECT_EQ(r.schub_oben.asw, 1.5);
     }},
    {"crack points: presence of parts and numbers",
     R"(<risse><feld><last m_quasistaendig="14.2" sigma_s="240" ds1="12.5"/></feld>
        <einspannung_oben><zwang typ="Biegezwang" asz="3.4"/></einspannung_oben></risse>)",
     [](const StovLaufResult& r) {
         EXPECT_TRUE(r.bRisse);
         const StovRissResult& feld = r.risse[StovLaufResult::kRissFeld];
         // Three levels of presence are kept apart: the point has an element, the element has a
         // "last" part, and it has a "zwang" part. Here the first two hold and the third does not.
         EXPECT_TRUE(feld.bVorhanden && feld.bLast && !feld.bZwang);
         EXPECT_EQ(feld.last_m_quasistaendig, 14.2);
         EXPECT_TRUE(feld.has_last_sigma_s && feld.has_last_ds1);
         // The number alone cannot tell a missing attribute from a stored 0, so each has its own
         // has_ flag.
         EXPECT_FALSE(feld.has_last_ds1_stern);  // missing: 0, and known to be missing
         EXPECT_EQ(feld.last_ds1_stern, 0.0);
         EXPECT_FALSE(r.risse[StovLaufResult::kRissEinspannungUnten].bVorhanden);
         const StovRissResult& oben = r.risse[StovLaufResult::kRissEinspannungOben];
         EXPECT_TRUE(oben.bVorhanden && !oben.bLast && oben.bZwang);
         EXPECT_EQ(oben.zwang_typ, "Biegezwang");
         EXPECT_EQ(oben.zwang_asz, 3.4);
         EXPECT_TRUE(oben.has_zwang_asz);
         EXPECT_FALSE(oben.has_zwang_sigma_s || oben.has_zwang_ds1_stern || oben.has_zwang_ds1);
     }},
    {"fire without points: present, all ten points absent", "<brand/>",
     [](const StovLaufResult& r) {
         EXPECT_TRUE(r.brand.bVorhanden);
         // An empty fire element sets only the flag of the whole; a point needs its own child
         // element to be marked.
         for (const StovBrandStelle& s : r.brand.stelle) EXPECT_FALSE(s.bVorhanden);
     }},
    {"fire points: texts as stored, numbers with presence",
     R"(<brand><feld ort="innen" expo="XC1" fwk="F 30-A" mdfi="8.5" ausnutzungsgrad="0.5" u_min="3.5"/>
        <mdrill2 ausnutzungsgrad="0.25"/></brand>)",
     [](const StovLaufResult& r) {
         const StovBrandStelle& f = r.brand.stelle[StovBrandResult::kFeld];
         EXPECT_TRUE(f.bVorhanden);
         EXPECT_EQ(f.ort, "innen");
         EXPECT_EQ(f.expo, "XC1");
         EXPECT_EQ(f.fwk, "F 30-A");
         EXPECT_EQ(f.mdfi, 8.5);
         EXPECT_EQ(f.ausnutzungsgrad, 0.5);
         EXPECT_TRUE(f.has_mdfi && f.has_ausnutzungsgrad && f.has_u_min);
         // A number gets its has_ flag only when its attribute is there: t_crit is the one left
         // out of this element, while the other three are set.
         EXPECT_FALSE(f.has_t_crit);
         // The reader looks for all ten points under every member.
         EXPECT_TRUE(r.brand.stelle[StovBrandResult::kMdrill2].bVorhanden);
         EXPECT_FALSE(r.brand.stelle[StovBrandResult::kObenRechts].bVorhanden);
     }},
};

const PodeCase kPodeCases[] = {
    {"bending with only ohne_lauf reads nothing", R"(<biegung><ohne_lauf as1="4" as2="1"/></biegung>)",
     [](const StovPodeResult& r) {
         // Without mit_lauf the ohne_lauf element is skipped altogether: its as1 of 4 never
         // reaches the record, which stays at 0. The next case has the same ohne_lauf beside a
         // mit_lauf, and there the 4 is read.
         EXPECT_FALSE(r.bBiegung || r.bMitOhneLauf || r.bPlatte || r.bOhneLauf);
         EXPECT_EQ(r.ohne_lauf_as1, 0.0);
     }},
    {"with and without the flight",
     R"(<biegung><ohne_lauf as1="4" as2="1"/><mit_lauf as1="0" as2="0"/><duktilitaet as_min="1.2"/></biegung>)",
     [](const StovPodeResult& r) {
         EXPECT_TRUE(r.bBiegung && r.bMitOhneLauf && r.bOhneLauf);
         // The mit_lauf element opens the model by being present, but its own flag needs a value
         // other than 0, and both of its values are 0 here.
         EXPECT_FALSE(r.bMitLauf || r.bPlatte);
         EXPECT_EQ(r.ohne_lauf_as1, 4.0);
         EXPECT_EQ(r.as_min, 1.2);
     }},
    {"model flags grow: the bending model reads unmarked supports and shear",
     R"(<biegung><mit_lauf as1="3" as2="0"/></biegung>
        <auflager><ohne_lauf g_ohne="9" q_ohne="4"/></auflager>
        <schub><links ved="20" vrd1="70" vrd2="300" vrd3="0" asw="0"/></schub>)",
     [](const StovPodeResult& r) {
         // Only bending names the model here, through mit_lauf. The supports and the shear hang on
         // that flag, so they rely on bending having been read.
         EXPECT_TRUE(r.bMitOhneLauf && r.bAuflager && r.bAuflagerOhneLauf && r.bSchub && r.bSchubLinksRechts);
         // Each part is flagged by itself: reactions come only for ohne_lauf, and shear only for
         // links, which is enough for the shared left and right flag although schub_rechts stays
         // absent.
         EXPECT_FALSE(r.bAuflagerMitLauf || r.bSchubOhneLauf || r.bPlatte);
         EXPECT_EQ(r.g_ohne, 9.0);
         EXPECT_EQ(r.schub_links.ved, 20.0);
         EXPECT_FALSE(r.schub_rechts.bVorhanden);
     }},
    {"shear with only seitlich: plate, back support left at 0",
     R"(<schub><seitlich vsd="15" vrdct="60" vrdmax="250" vrdsy="90" asw="0"/></schub>)",
     [](const StovPodeResult& r) {
         // The plate model is recognised from shear alone, with no bending element, and the older
         // names work for landings too: vsd 15 arrives in ved, vrdsy 90 in vrd3.
         EXPECT_TRUE(r.bPlatte && r.bSchubPlatte && r.bSchub);
         EXPECT_FALSE(r.bMitOhneLauf || r.bBiegung);
         EXPECT_EQ(r.schub_seitlich.ved, 15.0);
         EXPECT_EQ(r.schub_seitlich.vrd3, 90.0);
         EXPECT_FALSE(r.schub_hinten.bVorhanden);
         EXPECT_EQ(r.schub_hinten.ved, 0.0);
     }},
    {"shear missing under both names keeps the landing's default",
     R"(<schub><ohne_lauf asw="1"/></schub>)",
     [](const StovPodeResult& r) {
         EXPECT_TRUE(r.bMitOhneLauf && r.bSchubOhneLauf);
         // Landings have a default constant of their own, kSchubFehltPode, where flights use
         // kSchubFehltLauf. It fills ved and vrd2 here, as neither name of either is present.
         EXPECT_EQ(r.schub_ohne_lauf.ved, kSchubFehltPode);
         EXPECT_EQ(r.schub_ohne_lauf.vrd2, kSchubFehltPode);
         EXPECT_EQ(r.schub_ohne_lauf.asw, 1.0);
     }},
    {"all reactions 0 give no support results",
     R"(<auflager><mit_lauf g_links_mit="0" q_links_mit="0" g_rechts_mit="0" q_rechts_mit="0"/>
        <ohne_lauf g_ohne="0" q_ohne="0"/><seitlich g="0" q="0"/><hinten g="0" q="0"/></auflager>)",
     [](const StovPodeResult& r) {
         // Reactions are all this landing has, so the mit_lauf and ohne_lauf elements mark this
         // model by being there, even with zeros. The support flags below need a value other than
         // 0.
         EXPECT_TRUE(r.bMitOhneLauf);
         EXPECT_FALSE(r.bAuflager || r.bAuflagerOhneLauf || r.bAuflagerMitLauf || r.bAuflagerPlatte);
     }},
    {"plate reactions alone", R"(<auflager><hinten g="0" q="2.5"/></auflager>)",
     [](const StovPodeResult& r) {
         // One value is enough: g is 0 and q is 2.5, and the flag of the group and the overall
         // flag both follow.
         EXPECT_TRUE(r.bAuflager && r.bAuflagerPlatte);
         EXPECT_FALSE(r.bMitOhneLauf || r.bPlatte);  // reactions mark no model
         EXPECT_EQ(r.hinten_q, 2.5);
     }},
    {"plate bending flags each point",
     R"(<biegung><mx_rand as1="2" as2="0"/><my_mitte as1="0" as2="1.5"/><m2_drill as1="0" as2="0"/></biegung>)",
     [](const StovPodeResult& r) {
         EXPECT_TRUE(r.bBiegung && r.bPlatte && r.bMxRand && r.bMyMitte);
         // Two different reasons for false: m2_drill is present with two zeros, while mx_mitte and
         // m1_drill have no element.
         EXPECT_FALSE(r.bMxMitte || r.bM1Drill || r.bM2Drill || r.bMitOhneLauf);
         EXPECT_EQ(r.my_mitte_as2, 1.5);
     }},
    {"seven crack points by name",
     R"(<risse><m1_drill><zwang typ="zentrisch" asz="1.1"/></m1_drill><ohne_lauf/></risse>)",
     [](const StovPodeResult& r) {
         EXPECT_TRUE(r.bRisse);
         EXPECT_TRUE(r.risse[StovPodeResult::kRissM1Drill].bZwang);
         EXPECT_TRUE(r.risse[StovPodeResult::kRissOhneLauf].bVorhanden);
         // An empty crack element counts as present but has neither part, so bVorhanden alone does
         // not mean there are numbers to show.
         EXPECT_FALSE(r.risse[StovPodeResult::kRissOhneLauf].bLast || r.risse[StovPodeResult::kRissOhneLauf].bZwang);
         EXPECT_FALSE(r.risse[StovPodeResult::kRissMitLauf].bVorhanden);
     }},
    {"fire without points", "<brand/>",
     [](const StovPodeResult& r) {
         EXPECT_TRUE(r.brand.bVorhanden);
         for (const StovBrandStelle& s : r.brand.stelle) EXPECT_FALSE(s.bVorhanden);
     }},
};

}  // namespace

// Every row is read into a fresh record, so rows do not depend on their order. The trace adds the
// row's label to a failure, which would otherwise not show which row was being read.
TEST(StovLaufResult, ReadsTableOfFlights) {
    for (const LaufCase& c : kLaufCases) {
        SCOPED_TRACE(c.what);
        c.check(readLauf(c.xml));
    }
}

// Runs the landing rows in the same way, through readPode.
TEST(StovPodeResult, ReadsTableOfLandings) {
    for (const PodeCase& c : kPodeCases) {
        SCOPED_TRACE(c.what);
        c.check(readPode(c.xml));
    }
}

// One record is read twice: first from a filled flight, then from an empty one. Anything the
// second read does not clear would show the results of flight A under another flight.
TEST(StovLaufResult, ReadingAgainResetsEverything) {
    XmlDoc full(R"(<root><laufgruppe bezeichnung="A"><biegung><einspannung_unten as1="1"/></biegung>
        <auflager/><schub><unten ved="1"/></schub><risse><feld><last sigma_s="1"/></feld></risse>
        <brand><feld mdfi="1"/></brand></laufgruppe><laufgruppe/></root>)");
    const QVDOMHANDLE first = QVDOM_FindFirstChild(full.root(), "laufgruppe");
    StovLaufResult r;
    r.Read(first);
    // Makes sure the first read has filled the record; otherwise the false flags below would prove
    // nothing. Index 0 is the "feld" entry in both arrays, the only point this document gives.
    ASSERT_TRUE(r.bEinspannungUnten && r.schub_unten.bVorhanden && r.risse[0].bLast && r.brand.stelle[0].has_mdfi);
    r.Read(QVDOM_FindNextChild(first, "laufgruppe"));
    // The second flight has no bezeichnung, so the old name "A" has to give way to an empty text.
    EXPECT_EQ(r.bezeichnung, "");
    EXPECT_FALSE(r.bBiegung || r.bEinspannungUnten || r.bAuflager || r.bSchub || r.bRisse || r.brand.bVorhanden);
    EXPECT_FALSE(r.schub_unten.bVorhanden || r.risse[0].bVorhanden || r.risse[0].bLast || r.brand.stelle[0].bVorhanden);
    EXPECT_EQ(r.einspannung_unten_as1, 0.0);
    EXPECT_EQ(r.risse[0].last_sigma_s, 0.0);
}

// Fills the record by hand and calls the two resets directly, without a Read. Index 9 is the last
// of the ten fire points, so a loop that stops too early would be noticed.
TEST(StovPodeResult, ResetsCrackPointsAndFireResults) {
    StovPodeResult r;
    r.risse[3].bZwang = true;
    r.risse[3].zwang_typ = "x";
    r.risse[3].zwang_asz = 2;
    r.brand.bVorhanden = true;
    r.brand.stelle[9].ort = "innen";
    r.ResetRisse();
    r.brand.Reset();
    EXPECT_FALSE(r.risse[3].bZwang);
    EXPECT_EQ(r.risse[3].zwang_typ, "");
    EXPECT_EQ(r.risse[3].zwang_asz, 0.0);
    EXPECT_FALSE(r.brand.bVorhanden);
    EXPECT_EQ(r.brand.stelle[9].ort, "");
}

// A handle of 0 leaves the old numbers and flags standing. A record that is used again must
// therefore be reset first, as the second read of a flight needs for crack points that are no
// longer there.
TEST(StovRissResult, WithoutElementChangesNothing) {
    StovRissResult r;
    r.bLast = true;
    r.last_ds1 = 7;
    r.Read(0);
    EXPECT_TRUE(r.bLast);
    EXPECT_FALSE(r.bVorhanden);
    EXPECT_EQ(r.last_ds1, 7.0);
}
