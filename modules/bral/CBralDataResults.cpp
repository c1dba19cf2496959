// The results of the outside corbel calculation: the corbel's and the beam
// end's check groups read from "result" and their entries in the result
// tree; and the required areas the reinforcement page shows beside the
// chosen, designed for the input as it stands.
#include "bral/BralText.h"
#include "bral/CBralData.h"
#include "bralcalc/BralInput.h"
#include "bralcalc/BralModels.h"
#include "helpers/TextFunctions.h"

namespace {

// Units as the results page shows them, appended untranslated.
const char* const kKN = " kN";
const char* const kCm2 = " cm²";
const char* const kGrad = " °";
const char* const kMNm2 = " MN/m²";

double number(QVDOMHANDLE e, const char* key) { return QVDOM_GetDouble(e, key); }
int count(QVDOMHANDLE e, const char* key) { return QVDOM_GetInt32(e, key); }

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

// The rows of one entry, each a translated label and a value text.
class Rows {
public:
    void Add(const char* label, const std::string& value) {
        m_rows.push_back(MakeSTRVector(BralTranslate("BralData", label), value));
    }
    void Number(const char* label, double value, const char* unit) { Add(label, FormatDouble(value, 2) + unit); }
    void Count(const char* label, int value) { Add(label, IntToString(value, 10)); }
    // Rows that are shown only for a value above 0.
    void NumberIfPositive(const char* label, double value, const char* unit) {
        if (value > 0) Number(label, value, unit);
    }
    void CountIfPositive(const char* label, int value) {
        if (value > 0) Count(label, value);
    }
    bool Empty() const { return m_rows.empty(); }
    std::vector<ResultRow> Take() { return std::move(m_rows); }

private:
    std::vector<ResultRow> m_rows;
};

// The path's levels translated one by one, so that a check's parent is the
// folder of the same translated name.
std::string path(const char* folder, const char* check = nullptr) {
    std::string p = BralTranslate("BralData", folder);
    if (check) p += "\\" + BralTranslate("BralData", check);
    return p;
}

// key: the check's result as the calculation names it where it stores a
// check that does not hold ("konsole/druckstrebe").
void addCheck(ResultTree& tree, BralResultCode code, const char* folder, const char* check, const char* key,
              Rows rows) {
    ResultEntry e;
    e.id = code;
    e.path = path(folder, check);
    e.check = key;
    e.icon = kIconCheck;
    e.expanded = true;
    e.rows = rows.Take();
    tree.AddEntry(std::move(e));
}

// A part's folder comes after its checks, with the type as its one row.
void addFolder(ResultTree& tree, BralResultCode code, const char* folder, const char* key, const std::string& typ) {
    Rows rows;
    rows.Add("Typ", typ);
    ResultEntry e;
    e.id = code;
    e.path = path(folder);
    e.check = key;
    e.icon = kIconFolder;
    e.expanded = false;
    e.rows = rows.Take();
    tree.AddEntry(std::move(e));
}

// The four rows of one tie layer, each only above 0: "z <suffix>" ... "asv <suffix>".
void tieRows(Rows& rows, const BralTie& t, const char* z, const char* as, const char* n, const char* asv) {
    rows.NumberIfPositive(z, t.z, kKN);
    rows.NumberIfPositive(as, t.as, kCm2);
    rows.CountIfPositive(n, t.n);
    rows.NumberIfPositive(asv, t.asv, kCm2);
}

std::string direction(const BralStirrups& s) {
    return BralTranslate("BralData", s.richtung == 1 ? "vertikal" : "horizontal");
}

void konsoleEntries(const BralResult::Konsole& k, ResultTree& tree) {
    if (k.bZugband) {
        Rows rows;
        tieRows(rows, k.oben, "z oben", "as oben", "n oben", "asv oben");
        tieRows(rows, k.unten, "z unten", "as unten", "n unten", "asv unten");
        tieRows(rows, k.aufhaengung, "z aufhaengung", "as aufhaengung", "n aufhaengung", "asv aufhaengung");
        if (!rows.Empty()) addCheck(tree, kResultKonsoleZugband, "Konsole", "Zugband", "konsole/zugband", std::move(rows));
    }
    if (k.bDruckstrebe) {
        Rows rows;
        rows.Number("Neigung", k.druckstrebe.neigung, kGrad);
        rows.Number("Aufzunehmende Kraft", k.druckstrebe.aufzunehmen, kKN);
        rows.Number("Aufnehmbare Kraft", k.druckstrebe.aufnehmbar, kKN);
        rows.Number("Ausnutzungsgrad", k.druckstrebe.ausnutzung, "");
        addCheck(tree, kResultKonsoleDruckstrebe, "Konsole", "Druckstrebe", "konsole/druckstrebe", std::move(rows));
    }
    if (k.bAuflager) {
        Rows rows;
        rows.Number("Vorhandenes Sigma", k.auflager.vorh_sigma, kMNm2);
        rows.Number("Zulässiges Sigma", k.auflager.zul_sigma, kMNm2);
        rows.Number("Ausnutzungsgrad", k.auflager.ausnutzung, "");
        addCheck(tree, kResultKonsoleAuflager, "Konsole", "Auflager", "konsole/auflager", std::move(rows));
    }
    if (k.bBuegel) {
        const BralStirrups& s = k.buegel;
        Rows rows;
        rows.Add("Richtung", direction(s));
        if (s.as_vertikal > 0) {
            rows.Number("vertikal", s.as_vertikal, kCm2);
            rows.Count("nvertikal", s.n_vertikal);
            rows.Number("asvvertikal", s.asv_vertikal, kCm2);
        }
        if (s.as_horizontal > 0) {
            rows.Number("horizontal", s.as_horizontal, kCm2);
            rows.Count("nhorizontal", s.n_horizontal);
            rows.Number("asvhorizontal", s.asv_horizontal, kCm2);
        }
        addCheck(tree, kResultKonsoleBuegel, "Konsole", "Bügel", "konsole/buegel", std::move(rows));
    }
    addFolder(tree, kResultKonsole, "Konsole", "konsole", k.typ);
}

void balkenEntries(const BralResult::Balken& b, ResultTree& tree) {
    if (b.bZugband) {
        Rows rows;
        tieRows(rows, b.oben, "z oben", "as oben", "n oben", "asv oben");
        tieRows(rows, b.unten, "z unten", "as unten", "n unten", "asv unten");
        tieRows(rows, b.unten_balken, "z unten balken", "as unten balken", "n unten balken", "asv unten balken");
        if (!rows.Empty()) addCheck(tree, kResultBalkenZugband, "Balken", "Zugband", "balken/zugband", std::move(rows));
    }
    if (b.bDruckstrebe) {
        Rows rows;
        rows.Number("Neigung", b.druckstrebe.neigung, kGrad);
        rows.Number("aufzunehmende Kraft", b.druckstrebe.aufzunehmen, kKN);
        rows.Number("aufnehmbare Kraft", b.druckstrebe.aufnehmbar, kKN);
        rows.Number("Ausnutzungsgrad", b.druckstrebe.ausnutzung, "");
        rows.Number("im Balken", b.druckstrebe.im_balken, kKN);
        addCheck(tree, kResultBalkenDruckstrebe, "Balken", "Druckstrebe", "balken/druckstrebe", std::move(rows));
    }
    if (b.bBuegel) {
        // The beam end labels its stirrups by their keys, its areas in "cm²".
        const BralStirrups& s = b.buegel;
        Rows rows;
        rows.Add("Richtung", direction(s));
        if (s.as_vertikal > 0) {
            rows.Number("as_vertikal", s.as_vertikal, "cm²");
            rows.Count("n_vertikal", s.n_vertikal);
            rows.Number("asv_vertikal", s.asv_vertikal, "cm²");
        }
        if (s.as_horizontal > 0) {
            rows.Number("as_horizontal", s.as_horizontal, "cm²");
            rows.Count("n_horizontal", s.n_horizontal);
            rows.Number("asv_horizontal", s.asv_horizontal, "cm²");
        }
        addCheck(tree, kResultBalkenBuegel, "Balken", "Bügel", "balken/buegel", std::move(rows));
    }
    if (b.bAufhaengung) {
        // Shown even without a row.
        Rows rows;
        tieRows(rows, b.aufhaengung, "z Aufhängung", "as Aufhängung", "n Aufhängung", "asv Aufhängung");
        addCheck(tree, kResultBalkenAufhaengung, "Balken", "Aufhängung", "balken/aufhaengung", std::move(rows));
    }
    addFolder(tree, kResultBalken, "Balken", "balken", b.typ);
}

}  // namespace

void CBralData::ClearResultRecord() { result = BralResult(); }

void CBralData::ReadResultRecord(QVDOMHANDLE element) {
    ClearResultRecord();
    const QVDOMHANDLE res = QVDOM_FindFirstChild(element, "result");
    if (!res) return;
    if (const QVDOMHANDLE part = QVDOM_FindFirstChild(res, "konsole")) {
        readKonsole(part, result.konsole);
        konsoleEntries(result.konsole, result.tree);
    }
    if (const QVDOMHANDLE part = QVDOM_FindFirstChild(res, "balken")) {
        readBalken(part, result.balken);
        balkenEntries(result.balken, result.tree);
    }
    // Each check's tick from the verdict stored with these results.
    result.tree.MarkStoredVerdict(element);
}

void CBralData::ReadResults(QVDOMHANDLE doc) {
    CBaseData::ReadResults(doc);
    ReadResultRecord(QVDOM_GetRootElement(doc));
}

std::array<std::optional<double>, 6> CBralData::RequiredAreas() {
    // The input as it stands, written as a calculation reads it, designed
    // afresh: the areas hold for what the pages show, never for an input
    // already changed.
    const QVDOMHANDLE scratch = QVDOM_CreateDoc("");
    if (m_hDoc) QVDOM_CloneElementTree(QVDOM_GetRootElement(m_hDoc), QVDOM_GetRootElement(scratch));
    WriteData(scratch);
    bralcalc::BralDesign design;
    const std::string fault = bralcalc::Design(bralcalc::ReadInput(scratch), &design);
    QVDOM_CloseDoc(scratch);
    std::array<std::optional<double>, 6> required;
    if (!fault.empty()) return required;
    const auto tie = [&design](const char* key) -> std::optional<double> {
        for (const bralcalc::TieDesign& t : design.ties)
            if (t.key == key) return t.area;
        return std::nullopt;
    };
    const bralcalc::LinkDesign& links = design.links;
    const bool corbel = design.variant == bralcalc::Variant::Corbel;
    required[0] = tie(corbel ? "oben" : "unten");
    if (!corbel) required[1] = tie("unten_balken");
    required[2] = tie("aufhaengung");
    if (links.richtung == 1) required[3] = links.vertical.area;
    else required[4] = links.horizontal.area;
    return required;
}
