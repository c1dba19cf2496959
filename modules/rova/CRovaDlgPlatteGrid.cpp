#include "rova/CRovaDlgPlatteGrid.h"

#include <array>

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

struct Layer {
    int* diameter;
    CDouble* spacing;
    CDouble* cover;
    CDouble* angle;  // null: the layer lies on the axis
};

std::array<Layer, 4> Layers(CRovaData& d) {
    return {Layer{&d.m_durch_unten_u, &d.m_abst_unten_u, &d.m_deck_unten_u, nullptr},
            Layer{&d.m_durch_oben_u, &d.m_abst_oben_u, &d.m_deck_oben_u, &d.m_alfa_u},
            Layer{&d.m_durch_unten_v, &d.m_abst_unten_v, &d.m_deck_unten_v, nullptr},
            Layer{&d.m_durch_oben_v, &d.m_abst_oben_v, &d.m_deck_oben_v, &d.m_alfa_v}};
}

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
    // Format, unit, bounds and the value of a new plate as the plate's rows
    // declare them.
    const std::string keys[] = {"abst_" + layer, "deck_" + layer, row < 2 ? "alfa_u" : "alfa_v"};
    for (int c = 2; c <= 4; ++c) {
        const FieldRange& declared = *RovaPlateFields().DeclarationOf(keys[c - 2]);
        SetCellType(row, c, kCDouble);
        SetCellFormat(row, c, "%lf", declared.format ? declared.format : "", 1.0);
        if (c == 4 && row % 2 == 0) {
            // The direction stands once for both layers of a direction.
            SetCellType(row, 4, kText);
            SetTextAt(row, 4, T(row == 0 ? "x-u" : "x-v").c_str());
            SetCellReadOnly(row, 4, TRUE);
            continue;
        }
        SetCellCDouble(row, c, CDouble(declared.def, parser));
        SetCellRange(row, c, declared, std::string());
    }
}

BOOL CRovaDlgPlatteGrid::ExchangeData(BOOL bSave) {
    if (!m_pData || GetRowCount() < kRows) return FALSE;
    const auto layers = Layers(*m_pData);
    for (int r = 0; r < kRows; ++r) {
        const Layer& l = layers[static_cast<std::size_t>(r)];
        if (bSave) {
            const int chosen = GetComboIndex(r, 1);
            if (chosen >= 0) *l.diameter = chosen;
            ReadCellCDouble(r, 2, *l.spacing, FALSE);
            ReadCellCDouble(r, 3, *l.cover, FALSE);
            if (l.angle) ReadCellCDouble(r, 4, *l.angle, FALSE);
        } else {
            SetComboIndex(r, 1, *l.diameter);
            WriteCellCDouble(r, 2, *l.spacing);
            WriteCellCDouble(r, 3, *l.cover);
            if (l.angle) WriteCellCDouble(r, 4, *l.angle);
        }
    }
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
