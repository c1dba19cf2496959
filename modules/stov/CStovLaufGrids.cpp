#include "stov/CStovLaufGrids.h"

#include "graphics/CQuorvis2D.h"
#include "stov/CStovLaufGrid01.h"
#include "stov/StovGridCells.h"
#include "stov/StovText.h"

namespace {

using Lauf = CStovData::StovLauf;
using Cell = StovNumberCell<Lauf>;

std::string translate(const std::string& german) { return StovTranslate("StovLauf", german); }

constexpr COLORREF kDimensionColour = 0xC04040;

// The three 2D views of a flight: side view, plan, sections.
CQuorvis2D* flightView(CStovData* data, int view) { return data ? data->m_p2DGraphs[1 + view] : nullptr; }

// The highlight of the flight's sketch moves to the element of the view.
void highlight(CStovData* data, int view, int element) {
    if (!data) return;
    for (int v = 0; v < 3; ++v) data->HighlightGraphElement(flightView(data, v), 0, false, kDimensionColour);
    if (element > 0) data->HighlightGraphElement(flightView(data, view), element, false, kDimensionColour);
}

// Column 0 of the row titles, read-only.
void rowTitles(CQVIGridCtrl& grid, std::initializer_list<const char*> titles) {
    int row = 1;
    for (const char* title : titles) grid.SetCellText(row++, 0, translate(title));
    grid.SetColumnReadOnly(0, TRUE);
}

constexpr const char* kKN = "%.2lf kN/m";
constexpr const char* kKNm2 = "%.2lf kN/m\xC2\xB2";
constexpr const char* kCm = "%.1lf cm";
constexpr const char* kM = "%.3lf m";

const Cell kLoads[] = {{1, 1, &Lauf::last_putz_lauf, kKNm2},
                       {1, 2, &Lauf::last_putz_podest, kKNm2},
                       {2, 1, &Lauf::last_nutz_lauf, kKNm2},
                       {2, 2, &Lauf::last_nutz_podest, kKNm2}};
const Cell kSection[] = {{1, 1, &Lauf::quer_h, kCm}, {2, 1, &Lauf::quer_d, kCm}};
const Cell kGeometry[] = {{1, 1, &Lauf::geom_laenge, kM},
                          {2, 1, &Lauf::geom_breite, kM},
                          {3, 1, &Lauf::geom_steigung, kCm},
                          {4, 1, &Lauf::geom_auftritt, kCm}};
// Column 1 the lower end, column 2 the upper.
const Cell kZones[] = {{1, 1, &Lauf::geom_u_c_unbe, kM}, {2, 1, &Lauf::lpu, kM},
                       {3, 1, &Lauf::alu, kM},           {4, 1, &Lauf::geom_u_cl, kM},
                       {5, 1, &Lauf::geom_u_einsp, "%.0lf"}, {1, 2, &Lauf::geom_o_c_unbe, kM},
                       {2, 2, &Lauf::lpo, kM},           {3, 2, &Lauf::alo, kM},
                       {4, 2, &Lauf::geom_o_cl, kM},     {5, 2, &Lauf::geom_o_einsp, "%.0lf"}};

// What a grid shows without an active flight.
const Lauf& resetFlight() {
    static const Lauf reset = CStovLaufGrid01::ResetFlight();
    return reset;
}

}  // namespace

// --- 02: loads at the ends --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid02, CQVIGridCtrlStov)

void CStovLaufGrid02::InitGrid() {
    Init(3, 6, 1, 0);
    SetCellTextCentered(0, kTypColumn, "");
    SetCellTextCentered(0, kGColumn, translate("g").c_str());
    SetCellTextCentered(0, kQColumn, translate("q").c_str());
    SetCellTextCentered(0, kLaufColumn, translate("Lauf").c_str());
    SetCellTextCentered(0, kAuflagerColumn, translate("Auflager").c_str());
    rowTitles(*this, {"unten", "oben"});
    const int widths[] = {10, 15, 18, 18, 25, 12};
    for (int c = 0; c < 6; ++c) SetColumnWidthPercent(c, widths[c]);
}

void CStovLaufGrid02::fillOptions(int row) {
    SetComboItems(row, kTypColumn, {translate("Auflager"), translate("Linienlast"), translate("fehlt")});
    // A flight rests only on a flight before it.
    std::vector<std::string> flights;
    if (m_pData)
        for (int i = 0; i < m_pData->m_nActiveLauf && i < static_cast<int>(m_pData->m_lauf.size()); ++i)
            flights.push_back(m_pData->m_lauf[static_cast<size_t>(i)].bezeichnung);
    SetComboItems(row, kLaufColumn, flights);
    SetComboItems(row, kAuflagerColumn, {translate("unten"), translate("oben")});
}

void CStovLaufGrid02::InitRow(int row) {
    SetCellTypeFormat(row, kTypColumn, kDropList, "");
    SetCellTypeFormat(row, kGColumn, kCDouble, kKN);
    SetCellTypeFormat(row, kQColumn, kCDouble, kKN);
    SetCellTypeFormat(row, kLaufColumn, kDropList, "");
    SetCellTypeFormat(row, kAuflagerColumn, kDropList, "");
    fillOptions(row);
}

void CStovLaufGrid02::EnableCells() {
    const Lauf* lauf = CStovLaufGrid01::ActiveFlight(m_pData);
    const bool first = !m_pData || m_pData->m_nActiveLauf <= 0;
    for (int row : {kUnten, kOben}) {
        const bool usable = !lauf || (row == kUnten ? lauf->geom_u_cl : lauf->geom_o_cl) > 0.0;
        const int typ = GetComboIndex(row, kTypColumn);
        const bool enabled[] = {usable, usable && typ == CStovData::kLinienlast,
                                usable && typ == CStovData::kLinienlast,
                                usable && typ == CStovData::kAuflager && !first,
                                usable && typ == CStovData::kAuflager && !first};
        for (int c = kTypColumn; c <= kAuflagerColumn; ++c) {
            const bool on = enabled[c - kTypColumn];
            SetCellEnabled(row, c, on);
            if (!on) SetCellText(row, c, " ");
        }
    }
}

void CStovLaufGrid02::ExchangeData(BOOL save) {
    if (m_bBusy || !m_pData || !IsInitialised()) return;
    m_bBusy = TRUE;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (save) {
        if (active) {
            struct End {
                int row;
                int& typ;
                CDouble &g, &q;
                int &lauf, &auflager;
                const CDouble& cl;
            };
            Lauf& l = *active;
            const End ends[] = {{kUnten, l.lauf_u_typ, l.lauf_u_g, l.lauf_u_q, l.lauf_u_lauf, l.lauf_u_auflager, l.geom_u_cl},
                                {kOben, l.lauf_o_typ, l.lauf_o_g, l.lauf_o_q, l.lauf_o_lauf, l.lauf_o_auflager, l.geom_o_cl}};
            for (const End& e : ends) {
                if (!(e.cl > 0.0)) continue;
                if (e.typ == CStovData::kLinienlast) {
                    e.g = GetCellCDouble(e.row, kGColumn);
                    e.q = GetCellCDouble(e.row, kQColumn);
                } else if (e.typ == CStovData::kAuflager) {
                    e.lauf = GetComboIndex(e.row, kLaufColumn);
                    e.auflager = GetComboIndex(e.row, kAuflagerColumn);
                }
                if (const int typ = GetComboIndex(e.row, kTypColumn); typ >= 0) e.typ = typ;
            }
        }
        m_bBusy = FALSE;
        return;
    }
    const Lauf& l = active ? *active : resetFlight();
    const int flightsBefore = m_pData->m_nActiveLauf;
    auto option = [flightsBefore](int reference) { return reference >= 0 && reference < flightsBefore ? reference : -1; };
    for (int row : {kUnten, kOben}) {
        fillOptions(row);
        const bool u = row == kUnten;
        SetComboIndex(row, kTypColumn, u ? l.lauf_u_typ : l.lauf_o_typ);
        SetCellCDouble(row, kGColumn, u ? l.lauf_u_g : l.lauf_o_g);
        SetCellCDouble(row, kQColumn, u ? l.lauf_u_q : l.lauf_o_q);
        SetComboIndex(row, kLaufColumn, option(u ? l.lauf_u_lauf : l.lauf_o_lauf));
        const int auflager = u ? l.lauf_u_auflager : l.lauf_o_auflager;
        SetComboIndex(row, kAuflagerColumn, auflager == 0 || auflager == 1 ? auflager : -1);
    }
    EnableCells();
    InvalidateAll(TRUE);
    m_bBusy = FALSE;
}

void CStovLaufGrid02::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

void CStovLaufGrid02::OnComboSelChanged(int, int, int) {
    ExchangeData(TRUE);
    EnableCells();
    ExchangeData(FALSE);
}

// --- 03: area loads ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid03, CQVIGridCtrlStov)

void CStovLaufGrid03::InitGrid() {
    Init(3, 3, 1, 0);
    SetCellTextCentered(0, 1, translate("Lauf").c_str());
    SetCellTextCentered(0, 2, translate("Podest").c_str());
    rowTitles(*this, {"Putz und Belag g", "Nutzlast q"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 35);
    SetColumnWidthPercent(2, 35);
}

void CStovLaufGrid03::InitRow(int row) {
    StovSetNumberFormats<Lauf>(*this, kLoads, row);
    AddMenuItem(1, 1, 2, 2, translate("Lastübernahme").c_str(), kTakeOver);
}

void CStovLaufGrid03::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (save) {
        if (active) StovSaveNumbers<Lauf>(*this, kLoads, *active, false);
        return;
    }
    StovShowNumbers<Lauf>(*this, kLoads, active ? *active : resetFlight());
    InvalidateAll(TRUE);
}

void CStovLaufGrid03::OnMenuCommand(int row, int column, int command) {
    if (command != kTakeOver || !m_pData || row < 1 || row > 2 || column < 1 || column > 2) return;
    StovTakeOverValue(*this, *m_pData, row, column);
}

// --- 04: section depths -----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid04, CQVIGridCtrlStov)

void CStovLaufGrid04::InitGrid() {
    Init(3, 2, 1, 0);
    rowTitles(*this, {"Gesamthöhe h", "statische Höhe d"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 25);
}

void CStovLaufGrid04::InitRow(int row) { StovSetNumberFormats<Lauf>(*this, kSection, row); }

void CStovLaufGrid04::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (save) {
        if (active && StovSaveNumbers<Lauf>(*this, kSection, *active, true)) m_pData->Redraw(0);
        return;
    }
    StovShowNumbers<Lauf>(*this, kSection, active ? *active : resetFlight());
    InvalidateAll(TRUE);
}

void CStovLaufGrid04::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

void CStovLaufGrid04::OnCellSelected(int row, int column) {
    CQVIGridCtrlStov::OnCellSelected(row, column);
    if (column == 1 && (row == 1 || row == 2)) highlight(m_pData, 2, row == 1 ? 13 : 14);
}

// --- 05: geometry -----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid05, CQVIGridCtrlStov)

void CStovLaufGrid05::InitGrid() {
    Init(5, 2, 1, 0);
    rowTitles(*this, {"Gesamtlänge", "Breite", "Steigung", "Auftritt"});
    SetColumnWidthPercent(0, 40);
    SetColumnWidthPercent(1, 25);
}

void CStovLaufGrid05::InitRow(int row) { StovSetNumberFormats<Lauf>(*this, kGeometry, row); }

void CStovLaufGrid05::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (save) {
        if (active && StovSaveNumbers<Lauf>(*this, kGeometry, *active, true)) m_pData->Redraw(0);
        return;
    }
    StovShowNumbers<Lauf>(*this, kGeometry, active ? *active : resetFlight());
    InvalidateAll(TRUE);
}

void CStovLaufGrid05::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

void CStovLaufGrid05::OnCellSelected(int row, int column) {
    CQVIGridCtrlStov::OnCellSelected(row, column);
    if (column != 1) return;
    // Length, riser and tread in the side view, the width in the plan.
    switch (row) {
        case 1: highlight(m_pData, 0, 4); break;
        case 2: highlight(m_pData, 1, 10); break;
        case 3: highlight(m_pData, 0, 8); break;
        case 4: highlight(m_pData, 0, 9); break;
        default: break;
    }
}

// --- 06: end zones ----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid06, CQVIGridCtrlStov)

void CStovLaufGrid06::InitGrid() {
    Init(6, 3, 1, 0);
    SetCellTextCentered(0, 0, translate("Teillänge").c_str());
    SetCellTextCentered(0, 1, translate("unten").c_str());
    SetCellTextCentered(0, 2, translate("oben").c_str());
    rowTitles(*this, {"unbelastet", "Länge des Podestes", "Abstand der Lauflast", "Länge der Lauflast",
                      "Einspannung %"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 30);
    SetColumnWidthPercent(2, 30);
}

void CStovLaufGrid06::InitRow(int row) { StovSetNumberFormats<Lauf>(*this, kZones, row); }

void CStovLaufGrid06::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (save) {
        if (!active || !StovSaveNumbers<Lauf>(*this, kZones, *active, true)) return;
        // The loaded part of each end: its landing portion less the unloaded part.
        active->geom_u_c_be = active->lpu.GetValue() - active->geom_u_c_unbe.GetValue();
        active->geom_o_c_be = active->lpo.GetValue() - active->geom_o_c_unbe.GetValue();
        m_pData->Redraw(0);
        if (m_pGrid02) m_pGrid02->ExchangeData(FALSE);
        return;
    }
    StovShowNumbers<Lauf>(*this, kZones, active ? *active : resetFlight());
    InvalidateAll(TRUE);
}

void CStovLaufGrid06::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

void CStovLaufGrid06::OnCellSelected(int row, int column) {
    CQVIGridCtrlStov::OnCellSelected(row, column);
    if (row < 1 || row > 5 || column < 1 || column > 2) return;
    static const int elements[2][5] = {{1, 15, 17, 19, 11}, {5, 16, 18, 20, 12}};
    highlight(m_pData, 0, elements[column - 1][row - 1]);
}
