// The results of the outside corbel calculation: the corbel's and the beam
// end's check groups read from "result", and chosen areas still empty filled
// from the required ones.
#include "bral/CBralData.h"

namespace {

double number(QVDOMHANDLE e, const char* key) { return QVDOM_GetDouble(e, key); }
int count(QVDOMHANDLE e, const char* key) { return static_cast<int>(QVDOM_GetInt(e, key)); }

// The tension tie is "zuggurt" in some documents and "zugband" in others.
QVDOMHANDLE tensionElement(QVDOMHANDLE part) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(part, "zuggurt");
    return e ? e : QVDOM_FindFirstChild(part, "zugband");
}

// The four values of one layer: "z_<name>", "as_<name>", "n_<name>", "asv_<name>".
BralTie readTie(QVDOMHANDLE e, const std::string& name) {
    BralTie t;
    t.z = number(e, ("z_" + name).c_str());
    t.as = number(e, ("as_" + name).c_str());
    t.n = count(e, ("n_" + name).c_str());
    t.asv = number(e, ("asv_" + name).c_str());
    return t;
}

double utilisation(double acting, double resisting) { return resisting != 0 ? acting / resisting : 0.0; }

BralStrut readStrut(QVDOMHANDLE e) {
    BralStrut s;
    s.neigung = number(e, "neigung");
    s.aufzunehmen = number(e, "aufzunehmen");
    s.aufnehmbar = number(e, "aufnehmbar");
    s.ausnutzung = utilisation(s.aufzunehmen, s.aufnehmbar);
    return s;
}

BralStirrups readStirrups(QVDOMHANDLE e) {
    BralStirrups s;
    s.richtung = count(e, "richtung");
    s.as_vertikal = number(e, "as_vertikal");
    s.n_vertikal = count(e, "n_vertikal");
    s.asv_vertikal = number(e, "asv_vertikal");
    s.as_horizontal = number(e, "as_horizontal");
    s.n_horizontal = count(e, "n_horizontal");
    s.asv_horizontal = number(e, "asv_horizontal");
    return s;
}

void readKonsole(QVDOMHANDLE part, BralResult::Konsole& k) {
    k.typ = QVDOM_GetString(part, "typ");
    if (const QVDOMHANDLE e = tensionElement(part)) {
        k.bZugband = true;
        k.oben = readTie(e, "oben");
        k.unten = readTie(e, "unten");
        k.aufhaengung = readTie(e, "aufhaengung");
    }
    if (const QVDOMHANDLE e = QVDOM_FindFirstChild(part, "druckstrebe")) {
        k.bDruckstrebe = true;
        k.druckstrebe = readStrut(e);
    }
    if (const QVDOMHANDLE e = QVDOM_FindFirstChild(part, "auflager")) {
        k.bAuflager = true;
        k.auflager.vorh_sigma = number(e, "vorh_sigma");
        k.auflager.zul_sigma = number(e, "zul_sigma");
        k.auflager.ausnutzung = utilisation(k.auflager.vorh_sigma, k.auflager.zul_sigma);
    }
    if (const QVDOMHANDLE e = QVDOM_FindFirstChild(part, "buegel")) {
        k.bBuegel = true;
        k.buegel = readStirrups(e);
    }
}

void readBalken(QVDOMHANDLE part, BralResult::Balken& b) {
    b.typ = QVDOM_GetString(part, "typ");
    if (const QVDOMHANDLE e = tensionElement(part)) {
        b.bZugband = true;
        b.oben = readTie(e, "oben");
        b.unten = readTie(e, "unten");
        b.unten_balken = readTie(e, "unten_balken");
    }
    if (const QVDOMHANDLE e = QVDOM_FindFirstChild(part, "druckstrebe")) {
        b.bDruckstrebe = true;
        b.druckstrebe = readStrut(e);
        b.druckstrebe.im_balken = number(e, "im_balken");
    }
    if (const QVDOMHANDLE e = QVDOM_FindFirstChild(part, "buegel")) {
        b.bBuegel = true;
        b.buegel = readStirrups(e);
    }
    if (const QVDOMHANDLE e = QVDOM_FindFirstChild(part, "aufhaengung")) {
        b.bAufhaengung = true;
        b.aufhaengung.z = number(e, "z_aufhaengung");
        b.aufhaengung.as = number(e, "as_aufhaengung");
        // Written as a number by some calculations: the whole bars count.
        b.aufhaengung.n = static_cast<int>(number(e, "n_aufhaengung"));
        b.aufhaengung.asv = number(e, "asv_aufhaengung");
    }
}

// A chosen area still empty takes a required area the calculation found.
void prefill(CDouble& chosen, double required) {
    if (chosen <= 0.0 && required > 0) chosen = required;
}

}  // namespace

void CBralData::ClearResultRecord() { result = BralResult(); }

void CBralData::ReadResultRecord(QVDOMHANDLE element) {
    ClearResultRecord();
    const QVDOMHANDLE res = QVDOM_FindFirstChild(element, "result");
    if (!res) return;
    if (const QVDOMHANDLE part = QVDOM_FindFirstChild(res, "konsole")) readKonsole(part, result.konsole);
    if (const QVDOMHANDLE part = QVDOM_FindFirstChild(res, "balken")) readBalken(part, result.balken);
}

void CBralData::ReadResults(QVDOMHANDLE doc) {
    CBaseData::ReadResults(doc);
    ReadResultRecord(QVDOM_GetRootElement(doc));
    prefillChosenAreas();
}

void CBralData::prefillChosenAreas() {
    if (geom.mitkonsole == 1) {
        const BralResult::Konsole& k = result.konsole;
        prefill(bewe.asoz, k.oben.as);
        prefill(bewe.asuz, k.unten.as);
        prefill(bewe.ass, k.aufhaengung.as);
        prefill(bewe.asv, k.buegel.as_vertikal);
        prefill(bewe.ash, k.buegel.as_horizontal);
    } else {
        const BralResult::Balken& b = result.balken;
        prefill(bewe.asoz, b.unten.as);
        prefill(bewe.asuz, b.unten_balken.as);
        prefill(bewe.ass, b.aufhaengung.as);
        prefill(bewe.asv, b.buegel.as_vertikal);
        prefill(bewe.ash, b.buegel.as_horizontal);
        prefill(bewe.ashs, b.oben.as);
    }
}
