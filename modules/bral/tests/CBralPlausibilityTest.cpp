// The checks before a corbel calculation, one case table: which input gives
// which messages, in which order, at which tab, grid, row and column.
#include <gtest/gtest.h>

#include <functional>

#include "RecordingMainDialog.h"
#include "bral/CBralData.h"
#include "helpers/NormCode.h"
#include "materials/CMateHandler.h"
#include "ui/CPlauCtrlV2.h"

namespace {

using G = BralGrid;

// A corbel 60/40 cm deep, 30 cm wide, projecting 35 cm from a 40 x 60 cm
// column, and a beam end 70 cm deep and 30 cm wide with a 35 cm notch; each
// passes every check.
void validKonsole(CBralData& d) {
    CBralData::BralGeom& g = d.geom;
    g.mitkonsole = 1;
    g.breite_s = 40;
    g.dicke_s = 60;
    g.hoehea_k = 60;
    g.hoehev_k = 40;
    g.dicke_k = 30;
    g.ausk_k = 35;
    g.a_k = 20;
    g.hs_s = 5;
    g.hso_k = 5;
    g.hss_k = 5;
    g.breite_l = 15;
    g.dicke_l = 25;
    g.hoehe_l = 2;
    g.dsn_k = 45;
    g.sdsn = 1.2;
    g.sap = 1.5;
}

void validBalken(CBralData& d) {
    CBralData::BralGeom& g = d.geom;
    g.mitbalken = 1;
    g.hoehe_t = 70;
    g.breite_b = 30;
    g.hoehe_b = 35;
    g.ausk_b = 25;
    g.hs_b = 5;
    g.dsn_b = 40;
}

// The database's default concrete and steel of the position's code for
// both variants, as a new position has them.
void knownMaterials(CBralData& d) {
    const std::string code = NormCodeToName(d.m_norm.Number(), 0);
    d.mate.beton_konsole_gruppe = d.mate.beton_balken_gruppe = "Normalbeton";
    d.mate.beton_konsole = d.mate.beton_balken = mateHandler.GetDefaultObjectName("Beton", "Normalbeton", code);
    d.mate.betonstahl_konsole = d.mate.betonstahl_balken = mateHandler.GetDefaultObjectName("Stahl", "Betonstahl", code);
}

void validLoads(CBralData& d) {
    d.last.gamg = 1.35;
    d.last.gamq = 1.5;
    d.last.fvg = 200;
    d.last.fvq = 150;
}

struct Expected {
    std::string text;
    int tab;
    BralGrid grid;
    int row;
    int column;
};

struct Case {
    const char* name;
    std::function<void(CBralData&)> edit;  // applied to a position holding a valid corbel and loads
    std::vector<Expected> messages;
};

const std::vector<Expected> kNoLoads = {
    {"LAST keine Belastung eingegeben", 3, G::Last, 1, 2},
    {"LAST gamma_g <= 0", 3, G::Last, 1, 4},
    {"LAST gamma_q <= 0", 3, G::Last, 2, 4},
};

std::vector<Expected> plus(std::vector<Expected> a, const std::vector<Expected>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Back to a new position, keeping the variant flags; a new position has
// the database's default materials.
void renew(CBralData& d) {
    const int konsole = d.geom.mitkonsole, balken = d.geom.mitbalken;
    d.Reset();
    d.geom.mitkonsole = konsole;
    d.geom.mitbalken = balken;
    knownMaterials(d);
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"valid corbel", [](CBralData&) {}, {}},
        {"valid beam end", [](CBralData& d) { d.geom.mitkonsole = 0; validBalken(d); }, {}},
        {"both variants valid", [](CBralData& d) { validBalken(d); }, {}},
        // A new position: every rule on a value of 0 or less fails, none on
        // half of another value (0 is not greater than 0).
        {"new corbel", renew,
         plus({{"GEOM Stütze Breite in X <= 0", 2, G::Geom01, 1, 2},
               {"GEOM Stütze Breite in Y <= 0", 2, G::Geom01, 2, 2},
               {"GEOM Konsole Höhe Anschnitt <= 0", 2, G::Geom02, 1, 2},
               {"GEOM Konsole Höhe freies Ende <= 0", 2, G::Geom02, 4, 2},
               {"GEOM Konsole Breite in Y <= 0", 2, G::Geom02, 2, 2},
               {"GEOM Konsole Auskragung <= 0", 2, G::Geom02, 5, 2},
               {"GEOM Konsole Lastabstand vom Stützenrand <= 0", 2, G::Geom02, 7, 2},
               {"GEOM Stütze stat.Ergänzungshöhe d1 <= 0", 2, G::Geom01, 6, 2},
               {"GEOM Konsole stat.Ergänzungshöhe oben d2 <= 0", 2, G::Geom02, 3, 2},
               {"GEOM Konsole stat.Ergänzungshöhe seitlich d3 <= 0", 2, G::Geom02, 6, 2},
               {"GEOM Lagerplatte Breite in X <= 0", 2, G::Geom03, 1, 2},
               {"GEOM Lagerplatte Breite in Y <= 0", 2, G::Geom03, 2, 2},
               {"GEOM Lagerplatte Dicke <= 0", 2, G::Geom03, 3, 2},
               {"GEOM Konsole Druckstrebenneigung <= 0", 2, G::Geom01, 7, 2},
               {"GEOM Sicherheitsbeiwert für Druckstrebenneigung <= 0", 2, G::Geom04, 2, 2},
               {"GEOM Sicherheitsbeiwert für Auflagerpressung <= 0", 2, G::Geom04, 1, 2}},
              kNoLoads)},
        {"new beam end", [](CBralData& d) { d.geom.mitkonsole = 0; d.geom.mitbalken = 1; renew(d); },
         plus({{"GEOM Balken Höhe <= 0", 2, G::Geom05, 1, 2},
               {"GEOM Balken Breite in Y <= 0", 2, G::Geom05, 2, 2},
               {"GEOM Höhe der Ausklinkung <= 0", 2, G::Geom06, 2, 2},
               {"GEOM Länge der Ausklinkung <= 0", 2, G::Geom06, 3, 2},
               {"GEOM Balken stat.Ergänzungshöhe <= 0", 2, G::Geom05, 3, 2},
               {"GEOM Balken Druckstrebenneigung <= 0", 2, G::Geom05, 4, 2}},
              kNoLoads)},
        {"neither variant", [](CBralData& d) { d.Reset(); }, kNoLoads},
        {"neither variant, loads given", [](CBralData& d) { d.geom.mitkonsole = 0; d.geom.sap = -1; }, {}},
        // The column's static depth against half its widths: equal passes.
        // A depth beyond names the width and twice the depth, in the words
        // of every module's member too small for its bars.
        {"hs_s half of breite_s", [](CBralData& d) { d.geom.hs_s = 20; }, {}},
        {"hs_s a little more", [](CBralData& d) { d.geom.hs_s = 20.01; },
         {{"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Stütze Breite in X bxS = 40 cm ist nicht größer als 2 × Stütze stat. Ergänzungshöhe d1 = 2 × "
           "20.01 cm = 40.02 cm", 2, G::Geom01, 6, 2}}},
        {"hs_s over both halves", [](CBralData& d) { d.geom.hs_s = 31; },
         {{"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Stütze Breite in X bxS = 40 cm ist nicht größer als 2 × Stütze stat. Ergänzungshöhe d1 = 2 × "
           "31 cm = 62 cm", 2, G::Geom01, 6, 2},
          {"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Stütze Breite in Y byS = 60 cm ist nicht größer als 2 × Stütze stat. Ergänzungshöhe d1 = 2 × "
           "31 cm = 62 cm", 2, G::Geom01, 6, 2}}},
        {"hso_k over half the free end", [](CBralData& d) { d.geom.hso_k = 20.5; },
         {{"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Konsole Höhe freies Ende hv = 40 cm ist nicht größer als 2 × Konsole stat. Erg.-höhe oben d2 = "
           "2 × 20.5 cm = 41 cm", 2, G::Geom02, 3, 2}}},
        // The effective depth at the column's face, hc - d2, a height typed
        // in m where the page takes cm.
        {"hc below d2", [](CBralData& d) { d.geom.hoehea_k = 0.6; },
         {{"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Konsole Höhe Anschnitt hc = 0.6 cm ist nicht größer als Konsole stat. Erg.-höhe oben d2 = 5 cm", 2,
           G::Geom02, 3, 2}}},
        {"hc just above d2", [](CBralData& d) { d.geom.hoehea_k = 5.01; }, {}},
        // d3 lies in the corbel's width: a thin corbel on a wide column fails...
        {"hss_k over half a thin corbel", [](CBralData& d) { d.geom.dicke_k = 20; d.geom.hss_k = 12; },
         {{"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Konsole Breite in Y byK = 20 cm ist nicht größer als 2 × Konsole stat. Erg.-höhe seitlich d3 = 2 × "
           "12 cm = 24 cm", 2, G::Geom02, 6, 2}}},
        // ...and a wide corbel on a narrow column passes.
        {"hss_k within a wide corbel", [](CBralData& d) { d.geom.dicke_s = 20; d.geom.hs_s = 5; d.geom.hss_k = 12; }, {}},
        {"hss_k half the corbel", [](CBralData& d) { d.geom.hss_k = 15; }, {}},
        {"values by formula", [](CBralData& d) { d.geom.ausk_k.SetText("35-35"); d.geom.a_k.SetText("10*2"); },
         {{"GEOM Konsole Auskragung <= 0", 2, G::Geom02, 5, 2}}},
        {"negative bearing plate", [](CBralData& d) { d.geom.hoehe_l = -2; },
         {{"GEOM Lagerplatte Dicke <= 0", 2, G::Geom03, 3, 2}}},
        {"beam depth over half its height and width",
         [](CBralData& d) { validBalken(d); d.geom.hoehe_t = 30; d.geom.breite_b = 20; d.geom.hs_b = 15.5; },
         {{"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Balken Höhe hB = 30 cm ist nicht größer als 2 × Balken stat. Ergänzungshöhe d1 = 2 × 15.5 cm = "
           "31 cm", 2, G::Geom05, 3, 2},
          {"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Balken Breite in Y byB = 20 cm ist nicht größer als 2 × Balken stat. Ergänzungshöhe d1 = 2 × "
           "15.5 cm = 31 cm", 2, G::Geom05, 3, 2}}},
        {"beam depth half its width", [](CBralData& d) { validBalken(d); d.geom.breite_b = 10; }, {}},
        // The nib holds its tie and its chord, each d1 from a face, and the
        // strut between them: twice d1 is too little.
        {"nib twice the beam's depth", [](CBralData& d) { validBalken(d); d.geom.hoehe_b = 10; },
         {{"GEOM Der Querschnitt ist zu klein für seine Bewehrung: Ausklinkung Höhe hA = 10 cm ist nicht größer als 2 × Balken stat. Ergänzungshöhe d1 = 2 × 5 cm = "
           "10 cm", 2, G::Geom05, 3, 2}}},
        {"nib a little more", [](CBralData& d) { validBalken(d); d.geom.hoehe_b = 10.01; }, {}},
        {"loads cancelling out", [](CBralData& d) { d.last.fvg = 10; d.last.fvq = -10; },
         {{"LAST keine Belastung eingegeben", 3, G::Last, 1, 2}}},
        {"only a variable load", [](CBralData& d) { d.last.fvg = 0; }, {}},
        {"safety factors", [](CBralData& d) { d.last.gamg = 0; d.last.gamq = -1.5; },
         {{"LAST gamma_g <= 0", 3, G::Last, 1, 4}, {"LAST gamma_q <= 0", 3, G::Last, 2, 4}}},
        // A value beyond its range (only a damaged file brings one) leads to
        // the cell of the geometry page it is entered in: "Höhe oberhalb" is
        // row 4 of the column's grid, "Dicke" row 3 of the bearing plate's.
        {"column height above beyond 50 m", [](CBralData& d) { d.geom.hno_s = 6000; },
         {{"GEOM Stütze Höhe oberhalb = 6000 cm liegt nicht zwischen -5000 und 5000 cm", 2, G::Geom01, 4, 2}}},
        {"bearing plate 60 m thick", [](CBralData& d) { d.geom.hoehe_l = 6000; },
         {{"GEOM Lagerplatte Dicke = 6000 cm liegt nicht zwischen 0.1 und 5000 cm", 2, G::Geom03, 3, 2}}},
        // The safety factors belong to both variants, as the calculation
        // reads them: a beam end's is checked too (row 2, "für
        // Druckstrebennachweis").
        {"a beam end's strut factor beyond 10",
         [](CBralData& d) { validBalken(d); d.geom.mitkonsole = 0; d.geom.sdsn = 11; },
         {{"GEOM Sicherheitsbeiwert für Druckstrebennachweis = 11 liegt nicht zwischen 1 und 10", 2, G::Geom04, 2, 2}}},
        // Not checked: the notch's load distance and haunch, the column's
        // offset, height above and suspension share.
        {"unchecked values", [](CBralData& d) {
             validBalken(d);
             d.geom.a_b = -1;
             d.geom.voute_b = -1;
             d.geom.delta_s = -1;
             d.geom.hno_s = -1;
             d.geom.aufh = -50;
         }, {}},
    };
    return table;
}

}  // namespace

TEST(CBralPlausibility, CaseTable) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        CBralData data;
        RecordingMainDialog dialog;
        data.SetMainDlg(&dialog);
        validKonsole(data);
        validLoads(data);
        knownMaterials(data);
        c.edit(data);
        CPlauCtrlV2 list;
        list.AddGridMessage(CPlauCtrlV2::kError, "alt", 0, nullptr, 0, 0);  // emptied first
        const bool passed = data.CheckPlausibility(list, 0);
        EXPECT_EQ(passed, c.messages.empty());
        EXPECT_EQ(list.m_pMainDlg, &dialog.window);
        ASSERT_EQ(list.GetCount(), static_cast<int>(c.messages.size()));
        for (int i = 0; i < list.GetCount(); ++i) {
            const CPlauCtrlV2::CMessage m = list.GetMessage(i);
            const Expected& e = c.messages[static_cast<std::size_t>(i)];
            SCOPED_TRACE(e.text);
            EXPECT_EQ(m.kind, CPlauCtrlV2::kError);
            EXPECT_EQ(m.text, e.text);
            EXPECT_EQ(m.tab, e.tab);
            EXPECT_EQ(m.grid, dialog.Grid(e.grid));
            EXPECT_EQ(m.row, e.row);
            EXPECT_EQ(m.column, e.column);
        }
        EXPECT_TRUE(dialog.tabs.empty());  // the checks move nothing
    }
}

// A silent calculation has no main dialog: the list still fills and the
// check still fails, but no message leads to a grid.
TEST(CBralPlausibility, WithoutMainDialogMessagesHaveNoGrid) {
    CBralData data;
    data.geom.mitkonsole = 1;
    knownMaterials(data);
    CPlauCtrlV2 list;
    list.m_pMainDlg = reinterpret_cast<CWnd*>(&list);
    EXPECT_FALSE(data.CheckPlausibility(list, 0));
    EXPECT_EQ(list.m_pMainDlg, nullptr);
    EXPECT_EQ(list.GetErrorCount(), 19);
    for (int i = 0; i < list.GetCount(); ++i) {
        EXPECT_EQ(list.GetMessage(i).grid, nullptr);
        EXPECT_GT(list.GetMessage(i).row, 0);
        EXPECT_GE(list.GetMessage(i).tab, 2);
    }
}
