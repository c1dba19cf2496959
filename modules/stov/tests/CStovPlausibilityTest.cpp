// The checks before a stairs calculation, one case table: which input gives
// which message, of which kind, at which tab, row and column.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "helpers/NormCode.h"
#include "materials/CMateHandler.h"
#include "stov/CStovData.h"
#include "ui/CPlauCtrlV2.h"

namespace {

using Lauf = CStovData::StovLauf;
using Pode = CStovData::StovPode;

// 3.00 m with landing portions of 0.50 m and 25 cm treads: eight treads exactly.
Lauf validFlight(const std::string& name) {
    Lauf l;
    l.bezeichnung = name;
    l.quer_h = 16;
    l.quer_d = 13;
    l.geom_laenge = 3.0;
    l.geom_breite = 1.2;
    l.geom_steigung = 17.5;
    l.geom_auftritt = 25;
    l.lpu = 0.5;
    l.lpo = 0.5;
    l.last_putz_lauf = 1.5;
    l.last_putz_podest = 1.2;
    l.last_nutz_lauf = 3.5;
    l.last_nutz_podest = 3.5;
    l.geom_u_einsp = 0;
    l.geom_o_einsp = 50;
    return l;
}

// 2.60 m long for stairs 1.20 m wide, 0.05 m from the edge: 2 × 1.25 = 2.50.
Pode validLanding(const std::string& name) {
    Pode p;
    p.bezeichnung = name;
    p.quer_h = 18;
    p.quer_d = 15;
    p.geom_laenge = 2.6;
    p.geom_breite = 1.5;
    p.geom_stov_breite = 1.2;
    p.geom_abst = 0.05;
    p.last_putz = 1.2;
    p.last_nutz = 3.5;
    return p;
}

// The database's default concrete and steel of the position's code for
// flights and landings, as a new position has them.
void knownMaterials(CStovData& d) {
    const std::string code = NormCodeToName(d.m_norm.Number(), 0);
    d.m_mate.beton_lauf_gruppe = d.m_mate.beton_pode_gruppe = "Normalbeton";
    d.m_mate.beton_lauf = d.m_mate.beton_pode = mateHandler.GetDefaultObjectName("Beton", "Normalbeton", code);
    d.m_mate.betonstahl_lauf = d.m_mate.betonstahl_pode = mateHandler.GetDefaultObjectName("Stahl", "Betonstahl", code);
}

struct Expected {
    int kind;
    std::string text;
    int tab;
    int row;
    int column;
};

constexpr int E = CPlauCtrlV2::kError;
constexpr int W = CPlauCtrlV2::kWarning;

struct Case {
    const char* name;
    std::function<void(CStovData&)> edit;
    std::vector<Expected> messages;
};

std::string inL1(const std::string& text) { return text + " in \"L1\""; }
std::string inP1(const std::string& text) { return text + " in \"P1\""; }

// The position every case edits: one valid flight L1 and one valid landing P1.
void onlyL1(CStovData& d) { d.m_pode.clear(); }
Lauf& l1(CStovData& d) { return d.m_lauf[0]; }
Pode& p1(CStovData& d) { return d.m_pode[0]; }

// The tread warning of a flight 3.00 m long with landing parts of 0.50 m
// and treads of 28 cm.
const std::string kTreads28 =
    "LAUF Differenz zwischen Gesamtlänge und Einzellängen beträgt 4.0 cm in \"L1\": der geneigte Teil (Gesamtlänge "
    "3.00 m - Podestlängen 1.00 m) = 2.00 m ist kein Vielfaches des Auftritts 28.0 cm; Gesamtlänge um 4.0 cm auf "
    "2.96 m verkleinern (7 Auftritte) oder um 24.0 cm auf 3.24 m vergrößern (8 Auftritte)";

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"empty position", [](CStovData& d) { d.m_lauf.clear(); d.m_pode.clear(); }, {}},
        {"valid flight and landing", [](CStovData&) {}, {}},
        // Flight checks 1 to 14, each alone where the input allows it.
        {"flight without depth", [](CStovData& d) { l1(d).quer_h = 0; l1(d).quer_d = 0; },
         {{E, inL1("LAUF Gesamthöhe des Laufs nicht definiert"), 2, 1, 1},
          {E, inL1("LAUF statische Nutzhöhe nicht definiert"), 2, 2, 1}}},
        // Bars at the effective depth d lie inside the slab only below its
        // total depth h: d equal to h puts them on its face. A depth typed
        // in m where the page takes cm (0,16 for 16 cm) is such a slab.
        {"effective depth above the depth", [](CStovData& d) { l1(d).quer_d = 17; },
         {{E, inL1("LAUF Der Querschnitt ist zu klein für seine Bewehrung: Gesamthöhe h = 16 cm ist nicht größer als statische Nutzhöhe d = 17 cm"), 2, 2, 1}}},
        {"effective depth equal to the depth", [](CStovData& d) { l1(d).quer_d = 16; },
         {{E, inL1("LAUF Der Querschnitt ist zu klein für seine Bewehrung: Gesamthöhe h = 16 cm ist nicht größer als statische Nutzhöhe d = 16 cm"), 2, 2, 1}}},
        {"effective depth just below the depth", [](CStovData& d) { l1(d).quer_d = 15.99; }, {}},
        {"depth typed in m", [](CStovData& d) { l1(d).quer_h = 0.16; },
         {{E, inL1("LAUF Der Querschnitt ist zu klein für seine Bewehrung: Gesamthöhe h = 0.16 cm ist nicht größer als statische Nutzhöhe d = 13 cm"), 2, 2, 1}}},
        {"a missing depth named once, not also as too small", [](CStovData& d) { l1(d).quer_h = -1; },
         {{E, inL1("LAUF Gesamthöhe des Laufs nicht definiert"), 2, 1, 1}}},
        {"no length", [](CStovData& d) { l1(d).geom_laenge = 0; l1(d).lpu = 0; l1(d).lpo = 0; },
         {{E, inL1("LAUF Gesamtlänge nicht definiert"), 2, 1, 1}}},
        {"no width", [](CStovData& d) { l1(d).geom_breite = 0; },
         {{E, inL1("LAUF Breite nicht definiert"), 2, 2, 1}}},
        {"no riser", [](CStovData& d) { l1(d).geom_steigung = -17.5; },
         {{E, inL1("LAUF Steigung nicht definiert"), 2, 3, 1}}},
        // Without a tread the deviation is not checked.
        {"no tread", [](CStovData& d) { l1(d).geom_auftritt = 0; },
         {{E, inL1("LAUF Auftritt nicht definiert"), 2, 4, 1}}},
        {"landing portions longer than the flight", [](CStovData& d) { l1(d).lpu = 2.0; l1(d).lpo = 1.5; },
         // 2.00 + 1.50 = 3.50 m of landing parts on a flight 3.00 m long: 0.50 m too short.
         {{E, inL1("LAUF Gesamtlänge 3.00 m < Teillängen 3.50 m (Podestlänge unten 2.00 m + oben 1.50 m): "
                   "Gesamtlänge um mindestens 0.50 m vergrößern oder die Podestlängen verkleinern"),
           2, 1, 1}}},
        {"no finishes on the flight", [](CStovData& d) { l1(d).last_putz_lauf = 0; },
         {{E, inL1("LAUF Gewicht Putz&Belag auf Lauf nicht definiert"), 2, 1, 1}}},
        {"no finishes on the landing portions", [](CStovData& d) { l1(d).last_putz_podest = 0; },
         {{E, inL1("LAUF Gewicht Putz&Belag auf Podest nicht definiert"), 2, 1, 2}}},
        {"no imposed load on the flight", [](CStovData& d) { l1(d).last_nutz_lauf = 0; },
         {{E, inL1("LAUF Nutzlast auf Lauf nicht definiert"), 2, 2, 1}}},
        {"no imposed load on the landing portions", [](CStovData& d) { l1(d).last_nutz_podest = 0; },
         {{E, inL1("LAUF Nutzlast auf Podest nicht definiert"), 2, 2, 2}}},
        // A flight without landing parts needs no loads on them: 3.00 m of
        // 25 cm treads is twelve treads exactly, so nothing is said.
        {"no landing parts and no loads on them",
         [](CStovData& d) {
             l1(d).lpu = 0;
             l1(d).lpo = 0;
             l1(d).last_putz_podest = 0;
             l1(d).last_nutz_podest = 0;
         },
         {}},
        // One landing part of 0.50 m (2.50 m inclined, ten treads) asks for both.
        {"one landing part and no loads on it",
         [](CStovData& d) {
             l1(d).lpo = 0;
             l1(d).last_putz_podest = 0;
             l1(d).last_nutz_podest = 0;
         },
         {{E, inL1("LAUF Gewicht Putz&Belag auf Podest nicht definiert"), 2, 1, 2},
          {E, inL1("LAUF Nutzlast auf Podest nicht definiert"), 2, 2, 2}}},
        {"a flight without a name", [](CStovData& d) { l1(d).bezeichnung = ""; },
         {{E, "LAUF Bezeichnung des 1. Laufs nicht definiert", 2, -1, -1}}},
        {"fixity of 100 % at both ends", [](CStovData& d) { l1(d).geom_u_einsp = 100; l1(d).geom_o_einsp = 100; }, {}},
        {"lower fixity above 100 %", [](CStovData& d) { l1(d).geom_u_einsp = 100.5; },
         {{E, inL1("LAUF Einspannungsgrad unten = 100.5 % liegt nicht zwischen 0 und 100 %"), 2, 5, 1}}},
        {"upper fixity above 100 %", [](CStovData& d) { l1(d).geom_o_einsp = 100.5; },
         {{E, inL1("LAUF Einspannungsgrad oben = 100.5 % liegt nicht zwischen 0 und 100 %"), 2, 5, 2}}},
        // Check 16, the treads: 2.00 m of 28 cm treads leave 4 cm (7 × 0.28 =
        // 1.96 and 8 × 0.28 = 2.24); a warning, so the check still passes. It
        // says which length to change and by how much: the total length 4 cm
        // shorter (2.96 m) or 24 cm longer (3.24 m).
        {"treads of 28 cm", [](CStovData& d) { onlyL1(d); l1(d).geom_auftritt = 28; },
         {{W, kTreads28, 2, 1, 1}}},
        {"treads of 28 cm as a formula",
         [](CStovData& d) { onlyL1(d); l1(d).geom_auftritt.SetText("14*2"); l1(d).geom_laenge.SetText("2+1"); },
         {{W, kTreads28, 2, 1, 1}}},
        // 1.996 m and 2.006 m of 25 cm treads: 4 mm pass, 6 mm are reported
        // (8 × 0.25 = 2.00: 0.6 cm shorter, to 3.00 m; 9 × 0.25 = 2.25: 24.4 cm longer, to 3.25 m).
        {"treads off by 4 mm", [](CStovData& d) { l1(d).geom_laenge = 2.996; }, {}},
        {"treads off by 6 mm", [](CStovData& d) { l1(d).geom_laenge = 3.006; },
         {{W,
           "LAUF Differenz zwischen Gesamtlänge und Einzellängen beträgt 0.6 cm in \"L1\": der geneigte Teil "
           "(Gesamtlänge 3.01 m - Podestlängen 1.00 m) = 2.01 m ist kein Vielfaches des Auftritts 25.0 cm; "
           "Gesamtlänge um 0.6 cm auf 3.00 m verkleinern (8 Auftritte) oder um 24.4 cm auf 3.25 m vergrößern (9 "
           "Auftritte)",
           2, 1, 1}}},
        // Names compared without regard to case: one error for each flight.
        {"flights L1 and l1",
         [](CStovData& d) { d.m_lauf.push_back(validFlight("l1")); },
         {{E, "LAUF Unterpositionsnamen müssen unterschiedlich sein", 2, -1, -1},
          {E, "LAUF Unterpositionsnamen müssen unterschiedlich sein", 2, -1, -1}}},
        {"flights L1 and L2", [](CStovData& d) { d.m_lauf.push_back(validFlight("L2")); }, {}},
        // Names whose picture files would meet are no identical names: their
        // pictures are numbered apart.
        {"flights L 1, L_1 and L/1",
         [](CStovData& d) {
             for (const char* name : {"L 1", "L_1", "L/1"}) d.m_lauf.push_back(validFlight(name));
         },
         {}},
        // Landing checks 1 to 10.
        {"landing without depth", [](CStovData& d) { p1(d).quer_h = 0; },
         {{E, inP1("PODE Gesamthöhe des Podests nicht definiert"), 3, 1, 1}}},
        {"landing without effective depth", [](CStovData& d) { p1(d).quer_d = 0; },
         {{E, inP1("PODE statische Nutzhöhe nicht definiert"), 3, 2, 1}}},
        {"landing effective depth above the depth", [](CStovData& d) { p1(d).quer_d = 18.5; },
         {{E, inP1("PODE Der Querschnitt ist zu klein für seine Bewehrung: Gesamthöhe h = 18 cm ist nicht größer als statische Nutzhöhe d = 18.5 cm"), 3, 2, 1}}},
        {"landing without length", [](CStovData& d) { p1(d).geom_laenge = 0; },
         {{E, inP1("PODE Länge nicht definiert"), 3, 1, 1},
          {E, inP1("PODE Länge < 2*(Treppenbreite+Randabstand)"), 3, 1, 1}}},
        {"landing without width", [](CStovData& d) { p1(d).geom_breite = 0; },
         {{E, inP1("PODE Breite nicht definiert"), 3, 2, 1}}},
        {"landing without stair width", [](CStovData& d) { p1(d).geom_stov_breite = 0; },
         {{E, inP1("PODE Treppenbreite nicht definiert"), 3, 3, 1}}},
        {"landing without finishes", [](CStovData& d) { p1(d).last_putz = 0; },
         {{E, inP1("PODE Gewicht Putz&Belag nicht definiert"), 3, 1, 1}}},
        {"landing without imposed load", [](CStovData& d) { p1(d).last_nutz = 0; },
         {{E, inP1("PODE Nutzlast nicht definiert"), 3, 2, 1}}},
        // 2 × (0.90 + 0.15) = 2.10 > 2.00.
        {"landing too short for its stairs",
         [](CStovData& d) { p1(d).geom_laenge = 2.0; p1(d).geom_stov_breite = 0.9; p1(d).geom_abst = 0.15; },
         {{E, inP1("PODE Länge < 2*(Treppenbreite+Randabstand)"), 3, 1, 1}}},
        // No value printed 0.00 passes a bound: each field's least value is
        // the least that means something (a width a centimetre, as the
        // report prints metres with two decimals; a riser a millimetre); 0
        // where it stands for "none" (no reinforcement chosen), but nothing
        // between. A chosen 1e-320 cm²/m ran the landing's crack check for 20 s.
        {"flight width printed 0.00 m", [](CStovData& d) { l1(d).geom_breite = 0.004; },
         {{E, inL1("LAUF Breite = 0.004 m liegt nicht zwischen 0.01 und 100 m"), 2, 2, 1}}},
        {"riser of 1e-320 cm", [](CStovData& d) { l1(d).geom_steigung = 1e-320; },
         {{E, inL1("LAUF Steigung = 1e-320 cm liegt nicht zwischen 0.1 und 100 cm"), 2, 3, 1}}},
        {"flight chosen reinforcement of a hundredth", [](CStovData& d) { l1(d).bewe_mitte_gew_as1 = 0.01; }, {}},
        {"landing chosen reinforcement of 1e-320",
         [](CStovData& d) { p1(d).bewe_mxr_gew_as1 = 1e-320; },
         {{E, inP1("PODE gewählte Bewehrung mx,Rand as1 = 1e-320 cm²/m ist weder 0 noch zwischen 0.01 und 1000 cm²/m"),
           3, 3, 1}}},
        {"landing edge distance printed 0.00 m", [](CStovData& d) { p1(d).geom_abst = 0.004; },
         {{E, inP1("PODE Randabstand = 0.004 m ist weder 0 noch zwischen 0.01 und 100 m"), 3, 1, 1}}},
        // The creep coefficient the material page enters, in per mille.
        {"creep coefficient of 20 per mille", [](CStovData& d) { d.m_mate.epsL = 20.0; },
         {{E, "LAUF Endkriechzahl = 20 ‰ liegt nicht zwischen 0 und 10 ‰", 1, -1, -1}}},
        // Stored as the ratio 1e308, a thousand times that in per mille is no
        // number: it is named as the file has it, never as "inf".
        {"creep coefficient stored as the ratio 1e308",
         [](CStovData& d) { d.m_mate.epsL = std::numeric_limits<double>::infinity(); d.m_mate.epsLStored = "1e308"; },
         {{E, "LAUF Endkriechzahl = 1e308 · 1000 ‰ (als Verhältnis gespeichert) liegt nicht zwischen 0 und 10 ‰", 1,
           -1, -1}}},
        {"landings P1 and p1", [](CStovData& d) { d.m_pode.push_back(validLanding("p1")); },
         {{E, "PODE Unterpositionsnamen müssen unterschiedlich sein", 3, -1, -1},
          {E, "PODE Unterpositionsnamen müssen unterschiedlich sein", 3, -1, -1}}},
    };
    return table;
}

}  // namespace

TEST(CStovDataPlausibility, FindsEachFaultWithItsTarget) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        CStovData data;
        data.m_lauf.push_back(validFlight("L1"));
        data.m_pode.push_back(validLanding("P1"));
        knownMaterials(data);
        c.edit(data);
        CPlauCtrlV2 list;
        list.AddGridMessage(E, "stale", 0, nullptr, 0, 0);
        const bool passed = data.CheckPlausibility(list, 0);
        bool errors = false;
        ASSERT_EQ(list.GetCount(), static_cast<int>(c.messages.size()));
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            const Expected& e = c.messages[i];
            const CPlauCtrlV2::CMessage m = list.GetMessage(static_cast<int>(i));
            EXPECT_EQ(m.kind, e.kind);
            EXPECT_EQ(m.text, e.text);
            EXPECT_EQ(m.tab, e.tab);
            EXPECT_EQ(m.row, e.row);
            EXPECT_EQ(m.column, e.column);
            EXPECT_EQ(m.grid, nullptr);  // no main dialog
            errors = errors || e.kind == E;
        }
        EXPECT_EQ(passed, !errors);
        EXPECT_EQ(list.m_pMainDlg, nullptr);
    }
}

// Every record is checked, each with its own name in the texts.
TEST(CStovDataPlausibility, ChecksEveryRecordInOrder) {
    CStovData data;
    data.m_lauf = {validFlight("L1"), validFlight("L2"), validFlight("L3")};
    data.m_lauf[0].geom_breite = 0;
    data.m_lauf[2].geom_breite = 0;
    data.m_lauf[2].geom_auftritt = 28;
    data.m_pode = {validLanding("P1"), validLanding("P2")};
    data.m_pode[1].last_nutz = 0;
    knownMaterials(data);
    CPlauCtrlV2 list;
    EXPECT_FALSE(data.CheckPlausibility(list, 0));
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetMessage(0).text, "LAUF Breite nicht definiert in \"L1\"");
    EXPECT_EQ(list.GetMessage(1).text, "LAUF Breite nicht definiert in \"L3\"");
    std::string l3 = kTreads28;
    l3.replace(l3.find("\"L1\""), 4, "\"L3\"");
    EXPECT_EQ(list.GetMessage(2).text, l3);
    EXPECT_EQ(list.GetMessage(3).text, "PODE Nutzlast nicht definiert in \"P2\"");
    EXPECT_EQ(list.GetErrorCount(), 3);
    EXPECT_EQ(list.GetWarningCount(), 1);
}
