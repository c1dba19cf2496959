// "Rissdaten" and "result" in the document: order, formulas, the version
// gate of the time factor, and results that are no numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "litocalc/LitoRecord.h"
#include "qvdom/qvdom.h"

namespace {

// Walks the attributes from handle to handle until a null one and copies their names in document
// order, so comparing the vector finds a missing, an extra and a misplaced key alike.
std::vector<std::string> attributeNames(QVDOMHANDLE e) {
    std::vector<std::string> names;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a))
        names.push_back(QVDOM_GetAttrNameByHandle(a));
    return names;
}

// Owns one document for the length of a scope: the destructor closes it, so handles taken from
// child() are used only while the Doc lives.
struct Doc {
    Doc() : handle(QVDOM_CreateDoc("")), root(QVDOM_GetRootElement(handle)) {}
    ~Doc() { QVDOM_CloseDoc(handle); }
    QVDOMHANDLE child(const char* name) { return QVDOM_AddChildElement(root, name); }
    // The order of declaration matters: members are initialised in it, and root is fetched from
    // handle.
    QVDOMHANDLE handle, root;
};

}  // namespace

TEST(CRissBemDom, WritesEveryInputKeyInItsOrder) {
    Doc doc;
    const QVDOMHANDLE e = doc.child("Rissdaten");
    CRissBem r;
    r.WriteInput(e);
    const std::vector<std::string> expected = {
        "Norm", "BetonID", "AnfBetonID", "StahlID", "Bauteil", "ZugArt", "AnfKlasse", "HoeheWasser", "PlattenDicke",
        "PlattenLaenge", "Reibung", "FestPunktID", "LagerungID", "DurchmesserID", "cnom", "deckung", "zulwk", "wk",
        "LastTyp", "Eigengewicht", "LastG", "LastP", "Press", "kztid", "kzt", "bFmin", "bUnterBoden", "PlattenBreite",
        "UnterBodenID", "UnterBetonID", "UnterBetonHoehe", "UnterDeltaT", "UnterBodenEs", "WandDicke", "WandLaenge",
        "WandHoehe", "ZementID", "Zement", "TempPlatte", "TempBeton", "graf_ErgSkizze", "graf_Lasten", "graf_System",
        "num_Anforderung", "num_As", "num_GrenzD", "num_Last", "num_Mate", "num_Rissabstand", "num_System", "num_wk",
        "BildBreite"};
    EXPECT_EQ(attributeNames(e), expected);
    // Defaults of a new record.
    EXPECT_EQ(QVDOM_GetInt(e, "BetonID"), 3);
    EXPECT_EQ(QVDOM_GetInt(e, "ZugArt"), 2);
    EXPECT_EQ(QVDOM_GetInt(e, "DurchmesserID"), 4);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "PlattenDicke"), 0.25);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "kzt"), 0.5);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "Zement"), 330);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "BildBreite"), 16);
    EXPECT_EQ(QVDOM_GetInt(e, "num_wk"), 1);
}

// Writes a record, reads it into a second one and writes that again. Each value set in ein differs
// from the default of a new record, so a key that ReadInput skipped would come back as its default
// and the two XML texts would differ.
TEST(CRissBemDom, InputRoundTripKeepsValuesAndFormulas) {
    Doc doc;
    const QVDOMHANDLE e = doc.child("Rissdaten");
    CRissBem r;
    r.ein.Norm = StoredDesignCode(2), r.ein.BetonID = 5, r.ein.AnfBetonID = 2, r.ein.StahlID = 1, r.ein.Bauteil = 1,
    r.ein.ZugArt = 0;
    r.ein.AnfKlasse = 4;
    r.ein.HoeheWasser = 2.5, r.ein.PlattenLaenge = 33.0, r.ein.Reibung = 0.7, r.ein.FestPunktID = 1,
    r.ein.LagerungID = 5;
    r.ein.DurchmesserID = 6, r.ein.cnom = 45.0, r.ein.deckung = 55.0, r.ein.zulwk = 0.15, r.ein.wk = 0.15,
    r.ein.LastTyp = 1;
    r.ein.Eigengewicht = 0, r.ein.LastG = 3.0, r.ein.LastP = 4.0, r.ein.Press = 55.0, r.ein.kztid = 3, r.ein.kzt = 0.65,
    r.ein.bFmin = 0;
    r.ein.bUnterBoden = 1, r.ein.PlattenBreite = 12.0, r.ein.UnterBodenID = 14, r.ein.UnterBetonID = 1,
    r.ein.UnterBetonHoehe = 0.08;
    r.ein.UnterDeltaT = 12.0, r.ein.UnterBodenEs = 60000.0, r.ein.WandDicke = 0.45, r.ein.WandLaenge = 14.0,
    r.ein.WandHoehe = 3.2;
    // graf_System, num_Mate and BildBreite lie in aus, not in ein, yet WriteInput stores them in
    // the same element, so they take part in the round trip.
    r.ein.ZementID = 3, r.ein.Zement = 290.0, r.ein.TempPlatte = 12.0, r.ein.TempBeton = 22.0, r.aus.graf_System = 0,
    r.aus.num_Mate = 0;
    r.aus.BildBreite = 12.0;
    // The variable must exist before the formula is evaluated: 0.35 + 0.05 gives the 0.40 expected
    // below.
    g_GlobalParser.SetVariable("hPlatte", "", "m", 0.35);
    r.ein.PlattenDicke.SetText("hPlatte+0,05");
    r.WriteInput(e);
    // A formula: its value as the attribute, the text in a child of that name.
    EXPECT_NEAR(QVDOM_GetDouble(e, "PlattenDicke"), 0.40, 1e-12);
    // The formula was entered with a decimal comma and is stored with a point.
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(e, "PlattenDicke"), "exp"), "hPlatte+0.05");

    CRissBem back;
    // The version has to lie above 1.1 here; otherwise kztid 3 and kzt 0.65 would be dropped for
    // the defaults 1 and 0.5 and the comparison would fail.
    back.ReadInput(e, 2.0);
    Doc again;
    const QVDOMHANDLE e2 = again.child("Rissdaten");
    back.WriteInput(e2);
    EXPECT_EQ(QVDOM_ToXml(again.handle), QVDOM_ToXml(doc.handle));
    EXPECT_FALSE(back.ein.PlattenDicke.m_plain);
    // Changing the variable after the read shows that the formula itself came back: it now gives
    // 0.5 + 0.05 = 0.55, where a number stored in its place would stay at 0.40.
    g_GlobalParser.SetVariable("hPlatte", "", "m", 0.5);
    EXPECT_NEAR(back.ein.PlattenDicke.GetValue(), 0.55, 1e-12);
    // The global parser outlives the test, so its variables are removed for the tests that follow.
    // The checks above are all EXPECT, which lets a failing test still reach this line.
    g_GlobalParser.RemoveAllVariables();
}

// The time factor entered the documents after version 1.1: older documents
// keep the defaults, and the next save writes them.
TEST(CRissBemDom, ReadsTheTimeFactorOnlyAfterVersion11) {
    // Each row holds the version and the kztid and kzt expected after reading. 1.1 itself still
    // counts as old; 1.11 is the nearest case above the limit.
    for (const auto& [version, kztid, kzt] : {std::tuple{1.1, 1, 0.5}, {1.0, 1, 0.5}, {1.11, 3, 0.9}, {2.0, 3, 0.9}}) {
        SCOPED_TRACE(version);
        Doc doc;
        const QVDOMHANDLE e = doc.child("Rissdaten");
        // Both attributes are present for every version, with values other than the defaults, so
        // it is the version and not a missing key that decides.
        QVDOM_SetInt(e, "kztid", 3);
        QVDOM_SetDouble(e, "kzt", 0.9);
        CRissBem r;
        r.ReadInput(e, version);
        EXPECT_EQ(r.ein.kztid, kztid);
        EXPECT_DOUBLE_EQ(r.ein.kzt.GetValue(), kzt);
        Doc saved;
        r.WriteInput(saved.child("Rissdaten"));
        // For the old versions this finds 0.5 and not the 0.9 of the source document: what is
        // saved is the record's value, not the attribute that was passed over.
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(QVDOM_FindFirstChild(saved.root, "Rissdaten"), "kzt"), kzt);
    }
}

TEST(CRissBemDom, ResultsRoundTripInTheirOrder) {
    Doc doc;
    const QVDOMHANDLE e = doc.child("result");
    CRissBem r;
    double v = 1;
    // The fields get 1.25, 2.25 and so on up to 27.25 in the order of this list, so two swapped
    // keys would show. The third, AsAbst = 3.25, appears in the message as 3.2 cm, the eighth,
    // vorhRiss, as 8.25 mm. Quarters are exact in binary, so no rounding blurs the comparison.
    for (double* p : {&r.erg.erfAs,        &r.erg.vorhAs,       &r.erg.AsAbst,
                      &r.erg.zulDeltaEps,  &r.erg.vorhDeltaEps, &r.erg.zulRissAbst,
                      &r.erg.vorhRissAbst, &r.erg.vorhRiss,     &r.erg.vorhSigmaS,
                      &r.erg.dsStern,      &r.erg.Fnue,         &r.erg.Fmin,
                      &r.erg.Fcr,          &r.erg.Fs,           &r.erg.Funter,
                      &r.erg.mzw,          &r.erg.DelatTbh,     &r.erg.Tbm,
                      &r.erg.DeltaTbwf,    &r.erg.SigmaCt,      &r.erg.SigmaCtd,
                      &r.erg.Qh,           &r.erg.kctd,         &r.erg.MinWandLaenge,
                      &r.erg.aLicht,       &r.erg.aLichtMin,    &r.erg.kt})
        *p = v++ + 0.25;
    r.erg.SMinBewe = "Die Mindestbewehrung wird ermittelt.";
    g_GlobalParser.SetVariable("a", "", "", 0.075);
    r.erg.Acteff.SetText("a");  // a formula is stored as its number only
    r.WriteResult(e);
    // "message" closes the list although the test sets no message: WriteResult forms it from the
    // values that fail their checks.
    EXPECT_EQ(attributeNames(e),
              (std::vector<std::string>{"erfAs", "vorhAs", "AsAbst", "zulDeltaEps", "vorhDeltaEps", "zulRissAbst",
                                        "vorhRissAbst", "vorhRiss", "vorhSigmaS", "dsStern", "Fnue", "Fmin", "Fcr",
                                        "Fs", "Funter", "mzw", "SMinBewe", "Acteff", "DelatTbh", "Tbm", "DeltaTbwf",
                                        "SigmaCt", "SigmaCtd", "Qh", "kctd", "MinWandLaenge", "aLicht", "aLichtMin",
                                        "kt", "message"}));
    // The checks that fail are named where the calculation's outcome is read:
    // wk 8.25 mm > 0.20 mm, a clear spacing of 25.25 mm < 26.25 mm.
    EXPECT_EQ(QVDOM_GetString(e, "message"),
              "Nachweis nicht erfüllt: Rissbreite: wk,rechn. = 8.25 mm > wk,zul. = 0.20 mm; Stababstand: Ø14 in s = "
              "3.2 cm, lichter Abstand a = 25 mm < min a = 26 mm (DIN 1045-1 12.2): der gewählte Durchmesser "
              "passt nicht in den erforderlichen Abstand, ein größerer ist zu wählen");
    EXPECT_FALSE(QVDOM_FindFirstChild(e, "Acteff"));
    CRissBem back;
    back.ReadResult(e);
    EXPECT_DOUBLE_EQ(back.erg.erfAs, 1.25);
    EXPECT_DOUBLE_EQ(back.erg.MinWandLaenge, 24.25);
    EXPECT_DOUBLE_EQ(back.erg.aLichtMin, 26.25);
    EXPECT_DOUBLE_EQ(back.erg.kt, 27.25);
    EXPECT_EQ(back.erg.SMinBewe, r.erg.SMinBewe);
    // Unlike an input formula, which keeps its text in a child element, a result comes back as a
    // plain number and no longer depends on the variable a.
    EXPECT_TRUE(back.erg.Acteff.m_plain);
    EXPECT_DOUBLE_EQ(back.erg.Acteff.GetValue(), 0.075);
    // From here on only back is used; the formula in r has lost its variable.
    g_GlobalParser.RemoveAllVariables();

    // A result that is no number reads as 0.
    QVDOM_SetString(e, "vorhRiss", "nan");
    QVDOM_SetString(e, "Fs", "inf");
    // back still holds 8.25 and 14.25 from the first read, so the zeros prove that an unusable
    // text replaces the old value and does not merely leave it alone.
    back.ReadResult(e);
    EXPECT_EQ(back.erg.vorhRiss, 0.0);
    EXPECT_EQ(back.erg.Fs, 0.0);
}

// A new record and a reset one hold the values of a new position: a base
// slab 0.25 m thick and 10 m long under bending tension above, its wall
// 0.30 m by 5 m by 4 m of 330 kg/m³ CEM III/A 42,5 N, bar 4 of the list,
// every report switch on; every other key 0, no result and no message.
// The formula numbers keep the parser they were given.
TEST(CRissBemDom, ANewAndAResetRecordHoldTheValuesOfANewPosition) {
    // Lists only the keys whose default is not 0. The loop below expects 0 for a key it does not
    // find here, so a new input key with another default must be added.
    const std::map<std::string, double> newPosition = {
        {"Norm", 1},          {"BetonID", 3},        {"AnfBetonID", 3},     {"ZugArt", 2},
        {"PlattenDicke", 0.25}, {"PlattenLaenge", 10}, {"Reibung", 1},       {"DurchmesserID", 4},
        {"cnom", 20},         {"deckung", 30},       {"zulwk", 0.2},        {"Eigengewicht", 1},
        {"kztid", 1},         {"kzt", 0.5},          {"bFmin", 1},          {"PlattenBreite", 1},
        {"UnterBodenID", 3},  {"UnterBetonID", 3},   {"WandDicke", 0.3},    {"WandLaenge", 5},
        {"WandHoehe", 4},     {"ZementID", 1},       {"Zement", 330},       {"TempPlatte", 15},
        {"TempBeton", 20},    {"graf_ErgSkizze", 1}, {"graf_Lasten", 1},    {"graf_System", 1},
        {"num_Anforderung", 1}, {"num_As", 1},       {"num_GrenzD", 1},     {"num_Last", 1},
        {"num_Mate", 1},      {"num_Rissabstand", 1}, {"num_System", 1},    {"num_wk", 1},
        {"BildBreite", 16}};
    // What a record writes of itself.
    const auto written = [](CRissBem& r) {
        // The document closes when the lambda returns; the XML text is returned by value and can
        // be compared afterwards.
        Doc doc;
        r.WriteInput(doc.child("Rissdaten"));
        r.WriteResult(doc.child("result"));
        return QVDOM_ToXml(doc.handle);
    };

    CRissBem fresh;
    {
        Doc doc;
        const QVDOMHANDLE e = doc.child("Rissdaten");
        fresh.WriteInput(e);
        for (const std::string& key : attributeNames(e)) {
            SCOPED_TRACE(key);
            const auto value = newPosition.find(key);
            EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, key.c_str()), value == newPosition.end() ? 0.0 : value->second);
        }
        const QVDOMHANDLE result = doc.child("result");
        fresh.WriteResult(result);
        for (const std::string& key : attributeNames(result)) {
            SCOPED_TRACE(key);
            // The one text among the results is compared as a string, since reading it as a number
            // would not show that it is empty.
            if (key == "SMinBewe") {
                EXPECT_EQ(QVDOM_GetString(result, "SMinBewe"), "");
            } else {
                EXPECT_EQ(QVDOM_GetDouble(result, key.c_str()), 0.0);  // no "message" either
            }
        }
    }

    // A record that held another position: every key of "Rissdaten" at
    // another value, a formula, results and a stop of its calculation.
    Doc other;
    const QVDOMHANDLE input = other.child("Rissdaten");
    // Writing the new record first supplies the full set of keys, which the loop then overwrites
    // one by one.
    fresh.WriteInput(input);
    // The names were copied into a vector beforehand, so setting attributes inside the loop does
    // not disturb the walk over them.
    for (const std::string& key : attributeNames(input)) {
        // Adding 2 moves every key off its default, for example Bauteil from 0 to 2 and
        // PlattenDicke from 0.25 to 2.25. Norm is the exception and goes from 1 to 2.
        const double value = key == "Norm" ? 2.0 : QVDOM_GetDouble(input, key.c_str()) + 2;
        if (value == std::floor(value))
            QVDOM_SetInt(input, key.c_str(), static_cast<int>(value));
        else
            QVDOM_SetDouble(input, key.c_str(), value);
    }
    const QVDOMHANDLE result = other.child("result");
    fresh.WriteResult(result);
    for (const std::string& key : attributeNames(result)) QVDOM_SetDouble(result, key.c_str(), 3.5);
    // The loop above put 3.5 into this key as well; it holds a text, so it is set again.
    QVDOM_SetString(result, "SMinBewe", "Die Mindestbewehrung wird ermittelt.");
    // With this mark and the message, ReadResult fills m_stopMessage, which is checked after
    // ClearResults.
    QVDOM_SetInt(result, "abbruch", 1);
    QVDOM_SetString(result, "message", "Betonstahl nicht vorhanden. Bitte ändern.");

    // Declared before r and therefore destroyed after it, since the numbers of r point to this
    // parser. Being local, it leaves the global one untouched.
    CQVIParser parser;
    parser.SetVariable("hPos", "", "m", 0.4);
    CRissBem r;
    r.ReadInput(input, 2.0);
    r.ReadResult(result);
    r.meldungen.m_told = {"Betonstahl nicht vorhanden. Bitte ändern."};
    // The parser is exchanged before the formula is set, because hPos is known to this parser
    // only.
    for (CDouble* number : r.FormulaNumbers()) number->m_parser = &parser;
    r.ein.PlattenDicke.SetText("hPos");
    // These are ASSERTs because the rest proves nothing unless r really differs from a new record:
    // the formula gives 0.4, Bauteil is 0 + 2 and erfAs is 3.5.
    ASSERT_DOUBLE_EQ(r.ein.PlattenDicke.GetValue(), 0.4);
    ASSERT_EQ(r.ein.Bauteil, 2);
    ASSERT_EQ(r.erg.erfAs, 3.5);

    // The results go, what the run told stays for its caller.
    r.ClearResults();
    EXPECT_EQ(r.erg.erfAs, 0.0);
    EXPECT_EQ(r.erg.Acteff.GetValue(), 0.0);
    EXPECT_EQ(r.erg.SMinBewe, "");
    EXPECT_EQ(r.meldungen.m_stopMessage, "Betonstahl nicht vorhanden. Bitte ändern.");
    // Acteff is back at 0 but still points to the local parser, so clearing must not simply put a
    // newly built number in its place.
    EXPECT_EQ(r.erg.Acteff.m_parser, &parser);
    EXPECT_EQ(r.ein.Bauteil, 2);

    r.Reset();
    // Comparing the written form covers every stored key of input and results at once; the
    // messages and the parser pointers are checked on the record itself.
    EXPECT_EQ(written(r), written(fresh));
    EXPECT_TRUE(r.meldungen.m_stopMessage.empty());
    EXPECT_TRUE(r.meldungen.m_told.empty());
    EXPECT_TRUE(r.ein.PlattenDicke.m_plain);
    // Reset drops the formula but keeps the parser of each number, so a formula entered later
    // still finds the variables of its own position.
    for (CDouble* number : r.FormulaNumbers()) EXPECT_EQ(number->m_parser, &parser);
}
