#include "rova/CRovaDlgPlatteGrid.h"

#include <array>

#include "dialogkit/ModuleGridCells.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlgSystem.h"
#include "rovacalc/RovaFields.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgPlatteGrid", german);
}

const char* const kTitles[] = {"Lage 1 Rtg. u", "Lage 2 Rtg. u", "Lage 1 Rtg. v", "Lage 2 Rtg. v"};
const std::vector<std::string> kDiameters = {"6", "8", "10", "12", "14", "16"};

// The diameter of each layer, in the order of the rows: unten u, oben u,
// unten v, oben v.
std::array<int*, 4> Diameters(CRovaData& d) {
    return {&d.rec.ein.m_durch_unten_u, &d.rec.ein.m_durch_oben_u, &d.rec.ein.m_durch_unten_v,
            &d.rec.ein.m_durch_oben_v};
}

// Spacing, cover and, on the second layer of a direction, the direction's
// angle: each cell bound to its field, whose row in the plate's table gives
// format, unit, range and the value of a new plate.
using Cell = ModuleNumberCell<RovaInput>;
const Cell kCells[] = {
    {0, 2, &RovaInput::m_abst_unten_u}, {0, 3, &RovaInput::m_deck_unten_u}, {1, 2, &RovaInput::m_abst_oben_u},
    {1, 3, &RovaInput::m_deck_oben_u},  {1, 4, &RovaInput::m_alfa_u},       {2, 2, &RovaInput::m_abst_unten_v},
    {2, 3, &RovaInput::m_deck_unten_v}, {3, 2, &RovaInput::m_abst_oben_v},  {3, 3, &RovaInput::m_deck_oben_v},
    {3, 4, &RovaInput::m_alfa_v},
};

}  // namespace

IMPLEMENT_DYNCREATE(CRovaDlgPlatteGrid, CQVIGridCtrl)

CRovaDlgPlatteGrid::CRovaDlgPlatteGrid() { EnableHeaderStrip(TRUE); }

CRovaDlgPlatteGrid::~CRovaDlgPlatteGrid() = default;

void CRovaDlgPlatteGrid::InitGrid() {
    Init(kRows, kCols, 0, 0);
    const char* titles[] = {"Lage u Rtg.", "Mind. oder vorh. Bew.(Abst./Durchm.)", "", "Deckung", "Winkel"};
    const int shares[] = {15, 20, 25, 20, 20};
    for (int c = 0; c < kCols; ++c) {
        SetColumnTitle(c, *titles[c] ? T(titles[c]).c_str() : "");
        SetColumnWidthPercent(c, shares[c]);
    }
    AdjustLayout();
}

void CRovaDlgPlatteGrid::InitRow(int row) {
    if (row < 0 || row >= kRows) return;
    CQVIParser* parser = m_pData ? &m_pData->GetFormulaParser() : nullptr;
    SetCellType(row, 0, kText);
    SetTextAt(row, 0, T(kTitles[row]).c_str());
    SetCellReadOnly(row, 0, TRUE);
    SetCellType(row, 1, kDropList);
    SetComboItems(row, 1, kDiameters);
    // The layers in the order of the rows: unten u, oben u, unten v, oben v.
    static const char* const kLayers[] = {"unten_u", "oben_u", "unten_v", "oben_v"};
    const std::string layer = kLayers[row % 4];
    SetComboIndex(row, 1, static_cast<int>(RovaPlateFields().DeclarationOf("durch_" + layer)->def));
    // The direction stands once for both layers of a direction.
    if (row % 2 == 0) {
        SetCellType(row, 4, kText);
        SetTextAt(row, 4, T(row == 0 ? "x-u" : "x-v").c_str());
        SetCellReadOnly(row, 4, TRUE);
    }
    // Format, unit, bounds and the value of a new plate as the plate's rows
    // declare them.
    ModuleSetNumberFormats<RovaInput>(*this, kCells, row);
    for (const Cell& c : kCells)
        if (c.row == row) SetCellCDouble(row, c.column, CDouble(RovaInput::DeclarationOf(c.field)->def, parser));
}

BOOL CRovaDlgPlatteGrid::ExchangeData(BOOL bSave) {
    if (!m_pData || GetRowCount() < kRows) return FALSE;
    const auto diameters = Diameters(*m_pData);
    for (int r = 0; r < kRows; ++r) {
        int& diameter = *diameters[static_cast<std::size_t>(r)];
        if (!bSave) {
            SetComboIndex(r, 1, diameter);
        } else if (const int chosen = GetComboIndex(r, 1); chosen >= 0) {
            diameter = chosen;
        }
    }
    if (bSave)
        ModuleSaveNumbers<RovaInput>(*this, kCells, m_pData->rec.ein, false);
    else
        ModuleShowNumbers<RovaInput>(*this, kCells, m_pData->rec.ein);
    if (bSave) {
        m_pData->Draw2D(0);
        m_pData->Draw3D(0);
        // The page says which layer of each face lies outside.
        if (m_pPage) m_pPage->ShowStartReinforcement();
    }
    Invalidate();
    return TRUE;
}

void CRovaDlgPlatteGrid::OnCellChanged(int row, int col, int type) {
    CQVIGridCtrl::OnCellChanged(row, col, type);
    if (col > 0) ExchangeData(TRUE);
}

void CRovaDlgPlatteGrid::OnCellSelected(int, int) { Invalidate(); }
