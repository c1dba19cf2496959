#include "stov/CStovPodeGrids.h"

#include "stov/CStovPodeGrid01.h"
#include "stov/StovText.h"
#include "dialogkit/ModuleGridCells.h"

namespace {

using Pode = CStovData::StovPode;
using Cell = ModuleNumberCell<Pode>;

constexpr const char* kContext = "StovPode";

std::string translate(const std::string& german) { return StovTranslate(kContext, german); }

// Formats as the landing's fields declare them (a null format).
const Cell kLoads[] = {{1, 1, &Pode::last_putz}, {2, 1, &Pode::last_nutz}};
const Cell kSection[] = {{1, 1, &Pode::quer_h}, {2, 1, &Pode::quer_d}};
const Cell kGeometry[] = {{1, 1, &Pode::geom_laenge},
                          {2, 1, &Pode::geom_breite},
                          {3, 1, &Pode::geom_stov_breite},
                          {4, 1, &Pode::geom_abst}};

// The highlight of the landing's two 2D views (plan, sections) moves to the
// element of the view.
void highlight(CStovData* data, int view, int element) { StovHighlightDimension(data, 4, 2, view, element); }

const Pode& resetLanding() {
    static const Pode reset = CStovPodeGrid01::ResetLanding();
    return reset;
}

}  // namespace

// --- 02: edge loads ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid02, CStovLoadEndsGrid)

CStovPodeGrid02::CStovPodeGrid02() : CStovLoadEndsGrid(kContext, {"links", "rechts"}) {}

std::optional<CStovLoadEndsGrid::End> CStovPodeGrid02::activeEnd(int row) {
    Pode* p = CStovPodeGrid01::ActiveLanding(m_pData);
    if (!p) return std::nullopt;
    if (row == kLinks) return End{p->rand_l_typ, p->rand_l_g, p->rand_l_q, p->rand_l_lauf, p->rand_l_auflager};
    return End{p->rand_r_typ, p->rand_r_g, p->rand_r_q, p->rand_r_lauf, p->rand_r_auflager};
}

const FieldRange* CStovPodeGrid02::declaredLoad(int row, bool q) const {
    if (row == kLinks) return Pode::DeclarationOf(q ? &Pode::rand_l_q : &Pode::rand_l_g);
    return Pode::DeclarationOf(q ? &Pode::rand_r_q : &Pode::rand_r_g);
}

CStovLoadEndsGrid::EndValues CStovPodeGrid02::shownEnd(int row) {
    const Pode* active = CStovPodeGrid01::ActiveLanding(m_pData);
    const Pode& p = active ? *active : resetLanding();
    if (row == kLinks) return {p.rand_l_typ, p.rand_l_g, p.rand_l_q, p.rand_l_lauf, p.rand_l_auflager};
    return {p.rand_r_typ, p.rand_r_g, p.rand_r_q, p.rand_r_lauf, p.rand_r_auflager};
}

int CStovPodeGrid02::referableFlights() const { return m_pData ? static_cast<int>(m_pData->m_lauf.size()) : 0; }

// --- 03: area loads ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid03, CQVIGridCtrlStov)

void CStovPodeGrid03::InitGrid() {
    Init(3, 2, 1, 0);
    StovRowTitles(*this, kContext, {"Putz und Belag g", "Nutzlast q"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 35);
}

void CStovPodeGrid03::InitRow(int row) {
    ModuleSetNumberFormats<Pode>(*this, kLoads, row);
    AddMenuItem(1, 1, 2, 1, translate("Lastübernahme").c_str(), kTakeOver);
}

void CStovPodeGrid03::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    ModuleExchangeNumbers<Pode>(*this, kLoads, CStovPodeGrid01::ActiveLanding(m_pData), resetLanding(), save, false);
}

void CStovPodeGrid03::OnMenuCommand(int row, int column, int command) {
    if (command != kTakeOver || !m_pData || row < 1 || row > 2 || column != 1) return;
    StovTakeOverValue(*this, *m_pData, row, column);
}

// --- 04: section depths -----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid04, CQVIGridCtrlStov)

void CStovPodeGrid04::InitGrid() {
    Init(3, 2, 1, 0);
    StovRowTitles(*this, kContext, {"Gesamthöhe h", "statische Höhe d"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 25);
}

void CStovPodeGrid04::InitRow(int row) { ModuleSetNumberFormats<Pode>(*this, kSection, row); }

void CStovPodeGrid04::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Pode* active = CStovPodeGrid01::ActiveLanding(m_pData);
    if (ModuleExchangeNumbers<Pode>(*this, kSection, active, resetLanding(), save, true)) m_pData->Redraw(0);
}

void CStovPodeGrid04::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

void CStovPodeGrid04::OnCellSelected(int row, int column) {
    CQVIGridCtrlStov::OnCellSelected(row, column);
    if (column == 1 && (row == 1 || row == 2)) highlight(m_pData, 1, row == 1 ? 44 : 45);
}

// --- 05: geometry -----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid05, CQVIGridCtrlStov)

void CStovPodeGrid05::InitGrid() {
    Init(5, 2, 1, 0);
    StovRowTitles(*this, kContext, {"Länge", "Breite", "Treppenbreite", "Randabstand"});
    SetColumnWidthPercent(0, 40);
    SetColumnWidthPercent(1, 25);
}

void CStovPodeGrid05::InitRow(int row) { ModuleSetNumberFormats<Pode>(*this, kGeometry, row); }

void CStovPodeGrid05::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Pode* active = CStovPodeGrid01::ActiveLanding(m_pData);
    if (ModuleExchangeNumbers<Pode>(*this, kGeometry, active, resetLanding(), save, true)) m_pData->Redraw(0);
}

void CStovPodeGrid05::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

void CStovPodeGrid05::OnCellSelected(int row, int column) {
    CQVIGridCtrlStov::OnCellSelected(row, column);
    static const int elements[4] = {42, 43, 40, 41};
    if (column == 1 && row >= 1 && row <= 4) highlight(m_pData, 0, elements[row - 1]);
}
