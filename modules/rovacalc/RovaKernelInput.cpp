#include "rovacalc/RovaKernelInput.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "frame/InputRange.h"
#include "kernel/KernelMaterial.h"
#include "kernel/MaterialWerte.h"
#include "rovacalc/RovaBarRoom.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaFields.h"
#include "rovacalc/RovaShearBox.h"
#include "rovacalc/RovaText.h"
#include "system/FormatText.h"

namespace {

// Kernel section type and number of geometry values, and the number of
// hollow-box points, by section kind.
struct KernelForm {
    int typ;
    int werte;
    int schubPunkte;
};

KernelForm formOf(int kind) {
    switch (kind) {
        case CRovaCalcData::kPlattenbalken: return {2, 13, 4};
        case CRovaCalcData::kKreis:
        case CRovaCalcData::kKreisring: return {3, 1, 20};
        default: return {1, 3, 4};  // rectangle, plate
    }
}

bool isRectangular(int kind) { return kind == CRovaCalcData::kRechteck || kind == CRovaCalcData::kPlatte; }

constexpr int kPlattenbalkenMasse = 12;
constexpr int kPlattenbalkenKanten = 10;
constexpr int kKreisKanten = 20;

}  // namespace

std::vector<int> RovaKernelEdges(const RovaInput& d) {
    std::vector<int> edges;
    if (isRectangular(d.m_Querschnitt)) {
        edges = {0, 1, 2, 3};
    } else if (RovaRoundSection(d.m_Querschnitt)) {
        for (int e = 0; e < kKreisKanten; ++e) edges.push_back(e);
    } else if (d.m_Querschnitt == CRovaCalcData::kPlattenbalken) {
        for (int e = 0; e < kPlattenbalkenKanten && e < static_cast<int>(d.m_Liniendaten.size()); ++e)
            if (!(d.m_Liniendaten[static_cast<std::size_t>(e)] <= 1e-7)) edges.push_back(e);
    }
    return edges;
}

std::vector<std::string> RovaLoadCaseMessages(const RovaInput& d, const CLKData& lk) {
    std::vector<std::string> m;
    if (d.m_Belastungsart != 0) return m;
    std::set<int> cases;
    for (const CRovaCalcData::GridLasten& row : d.m_GridLastdaten) {
        if (row.Lastfall < 1)
            m.push_back(FormatTextV(RovaText("Die Last %d gehört zu keinem Lastfall (LF %d): bitte in der Spalte "
                                             "\"LF\" ihren Lastfall eingeben."),
                                    row.Nummer, row.Lastfall));
        else
            cases.insert(row.Lastfall);
    }
    // The table "Einwirkungen" numbers the load cases the rows use 1 to n;
    // a load case it holds without an action is not saved.
    const int counted = static_cast<int>(cases.size());
    const std::vector<CLKData::LK_LastfallType>& lastfaelle = lk.lastfaelle;
    for (int lf : cases) {
        const auto entry = std::find_if(lastfaelle.begin(), lastfaelle.end(),
                                        [lf](const CLKData::LK_LastfallType& l) { return l.lf == lf; });
        if (lf > counted) {
            m.push_back(FormatTextV(RovaText("Der Lastfall %d steht nicht in der Tabelle \"Einwirkungen\" (sie "
                                             "zählt die Lastfälle 1 bis %d): bitte die Lastfälle der Lasten von 1 an "
                                             "ohne Lücke nummerieren."),
                                    lf, counted));
        } else if (entry == lastfaelle.end() || entry->einw <= 0) {
            m.push_back(FormatTextV(RovaText("Der Lastfall %d gehört zu keiner Einwirkung: bitte in der Tabelle "
                                             "\"Einwirkungen\" seine Einwirkung wählen."),
                                    lf));
        } else if (lk.FindEinwirkung(entry->einw).einw != entry->einw) {
            m.push_back(FormatTextV(RovaText("Der Lastfall %d gehört zur Einwirkung %d, die noch nicht definiert ist: "
                                             "bitte \"Einwirkungskomb. bilden\" und die Lastkollektive neu wählen."),
                                    lf, entry->einw));
        } else if (std::string formed = RovaFormedWithMessage(d, lk, lf, entry->einw); !formed.empty()) {
            m.push_back(std::move(formed));
        }
    }
    return m;
}

std::string RovaFormedWithMessage(const RovaInput& d, const CLKData& lk, int lf, int einw) {
    // Without a collective nothing was formed that could disagree.
    if (d.m_Belastungsart != 0 || d.m_RovaLastdaten.empty()) return {};
    const std::vector<int> formed = lk.EinwirkungenGebildetMit(lf);
    if (formed.size() == 1 && formed.front() == einw) return {};
    const auto other = std::find_if(formed.begin(), formed.end(), [einw](int a) { return a != einw; });
    if (other == formed.end())
        return FormatTextV(RovaText("Der Lastfall %d gehört zur Einwirkung %d, die Lastkollektive sind aber ohne ihn "
                                    "gebildet: bitte \"Einwirkungskomb. bilden\" und die Lastkollektive neu wählen."),
                           lf, einw);
    return FormatTextV(RovaText("Der Lastfall %d gehört zur Einwirkung %d, die Lastkollektive sind aber mit ihm in der "
                                "Einwirkung %d gebildet: bitte \"Einwirkungskomb. bilden\" und die Lastkollektive neu "
                                "wählen."),
                       lf, einw, *other);
}

// The ranges are the module's table (RovaFields.cpp).
std::vector<std::string> RovaRangeMessages(const RovaInput& d, const RovaKeptInput& kept) {
    std::vector<std::string> m;
    auto add = [&m](std::string message) {
        if (!message.empty()) m.push_back(std::move(message));
    };
    // A field of the table with its label completed by the caller.
    auto check = [&add](const FieldRange& f, const std::string& label, double value) {
        add(FieldOutOfRange(f, label, value));
    };
    // An exposure class outside its list is neither reset nor calculated.
    add(kept.m_expositionsKlassen.ReadFaultMessage());
    char beton[kMaxBetonNamen][kNamenLaenge];
    char stahl[kMaxStahlNamen][kNamenLaenge];
    int anzBeton = 0, anzStahl = 0;
    HoleMaterialNamen(d.KernelCode(), beton, stahl, anzBeton, anzStahl);
    if (anzBeton > 0 && anzStahl > 0) {
        add(IndexOutOfRange(RovaText("Beton \"BetonID\""), d.m_BetonID, 0, anzBeton - 1));
        add(IndexOutOfRange(RovaText("Biegestahl \"BiegeStahlID\""), d.m_BiegeStahlID, 0, anzStahl - 1));
        add(IndexOutOfRange(RovaText("Schubstahl \"SchubStahlID\""), d.m_SchubStahlID, 0, anzStahl - 1));
    }
    // An empty list names the database; a value of the chosen materials that
    // is no positive number in the code tables' range is never designed with.
    add(KernelMaterialMeldung(d.KernelCode(), d.m_BetonID, d.m_BiegeStahlID));
    if (d.m_SchubStahlID != d.m_BiegeStahlID) add(KernelMaterialMeldung(d.KernelCode(), d.m_BetonID, d.m_SchubStahlID));
    // Each table's rows in table order, the label completed as it names the value.
    RovaSystemFields().OutOfRange(d, kept, [&](const FieldRange& f, double v) { check(f, RovaText(f.label), v); });
    auto list = [&check](const FieldRange& f, std::size_t i, double value) {
        check(f, FormatTextV(RovaText(f.label), static_cast<int>(i + 1)), value);
    };
    const FieldRange& masse = RovaListField("MassLiniendaten", "Wert");
    for (std::size_t i = 0; i < d.m_MassLiniendaten.size(); ++i) list(masse, i, d.m_MassLiniendaten[i].GetValue());
    const FieldRange& kanten = RovaListField("Liniendaten", "Wert");
    for (std::size_t i = 0; i < d.m_Liniendaten.size(); ++i) list(kanten, i, d.m_Liniendaten[i].GetValue());
    const FieldRange& py = RovaListField("system", "SchubPX");
    const FieldRange& pz = RovaListField("system", "SchubPY");
    for (std::size_t i = 0; i < d.m_SchubPX.size(); ++i) {
        list(py, i, d.m_SchubPX[i]);
        list(pz, i, i < d.m_SchubPY.size() ? d.m_SchubPY[i] : 0.0);
    }
    RovaSystemValues().OutOfRange(d, kept, [&](const FieldRange& f, double v) { check(f, RovaText(f.label), v); });
    // A load's label names its value and its collective or row: "Last %s der
    // Kombination %d", "Gruppe der Kombination %d".
    auto numbered = [&check](int nummer) {
        return [&check, nummer](const FieldRange& f, double v) {
            const std::string label = RovaText(f.label);
            check(f, std::string_view(f.label).find("%s") != std::string_view::npos
                         ? FormatTextV(label, f.key, nummer)
                         : FormatTextV(label, nummer),
                  v);
        };
    };
    for (const CRovaCalcData::RovaLasten& k : d.m_RovaLastdaten)
        RovaCollectiveFields().OutOfRange(k, numbered(k.Nummer));
    for (const CRovaCalcData::GridLasten& row : d.m_GridLastdaten)
        RovaLoadRowFields().OutOfRange(row, numbered(row.Nummer));
    RovaSituationFields().OutOfRange(d, [&](const FieldRange& f, double v) { check(f, RovaText(f.label), v); });
    if (d.m_Querschnitt == CRovaCalcData::kPlatte || d.m_Flaebem != 0) {
        // The layer the message names: the diameter by its key
        // ("durch_unten_u"), the others by the layer ("unten u" for
        // "abst_unten_u"); the directions name themselves.
        RovaPlateFields().OutOfRange(d, [&](const FieldRange& f, double v) {
            const std::string_view key = f.key;
            std::string lage(key.substr(key.find('_') + 1));
            if (const std::size_t space = lage.find('_'); space != std::string::npos) lage[space] = ' ';
            const std::string label = RovaText(f.label);
            if (key.substr(0, 4) == "alfa")
                check(f, label, v);
            else
                check(f, FormatTextV(label, key.substr(0, 5) == "durch" ? std::string(key) : lage), v);
        });
        RovaPlateDesignField().OutOfRange(d, [&](const FieldRange& f, double v) { check(f, RovaText(f.label), v); });
    }
    return m;
}

std::string RovaCheckInput(const CRovaCalcData& d) {
    const int kind = d.rec.ein.m_Querschnitt;
    if (kind == CRovaCalcData::kDoppelT || kind == CRovaCalcData::kAllgemein)
        return FormatTextV(RovaText("Für den Querschnitt \"%s\" gibt es keine Bemessung: bemessen werden Rechteck, "
                                    "Plattenbalken, Kreis, Kreisring und Platte/Schale, jeweils als neue Position "
                                    "ihres Programms (ROVA B1, B2, B4)."),
                           RovaText(kind == CRovaCalcData::kDoppelT ? "Doppel-T" : "Allgemeiner Querschnitt"));
    if (kind < CRovaCalcData::kRechteck || kind > CRovaCalcData::kPlatte)
        return FormatTextV(RovaText("Unbekannte Querschnittsart %d."), kind);
    if (!d.rec.ein.m_Lesefehler.empty()) return d.ReadFaultMessage();

    // The stored values the kind needs.
    const std::size_t masse = d.rec.ein.m_MassLiniendaten.size(), linien = d.rec.ein.m_Liniendaten.size();
    std::size_t needMasse = 0, needLinien = 0;
    if (isRectangular(kind)) needMasse = 2;
    if (kind == CRovaCalcData::kPlattenbalken) needMasse = kPlattenbalkenMasse, needLinien = kPlattenbalkenKanten;
    if (kind == CRovaCalcData::kKreis) needLinien = 1;
    if (kind == CRovaCalcData::kKreisring) needLinien = 2;
    if (masse < needMasse)
        return FormatTextV(RovaText("Es fehlen Abmessungen des Querschnitts: %d von %d sind eingegeben."),
                           static_cast<int>(masse), static_cast<int>(needMasse));
    if (linien < needLinien)
        return FormatTextV(RovaText("Es fehlen Kantenwerte des Querschnitts: %d von %d sind eingegeben."),
                           static_cast<int>(linien), static_cast<int>(needLinien));
    for (const std::string& name : d.rec.ein.m_Namen)
        if (!name.empty()) return FormatTextV(RovaText("Die Abmessung \"%s\" ist noch nicht eingegeben."), name);

    bool positiv = true;
    if (isRectangular(kind)) positiv = d.rec.ein.m_MassLiniendaten[0] > 0.0 && d.rec.ein.m_MassLiniendaten[1] > 0.0;
    if (kind == CRovaCalcData::kKreis) positiv = d.rec.ein.m_Liniendaten[0] > 0.0;
    if (kind == CRovaCalcData::kKreisring)
        positiv = d.rec.ein.m_Liniendaten[0] > 0.0 && d.rec.ein.m_Liniendaten[1] >= 0.0 &&
                  d.rec.ein.m_Liniendaten[1] < d.rec.ein.m_Liniendaten[0];
    if (kind == CRovaCalcData::kPlattenbalken)
        for (std::size_t i = 0; i < kPlattenbalkenMasse; ++i)
            positiv = positiv && d.rec.ein.m_MassLiniendaten[i] >= 0.0;
    if (!positiv) return RovaText("Die Abmessungen des Querschnitts müssen größer als 0 sein.");

    const KernelForm form = formOf(kind);
    if (d.rec.ein.m_Flaebem == 0 && d.rec.ein.m_SchubPX.size() < static_cast<std::size_t>(form.schubPunkte))
        return FormatTextV(RovaText("Es fehlen Koordinaten des Ersatzhohlkastens für Schub und Torsion: %d von %d "
                                    "Punkten sind eingegeben."),
                           static_cast<int>(d.rec.ein.m_SchubPX.size()), form.schubPunkte);

    // A section is designed from its bars: without any, the kernel has no
    // steel whose strain or area it could find.
    if (d.rec.ein.m_Flaebem == 0 && d.rec.ein.m_Rand.empty())
        return RovaText("Der Querschnitt hat keine Bewehrung: bitte mindestens eine Kantenbewehrung eingeben "
                        "(System, \"1. Kantenbewehrung\").");

    std::set<int> kanten;
    for (const CRovaCalcData::QData::S_Rand& r : d.rec.ein.m_Rand)
        if (!kanten.insert(r.kante).second)
            return FormatTextV(RovaText("Die Kante %d hat mehr als eine Randbewehrung."), static_cast<int>(r.kante));

    // A load left out of every combination is named before anything else is
    // said of the collectives formed from them.
    if (const std::vector<std::string> lastfaelle = RovaLoadCaseMessages(d.rec.ein, d.m_lkData); !lastfaelle.empty())
        return lastfaelle.front();
    bool gewaehlt = false;
    for (const CRovaCalcData::RovaLasten& k : d.rec.ein.m_RovaLastdaten)
        for (const int* s : k.Schalter()) gewaehlt = gewaehlt || *s != 0;
    if (!gewaehlt) return RovaText(kNoCheckChosen);
    // After the checks above, which say what they find in their own words.
    if (const std::vector<std::string> bereich = RovaRangeMessages(d.rec.ein, d.rec.kept); !bereich.empty())
        return bereich.front();
    // Bars and the hollow box where the kernel will take them: nothing of
    // the concrete's reinforcement is moved or merged without a word; a
    // section too small for its bars is named by its dimension, before
    // anything says where single bars would lie.
    if (std::string message = RovaSectionBarsMessage(d.rec.ein); !message.empty()) return message;
    return RovaHollowBoxMessage(d.rec.ein);
}

namespace {

// The kernel input's head: code, section form, materials, the dimensions or
// the diameter, and the ring's hole.
void writeSectionHead(const RovaInput& d, FILE* f, const KernelForm& form) {
    const int kind = d.m_Querschnitt;
    auto masse = [&](std::size_t i) { return d.m_MassLiniendaten.at(i).GetValue(); };
    auto linie = [&](std::size_t i) { return d.m_Liniendaten.at(i).GetValue(); };

    std::fprintf(f, " %d %d %d %d %d\n", d.KernelCode(), form.typ, form.werte, 0, 0);
    std::fprintf(f, " %d %d %d\n", d.m_BetonID, 0, d.m_BiegeStahlID);
    if (isRectangular(kind)) {
        std::fprintf(f, " %lf %lf\n", masse(1), masse(0));
    } else if (kind == CRovaCalcData::kPlattenbalken) {
        for (std::size_t i = 0; i < kPlattenbalkenMasse; ++i) std::fprintf(f, " %lf", masse(i));
        std::fprintf(f, "\n");
    } else {
        std::fprintf(f, " %lf\n", linie(0));
    }
    if (isRectangular(kind) || kind == CRovaCalcData::kPlattenbalken) std::fprintf(f, " %lf\n", 0.0);
    if (kind == CRovaCalcData::kKreisring) {
        std::fprintf(f, " %d\n", 1);
        std::fprintf(f, " %d\n", 0);
        std::fprintf(f, " %lf %lf %lf %lf\n", 0.0, 0.0, linie(1) * 0.5, 0.0);
    } else {
        std::fprintf(f, " %d\n", 0);
    }
}

// The hollow box for shear and torsion: a plate's points are all zero.
void writeShearBox(const RovaInput& d, const RovaKeptInput& kept, FILE* f, const KernelForm& form) {
    const bool platte = d.m_Flaebem != 0;
    const int schubTyp = platte ? 0 : (d.m_SchubNachweisTyp == 1 ? 2 : 1);
    // The box as designed: under SIA 262 with the wall the code allows.
    const RovaShearBox box = RovaDesignShearBox(d);
    std::fprintf(f, " %d %lf %d %d %d %d %lf %lf %d\n", form.schubPunkte, box.teff, schubTyp, 0, 0, 0,
                 kept.m_SchubTheta, 0.0, box.divisor);
    for (int i = 0; i < form.schubPunkte; ++i) {
        if (platte)
            std::fprintf(f, " 0.0 0.0\n");
        else
            std::fprintf(f, " %lf %lf\n", box.py.at(static_cast<std::size_t>(i)), box.pz.at(static_cast<std::size_t>(i)));
    }
}

// The edge records in the kernel's order of edges, one line each (zeros for
// an edge without a record); the pass with the maximum required
// reinforcement raises the design groups, and each pass counts the areas it
// writes into the state.
void writeEdgeRecords(const RovaInput& d, FILE* f, RovaPassState& s) {
    const std::vector<int> edges = RovaKernelEdges(d);
    std::fprintf(f, " %d %d\n", static_cast<int>(edges.size()), 0);
    // What a design group holds: its records' areas summed; a circle's or
    // ring's group is one bar to a record, compared bar by bar, its largest
    // record's; -1 when it has none.
    const bool jeStab = RovaRoundSection(d.m_Querschnitt);
    auto halten = [jeStab](double& vorh, double as) {
        vorh = vorh < 0.0 ? as : jeStab ? std::max(vorh, as) : vorh + as;
    };
    // The record written for edge e (at most one), the end when none.
    auto recordOf = [&d](int e) {
        return std::find_if(d.m_Rand.begin(), d.m_Rand.end(),
                            [e](const CRovaCalcData::QData::S_Rand& x) { return x.kante == e; });
    };
    auto gruppeVon = [&](int eigenschaft) {
        double vorh = -1.0;
        for (int e : edges)
            if (const auto r = recordOf(e); r != d.m_Rand.end() && r->eigenschaft == eigenschaft) halten(vorh, r->as);
        return vorh;
    };
    // The pass with the maximum required reinforcement raises each group to
    // what it needs: a circle's or ring's bars each to the area a bar needs,
    // the records of another section all by the group's factor, so that
    // their sum is the area needed (each record raised to the whole would lay
    // it once per record).
    auto faktor = [&](double erf, int eigenschaft) {
        const double vorh = gruppeVon(eigenschaft);
        return !jeStab && vorh > 0.0 && erf > vorh ? erf / vorh : 1.0;
    };
    const double faktorUnten = s.maxPass ? faktor(s.erfUnten, 1) : 1.0;
    const double faktorOben = s.maxPass ? faktor(s.erfOben, 2) : 1.0;
    s.maxUnten = s.maxOben = -1.0;
    for (int e : edges) {
        const auto r = recordOf(e);
        if (r == d.m_Rand.end()) {
            std::fprintf(f, " %d %d %d %d %d %d %lf %lf %lf %lf %lf\n", 0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0);
            continue;
        }
        double as = r->as;
        if (s.maxPass && jeStab) {
            if (r->eigenschaft == 1) as = std::max(as, s.erfUnten);
            if (r->eigenschaft == 2) as = std::max(as, s.erfOben);
        } else if (s.maxPass) {
            if (r->eigenschaft == 1) as *= faktorUnten;
            if (r->eigenschaft == 2) as *= faktorOben;
        }
        // Each pass counts the areas it writes.
        if (r->eigenschaft == 1) halten(s.maxUnten, as);
        if (r->eigenschaft == 2) halten(s.maxOben, as);
        const int berechnen = !s.maxPass && r->modus == 0 ? 1 : 0;
        const double achsabstand = r->c + r->durchmesser * 0.05;
        std::fprintf(f, " %d %d %d %d %d %d %lf %lf %lf %lf %lf\n", d.m_BiegeStahlID, berechnen, r->eigenschaft,
                     r->durchmesserIndex, r->verteilung, 0, r->abstand, as, achsabstand, 0.0, 100.0);
    }
}

}  // namespace

bool RovaWriteKernelInput(const RovaInput& d, const RovaKeptInput& kept, FILE* f, RovaPassState& s) {
    const KernelForm form = formOf(d.m_Querschnitt);
    writeSectionHead(d, f, form);
    writeShearBox(d, kept, f, form);
    writeEdgeRecords(d, f, s);
    std::fprintf(f, " %d\n", 0);
    std::fprintf(f, " %d %d\n", 0, 0);
    return std::ferror(f) == 0 && std::fflush(f) == 0;
}
