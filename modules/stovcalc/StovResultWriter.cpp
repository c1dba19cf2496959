/*
 * Stores a finished StovResult as a "result" element tree under a given root. WriteResult clears
 * earlier results, then writes either the abort message alone or the joined warnings followed by
 * one group per flight and landing. The group writers create the section elements and pass their
 * handles to small helpers, which add one element per place, named by its key. Nothing is kept
 * between calls, so a parent element has to exist before its values are written. Values that were
 * not determined are mostly left out rather than written as zero.
 */
#include "stovcalc/StovResultWriter.h"

#include <string>

namespace stovcalc {
namespace {

QVDOMHANDLE child(QVDOMHANDLE parent, const std::string& name) { return QVDOM_AddChildElement(parent, name); }

void bending(QVDOMHANDLE biegung, const Place& p) {
    const QVDOMHANDLE e = child(biegung, p.key);
    QVDOM_SetDouble(e, "as1", p.bending.as1);
    QVDOM_SetDouble(e, "as2", p.bending.as2);
}

void shear(QVDOMHANDLE schub, const ShearPoint& s) {
    const QVDOMHANDLE e = child(schub, s.key);
    QVDOM_SetDouble(e, "ved", s.shear.ved);
    QVDOM_SetDouble(e, "vrd1", s.shear.vrd1);
    QVDOM_SetDouble(e, "vrd2", s.shear.vrd2);
    // Without shear reinforcement there is no resistance with it.
    if (s.shear.asw > 0.0) QVDOM_SetDouble(e, "vrd3", s.shear.vrd3);
    // Written even when it is 0, so a reader can tell from it why vrd3 is absent.
    QVDOM_SetDouble(e, "asw", s.shear.asw);
}

// Callers pass only places with crackLast or crackZwang set; otherwise an element without content
// would be left behind.
void crack(QVDOMHANDLE risse, const Place& p) {
    const QVDOMHANDLE e = child(risse, p.key);
    if (p.crackLast) {
        const QVDOMHANDLE l = child(e, "last");
        QVDOM_SetDouble(l, "m_quasistaendig", p.last.mPerm);
        QVDOM_SetDouble(l, "sigma_s", p.last.sigmaS);
        // The moment and steel stress stand on their own; only the bar diameters depend on the
        // table lookup.
        if (p.last.inTable) {
            QVDOM_SetDouble(l, "ds1_stern", p.last.dsStern);
            QVDOM_SetDouble(l, "ds1", p.last.ds);
        }
    }
    if (p.crackZwang) {
        const QVDOMHANDLE z = child(e, "zwang");
        QVDOM_SetString(z, "typ", p.zwang.typ);
        // Unlike under "last", the stress is also tied to the table here, so without a hit only
        // "typ" is written.
        if (p.zwang.inTable) {
            QVDOM_SetDouble(z, "sigma_s", p.zwang.sigmaS);
            QVDOM_SetDouble(z, "ds1_stern", p.zwang.dsStern);
            QVDOM_SetDouble(z, "ds1", p.zwang.ds);
            QVDOM_SetDouble(z, "asz", p.zwang.asz);
        }
    }
}

// Skips places without a fire check itself, so callers can pass every place. The element takes
// fireKey, not the key used for bending and cracks.
void fire(QVDOMHANDLE brand, const Place& p) {
    if (!p.fire) return;
    const FirePoint& f = p.firePoint;
    const QVDOMHANDLE e = child(brand, p.fireKey);
    QVDOM_SetString(e, "ort", f.ort);
    QVDOM_SetString(e, "fwk", f.fwk);
    QVDOM_SetDouble(e, "mdfi", f.mdfi);
    if (f.hasUtilisation) {
        QVDOM_SetDouble(e, "ausnutzungsgrad", f.utilisation);
        QVDOM_SetDouble(e, "t_crit", f.thetaCr);
    }
    if (f.hasUmin) QVDOM_SetDouble(e, "u_min", f.umin_cm);
}

void writeFlight(QVDOMHANDLE lauf, const FlightResult& f) {
    const QVDOMHANDLE e = child(lauf, "laufgruppe");
    QVDOM_SetString(e, "bezeichnung", f.name);
    const QVDOMHANDLE biegung = child(e, "biegung");
    bending(biegung, f.feld);
    bending(biegung, f.unten);
    bending(biegung, f.oben);
    // as_min holds for the whole group, so it gets its own element beside the places.
    QVDOM_SetDouble(child(biegung, "duktilitaet"), "as_min", f.asMin);
    const QVDOMHANDLE auflager = child(e, "auflager");
    for (const SupportPoint* s : {&f.au, &f.ao}) {
        const QVDOMHANDLE a = child(auflager, s->key);
        QVDOM_SetDouble(a, "g", s->g);
        QVDOM_SetDouble(a, "q", s->q);
    }
    const QVDOMHANDLE schub = child(e, "schub");
    shear(schub, f.su);
    shear(schub, f.so);
    if (f.cracks) {
        const QVDOMHANDLE risse = child(e, "risse");
        for (const Place* p : {&f.feld, &f.unten, &f.oben})
            if (p->crackLast || p->crackZwang) crack(risse, *p);
    }
    if (f.fire) {
        const QVDOMHANDLE brand = child(e, "brand");
        for (const Place* p : {&f.feld, &f.oben, &f.unten}) fire(brand, *p);
    }
}

void writeLanding(QVDOMHANDLE podest, const LandingResult& l) {
    const QVDOMHANDLE e = child(podest, "podestgruppe");
    QVDOM_SetString(e, "bezeichnung", l.name);
    const QVDOMHANDLE biegung = child(e, "biegung");
    for (const Place& p : l.places) bending(biegung, p);
    QVDOM_SetDouble(child(biegung, "duktilitaet"), "as_min", l.asMin);
    const QVDOMHANDLE auflager = child(e, "auflager");
    if (l.plate) {
        for (const SupportPoint& s : l.supports) {
            const QVDOMHANDLE a = child(auflager, s.key);
            QVDOM_SetDouble(a, "g", s.g);
            QVDOM_SetDouble(a, "q", s.q);
        }
    } else {
        // Without the flights one pair for both supports; with them left and right.
        const QVDOMHANDLE ohne = child(auflager, "ohne_lauf");
        // The fixed indexes need at least three supports when plate is false: 0 is without
        // flights, 1 is left and 2 is right with them.
        QVDOM_SetDouble(ohne, "g_ohne", l.supports[0].g);
        QVDOM_SetDouble(ohne, "q_ohne", l.supports[0].q);
        const QVDOMHANDLE mit = child(auflager, "mit_lauf");
        QVDOM_SetDouble(mit, "g_links_mit", l.supports[1].g);
        QVDOM_SetDouble(mit, "q_links_mit", l.supports[1].q);
        QVDOM_SetDouble(mit, "g_rechts_mit", l.supports[2].g);
        QVDOM_SetDouble(mit, "q_rechts_mit", l.supports[2].q);
    }
    const QVDOMHANDLE schub = child(e, "schub");
    for (const ShearPoint& s : l.shears) shear(schub, s);
    if (l.cracks) {
        const QVDOMHANDLE risse = child(e, "risse");
        for (const Place& p : l.places)
            if (p.crackLast || p.crackZwang) crack(risse, p);
    }
    if (l.fire) {
        const QVDOMHANDLE brand = child(e, "brand");
        for (const Place& p : l.places) fire(brand, p);
    }
}

}  // namespace

void WriteResult(QVDOMHANDLE root, const StovResult& r) {
    // Both element names are removed first, so writing again replaces the old result instead of
    // adding a second one.
    QVDOM_DeleteAllElements(root, "result");
    QVDOM_DeleteAllElements(root, "results");
    const QVDOMHANDLE result = child(root, "result");
    QVDOM_SetInt(result, "abbruch", r.abbruch ? 1 : 0);
    // After an abort only the flag and its message are stored, and no flight or landing values
    // follow.
    if (r.abbruch) {
        QVDOM_SetString(result, "message", r.message);
        return;
    }
    std::string message;
    // The line break goes before every text but the first: "A" and "B" become "A\nB", with none at
    // the end.
    for (const UnsatisfiedCheck& w : r.warnings) message += (message.empty() ? "" : "\n") + w.text;
    if (!message.empty()) QVDOM_SetString(result, "message", message);
    if (!r.flights.empty()) {
        const QVDOMHANDLE lauf = child(result, "lauf");
        for (const FlightResult& f : r.flights) writeFlight(lauf, f);
    }
    if (!r.landings.empty()) {
        const QVDOMHANDLE podest = child(result, "podest");
        for (const LandingResult& l : r.landings) writeLanding(podest, l);
    }
}

}  // namespace stovcalc
