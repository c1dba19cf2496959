// The checks of a stairs position before its calculation: one message per
// finding, each pointing at the tab, grid row and column where the value is
// entered.
#include <algorithm>
#include <cmath>

#include "helpers/VectorSearch.h"
#include "stov/CStovData.h"
#include "stov/StovText.h"
#include "system/FormatText.h"

namespace {

// The grids of the flights and landings pages that messages point at.
enum class InputGrid { Lauf03, Lauf04, Lauf05, Lauf06, Pode03, Pode04, Pode05 };

// A flight's inclined part should hold a whole number of treads: its
// horizontal length's distance from the nearest multiple of the tread (m).
double treadDeviation(const CStovData::StovLauf& l) {
    const double tread_cm = l.geom_auftritt.GetValue();
    const double tread = tread_cm / 100.0;
    const double length = l.geom_laenge.GetValue() - l.lpu.GetValue() - l.lpo.GetValue();
    const double n = std::trunc(length * 100.0 / tread_cm);
    return std::min(std::fabs(length - n * tread), std::fabs(length - (n + 1) * tread));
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

}  // namespace

bool CStovData::CheckPlausibility(CPlauCtrlV2& list, int) {
    list.RemoveAll();
    // The main dialog and the grids of its pages come with the dialog; until
    // then no message leads to a grid (as in a calculation without dialog).
    list.m_pMainDlg = nullptr;
    auto grid = [](InputGrid) -> CQVIGridCtrl* { return nullptr; };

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
        add(l.lpu.GetValue() + l.lpo.GetValue() > length, "LAUF Gesamtlänge < Teillängen", InputGrid::Lauf05, 1, 1);
        add(l.last_putz_lauf.GetValue() <= 0, "LAUF Gewicht Putz&Belag auf Lauf nicht definiert", InputGrid::Lauf03, 1,
            1);
        add(l.last_putz_podest.GetValue() <= 0, "LAUF Gewicht Putz&Belag auf Podest nicht definiert",
            InputGrid::Lauf03, 1, 2);
        add(l.last_nutz_lauf.GetValue() <= 0, "LAUF Nutzlast auf Lauf nicht definiert", InputGrid::Lauf03, 2, 1);
        add(l.last_nutz_podest.GetValue() <= 0, "LAUF Nutzlast auf Podest nicht definiert", InputGrid::Lauf03, 2, 2);
        add(l.geom_u_einsp.GetValue() > 100, "LAUF Einspannungsgrad unten > 100%", InputGrid::Lauf06, 5, 1);
        add(l.geom_o_einsp.GetValue() > 100, "LAUF Einspannungsgrad oben >100%", InputGrid::Lauf06, 5, 2);
        const STRVector others = otherNames(m_lauf, i);
        if (FindStringIndex(&others, l.bezeichnung, FALSE) >= 0)
            list.AddGridMessage(error, text("LAUF Unterpositionsnamen müssen unterschiedlich sein"), kTabLauf, nullptr,
                                -1, -1);
        // Without a tread the deviation means nothing; the tread error stands.
        if (l.geom_auftritt.GetValue() > 0) {
            const double deviation = treadDeviation(l);
            if (deviation > kTreadTolerance)
                list.AddGridMessage(
                    CPlauCtrlV2::kWarning,
                    FormatTextV(text("LAUF Differenz zwischen Gesamtlänge und Einzellängen beträgt %.1lf cm%s"),
                                deviation * 100.0, in),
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
        const STRVector others = otherNames(m_pode, i);
        if (FindStringIndex(&others, p.bezeichnung, FALSE) >= 0)
            list.AddGridMessage(error, text("PODE Unterpositionsnamen müssen unterschiedlich sein"), kTabPode, nullptr,
                                -1, -1);
    }
    return list.GetErrorCount() == 0;
}
