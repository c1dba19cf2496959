#include "stov/CStovPodeGrids.h"

#include "graphics/CQuorvis2D.h"
#include "stov/CStovPodeGrid01.h"
#include "stov/StovGridCells.h"
#include "stov/StovText.h"

namespace {

using Pode = CStovData::StovPode;
using Cell = StovNumberCell<Pode>;

std::string translate(const std::string& german) { return StovTranslate("StovPode", german); }

constexpr COLORREF kDimensionColour = 0xC04040;
constexpr const char* kKN = "%.2lf kN/m";
constexpr const char* kKNm2 = "%.2lf kN/m\xC2\xB2";
constexpr const char* kCm = "%.1lf cm";
constexpr const char* kM = "%.3lf m";

const Cell kLoads[] = {{1, 1, &Pode::last_putz, kKNm2}, {2, 1, &Pode::last_nutz, kKNm2}};
const Cell kSection[] = {{1, 1, &Pode::quer_h, kCm}, {2, 1, &Pode::quer_d, kCm}};
const Cell kGeometry[] = {{1, 1, &Pode::geom_laenge, kM},
                          {2, 1, &Pode::geom_breite, kM},
                          {3, 1, &Pode::geom_stov_breite, kM},
                          {4, 1, &Pode::geom_abst, kM}};

// The two 2D views of a landing: plan and sections.
CQuorvis2D* landingView(CStovData* data, int view) { return data ? data->m_p2DGraphs[4 + view] : nullptr; }

void highlight(CStovData* data, int view, int element) {
    if (!data) return;
    for (int v = 0; v < 2; ++v) data->HighlightGraphElement(landingView(data, v), 0, false, kDimensionColour);
    if (element > 0) data->HighlightGraphElement(landingView(data, view), element, false, kDimensionColour);
}

void rowTitles(CQVIGridCtrl& grid, std::initializer_list<const char*> titles) {
    int row = 1;
    for (const char* title : titles) grid.SetCellText(row++, 0, translate(title));
    grid.SetColumnReadOnly(0, TRUE);
}

const Pode& resetLanding() {
    static const Pode reset = CStovPodeGrid01::ResetLanding();
    return reset;
}

}  // namespace

// --- 02: edge loads ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid02, CQVIGridCtrlStov)

void CStovPodeGrid02::InitGrid() {
    Init(3, 6, 1, 0);
    SetCellTextCentered(0, kTypColumn, "");
    SetCellTextCentered(0, kGColumn, translate("g").c_str());
    SetCellTextCentered(0, kQColumn, translate("q").c_str());
    SetCellTextCentered(0, kLaufColumn, translate("Lauf").c_str());
    SetCellTextCentered(0, kAuflagerColumn, translate("Auflager").c_str());
    rowTitles(*this, {"links", "rechts"});
    const int widths[] = {10, 15, 18, 18, 25, 12};
    for (int c = 0; c < 6; ++c) SetColumnWidthPercent(c, widths[c]);
}

void CStovPodeGrid02::fillOptions(int row) {
    SetComboItems(row, kTypColumn, {translate("Auflager"), translate("Linienlast"), translate("fehlt")});
    std::vector<std::string> flights;
    if (m_pData)
        for (const CStovData::StovLauf& lauf : m_pData->m_lauf) flights.push_back(lauf.bezeichnung);
    SetComboItems(row, kLaufColumn, flights);
    SetComboItems(row, kAuflagerColumn, {translate("unten"), translate("oben")});
}

void CStovPodeGrid02::InitRow(int row) {
    SetCellTypeFormat(row, kTypColumn, kDropList, "");
    SetCellTypeFormat(row, kGColumn, kCDouble, kKN);
    SetCellTypeFormat(row, kQColumn, kCDouble, kKN);
    SetCellTypeFormat(row, kLaufColumn, kDropList, "");
    SetCellTypeFormat(row, kAuflagerColumn, kDropList, "");
    fillOptions(row);
}

void CStovPodeGrid02::EnableCells() {
    for (int row : {kLinks, kRechts}) {
        const int typ = GetComboIndex(row, kTypColumn);
        const bool enabled[] = {true, typ == CStovData::kLinienlast, typ == CStovData::kLinienlast,
                                typ == CStovData::kAuflager, typ == CStovData::kAuflager};
        for (int c = kTypColumn; c <= kAuflagerColumn; ++c) {
            const bool on = enabled[c - kTypColumn];
            SetCellEnabled(row, c, on);
            if (!on) SetCellText(row, c, " ");
        }
    }
}

void CStovPodeGrid02::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Pode* active = CStovPodeGrid01::ActiveLanding(m_pData);
    if (save) {
        if (!active) return;
        struct Edge {
            int row;
            int& typ;
            CDouble &g, &q;
            int &lauf, &auflager;
        };
        Pode& p = *active;
        const Edge edges[] = {{kLinks, p.rand_l_typ, p.rand_l_g, p.rand_l_q, p.rand_l_lauf, p.rand_l_auflager},
                              {kRechts, p.rand_r_typ, p.rand_r_g, p.rand_r_q, p.rand_r_lauf, p.rand_r_auflager}};
        for (const Edge& e : edges) {
            if (e.typ == CStovData::kLinienlast) {
                e.g = GetCellCDouble(e.row, kGColumn);
                e.q = GetCellCDouble(e.row, kQColumn);
            } else if (e.typ == CStovData::kAuflager) {
                e.lauf = GetComboIndex(e.row, kLaufColumn);
                e.auflager = GetComboIndex(e.row, kAuflagerColumn);
            }
            if (const int typ = GetComboIndex(e.row, kTypColumn); typ >= 0) e.typ = typ;
        }
        return;
    }
    const Pode& p = active ? *active : resetLanding();
    const int flights = static_cast<int>(m_pData->m_lauf.size());
    auto option = [flights](int reference) { return reference >= 0 && reference < flights ? reference : -1; };
    for (int row : {kLinks, kRechts}) {
        fillOptions(row);
        const bool l = row == kLinks;
        SetComboIndex(row, kTypColumn, l ? p.rand_l_typ : p.rand_r_typ);
        SetCellCDouble(row, kGColumn, l ? p.rand_l_g : p.rand_r_g);
        SetCellCDouble(row, kQColumn, l ? p.rand_l_q : p.rand_r_q);
        SetComboIndex(row, kLaufColumn, option(l ? p.rand_l_lauf : p.rand_r_lauf));
        const int auflager = l ? p.rand_l_auflager : p.rand_r_auflager;
        SetComboIndex(row, kAuflagerColumn, auflager == 0 || auflager == 1 ? auflager : -1);
    }
    EnableCells();
    InvalidateAll(TRUE);
}

void CStovPodeGrid02::OnComboSelChanged(int, int, int) {
    ExchangeData(TRUE);
    EnableCells();
    ExchangeData(FALSE);
}

// --- 03: area loads ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid03, CQVIGridCtrlStov)

void CStovPodeGrid03::InitGrid() {
    Init(3, 2, 1, 0);
    rowTitles(*this, {"Putz und Belag g", "Nutzlast q"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 35);
}

void CStovPodeGrid03::InitRow(int row) {
    StovSetNumberFormats<Pode>(*this, kLoads, row);
    AddMenuItem(1, 1, 2, 1, translate("Lastübernahme").c_str(), kTakeOver);
}

void CStovPodeGrid03::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Pode* active = CStovPodeGrid01::ActiveLanding(m_pData);
    if (save) {
        if (active) StovSaveNumbers<Pode>(*this, kLoads, *active, false);
        return;
    }
    StovShowNumbers<Pode>(*this, kLoads, active ? *active : resetLanding());
    InvalidateAll(TRUE);
}

void CStovPodeGrid03::OnMenuCommand(int row, int column, int command) {
    if (command != kTakeOver || !m_pData || row < 1 || row > 2 || column != 1) return;
    StovTakeOverValue(*this, *m_pData, row, column);
}

// --- 04: section depths -----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid04, CQVIGridCtrlStov)

void CStovPodeGrid04::InitGrid() {
    Init(3, 2, 1, 0);
    rowTitles(*this, {"Gesamthöhe h", "statische Höhe d"});
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 25);
}

void CStovPodeGrid04::InitRow(int row) { StovSetNumberFormats<Pode>(*this, kSection, row); }

void CStovPodeGrid04::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Pode* active = CStovPodeGrid01::ActiveLanding(m_pData);
    if (save) {
        if (active && StovSaveNumbers<Pode>(*this, kSection, *active, true)) m_pData->Redraw(0);
        return;
    }
    StovShowNumbers<Pode>(*this, kSection, active ? *active : resetLanding());
    InvalidateAll(TRUE);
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
    rowTitles(*this, {"Länge", "Breite", "Treppenbreite", "Randabstand"});
    SetColumnWidthPercent(0, 40);
    SetColumnWidthPercent(1, 25);
}

void CStovPodeGrid05::InitRow(int row) { StovSetNumberFormats<Pode>(*this, kGeometry, row); }

void CStovPodeGrid05::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Pode* active = CStovPodeGrid01::ActiveLanding(m_pData);
    if (save) {
        if (active && StovSaveNumbers<Pode>(*this, kGeometry, *active, true)) m_pData->Redraw(0);
        return;
    }
    StovShowNumbers<Pode>(*this, kGeometry, active ? *active : resetLanding());
    InvalidateAll(TRUE);
}

void CStovPodeGrid05::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

void CStovPodeGrid05::OnCellSelected(int row, int column) {
    CQVIGridCtrlStov::OnCellSelected(row, column);
    static const int elements[4] = {42, 43, 40, 41};
    if (column == 1 && row >= 1 && row <= 4) highlight(m_pData, 0, elements[row - 1]);
}
