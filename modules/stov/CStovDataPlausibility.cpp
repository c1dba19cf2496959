// The checks of a stairs position before its calculation: one message per
// finding, each pointing at the tab, grid row and column where the value is
// entered.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "dialogkit/CBaseDataWindows.h"
#include "frame/InputRange.h"
#include "helpers/VectorSearch.h"
#include "materials/MaterialReference.h"
#include "stov/CStovData.h"
#include "stov/StovRanges.h"
#include "stov/StovText.h"
#include "stovcalc/StovFields.h"
#include "stovcalc/StovInput.h"
#include "system/FormatText.h"
#include "ui/CPlauCtrlV2.h"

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

// The ranges are the records' rows (stovcalc/StovFields.h). Where a value leads
// on the pages: grid, row and column of its cell.
struct Place {
    InputGrid grid;
    int row, column;
};

Place placeOf(std::string_view element, std::string_view key) {
    const bool lauf = element == "laufgruppe";
    auto starts = [&key](std::string_view prefix) { return key.substr(0, prefix.size()) == prefix; };
    if (key == "quer_h" || key == "fwk" || key == "ort") return {lauf ? InputGrid::Lauf04 : InputGrid::Pode04, 1, 1};
    if (key == "quer_d") return {lauf ? InputGrid::Lauf04 : InputGrid::Pode04, 2, 1};
    if (starts("bewe_")) return {lauf ? InputGrid::Lauf04 : InputGrid::Pode04, 3, 1};
    if (key == "geom_laenge" || key == "geom_abst") return {lauf ? InputGrid::Lauf05 : InputGrid::Pode05, 1, 1};
    if (key == "geom_breite") return {lauf ? InputGrid::Lauf05 : InputGrid::Pode05, 2, 1};
    if (key == "geom_steigung" || key == "geom_stov_breite") return {lauf ? InputGrid::Lauf05 : InputGrid::Pode05, 3, 1};
    if (key == "geom_auftritt") return {InputGrid::Lauf05, 4, 1};
    if (key == "geom_u_einsp") return {InputGrid::Lauf06, 5, 1};
    if (key == "geom_o_einsp") return {InputGrid::Lauf06, 5, 2};
    if (lauf && (key == "lpu" || key == "lpo" || starts("geom_"))) return {InputGrid::Lauf06, 1, 1};
    if (key == "last_nutz") return {InputGrid::Pode03, 2, 1};
    if (starts("lauf_") || starts("rand_")) return {lauf ? InputGrid::Lauf03 : InputGrid::Pode03, 3, 1};
    return {lauf ? InputGrid::Lauf03 : InputGrid::Pode03, 1, 1};
}

// The values whose zero or negative text the rules above the ranges name
// ("nicht definiert"): there only that rule speaks; a value above 0 but
// below the range's least (1e-320 m, printed 0.00) is the range's.
bool ruledBelowZero(std::string_view key) {
    for (const char* k : {"quer_h", "quer_d", "geom_laenge", "geom_breite", "geom_steigung", "geom_auftritt",
                          "geom_stov_breite", "last_putz_lauf", "last_putz_podest", "last_nutz_lauf",
                          "last_nutz_podest", "last_putz", "last_nutz"})
        if (key == k) return true;
    return false;
}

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

// The flight a member's end or edge load comes from (kind 0) is one of the
// position's; the format names the load ("Lauf der Auflagerlast %s").
template <class Range>
void checkLoadFlights(Range& range, const char* flightFormat, const LineLoad (&loads)[2], std::size_t flights,
                      InputGrid g) {
    for (const LineLoad& e : loads)
        if (e.typ == 0)
            range(IndexOutOfRange(FormatTextV(text(flightFormat), text(e.name)), e.lauf, 0,
                                  static_cast<long>(flights) - 1),
                  g, 3, 1);
}

// Every value of a record within its range of the table; the fire values
// only where the member has a fire check.
template <class Rec, class Range>
void checkRanges(Range& range, std::string_view element, const Rec& r) {
    for (const FieldRange& f : StovFieldRanges()) {
        if (element != f.element) continue;
        const std::string_view key = f.key;
        std::optional<double> value = r.StoredValue(key);
        if (key == "fwk" || key == "ort") {
            if (!r.brand.brand) continue;
            value = key == "fwk" ? r.brand.fwk : r.brand.ort;
        }
        if (!value || (*value <= 0.0 && ruledBelowZero(key))) continue;
        const Place at = placeOf(element, key);
        range(FieldOutOfRange(f, text(f.label), *value), at.grid, at.row, at.column);
    }
}

// Where the messages go: the list, and the main dialog whose tabs and grid
// cells they lead to (none: a calculation without dialog, they lead nowhere).
struct MessageTarget {
    CPlauCtrlV2& list;
    StovMainDialog* main;

    CQVIGridCtrl* grid(InputGrid g) const {
        if (!main) return nullptr;
        static constexpr StovGrid kGrids[] = {StovGrid::kLaufGrid03, StovGrid::kLaufGrid04, StovGrid::kLaufGrid05,
                                              StovGrid::kLaufGrid06, StovGrid::kPodeGrid03, StovGrid::kPodeGrid04,
                                              StovGrid::kPodeGrid05};
        return main->GridOf(kGrids[static_cast<int>(g)]);
    }
};

constexpr int kError = CPlauCtrlV2::kError;

// Reads a member's total depth h and effective depth d (cm); writes to the
// list the error that its bars do not lie inside it (d not less than h),
// in the words every module uses for a member too small for its bars,
// leading to d's cell. A missing h or d is the rule's that names it.
void barsInside(const MessageTarget& to, double h, double d, const char* area, const std::string& in, int tab,
                InputGrid g) {
    if (!(h > 0) || !(d > 0)) return;
    const std::string message = stovcalc::BarsOutsideSection(h, d);
    if (!message.empty()) to.list.AddGridMessage(kError, area + finding(message) + in, tab, to.grid(g), 2, 1);
}

// Reads a flight's depths, lengths and loads; writes to the list the errors
// of the values it needs that are missing or do not agree (in: the flight's
// name as the messages end).
void checkLaufValues(const MessageTarget& to, const CStovData::StovLauf& l, const std::string& in) {
    auto add = [&](bool failed, const char* message, InputGrid g, int row, int column) {
        if (failed) to.list.AddGridMessage(kError, text(message) + in, CStovData::kTabLauf, to.grid(g), row, column);
    };
    const double h = l.quer_h.GetValue();
    const double d = l.quer_d.GetValue();
    const double length = l.geom_laenge.GetValue();
    add(h <= 0, "LAUF Gesamthöhe des Laufs nicht definiert", InputGrid::Lauf04, 1, 1);
    add(d <= 0, "LAUF statische Nutzhöhe nicht definiert", InputGrid::Lauf04, 2, 1);
    barsInside(to, h, d, "LAUF ", in, CStovData::kTabLauf, InputGrid::Lauf04);
    add(length <= 0, "LAUF Gesamtlänge nicht definiert", InputGrid::Lauf05, 1, 1);
    add(l.geom_breite.GetValue() <= 0, "LAUF Breite nicht definiert", InputGrid::Lauf05, 2, 1);
    add(l.geom_steigung.GetValue() <= 0, "LAUF Steigung nicht definiert", InputGrid::Lauf05, 3, 1);
    add(l.geom_auftritt.GetValue() <= 0, "LAUF Auftritt nicht definiert", InputGrid::Lauf05, 4, 1);
    if (const double parts = l.lpu.GetValue() + l.lpo.GetValue(); parts > length)
        to.list.AddGridMessage(kError,
                               FormatTextV(text("LAUF Gesamtlänge %.2lf m < Teillängen %.2lf m (Podestlänge unten "
                                                "%.2lf m + oben %.2lf m): Gesamtlänge um mindestens %.2lf m "
                                                "vergrößern oder die Podestlängen verkleinern"),
                                           length, parts, l.lpu.GetValue(), l.lpo.GetValue(), parts - length) +
                                   in,
                               CStovData::kTabLauf, to.grid(InputGrid::Lauf05), 1, 1);
    add(l.last_putz_lauf.GetValue() <= 0, "LAUF Gewicht Putz&Belag auf Lauf nicht definiert", InputGrid::Lauf03, 1, 1);
    // The landing parts' loads only where the flight has landing parts.
    const bool landingParts = l.lpu.GetValue() > 0 || l.lpo.GetValue() > 0;
    add(landingParts && l.last_putz_podest.GetValue() <= 0, "LAUF Gewicht Putz&Belag auf Podest nicht definiert",
        InputGrid::Lauf03, 1, 2);
    add(l.last_nutz_lauf.GetValue() <= 0, "LAUF Nutzlast auf Lauf nicht definiert", InputGrid::Lauf03, 2, 1);
    add(landingParts && l.last_nutz_podest.GetValue() <= 0, "LAUF Nutzlast auf Podest nicht definiert",
        InputGrid::Lauf03, 2, 2);
}

// Reads a flight's length, landing parts and tread; writes to the list the
// warning that its inclined part holds no whole number of treads, naming
// the length to change and by how much: the total length shortened to the
// treads below or lengthened to those above.
void checkTreadFit(const MessageTarget& to, const CStovData::StovLauf& l, const std::string& in) {
    const double length = l.geom_laenge.GetValue();
    // Without a tread the deviation means nothing; the tread error stands.
    if (!(l.geom_auftritt.GetValue() > 0 && l.lpu.GetValue() + l.lpo.GetValue() <= length)) return;
    const TreadFit f = treadFit(l);
    if (f.deviation() > kTreadTolerance)
        to.list.AddGridMessage(
            CPlauCtrlV2::kWarning,
            // The flight is named beside the deviation, where a list or a
            // box cut at its width still shows it.
            FormatTextV(text("LAUF Differenz zwischen Gesamtlänge und Einzellängen beträgt %.1lf cm%s: der "
                             "geneigte Teil (Gesamtlänge %.2lf m - Podestlängen %.2lf m) = %.2lf m ist kein "
                             "Vielfaches des Auftritts %.1lf cm; Gesamtlänge um %.1lf cm auf %.2lf m "
                             "verkleinern (%d Auftritte) oder um %.1lf cm auf %.2lf m vergrößern (%d "
                             "Auftritte)"),
                        f.deviation() * 100.0, in, length, l.lpu.GetValue() + l.lpo.GetValue(), f.inclined,
                        l.geom_auftritt.GetValue(), (f.inclined - f.below) * 100.0, length - (f.inclined - f.below),
                        f.treadsBelow, (f.above - f.inclined) * 100.0, length + (f.above - f.inclined),
                        f.treadsBelow + 1),
            CStovData::kTabLauf, to.grid(InputGrid::Lauf05), 1, 1);
}

// Reads the flight at i of the flights; writes its messages to the list:
// the values it needs, its ranges, the flights of its end loads, its name
// and the fit of its treads, in that order.
void checkLauf(const MessageTarget& to, const std::vector<CStovData::StovLauf>& flights, std::size_t i) {
    const CStovData::StovLauf& l = flights[i];
    const std::string in = text(" in \"") + l.bezeichnung + "\"";
    checkLaufValues(to, l, in);
    auto range = [&](const std::string& message, InputGrid g, int row, int column) {
        if (!message.empty())
            to.list.AddGridMessage(kError, "LAUF " + finding(message) + in, CStovData::kTabLauf, to.grid(g), row,
                                   column);
    };
    checkRanges(range, "laufgruppe", l);
    checkLoadFlights(range, "Lauf der Auflagerlast %s",
                     {{l.lauf_u_typ, l.lauf_u_lauf, l.lauf_u_g, l.lauf_u_q, "unten"},
                      {l.lauf_o_typ, l.lauf_o_lauf, l.lauf_o_g, l.lauf_o_q, "oben"}},
                     flights.size(), InputGrid::Lauf03);
    // A flight is named in the report and in its pictures' files: one
    // without a name is refused, named by its place in the list.
    if (l.bezeichnung.find_first_not_of(" \t") == std::string::npos)
        to.list.AddGridMessage(kError,
                               FormatTextV(text("LAUF Bezeichnung des %d. Laufs nicht definiert"),
                                           static_cast<int>(i + 1)),
                               CStovData::kTabLauf, nullptr, -1, -1);
    const STRVector others = otherNames(flights, i);
    if (FindStringIndex(&others, l.bezeichnung, FALSE) >= 0)
        to.list.AddGridMessage(kError, text("LAUF Unterpositionsnamen müssen unterschiedlich sein"),
                               CStovData::kTabLauf, nullptr, -1, -1);
    checkTreadFit(to, l, in);
}

// Reads the landing at i of the landings and the count of flights; writes
// its messages to the list: the values it needs, its ranges, the flights of
// its edge loads and its name, in that order.
void checkPode(const MessageTarget& to, const std::vector<CStovData::StovPode>& landings, std::size_t i,
               std::size_t flights) {
    const CStovData::StovPode& p = landings[i];
    const std::string in = text(" in \"") + p.bezeichnung + "\"";
    auto add = [&](bool failed, const char* message, InputGrid g, int row, int column) {
        if (failed) to.list.AddGridMessage(kError, text(message) + in, CStovData::kTabPode, to.grid(g), row, column);
    };
    const double h = p.quer_h.GetValue();
    const double d = p.quer_d.GetValue();
    const double length = p.geom_laenge.GetValue();
    const double stairWidth = p.geom_stov_breite.GetValue();
    add(h <= 0, "PODE Gesamthöhe des Podests nicht definiert", InputGrid::Pode04, 1, 1);
    add(d <= 0, "PODE statische Nutzhöhe nicht definiert", InputGrid::Pode04, 2, 1);
    barsInside(to, h, d, "PODE ", in, CStovData::kTabPode, InputGrid::Pode04);
    add(length <= 0, "PODE Länge nicht definiert", InputGrid::Pode05, 1, 1);
    add(p.geom_breite.GetValue() <= 0, "PODE Breite nicht definiert", InputGrid::Pode05, 2, 1);
    add(stairWidth <= 0, "PODE Treppenbreite nicht definiert", InputGrid::Pode05, 3, 1);
    add(p.last_putz.GetValue() <= 0, "PODE Gewicht Putz&Belag nicht definiert", InputGrid::Pode03, 1, 1);
    add(p.last_nutz.GetValue() <= 0, "PODE Nutzlast nicht definiert", InputGrid::Pode03, 2, 1);
    add(2 * (stairWidth + p.geom_abst.GetValue()) > length, "PODE Länge < 2*(Treppenbreite+Randabstand)",
        InputGrid::Pode05, 1, 1);
    auto range = [&](const std::string& message, InputGrid g, int row, int column) {
        if (!message.empty())
            to.list.AddGridMessage(kError, "PODE " + finding(message) + in, CStovData::kTabPode, to.grid(g), row,
                                   column);
    };
    checkRanges(range, "podegruppe", p);
    checkLoadFlights(range, "Lauf der Randlast %s",
                     {{p.rand_l_typ, p.rand_l_lauf, p.rand_l_g, p.rand_l_q, "links"},
                      {p.rand_r_typ, p.rand_r_lauf, p.rand_r_g, p.rand_r_q, "rechts"}},
                     flights, InputGrid::Pode03);
    const STRVector others = otherNames(landings, i);
    if (FindStringIndex(&others, p.bezeichnung, FALSE) >= 0)
        to.list.AddGridMessage(kError, text("PODE Unterpositionsnamen müssen unterschiedlich sein"),
                               CStovData::kTabPode, nullptr, -1, -1);
}

// Reads the crack input of the flights and of the landings, entered in its
// own dialog; writes to the list the values out of their ranges, messages
// that lead nowhere.
void checkCrackInput(CPlauCtrlV2& list, const CStovData::StovRisse& lauf, const CStovData::StovRisse& pode) {
    const std::pair<const CStovData::StovRisse*, const char*> risse[] = {{&lauf, "LAUF "}, {&pode, "PODE "}};
    for (const auto& [r, area] : risse)
        for (const FieldRange& f : StovFieldRanges()) {
            if (std::string_view(f.element) != "rissenachweis") continue;
            if (const std::optional<double> value = r->StoredValue(f.key))
                if (std::string message = FieldOutOfRange(f, text(f.label), *value); !message.empty())
                    list.AddGridMessage(kError, area + text("Rissnachweis") + ": " + finding(message), -1, nullptr,
                                        -1, -1);
        }
}

// Reads the materials, whether the position has flights and landings, and
// its code's number; writes to the list the flights' creep coefficient out
// of its range and the materials the database does not know for the code
// (one is never calculated under another's name), leading to the material
// page.
void checkMaterials(CPlauCtrlV2& list, const CStovData::StovMate& m, bool flights, bool landings, NormCode norm) {
    if (flights)
        if (std::string message = m.EpsLOutOfRange(text(stovrows::kEpsLField.label)); !message.empty())
            list.AddGridMessage(kError, "LAUF " + finding(message), CStovData::kTabSteu, nullptr, -1, -1);
    const std::string steel = "Betonstahl";
    for (const std::string& message :
         UnknownMaterialMessages(norm, {{flights, "Beton", m.beton_lauf_gruppe, m.beton_lauf, "input\\mate\\beton_lauf"},
                                        {flights, "Stahl", steel, m.betonstahl_lauf, "input\\mate\\betonstahl_lauf"},
                                        {landings, "Beton", m.beton_pode_gruppe, m.beton_pode, "input\\mate\\beton_pode"},
                                        {landings, "Stahl", steel, m.betonstahl_pode, "input\\mate\\betonstahl_pode"}}))
        list.AddGridMessage(kError, message, CStovData::kTabSteu, nullptr, -1, -1);
}

}  // namespace

bool CStovData::CheckPlausibility(CPlauCtrlV2& list, int) {
    list.RemoveAll();
    // With a main dialog a message leads to its tab and grid cell: this
    // object's, or, where the frame calculates the document with an object
    // of its own, the dialog that shows the document; without one (a
    // calculation without dialog) it leads nowhere.
    StovMainDialog* main = m_pMainDlg ? m_pMainDlg : dynamic_cast<StovMainDialog*>(MainDialogShowing(m_hDoc));
    list.m_pMainDlg = main ? main->MainWindow() : nullptr;
    list.m_pTabCtrl = main ? main->MainTabControl() : nullptr;
    const MessageTarget to{list, main};

    // What reading found first: a value the calculation needs that the file
    // does not hold, which the rules below see as 0.
    for (const std::string& fault : m_readFaults.Lines()) list.AddGridMessage(kError, fault, -1, nullptr, -1, -1);
    for (std::size_t i = 0; i < m_lauf.size(); ++i) checkLauf(to, m_lauf, i);
    for (std::size_t i = 0; i < m_pode.size(); ++i) checkPode(to, m_pode, i, m_lauf.size());
    checkCrackInput(list, m_risseLauf, m_rissePode);
    checkMaterials(list, m_mate, !m_lauf.empty(), !m_pode.empty(), m_norm.Number());
    return list.GetErrorCount() == 0;
}

bool CStovData::ReviewPlausibility(std::vector<std::string>& messages, int& cancelled) {
    // Entering the results calculates afresh each time: the warnings of an
    // input the person has already let a calculation go ahead with are said
    // once, not again on every entry. Errors refuse every calculation and are
    // said with each.
    CFingerPrint input;
    GetInputFingerprint(input);
    if (m_listAnsweredFor && *m_listAnsweredFor == input) {
        CPlauCtrlV2 list;
        if (CheckPlausibility(list, 0)) {
            for (int i = 0; i < list.GetCount(); ++i) messages.push_back(list.GetMessage(i).text);
            return true;
        }
    }
    const bool passed = ReviewPlausibilityList(*this, messages, cancelled);
    if (passed)
        m_listAnsweredFor = input;
    else
        m_listAnsweredFor.reset();
    return passed;
}
