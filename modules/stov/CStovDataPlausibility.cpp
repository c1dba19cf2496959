// The checks of a stairs position before its calculation: one message per
// finding, each pointing at the tab, grid row and column where the value is
// entered.
#include <algorithm>
#include <cmath>

#include "frame/InputRange.h"
#include "helpers/VectorSearch.h"
#include "stov/CStovData.h"
#include "stov/StovText.h"
#include "system/FormatText.h"

namespace {

// The grids of the flights and landings pages that messages point at.
enum class InputGrid { Lauf03, Lauf04, Lauf05, Lauf06, Pode03, Pode04, Pode05 };

// A flight's inclined part should hold a whole number of treads: its
// horizontal length (total length less both landing parts) against the
// nearest multiples of the tread below and above it (m).
struct TreadFit {
    double inclined = 0;         // the inclined part's horizontal length
    double below = 0, above = 0;  // the whole numbers of treads around it
    int treadsBelow = 0;
    double deviation() const { return std::min(inclined - below, above - inclined); }
};
TreadFit treadFit(const CStovData::StovLauf& l) {
    TreadFit f;
    const double tread_cm = l.geom_auftritt.GetValue();
    const double tread = tread_cm / 100.0;
    f.inclined = l.geom_laenge.GetValue() - l.lpu.GetValue() - l.lpo.GetValue();
    f.treadsBelow = static_cast<int>(std::max(0.0, std::trunc(f.inclined * 100.0 / tread_cm)));
    f.below = f.treadsBelow * tread;
    f.above = (f.treadsBelow + 1) * tread;
    return f;
}

constexpr double kTreadTolerance = 0.005;  // m

std::string text(const char* german) { return StovTranslate("StovData", german); }

// The names of every record but the one at `self`.
template <class Rec>
STRVector otherNames(const std::vector<Rec>& records, std::size_t self) {
    STRVector names;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (i != self) names.push_back(records[i].bezeichnung);
    return names;
}

// Plausible ranges (units as the pages enter them): slab depths up to 2 m,
// lengths and widths up to 100 m, risers and treads up to 1 m; finishes and
// imposed loads up to 100 kN/m² (the heaviest imposed loads of the codes,
// for plant and storage, are about a third of that) and line loads at the
// ends up to 1000 kN/m; chosen reinforcement up to 1000 cm²/m.
constexpr double kMaxTiefe_cm = 200.0;
constexpr double kMaxLaenge_m = 100.0;
constexpr double kMaxFlaechenlast = 100.0;
constexpr double kMaxLinienlast = 1000.0;
constexpr double kMaxBewehrung = 1000.0;
constexpr int kEndTypen = 3;       // 0 from a flight, 1 given, 2 none
constexpr int kFeuerwiderstand = 5;  // "F 30-A" ... "F 180-A"

// A range message as a finding of the list: without its closing full stop,
// as the place follows it. Zero and negative values of a range that starts
// at 0 are the rules' above ("nicht definiert"); the range adds the upper end.
std::string finding(std::string message) {
    if (!message.empty() && message.back() == '.') message.pop_back();
    return message;
}


// A flight's end load or a landing's edge load: its kind, the flight it
// comes from (kind 0), g and q.
struct LineLoad {
    int typ;
    int lauf;
    const CDouble& g;
    const CDouble& q;
    const char* name;  // "unten", "oben", "links", "rechts"
};

// The ranges of a member's two line loads; the formats name the load
// ("Auflagerlast %s") and the flight it comes from ("Lauf der Auflagerlast %s").
template <class Range>
void checkLineLoads(Range& range, const char* loadFormat, const char* flightFormat, const LineLoad (&loads)[2],
                    std::size_t flights, InputGrid g) {
    for (const LineLoad& e : loads) {
        range(IndexOutOfRange(FormatTextV(text(loadFormat), text(e.name)), e.typ, 0, kEndTypen - 1), g, 3, 1);
        if (e.typ == 0)
            range(IndexOutOfRange(FormatTextV(text(flightFormat), text(e.name)), e.lauf, 0,
                                  static_cast<long>(flights) - 1),
                  g, 3, 1);
        for (const CDouble* v : {&e.g, &e.q})
            range(NumberOutOfRange(FormatTextV(text("Linienlast %s"), text(e.name)), v->GetValue(), -kMaxLinienlast,
                                   kMaxLinienlast, "kN/m"),
                  g, 3, 1);
    }
}

}  // namespace

bool CStovData::CheckPlausibility(CPlauCtrlV2& list, int) {
    list.RemoveAll();
    // With a main dialog a message leads to its tab and grid cell; without
    // one (a calculation without dialog) it leads nowhere.
    StovMainDialog* main = m_pMainDlg;
    list.m_pMainDlg = main ? main->MainWindow() : nullptr;
    list.m_pTabCtrl = main ? main->MainTabControl() : nullptr;
    auto grid = [main](InputGrid g) -> CQVIGridCtrl* {
        if (!main) return nullptr;
        static constexpr StovGrid kGrids[] = {StovGrid::kLaufGrid03, StovGrid::kLaufGrid04, StovGrid::kLaufGrid05,
                                              StovGrid::kLaufGrid06, StovGrid::kPodeGrid03, StovGrid::kPodeGrid04,
                                              StovGrid::kPodeGrid05};
        return main->GridOf(kGrids[static_cast<int>(g)]);
    };

    const int error = CPlauCtrlV2::kError;
    for (std::size_t i = 0; i < m_lauf.size(); ++i) {
        const StovLauf& l = m_lauf[i];
        const std::string in = text(" in \"") + l.bezeichnung + "\"";
        auto add = [&](bool failed, const char* message, InputGrid g, int row, int column) {
            if (failed) list.AddGridMessage(error, text(message) + in, kTabLauf, grid(g), row, column);
        };
        const double h = l.quer_h.GetValue();
        const double d = l.quer_d.GetValue();
        const double length = l.geom_laenge.GetValue();
        add(h <= 0, "LAUF Gesamthöhe des Laufs nicht definiert", InputGrid::Lauf04, 1, 1);
        add(d <= 0, "LAUF statische Nutzhöhe nicht definiert", InputGrid::Lauf04, 2, 1);
        add(d > h, "LAUF stat.Nutzhöhe > Gesamthöhe des Laufs", InputGrid::Lauf04, 2, 1);
        add(length <= 0, "LAUF Gesamtlänge nicht definiert", InputGrid::Lauf05, 1, 1);
        add(l.geom_breite.GetValue() <= 0, "LAUF Breite nicht definiert", InputGrid::Lauf05, 2, 1);
        add(l.geom_steigung.GetValue() <= 0, "LAUF Steigung nicht definiert", InputGrid::Lauf05, 3, 1);
        add(l.geom_auftritt.GetValue() <= 0, "LAUF Auftritt nicht definiert", InputGrid::Lauf05, 4, 1);
        if (const double parts = l.lpu.GetValue() + l.lpo.GetValue(); parts > length)
            list.AddGridMessage(error,
                                FormatTextV(text("LAUF Gesamtlänge %.2lf m < Teillängen %.2lf m (Podestlänge unten "
                                                 "%.2lf m + oben %.2lf m): Gesamtlänge um mindestens %.2lf m "
                                                 "vergrößern oder die Podestlängen verkleinern"),
                                            length, parts, l.lpu.GetValue(), l.lpo.GetValue(), parts - length) +
                                    in,
                                kTabLauf, grid(InputGrid::Lauf05), 1, 1);
        add(l.last_putz_lauf.GetValue() <= 0, "LAUF Gewicht Putz&Belag auf Lauf nicht definiert", InputGrid::Lauf03, 1,
            1);
        add(l.last_putz_podest.GetValue() <= 0, "LAUF Gewicht Putz&Belag auf Podest nicht definiert",
            InputGrid::Lauf03, 1, 2);
        add(l.last_nutz_lauf.GetValue() <= 0, "LAUF Nutzlast auf Lauf nicht definiert", InputGrid::Lauf03, 2, 1);
        add(l.last_nutz_podest.GetValue() <= 0, "LAUF Nutzlast auf Podest nicht definiert", InputGrid::Lauf03, 2, 2);
        add(l.geom_u_einsp.GetValue() > 100, "LAUF Einspannungsgrad unten > 100%", InputGrid::Lauf06, 5, 1);
        add(l.geom_o_einsp.GetValue() > 100, "LAUF Einspannungsgrad oben >100%", InputGrid::Lauf06, 5, 2);
        auto range = [&](const std::string& message, InputGrid g, int row, int column) {
            if (!message.empty()) list.AddGridMessage(error, "LAUF " + finding(message) + in, kTabLauf, grid(g), row, column);
        };
        auto positive = [](double v) { return v > 0.0 ? v : 0.0; };
        range(NumberOutOfRange(text("Gesamthöhe h"), positive(h), 0.0, kMaxTiefe_cm, "cm"), InputGrid::Lauf04, 1, 1);
        range(NumberOutOfRange(text("statische Nutzhöhe d"), positive(d), 0.0, kMaxTiefe_cm, "cm"), InputGrid::Lauf04, 2, 1);
        range(NumberOutOfRange(text("Gesamtlänge"), positive(length), 0.0, kMaxLaenge_m, "m"), InputGrid::Lauf05, 1, 1);
        range(NumberOutOfRange(text("Breite"), positive(l.geom_breite.GetValue()), 0.0, kMaxLaenge_m, "m"), InputGrid::Lauf05, 2, 1);
        range(NumberOutOfRange(text("Steigung"), positive(l.geom_steigung.GetValue()), 0.0, 100.0, "cm"), InputGrid::Lauf05, 3, 1);
        range(NumberOutOfRange(text("Auftritt"), positive(l.geom_auftritt.GetValue()), 0.0, 100.0, "cm"), InputGrid::Lauf05, 4, 1);
        const struct {
            const CDouble& value;
            const char* name;
        } laengen[] = {{l.lpu, "Podestlänge unten"},           {l.lpo, "Podestlänge oben"},
                       {l.geom_u_c_unbe, "Auflagerlänge unten"}, {l.geom_u_cl, "Lastlänge unten"},
                       {l.geom_u_c_be, "belastete Länge unten"}, {l.geom_o_c_unbe, "Auflagerlänge oben"},
                       {l.geom_o_cl, "Lastlänge oben"},          {l.geom_o_c_be, "belastete Länge oben"}};
        for (const auto& x : laengen)
            range(NumberOutOfRange(text(x.name), positive(x.value.GetValue()), 0.0, kMaxLaenge_m, "m"), InputGrid::Lauf06, 1, 1);
        const struct {
            const CDouble& value;
            const char* name;
        } flaechenlasten[] = {{l.last_putz_lauf, "Putz&Belag auf Lauf"}, {l.last_putz_podest, "Putz&Belag auf Podest"},
                              {l.last_nutz_lauf, "Nutzlast auf Lauf"},   {l.last_nutz_podest, "Nutzlast auf Podest"}};
        for (const auto& x : flaechenlasten)
            range(NumberOutOfRange(text(x.name), positive(x.value.GetValue()), 0.0, kMaxFlaechenlast, "kN/m²"), InputGrid::Lauf03,
                  1, 1);
        checkLineLoads(range, "Auflagerlast %s", "Lauf der Auflagerlast %s",
                       {{l.lauf_u_typ, l.lauf_u_lauf, l.lauf_u_g, l.lauf_u_q, "unten"},
                        {l.lauf_o_typ, l.lauf_o_lauf, l.lauf_o_g, l.lauf_o_q, "oben"}},
                       m_lauf.size(), InputGrid::Lauf03);
        for (const CDouble* v : {&l.bewe_unten_gew_as1, &l.bewe_unten_gew_as2, &l.bewe_mitte_gew_as1,
                                 &l.bewe_mitte_gew_as2, &l.bewe_oben_gew_as1, &l.bewe_oben_gew_as2, &l.bewe_gew_as_min})
            range(NumberOutOfRange(text("gewählte Bewehrung"), positive(v->GetValue()), 0.0, kMaxBewehrung, "cm²/m"),
                  InputGrid::Lauf04, 3, 1);
        if (l.brand.brand) {
            range(IndexOutOfRange(text("Feuerwiderstandsklasse"), l.brand.fwk, 0, kFeuerwiderstand - 1),
                  InputGrid::Lauf04, 1, 1);
            range(IndexOutOfRange(text("Lage des Bauteils"), l.brand.ort, 0, 1), InputGrid::Lauf04, 1, 1);
        }
        const STRVector others = otherNames(m_lauf, i);
        if (FindStringIndex(&others, l.bezeichnung, FALSE) >= 0)
            list.AddGridMessage(error, text("LAUF Unterpositionsnamen müssen unterschiedlich sein"), kTabLauf, nullptr,
                                -1, -1);
        // Without a tread the deviation means nothing; the tread error stands.
        // The message names the length to change and by how much: the total
        // length shortened to the treads below or lengthened to those above.
        if (l.geom_auftritt.GetValue() > 0 && l.lpu.GetValue() + l.lpo.GetValue() <= length) {
            const TreadFit f = treadFit(l);
            if (f.deviation() > kTreadTolerance)
                list.AddGridMessage(
                    CPlauCtrlV2::kWarning,
                    FormatTextV(text("LAUF Differenz zwischen Gesamtlänge und Einzellängen beträgt %.1lf cm: der "
                                     "geneigte Teil (Gesamtlänge %.2lf m - Podestlängen %.2lf m) = %.2lf m ist kein "
                                     "Vielfaches des Auftritts %.1lf cm; Gesamtlänge um %.1lf cm auf %.2lf m "
                                     "verkleinern (%d Auftritte) oder um %.1lf cm auf %.2lf m vergrößern (%d "
                                     "Auftritte)%s"),
                                f.deviation() * 100.0, length, l.lpu.GetValue() + l.lpo.GetValue(), f.inclined,
                                l.geom_auftritt.GetValue(), (f.inclined - f.below) * 100.0,
                                length - (f.inclined - f.below), f.treadsBelow, (f.above - f.inclined) * 100.0,
                                length + (f.above - f.inclined), f.treadsBelow + 1, in),
                    kTabLauf, grid(InputGrid::Lauf05), 1, 1);
        }
    }

    for (std::size_t i = 0; i < m_pode.size(); ++i) {
        const StovPode& p = m_pode[i];
        const std::string in = text(" in \"") + p.bezeichnung + "\"";
        auto add = [&](bool failed, const char* message, InputGrid g, int row, int column) {
            if (failed) list.AddGridMessage(error, text(message) + in, kTabPode, grid(g), row, column);
        };
        const double h = p.quer_h.GetValue();
        const double d = p.quer_d.GetValue();
        const double length = p.geom_laenge.GetValue();
        const double stairWidth = p.geom_stov_breite.GetValue();
        add(h <= 0, "PODE Gesamthöhe des Podests nicht definiert", InputGrid::Pode04, 1, 1);
        add(d <= 0, "PODE statische Nutzhöhe nicht definiert", InputGrid::Pode04, 2, 1);
        add(d > h, "PODE stat.Nutzhöhe > Gesamthöhe des Podests", InputGrid::Pode04, 2, 1);
        add(length <= 0, "PODE Länge nicht definiert", InputGrid::Pode05, 1, 1);
        add(p.geom_breite.GetValue() <= 0, "PODE Breite nicht definiert", InputGrid::Pode05, 2, 1);
        add(stairWidth <= 0, "PODE Treppenbreite nicht definiert", InputGrid::Pode05, 3, 1);
        add(p.last_putz.GetValue() <= 0, "PODE Gewicht Putz&Belag nicht definiert", InputGrid::Pode03, 1, 1);
        add(p.last_nutz.GetValue() <= 0, "PODE Nutzlast nicht definiert", InputGrid::Pode03, 2, 1);
        add(2 * (stairWidth + p.geom_abst.GetValue()) > length, "PODE Länge < 2*(Treppenbreite+Randabstand)",
            InputGrid::Pode05, 1, 1);
        auto range = [&](const std::string& message, InputGrid g, int row, int column) {
            if (!message.empty()) list.AddGridMessage(error, "PODE " + finding(message) + in, kTabPode, grid(g), row, column);
        };
        auto positive = [](double v) { return v > 0.0 ? v : 0.0; };
        range(NumberOutOfRange(text("Gesamthöhe h"), positive(h), 0.0, kMaxTiefe_cm, "cm"), InputGrid::Pode04, 1, 1);
        range(NumberOutOfRange(text("statische Nutzhöhe d"), positive(d), 0.0, kMaxTiefe_cm, "cm"), InputGrid::Pode04, 2, 1);
        range(NumberOutOfRange(text("Länge"), positive(length), 0.0, kMaxLaenge_m, "m"), InputGrid::Pode05, 1, 1);
        range(NumberOutOfRange(text("Breite"), positive(p.geom_breite.GetValue()), 0.0, kMaxLaenge_m, "m"), InputGrid::Pode05, 2, 1);
        range(NumberOutOfRange(text("Treppenbreite"), positive(stairWidth), 0.0, kMaxLaenge_m, "m"), InputGrid::Pode05, 3, 1);
        range(NumberOutOfRange(text("Randabstand"), positive(p.geom_abst.GetValue()), 0.0, kMaxLaenge_m, "m"), InputGrid::Pode05, 1, 1);
        range(NumberOutOfRange(text("Putz&Belag"), positive(p.last_putz.GetValue()), 0.0, kMaxFlaechenlast, "kN/m²"),
              InputGrid::Pode03, 1, 1);
        range(NumberOutOfRange(text("Nutzlast"), positive(p.last_nutz.GetValue()), 0.0, kMaxFlaechenlast, "kN/m²"),
              InputGrid::Pode03, 2, 1);
        checkLineLoads(range, "Randlast %s", "Lauf der Randlast %s",
                       {{p.rand_l_typ, p.rand_l_lauf, p.rand_l_g, p.rand_l_q, "links"},
                        {p.rand_r_typ, p.rand_r_lauf, p.rand_r_g, p.rand_r_q, "rechts"}},
                       m_lauf.size(), InputGrid::Pode03);
        for (const CDouble* v : {&p.bewe_mxr_gew_as1, &p.bewe_mxr_gew_as2, &p.bewe_mxm_gew_as1, &p.bewe_mxm_gew_as2,
                                 &p.bewe_mym_gew_as1, &p.bewe_mym_gew_as2, &p.bewe_md1_gew_as1, &p.bewe_md1_gew_as2,
                                 &p.bewe_md2_gew_as1, &p.bewe_md2_gew_as2, &p.bewe_gew_as_min})
            range(NumberOutOfRange(text("gewählte Bewehrung"), positive(v->GetValue()), 0.0, kMaxBewehrung, "cm²/m"),
                  InputGrid::Pode04, 3, 1);
        if (p.brand.brand) {
            range(IndexOutOfRange(text("Feuerwiderstandsklasse"), p.brand.fwk, 0, kFeuerwiderstand - 1),
                  InputGrid::Pode04, 1, 1);
            range(IndexOutOfRange(text("Lage des Bauteils"), p.brand.ort, 0, 1), InputGrid::Pode04, 1, 1);
        }
        const STRVector others = otherNames(m_pode, i);
        if (FindStringIndex(&others, p.bezeichnung, FALSE) >= 0)
            list.AddGridMessage(error, text("PODE Unterpositionsnamen müssen unterschiedlich sein"), kTabPode, nullptr,
                                -1, -1);
    }
    return list.GetErrorCount() == 0;
}
