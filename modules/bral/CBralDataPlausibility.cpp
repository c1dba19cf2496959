// The checks of a corbel position before its calculation: one error per
// violated rule, each pointing at the tab, grid, row and column where the
// value is entered.
#include "bral/BralText.h"
#include "bral/CBralData.h"
#include "frame/InputRange.h"
#include "system/FormatText.h"

namespace {

// Every rule's value cell is in column 2, its safety factors' in column 4.
constexpr int kValueColumn = 2;
constexpr int kFactorColumn = 4;

// Plausible ranges (units as the pages enter them): dimensions up to 50 m
// (5000 cm), far beyond any corbel, notch or column; strut inclinations
// within a right angle; safety and load factors up to 10; forces up to
// 10^5 kN and moments up to 10^5 kNm (a hundred times the largest corbel
// loads); bar diameters up to 50 mm (the largest bars of the codes) and
// reinforcement areas up to 1000 cm².
constexpr double kMaxMass_cm = 5000.0;
constexpr double kMaxLast = 1e5;

// A range message as a finding of the list, which has no full stops.
std::string finding(const char* area, std::string message) {
    if (!message.empty() && message.back() == '.') message.pop_back();
    return message.empty() ? message : std::string(area) + " " + message;
}

}  // namespace

bool CBralData::CheckPlausibility(CPlauCtrlV2& list, int) {
    list.RemoveAll();
    // Without a main dialog (a silent calculation) no message leads to a grid.
    list.m_pMainDlg = m_pMainDlg ? m_pMainDlg->Window() : nullptr;
    auto add = [&](bool failed, const char* text, int tab, BralGrid grid, int row, int column) {
        if (!failed) return;
        list.AddGridMessage(CPlauCtrlV2::kError, BralTranslate("BralData", text), tab, m_pMainDlg ? m_pMainDlg->Grid(grid) : nullptr,
                            row, column);
    };
    auto geomRule = [&](bool failed, const char* text, BralGrid grid, int row) {
        add(failed, text, kTabGeom, grid, row, kValueColumn);
    };
    const BralGeom& g = geom;
    // A depth addition deeper than half the width it lies in.
    auto overHalf = [](const CDouble& depth, const CDouble& width) { return (depth > (width / 2.0)) != FALSE; };

    if (g.mitkonsole) {
        geomRule(g.breite_s <= 0.0, "GEOM Stütze Breite in X <= 0", BralGrid::Geom01, 1);
        geomRule(g.dicke_s <= 0.0, "GEOM Stütze Breite in Y <= 0", BralGrid::Geom01, 2);
        geomRule(g.hoehea_k <= 0.0, "GEOM Konsole Höhe Anschnitt <= 0", BralGrid::Geom02, 1);
        geomRule(g.hoehev_k <= 0.0, "GEOM Konsole Höhe freies Ende <= 0", BralGrid::Geom02, 4);
        geomRule(g.dicke_k <= 0.0, "GEOM Konsole Breite in Y <= 0", BralGrid::Geom02, 2);
        geomRule(g.ausk_k <= 0.0, "GEOM Konsole Auskragung <= 0", BralGrid::Geom02, 5);
        geomRule(g.a_k <= 0.0, "GEOM Konsole Lastabstand vom Stützenrand <= 0", BralGrid::Geom02, 7);
        geomRule(g.hs_s <= 0.0, "GEOM Stütze stat.Ergänzungshöhe d1 <= 0", BralGrid::Geom01, 6);
        geomRule(g.hso_k <= 0.0, "GEOM Konsole stat.Ergänzungshöhe oben d2 <= 0", BralGrid::Geom02, 3);
        geomRule(g.hss_k <= 0.0, "GEOM Konsole stat.Ergänzungshöhe seitlich d3 <= 0", BralGrid::Geom02, 6);
        geomRule(overHalf(g.hs_s, g.breite_s), "GEOM Stütze stat.Erg-höhe > Breite in X/2", BralGrid::Geom01, 6);
        geomRule(overHalf(g.hs_s, g.dicke_s), "GEOM Stütze stat.Erg-höhe > Breite in Y/2", BralGrid::Geom01, 6);
        geomRule(overHalf(g.hso_k, g.hoehev_k), "GEOM Konsole stat.Erg-höhe oben > Höhe freies Ende/2",
                 BralGrid::Geom02, 3);
        // The side cover d3 lies in the corbel's own width, not the column's.
        geomRule(overHalf(g.hss_k, g.dicke_k), "GEOM Konsole stat.Erg-höhe seitlich > Breite in Y/2",
                 BralGrid::Geom02, 6);
        geomRule(g.breite_l <= 0.0, "GEOM Lagerplatte Breite in X <= 0", BralGrid::Geom03, 1);
        geomRule(g.dicke_l <= 0.0, "GEOM Lagerplatte Breite in Y <= 0", BralGrid::Geom03, 2);
        geomRule(g.hoehe_l <= 0.0, "GEOM Lagerplatte Dicke <= 0", BralGrid::Geom03, 3);
        geomRule(g.dsn_k <= 0.0, "GEOM Konsole Druckstrebenneigung <= 0", BralGrid::Geom01, 7);
        geomRule(g.sdsn <= 0.0, "GEOM Sicherheitsbeiwert für Druckstrebenneigung <= 0", BralGrid::Geom04, 2);
        geomRule(g.sap <= 0.0, "GEOM Sicherheitsbeiwert für Auflagerpressung <= 0", BralGrid::Geom04, 1);
    }

    if (g.mitbalken) {
        geomRule(g.hoehe_t <= 0.0, "GEOM Balken Höhe <= 0", BralGrid::Geom05, 1);
        geomRule(g.breite_b <= 0.0, "GEOM Balken Breite in Y <= 0", BralGrid::Geom05, 2);
        geomRule(g.hoehe_b <= 0.0, "GEOM Höhe der Ausklinkung <= 0", BralGrid::Geom06, 2);
        geomRule(g.ausk_b <= 0.0, "GEOM Länge der Ausklinkung <= 0", BralGrid::Geom06, 3);
        geomRule(g.hs_b <= 0.0, "GEOM Balken stat.Ergänzungshöhe <= 0", BralGrid::Geom05, 3);
        geomRule(overHalf(g.hs_b, g.hoehe_t), "GEOM Balken stat.Ergänzungshöhe > Höhe/2", BralGrid::Geom05, 3);
        geomRule(overHalf(g.hs_b, g.breite_b), "GEOM Balken stat.Ergänzungshöhe > Breite in Y/2", BralGrid::Geom05, 3);
        geomRule(g.dsn_b <= 0.0, "GEOM Balken Druckstrebenneigung <= 0", BralGrid::Geom05, 4);
    }

    auto range = [&](const std::string& message, int tab, BralGrid grid, int row, int column) {
        if (message.empty()) return;
        list.AddGridMessage(CPlauCtrlV2::kError, message, tab, m_pMainDlg ? m_pMainDlg->Grid(grid) : nullptr, row,
                            column);
    };
    const auto T = [](const char* german) { return BralTranslate("BralData", german); };
    const struct {
        const char* key;
        const CDouble& value;
        double min, max;
        const char* unit;
        BralGrid grid;
        bool beam;  // a value of the notched beam, else of the column and corbel
    } masse[] = {
        {"breite_s", g.breite_s, 0.0, kMaxMass_cm, "cm", BralGrid::Geom01, false},
        {"dicke_s", g.dicke_s, 0.0, kMaxMass_cm, "cm", BralGrid::Geom01, false},
        {"delta_s", g.delta_s, -kMaxMass_cm, kMaxMass_cm, "cm", BralGrid::Geom01, false},
        {"hno_s", g.hno_s, -kMaxMass_cm, kMaxMass_cm, "cm", BralGrid::Geom01, false},
        {"aufh", g.aufh, -kMaxMass_cm, kMaxMass_cm, "cm", BralGrid::Geom01, false},
        {"hoehea_k", g.hoehea_k, 0.0, kMaxMass_cm, "cm", BralGrid::Geom02, false},
        {"hoehev_k", g.hoehev_k, 0.0, kMaxMass_cm, "cm", BralGrid::Geom02, false},
        {"dicke_k", g.dicke_k, 0.0, kMaxMass_cm, "cm", BralGrid::Geom02, false},
        {"ausk_k", g.ausk_k, 0.0, kMaxMass_cm, "cm", BralGrid::Geom02, false},
        {"dicke_l", g.dicke_l, 0.0, kMaxMass_cm, "cm", BralGrid::Geom03, false},
        {"breite_l", g.breite_l, 0.0, kMaxMass_cm, "cm", BralGrid::Geom03, false},
        {"hoehe_l", g.hoehe_l, 0.0, kMaxMass_cm, "cm", BralGrid::Geom03, false},
        {"a_k", g.a_k, 0.0, kMaxMass_cm, "cm", BralGrid::Geom02, false},
        {"a_b", g.a_b, 0.0, kMaxMass_cm, "cm", BralGrid::Geom06, true},
        {"breite_b", g.breite_b, 0.0, kMaxMass_cm, "cm", BralGrid::Geom05, true},
        {"hoehe_t", g.hoehe_t, 0.0, kMaxMass_cm, "cm", BralGrid::Geom05, true},
        {"hoehe_b", g.hoehe_b, 0.0, kMaxMass_cm, "cm", BralGrid::Geom06, true},
        {"ausk_b", g.ausk_b, 0.0, kMaxMass_cm, "cm", BralGrid::Geom06, true},
        {"voute_b", g.voute_b, 0.0, kMaxMass_cm, "cm", BralGrid::Geom06, true},
        {"hso_k", g.hso_k, 0.0, kMaxMass_cm, "cm", BralGrid::Geom02, false},
        {"hss_k", g.hss_k, 0.0, kMaxMass_cm, "cm", BralGrid::Geom02, false},
        {"hs_s", g.hs_s, 0.0, kMaxMass_cm, "cm", BralGrid::Geom01, false},
        {"hs_b", g.hs_b, 0.0, kMaxMass_cm, "cm", BralGrid::Geom05, true},
        {"dsn_k", g.dsn_k, 0.0, 90.0, "°", BralGrid::Geom01, false},
        {"dsn_b", g.dsn_b, 0.0, 90.0, "°", BralGrid::Geom05, true},
        {"sap", g.sap, 0.0, 10.0, "", BralGrid::Geom04, false},
        {"sdsn", g.sdsn, 0.0, 10.0, "", BralGrid::Geom04, false},
    };
    // Only the values of the variants the position has; zero and negative
    // values are the rules' above.
    for (const auto& m : masse) {
        if (!(m.beam ? g.mitbalken : g.mitkonsole) || m.value.GetValue() <= 0.0) continue;
        range(finding("GEOM", NumberOutOfRange(FormatTextV(T("Wert \"%s\""), m.key), m.value.GetValue(), m.min,
                                               m.max, m.unit)),
              kTabGeom, m.grid, 1, kValueColumn);
    }
    const struct {
        const char* key;
        const CDouble& value;
        double limit;
        const char* unit;
    } lasten[] = {
        {"gamg", last.gamg, 10.0, ""}, {"gamq", last.gamq, 10.0, ""}, {"fvg", last.fvg, kMaxLast, "kN"},
        {"fhg", last.fhg, kMaxLast, "kN"}, {"fvq", last.fvq, kMaxLast, "kN"}, {"fhq", last.fhq, kMaxLast, "kN"},
        {"sfvg", last.sfvg, kMaxLast, "kN"}, {"smg", last.smg, kMaxLast, "kNm"}, {"sfvq", last.sfvq, kMaxLast, "kN"},
        {"smq", last.smq, kMaxLast, "kNm"},
    };
    for (const auto& l : lasten)
        range(finding("LAST", NumberOutOfRange(FormatTextV(T("Wert \"%s\""), l.key), l.value.GetValue(), -l.limit,
                                               l.limit, l.unit)),
              kTabLast, BralGrid::Last, 1, kValueColumn);
    const struct {
        const char* key;
        const CDouble& value;
        double max;
        const char* unit;
    } bewehrung[] = {
        {"doz", bewe.doz, 50.0, "mm"},   {"asoz", bewe.asoz, 1000.0, "cm²"}, {"duz", bewe.duz, 50.0, "mm"},
        {"asuz", bewe.asuz, 1000.0, "cm²"}, {"ds", bewe.ds, 50.0, "mm"},   {"ass", bewe.ass, 1000.0, "cm²"},
        {"dv", bewe.dv, 50.0, "mm"},     {"asv", bewe.asv, 1000.0, "cm²"},  {"dh", bewe.dh, 50.0, "mm"},
        {"ash", bewe.ash, 1000.0, "cm²"}, {"dhs", bewe.dhs, 50.0, "mm"},   {"ashs", bewe.ashs, 1000.0, "cm²"},
    };
    // The reinforcement page has no grid a message could lead to.
    for (const auto& b : bewehrung)
        if (const std::string message = finding(
                "BEWE", NumberOutOfRange(FormatTextV(T("Wert \"%s\""), b.key), b.value.GetValue(), 0.0, b.max, b.unit));
            !message.empty())
            list.AddGridMessage(CPlauCtrlV2::kError, message, kTabBewe, nullptr, -1, -1);

    add(last.fvg + last.fvq <= 0, "LAST keine Belastung eingegeben", kTabLast, BralGrid::Last, 1, kValueColumn);
    add(last.gamg <= 0.0, "LAST gamma_g <= 0", kTabLast, BralGrid::Last, 1, kFactorColumn);
    add(last.gamq <= 0.0, "LAST gamma_q <= 0", kTabLast, BralGrid::Last, 2, kFactorColumn);
    return list.GetErrorCount() == 0;
}
