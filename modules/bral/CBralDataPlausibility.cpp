// The checks of a corbel position before its calculation: one error per
// violated rule, each pointing at the tab, grid, row and column where the
// value is entered.
#include <optional>
#include <string_view>

#include "bral/BralText.h"
#include "bral/CBralData.h"
#include "bral/CBralGeomGrids.h"
#include "bralcalc/BralInput.h"
#include "bralcalc/BralFields.h"
#include "dialogkit/CBaseDataWindows.h"
#include "frame/InputRange.h"
#include "materials/MaterialReference.h"
#include "ui/CPlauCtrlV2.h"

namespace {

// Every rule's value cell is in column 2, its safety factors' in column 4.
constexpr int kValueColumn = 2;
constexpr int kFactorColumn = 4;

// The geometry values whose zero or negative value the rules above the
// ranges name ("<= 0"): there only that rule speaks; a value above 0 but
// below the range's least (1e-320 cm, printed 0.00) is the range's.
bool ruledBelowZero(std::string_view key) {
    using G = CBralData::BralGeom;
    for (CDouble G::*ruled : {&G::breite_s, &G::dicke_s, &G::hoehea_k, &G::hoehev_k, &G::dicke_k, &G::ausk_k, &G::a_k,
                              &G::hs_s, &G::hso_k, &G::hss_k, &G::breite_l, &G::dicke_l, &G::hoehe_l, &G::dsn_k,
                              &G::sdsn, &G::sap, &G::hoehe_t, &G::breite_b, &G::hoehe_b, &G::ausk_b, &G::hs_b,
                              &G::dsn_b})
        if (key == G::DeclarationOf(ruled)->key) return true;
    return false;
}

// Whether a geometry value belongs to a variant the position has: the
// corbel's, the beam end's, or both (the safety factors).
bool ofPositionsVariant(std::string_view key, const CBralData::BralGeom& g) {
    for (const bralcalc::GeomField& f : bralcalc::GeomFields())
        if (key == f.key)
            return f.variant == bralcalc::Variant::Corbel    ? g.mitkonsole != 0
                   : f.variant == bralcalc::Variant::BeamEnd ? g.mitbalken != 0
                                                             : g.mitkonsole || g.mitbalken;
    return false;
}

// A range message as a finding of the list, which has no full stops.
std::string finding(const char* area, std::string message) {
    if (!message.empty() && message.back() == '.') message.pop_back();
    return message.empty() ? message : std::string(area) + " " + message;
}

// Where the messages go: the list, and the main dialog whose tabs and cells
// they lead to (none: they lead nowhere).
struct MessageTarget {
    CPlauCtrlV2& list;
    BralMainDialog* main;

    // The rule's error when it failed, its text translated.
    void add(bool failed, const char* text, int tab, BralGrid grid, int row, int column) const {
        if (!failed) return;
        list.AddGridMessage(CPlauCtrlV2::kError, BralTranslate("BralData", text), tab, main ? main->Grid(grid) : nullptr,
                            row, column);
    }
    // A rule of the geometry page, its value in the value column.
    void geomRule(bool failed, const char* text, BralGrid grid, int row) const {
        add(failed, text, CBralData::kTabGeom, grid, row, kValueColumn);
    }
    // The variant's rules on the room of its bars (a depth addition against
    // the dimension it lies in), each leading to the depth's cell: its
    // message in the words every module uses for a member too small for its
    // bars.
    void barRooms(bralcalc::Variant variant, const CBralData::BralGeom& g) const {
        const bralcalc::GeomRecord<double> plain = bralcalc::PlainGeometry(g);
        for (const bralcalc::BarRoom& rule : bralcalc::BarRooms()) {
            if (rule.variant != variant) continue;
            const std::string fault = bralcalc::BarRoomFault(rule, plain);
            const std::optional<BralGeomCell> at = BralGeomCellOf(bralcalc::GeomFieldOf(rule.depth).key);
            if (!fault.empty() && at)
                list.AddGridMessage(CPlauCtrlV2::kError, finding("GEOM", fault), CBralData::kTabGeom,
                                    main ? main->Grid(at->grid) : nullptr, at->row, kValueColumn);
        }
    }
    // A range's message, when there is one.
    void range(const std::string& message, int tab, BralGrid grid, int row, int column) const {
        if (message.empty()) return;
        list.AddGridMessage(CPlauCtrlV2::kError, message, tab, main ? main->Grid(grid) : nullptr, row, column);
    }
};

// Reads the corbel's column, corbel and bearing plate values; writes to the
// list the errors of the rules they break.
void checkCorbelGeometry(const MessageTarget& to, const CBralData::BralGeom& g) {
    to.geomRule(g.breite_s <= 0.0, "GEOM Stütze Breite in X <= 0", BralGrid::Geom01, 1);
    to.geomRule(g.dicke_s <= 0.0, "GEOM Stütze Breite in Y <= 0", BralGrid::Geom01, 2);
    to.geomRule(g.hoehea_k <= 0.0, "GEOM Konsole Höhe Anschnitt <= 0", BralGrid::Geom02, 1);
    to.geomRule(g.hoehev_k <= 0.0, "GEOM Konsole Höhe freies Ende <= 0", BralGrid::Geom02, 4);
    to.geomRule(g.dicke_k <= 0.0, "GEOM Konsole Breite in Y <= 0", BralGrid::Geom02, 2);
    to.geomRule(g.ausk_k <= 0.0, "GEOM Konsole Auskragung <= 0", BralGrid::Geom02, 5);
    to.geomRule(g.a_k <= 0.0, "GEOM Konsole Lastabstand vom Stützenrand <= 0", BralGrid::Geom02, 7);
    to.geomRule(g.hs_s <= 0.0, "GEOM Stütze stat.Ergänzungshöhe d1 <= 0", BralGrid::Geom01, 6);
    to.geomRule(g.hso_k <= 0.0, "GEOM Konsole stat.Ergänzungshöhe oben d2 <= 0", BralGrid::Geom02, 3);
    to.geomRule(g.hss_k <= 0.0, "GEOM Konsole stat.Ergänzungshöhe seitlich d3 <= 0", BralGrid::Geom02, 6);
    to.barRooms(bralcalc::Variant::Corbel, g);
    to.geomRule(g.breite_l <= 0.0, "GEOM Lagerplatte Breite in X <= 0", BralGrid::Geom03, 1);
    to.geomRule(g.dicke_l <= 0.0, "GEOM Lagerplatte Breite in Y <= 0", BralGrid::Geom03, 2);
    to.geomRule(g.hoehe_l <= 0.0, "GEOM Lagerplatte Dicke <= 0", BralGrid::Geom03, 3);
    to.geomRule(g.dsn_k <= 0.0, "GEOM Konsole Druckstrebenneigung <= 0", BralGrid::Geom01, 7);
    to.geomRule(g.sdsn <= 0.0, "GEOM Sicherheitsbeiwert für Druckstrebenneigung <= 0", BralGrid::Geom04, 2);
    to.geomRule(g.sap <= 0.0, "GEOM Sicherheitsbeiwert für Auflagerpressung <= 0", BralGrid::Geom04, 1);
}

// Reads the beam end's values; writes to the list the errors of the rules
// they break.
void checkBeamGeometry(const MessageTarget& to, const CBralData::BralGeom& g) {
    to.geomRule(g.hoehe_t <= 0.0, "GEOM Balken Höhe <= 0", BralGrid::Geom05, 1);
    to.geomRule(g.breite_b <= 0.0, "GEOM Balken Breite in Y <= 0", BralGrid::Geom05, 2);
    to.geomRule(g.hoehe_b <= 0.0, "GEOM Höhe der Ausklinkung <= 0", BralGrid::Geom06, 2);
    to.geomRule(g.ausk_b <= 0.0, "GEOM Länge der Ausklinkung <= 0", BralGrid::Geom06, 3);
    to.geomRule(g.hs_b <= 0.0, "GEOM Balken stat.Ergänzungshöhe <= 0", BralGrid::Geom05, 3);
    to.barRooms(bralcalc::Variant::BeamEnd, g);
    to.geomRule(g.dsn_b <= 0.0, "GEOM Balken Druckstrebenneigung <= 0", BralGrid::Geom05, 4);
}

// Reads every value of geometry, loads and reinforcement the fields declare;
// writes to the list each one outside its range, in the fields' order.
void checkRanges(const MessageTarget& to, const CBralData::BralGeom& g, const CBralData::BralLast& last,
                 const CBralData::BralBewe& bewe) {
    const auto T = [](const char* german) { return BralTranslate("BralData", german); };
    for (const FieldRange& f : bralcalc::BralFields()) {
        const std::string_view element = f.element;
        std::optional<double> value;
        if (element == "geom") {
            // Only the values of the variants the position has, each leading
            // to the cell of the geometry page it is entered in.
            const std::optional<BralGeomCell> at = BralGeomCellOf(f.key);
            if (!at || !ofPositionsVariant(f.key, g)) continue;
            value = g.StoredValue(f.key);
            if (!value || (*value <= 0.0 && ruledBelowZero(f.key))) continue;
            to.range(finding("GEOM", FieldOutOfRange(f, T(f.label), *value)), CBralData::kTabGeom, at->grid, at->row,
                     kValueColumn);
        } else if (element == "last") {
            // A factor of 0 or below is the rule's below ("gamma_g <= 0").
            const std::string_view key = f.key;
            if ((value = last.StoredValue(f.key)) && !(*value <= 0.0 && (key == "gamg" || key == "gamq")))
                to.range(finding("LAST", FieldOutOfRange(f, T(f.label), *value)), CBralData::kTabLast,
                         BralGrid::Last, 1, kValueColumn);
        } else if (element == "bewe") {
            // The reinforcement page has no grid a message could lead to.
            if ((value = bewe.StoredValue(f.key)))
                if (const std::string message = finding("BEWE", FieldOutOfRange(f, T(f.label), *value));
                    !message.empty())
                    to.list.AddGridMessage(CPlauCtrlV2::kError, message, CBralData::kTabBewe, nullptr, -1, -1);
        }
    }
}

// Reads the variant's materials, whether the position has a corbel and a
// beam end, and the code's number; writes to the list the concrete and
// steel the database does not know for the code (one is never calculated
// under another's name).
void checkMaterials(CPlauCtrlV2& list, const CBralData::BralMate& mate, bool corbel, bool beam, NormCode norm) {
    const std::string steel = "Betonstahl";
    for (const std::string& message : UnknownMaterialMessages(
             norm, {{corbel, "Beton", mate.beton_konsole_gruppe, mate.beton_konsole, "input\\mate\\beton_konsole"},
                    {corbel, "Stahl", steel, mate.betonstahl_konsole, "input\\mate\\betonstahl_konsole"},
                    {beam, "Beton", mate.beton_balken_gruppe, mate.beton_balken, "input\\mate\\beton_balken"},
                    {beam, "Stahl", steel, mate.betonstahl_balken, "input\\mate\\betonstahl_balken"}}))
        list.AddGridMessage(CPlauCtrlV2::kError, message, CBralData::kTabSteu, nullptr, -1, -1);
}

}  // namespace

bool CBralData::CheckPlausibility(CPlauCtrlV2& list, int) {
    list.RemoveAll();
    // A message leads to the tab and cell of the main dialog: this object's,
    // or, where the frame calculates the document with an object of its own,
    // the dialog that shows the document. Without one no message leads anywhere.
    BralMainDialog* const main =
        m_pMainDlg ? m_pMainDlg : dynamic_cast<BralMainDialog*>(MainDialogShowing(m_hDoc));
    list.m_pMainDlg = main ? main->MainWindow() : nullptr;
    list.m_pTabCtrl = main ? main->MainTabControl() : nullptr;
    const MessageTarget to{list, main};
    // What reading found first: a value the calculation needs that the file
    // does not hold, which the rules below see as 0.
    for (const std::string& fault : m_readFaults.Lines())
        list.AddGridMessage(CPlauCtrlV2::kError, fault, -1, nullptr, -1, -1);
    const BralGeom& g = geom;
    if (g.mitkonsole) checkCorbelGeometry(to, g);
    if (g.mitbalken) checkBeamGeometry(to, g);
    checkRanges(to, g, last, bewe);

    to.add(last.fvg + last.fvq <= 0, "LAST keine Belastung eingegeben", kTabLast, BralGrid::Last, 1, kValueColumn);
    to.add(last.gamg <= 0.0, "LAST gamma_g <= 0", kTabLast, BralGrid::Last, 1, kFactorColumn);
    to.add(last.gamq <= 0.0, "LAST gamma_q <= 0", kTabLast, BralGrid::Last, 2, kFactorColumn);

    // The concrete and steel of the variant, as the position names them.
    checkMaterials(list, mate, g.mitkonsole != 0, g.mitbalken != 0, m_norm.Number());
    return list.GetErrorCount() == 0;
}

bool CBralData::ReviewPlausibility(std::vector<std::string>& messages, int& cancelled) {
    return ReviewPlausibilityList(*this, messages, cancelled);
}
