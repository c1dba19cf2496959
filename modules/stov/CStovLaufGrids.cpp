#include "stov/CStovLaufGrids.h"

#include "stov/CStovLaufGrid01.h"
#include "stov/StovText.h"
#include "dialogkit/ModuleGridCells.h"

namespace {

using Lauf = CStovData::StovLauf;
using Cell = ModuleNumberCell<Lauf>;

constexpr const char* kContext = "StovLauf";

std::string translate(const std::string& german) { return StovTranslate(kContext, german); }

// The highlight of the flight's three 2D views (side view, plan, sections)
// moves to the element of the view.
void highlight(CStovData* data, int view, int element) { StovHighlightDimension(data, 1, 3, view, element); }

// Formats as the flight's fields declare them (a null format); the zones'
// load lengths are no input and show theirs.
const Cell kLoads[] = {{1, 1, &Lauf::last_putz_lauf},
                       {1, 2, &Lauf::last_putz_podest},
                       {2, 1, &Lauf::last_nutz_lauf},
                       {2, 2, &Lauf::last_nutz_podest}};
const Cell kSection[] = {{1, 1, &Lauf::quer_h}, {2, 1, &Lauf::quer_d}};
const Cell kGeometry[] = {{1, 1, &Lauf::geom_laenge},
                          {2, 1, &Lauf::geom_breite},
                          {3, 1, &Lauf::geom_steigung},
                          {4, 1, &Lauf::geom_auftritt}};
// Column 1 the lower end, column 2 the upper.
const Cell kZones[] = {{1, 1, &Lauf::geom_u_c_unbe}, {2, 1, &Lauf::lpu},   {3, 1, &Lauf::alu, kStovM},
                       {4, 1, &Lauf::geom_u_cl},     {5, 1, &Lauf::geom_u_einsp}, {1, 2, &Lauf::geom_o_c_unbe},
                       {2, 2, &Lauf::lpo},           {3, 2, &Lauf::alo, kStovM}, {4, 2, &Lauf::geom_o_cl},
                       {5, 2, &Lauf::geom_o_einsp}};

// What a grid shows without an active flight.
const Lauf& resetFlight() {
    static const Lauf reset = CStovLaufGrid01::ResetFlight();
    return reset;
}

}  // namespace

// --- 02: loads at the ends --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid02, CStovLoadEndsGrid)

CStovLaufGrid02::CStovLaufGrid02() : CStovLoadEndsGrid(kContext, {"unten", "oben"}) {}

std::optional<CStovLoadEndsGrid::End> CStovLaufGrid02::activeEnd(int row) {
    Lauf* l = CStovLaufGrid01::ActiveFlight(m_pData);
    if (!l) return std::nullopt;
    if (row == kUnten) return End{l->lauf_u_typ, l->lauf_u_g, l->lauf_u_q, l->lauf_u_lauf, l->lauf_u_auflager};
    return End{l->lauf_o_typ, l->lauf_o_g, l->lauf_o_q, l->lauf_o_lauf, l->lauf_o_auflager};
}

const FieldRange* CStovLaufGrid02::declaredLoad(int row, bool q) const {
    if (row == kUnten) return Lauf::DeclarationOf(q ? &Lauf::lauf_u_q : &Lauf::lauf_u_g);
    return Lauf::DeclarationOf(q ? &Lauf::lauf_o_q : &Lauf::lauf_o_g);
}

CStovLoadEndsGrid::EndValues CStovLaufGrid02::shownEnd(int row) {
    const Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    const Lauf& l = active ? *active : resetFlight();
    if (row == kUnten) return {l.lauf_u_typ, l.lauf_u_g, l.lauf_u_q, l.lauf_u_lauf, l.lauf_u_auflager};
    return {l.lauf_o_typ, l.lauf_o_g, l.lauf_o_q, l.lauf_o_lauf, l.lauf_o_auflager};
}

int CStovLaufGrid02::referableFlights() const { return m_pData ? m_pData->m_nActiveLauf : 0; }

bool CStovLaufGrid02::endUsable(int row) const {
    const Lauf* lauf = CStovLaufGrid01::ActiveFlight(m_pData);
    return !lauf || (row == kUnten ? lauf->geom_u_cl : lauf->geom_o_cl) > 0.0;
}

bool CStovLaufGrid02::supportsAllowed() const { return m_pData && m_pData->m_nActiveLauf > 0; }

void CStovLaufGrid02::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

// --- 03: area loads ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid03, CQVIGridCtrlStov)

void CStovLaufGrid03::InitGrid() {
    Init(3, 3, 1, 0);
    SetCellTextCentered(0, 1, translate("Lauf").c_str());
    SetCellTextCentered(0, 2, translate("Podest").c_str());
    StovRowTitles(*this, kContext, {"Putz und Belag g", "Nutzlast q"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 35);
    SetColumnWidthPercent(2, 35);
}

void CStovLaufGrid03::InitRow(int row) {
    ModuleSetNumberFormats<Lauf>(*this, kLoads, row);
    AddMenuItem(1, 1, 2, 2, translate("Lastübernahme").c_str(), kTakeOver);
}

void CStovLaufGrid03::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    ModuleExchangeNumbers<Lauf>(*this, kLoads, CStovLaufGrid01::ActiveFlight(m_pData), resetFlight(), save, false);
}

void CStovLaufGrid03::OnMenuCommand(int row, int column, int command) {
    if (command != kTakeOver || !m_pData || row < 1 || row > 2 || column < 1 || column > 2) return;
    StovTakeOverValue(*this, *m_pData, row, column);
}

// --- 04: section depths -----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid04, CQVIGridCtrlStov)

void CStovLaufGrid04::InitGrid() {
    Init(3, 2, 1, 0);
    StovRowTitles(*this, kContext, {"Gesamthöhe h", "statische Höhe d"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 25);
}

void CStovLaufGrid04::InitRow(int row) { ModuleSetNumberFormats<Lauf>(*this, kSection, row); }

void CStovLaufGrid04::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (ModuleExchangeNumbers<Lauf>(*this, kSection, active, resetFlight(), save, true)) m_pData->Redraw(0);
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
    StovRowTitles(*this, kContext, {"Gesamtlänge", "Breite", "Steigung", "Auftritt"});
    SetColumnWidthPercent(0, 40);
    SetColumnWidthPercent(1, 25);
}

void CStovLaufGrid05::InitRow(int row) { ModuleSetNumberFormats<Lauf>(*this, kGeometry, row); }

void CStovLaufGrid05::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (ModuleExchangeNumbers<Lauf>(*this, kGeometry, active, resetFlight(), save, true)) m_pData->Redraw(0);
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
    StovRowTitles(*this, kContext,
                  {"unbelastet", "Länge des Podestes", "Abstand der Lauflast", "Länge der Lauflast", "Einspannung %"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 30);
    SetColumnWidthPercent(2, 30);
}

void CStovLaufGrid06::InitRow(int row) { ModuleSetNumberFormats<Lauf>(*this, kZones, row); }

void CStovLaufGrid06::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (!ModuleExchangeNumbers<Lauf>(*this, kZones, active, resetFlight(), save, true)) return;
    // The loaded part of each end: its landing portion less the unloaded part.
    active->geom_u_c_be = active->lpu.GetValue() - active->geom_u_c_unbe.GetValue();
    active->geom_o_c_be = active->lpo.GetValue() - active->geom_o_c_unbe.GetValue();
    m_pData->Redraw(0);
    if (m_pGrid02) m_pGrid02->ExchangeData(FALSE);
}

void CStovLaufGrid06::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

void CStovLaufGrid06::OnCellSelected(int row, int column) {
    CQVIGridCtrlStov::OnCellSelected(row, column);
    if (row < 1 || row > 5 || column < 1 || column > 2) return;
    static const int elements[2][5] = {{1, 15, 17, 19, 11}, {5, 16, 18, 20, 12}};
    highlight(m_pData, 0, elements[column - 1][row - 1]);
}
