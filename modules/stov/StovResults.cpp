/*
 * Copies the "laufgruppe" and "podestgruppe" elements of the result document into the flight and
 * landing records. StovLaufResult::Read and StovPodeResult::Read start from a fresh record and
 * hand child elements down to the shear, crack and fire readers. The shear and crack readers do
 * not clear old values themselves, so they depend on that fresh start. A missing element shows up
 * as a null handle and leaves its presence flag false. The landing's parts also share model flags,
 * which makes the order of its calls matter.
 */
#include "stov/StovResults.h"

namespace {

QVDOMHANDLE child(QVDOMHANDLE element, const char* name) { return QVDOM_FindFirstChild(element, name); }

// As1 and As2 of a named child; both 0 when the child is missing.
void readAs(QVDOMHANDLE parent, const char* name, double& as1, double& as2) {
    as1 = QVDOM_GetDoubleUnderNode(parent, name, "as1");
    as2 = QVDOM_GetDoubleUnderNode(parent, name, "as2");
}

// The comparison is exact: 0 and 0.01 give true, 0 and 0 give false, and a negative number counts
// as a result.
bool notZero(double a, double b) { return a != 0 || b != 0; }

// A number and whether the element held it.
void readNumber(QVDOMHANDLE element, const char* name, double& value, bool& present) {
    // The flag is needed because a stored 0 is a valid number and must stay distinct from an
    // absent attribute.
    present = QVDOM_HasAttr(element, name) != 0;
    value = QVDOM_GetDouble(element, name);
}

}  // namespace

// Read uses the index for both arrays, so a name out of order fills the wrong point: index 3,
// "ohne_stov", goes to stelle[kOhneStov]. A new enumerator without a name here would leave a null
// pointer in the table.
const char* const StovBrandResult::kNames[kStellen] = {"feld", "oben_rechts", "unten_links", "ohne_stov", "mit_stov",
                                                        "mxr",  "mxm",         "mym",         "mdrill1",   "mdrill2"};

// Paired by index with risse, as "mx_rand" at index 2 is with kRissMxRand; change the enum and
// this list together.
const char* const StovPodeResult::kRissNames[kRissPunkte] = {"ohne_lauf", "mit_lauf", "mx_rand", "mx_mitte",
                                                             "my_mitte",  "m1_drill", "m2_drill"};

// The value passed as missing doubles as the marker for an absent number, so it must lie outside
// the range of real shear values.
void StovSchubResult::Read(QVDOMHANDLE element, double missing) {
    bVorhanden = element != 0;
    ved = QVDOM_GetDoubleWithDefault(element, "ved", missing, 1);
    vrd1 = QVDOM_GetDoubleWithDefault(element, "vrd1", missing, 1);
    vrd2 = QVDOM_GetDoubleWithDefault(element, "vrd2", missing, 1);
    vrd3 = QVDOM_GetDoubleWithDefault(element, "vrd3", missing, 1);
    // An absent "ved" switches all four numbers to the older names at once, so the two namings
    // never mix. If "vsd" is absent too, ved ends up as the marker again.
    if (ved == missing) {
        // Results of older calculations: the same four values under their former names.
        ved = QVDOM_GetDoubleWithDefault(element, "vsd", missing, 1);
        vrd1 = QVDOM_GetDoubleWithDefault(element, "vrdct", missing, 1);
        vrd2 = QVDOM_GetDoubleWithDefault(element, "vrdmax", missing, 1);
        vrd3 = QVDOM_GetDoubleWithDefault(element, "vrdsy", missing, 1);
    }
    asw = QVDOM_GetDouble(element, "asw");
}

void StovRissResult::Read(QVDOMHANDLE element) {
    if (!element) return;
    bVorhanden = true;
    // Load and restraint are independent: a point may hold either, both or neither, and bVorhanden
    // is true in all these cases.
    if (const QVDOMHANDLE last = child(element, "last")) {
        bLast = true;
        readNumber(last, "m_quasistaendig", last_m_quasistaendig, has_last_m_quasistaendig);
        readNumber(last, "sigma_s", last_sigma_s, has_last_sigma_s);
        readNumber(last, "ds1_stern", last_ds1_stern, has_last_ds1_stern);
        readNumber(last, "ds1", last_ds1, has_last_ds1);
    }
    if (const QVDOMHANDLE zwang = child(element, "zwang")) {
        bZwang = true;
        zwang_typ = QVDOM_GetString(zwang, "typ");
        readNumber(zwang, "sigma_s", zwang_sigma_s, has_zwang_sigma_s);
        readNumber(zwang, "ds1_stern", zwang_ds1_stern, has_zwang_ds1_stern);
        readNumber(zwang, "ds1", zwang_ds1, has_zwang_ds1);
        readNumber(zwang, "asz", zwang_asz, has_zwang_asz);
    }
}

void StovBrandStelle::Read(QVDOMHANDLE element) {
    // Stands before the null test so that a point without an element ends up empty instead of
    // keeping values from an earlier read.
    Reset();
    if (!element) return;
    bVorhanden = true;
    ort = QVDOM_GetString(element, "ort");
    expo = QVDOM_GetString(element, "expo");
    fwk = QVDOM_GetString(element, "fwk");
    readNumber(element, "mdfi", mdfi, has_mdfi);
    readNumber(element, "ausnutzungsgrad", ausnutzungsgrad, has_ausnutzungsgrad);
    readNumber(element, "t_crit", t_crit, has_t_crit);
    readNumber(element, "u_min", u_min, has_u_min);
}

void StovBrandResult::Read(QVDOMHANDLE element) {
    Reset();
    if (!element) return;
    bVorhanden = true;
    // Missing children are passed on as null handles, which the point's Read turns into an empty
    // point.
    for (int i = 0; i < kStellen; ++i) stelle[i].Read(child(element, kNames[i]));
}

void StovLaufResult::Read(QVDOMHANDLE element) {
    *this = StovLaufResult();
    bezeichnung = QVDOM_GetString(element, "bezeichnung");

    if (const QVDOMHANDLE biegung = child(element, "biegung")) {
        bBiegung = true;
        readAs(biegung, "feld", feld_as1, feld_as2);
        readAs(biegung, "einspannung_unten", einspannung_unten_as1, einspannung_unten_as2);
        readAs(biegung, "einspannung_oben", einspannung_oben_as1, einspannung_oben_as2);
        as_min = QVDOM_GetDoubleUnderNode(biegung, "duktilitaet", "as_min");
        // The element alone is not enough here: a restraint stored as 0 and 0 leaves its flag
        // false, although bBiegung is true.
        bEinspannungUnten = notZero(einspannung_unten_as1, einspannung_unten_as2);
        bEinspannungOben = notZero(einspannung_oben_as1, einspannung_oben_as2);
    }
    if (const QVDOMHANDLE auflager = child(element, "auflager")) {
        // For a flight the element itself counts, even with reactions of 0; a landing needs one
        // that is not 0.
        bAuflager = true;
        unten_g = QVDOM_GetDoubleUnderNode(auflager, "unten", "g");
        unten_q = QVDOM_GetDoubleUnderNode(auflager, "unten", "q");
        oben_g = QVDOM_GetDoubleUnderNode(auflager, "oben", "g");
        oben_q = QVDOM_GetDoubleUnderNode(auflager, "oben", "q");
    }
    if (const QVDOMHANDLE schub = child(element, "schub")) {
        bSchub = true;
        // A support without an element is skipped, so its numbers stay 0 rather than
        // kSchubFehltLauf and bVorhanden stays false.
        if (const QVDOMHANDLE unten = child(schub, "unten")) schub_unten.Read(unten, kSchubFehltLauf);
        if (const QVDOMHANDLE oben = child(schub, "oben")) schub_oben.Read(oben, kSchubFehltLauf);
    }
    if (const QVDOMHANDLE r = child(element, "risse")) {
        bRisse = true;
        risse[kRissFeld].Read(child(r, "feld"));
        risse[kRissEinspannungUnten].Read(child(r, "einspannung_unten"));
        risse[kRissEinspannungOben].Read(child(r, "einspannung_oben"));
    }
    brand.Read(child(element, "brand"));
}

void StovPodeResult::ResetRisse() {
    for (StovRissResult& point : risse) point.Reset();
}

void StovPodeResult::Read(QVDOMHANDLE element) {
    *this = StovPodeResult();
    bezeichnung = QVDOM_GetString(element, "bezeichnung");

    // The model flags only grow: a model found under "biegung" makes the
    // support and shear parts read that model's values too.
    if (const QVDOMHANDLE biegung = child(element, "biegung")) readBending(biegung);
    // Must follow the bending part and precede the shear part: if only "biegung" holds "mit_lauf",
    // the flag set there is what makes this call read the reactions with and without the flight.
    if (const QVDOMHANDLE auflager = child(element, "auflager")) readSupports(auflager);
    if (const QVDOMHANDLE schub = child(element, "schub")) readShear(schub);
    if (const QVDOMHANDLE r = child(element, "risse")) {
        bRisse = true;
        for (int i = 0; i < kRissPunkte; ++i) risse[i].Read(child(r, kRissNames[i]));
    }
    if (const QVDOMHANDLE b = child(element, "brand")) brand.Read(b);
}

// "biegung": the reinforcement of the two-sided model's places, of the
// plate's places, or of both.
void StovPodeResult::readBending(QVDOMHANDLE biegung) {
    // The presence of "mit_lauf" selects the model, whatever its values. With as1 = 3 there and no
    // "ohne_lauf", bMitOhneLauf and bMitLauf become true and bOhneLauf stays false.
    bMitOhneLauf = bMitOhneLauf || child(biegung, "mit_lauf");
    if (bMitOhneLauf) {
        bBiegung = true;
        readAs(biegung, "ohne_lauf", ohne_lauf_as1, ohne_lauf_as2);
        readAs(biegung, "mit_lauf", mit_lauf_as1, mit_lauf_as2);
        as_min = QVDOM_GetDoubleUnderNode(biegung, "duktilitaet", "as_min");
        bOhneLauf = notZero(ohne_lauf_as1, ohne_lauf_as2);
        bMitLauf = notZero(mit_lauf_as1, mit_lauf_as2);
    }
    // Not an alternative to the block above: a landing holding both "mit_lauf" and "mx_rand" gets
    // both models filled.
    bPlatte = bPlatte || child(biegung, "mx_rand");
    if (bPlatte) {
        bBiegung = true;
        readAs(biegung, "mx_rand", mx_rand_as1, mx_rand_as2);
        readAs(biegung, "mx_mitte", mx_mitte_as1, mx_mitte_as2);
        readAs(biegung, "my_mitte", my_mitte_as1, my_mitte_as2);
        readAs(biegung, "m1_drill", m1_drill_as1, m1_drill_as2);
        readAs(biegung, "m2_drill", m2_drill_as1, m2_drill_as2);
        // Read again because the plate may be the only model; with both models it is the same node
        // and the same value.
        as_min = QVDOM_GetDoubleUnderNode(biegung, "duktilitaet", "as_min");
        bMxRand = notZero(mx_rand_as1, mx_rand_as2);
        bMxMitte = notZero(mx_mitte_as1, mx_mitte_as2);
        bMyMitte = notZero(my_mitte_as1, my_mitte_as2);
        bM1Drill = notZero(m1_drill_as1, m1_drill_as2);
        bM2Drill = notZero(m2_drill_as1, m2_drill_as2);
    }
}

// "auflager": the reactions with and without the flights, and the plate's at
// the side and at the back.
void StovPodeResult::readSupports(QVDOMHANDLE auflager) {
    bMitOhneLauf = bMitOhneLauf || child(auflager, "mit_lauf");
    if (bMitOhneLauf) {
        g_ohne = QVDOM_GetDoubleUnderNode(auflager, "ohne_lauf", "g_ohne");
        q_ohne = QVDOM_GetDoubleUnderNode(auflager, "ohne_lauf", "q_ohne");
        g_links_mit = QVDOM_GetDoubleUnderNode(auflager, "mit_lauf", "g_links_mit");
        q_links_mit = QVDOM_GetDoubleUnderNode(auflager, "mit_lauf", "q_links_mit");
        g_rechts_mit = QVDOM_GetDoubleUnderNode(auflager, "mit_lauf", "g_rechts_mit");
        q_rechts_mit = QVDOM_GetDoubleUnderNode(auflager, "mit_lauf", "q_rechts_mit");
        bAuflagerOhneLauf = notZero(g_ohne, q_ohne);
        // One loaded side is enough for the flag.
        bAuflagerMitLauf = notZero(g_links_mit, q_links_mit) || notZero(g_rechts_mit, q_rechts_mit);
    }
    seitlich_g = QVDOM_GetDoubleUnderNode(auflager, "seitlich", "g");
    seitlich_q = QVDOM_GetDoubleUnderNode(auflager, "seitlich", "q");
    hinten_g = QVDOM_GetDoubleUnderNode(auflager, "hinten", "g");
    hinten_q = QVDOM_GetDoubleUnderNode(auflager, "hinten", "q");
    // The plate's reactions are judged by value alone, without bPlatte: a single hinten_q of 2.5
    // sets this flag and, through it, bAuflager.
    bAuflagerPlatte = bAuflagerPlatte || notZero(seitlich_g, seitlich_q) || notZero(hinten_g, hinten_q);
    // Reactions that are all 0 are no support results.
    bAuflager = bAuflagerOhneLauf || bAuflagerMitLauf || bAuflagerPlatte;
}

// "schub": the shear points of the model or models found so far.
void StovPodeResult::readShear(QVDOMHANDLE schub) {
    bMitOhneLauf = bMitOhneLauf || child(schub, "mit_lauf");
    // In the shear part "ohne_lauf" also identifies this model, so its shear is read even without
    // "mit_lauf".
    bMitOhneLauf = bMitOhneLauf || child(schub, "ohne_lauf");
    if (bMitOhneLauf) {
        if (const QVDOMHANDLE ohne = child(schub, "ohne_lauf")) {
            schub_ohne_lauf.Read(ohne, kSchubFehltPode);
            bSchubOhneLauf = true;
        }
        if (const QVDOMHANDLE links = child(schub, "links")) {
            schub_links.Read(links, kSchubFehltPode);
            // Both sides share this flag; bVorhanden of schub_links and schub_rechts tells which
            // side was there.
            bSchubLinksRechts = true;
        }
        if (const QVDOMHANDLE rechts = child(schub, "rechts")) {
            schub_rechts.Read(rechts, kSchubFehltPode);
            bSchubLinksRechts = true;
        }
    }
    bPlatte = bPlatte || child(schub, "seitlich");
    if (bPlatte) {
        // Follows the model, not the points: a plate known from bending sets it even when
        // "seitlich" and "hinten" are both missing here.
        bSchubPlatte = true;
        if (const QVDOMHANDLE seitlich = child(schub, "seitlich")) schub_seitlich.Read(seitlich, kSchubFehltPode);
        if (const QVDOMHANDLE hinten = child(schub, "hinten")) schub_hinten.Read(hinten, kSchubFehltPode);
    }
    bSchub = true;
}
