#include "rova/CRovaDlgPlatteGrid.h"

#include <array>

#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rovacalc/RovaRanges.h"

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
    SetComboIndex(row, 1, 2);
    for (int c = 2; c <= 4; ++c) {
        SetCellType(row, c, kCDouble);
        SetCellFormat(row, c, "%lf", c == 4 ? "%.2lf [°]" : "%.2lf [cm]", 1.0);
    }
    SetCellCDouble(row, 2, CDouble(20.0, parser));
    SetCellCDouble(row, 3, CDouble(3.0, parser));
    // The layers in the order of the rows: unten u, oben u, unten v, oben v.
    static const char* const kLayers[] = {"unten_u", "oben_u", "unten_v", "oben_v"};
    const std::string layer = kLayers[row % 4];
    SetCellRange(row, 2, RovaField("PlatData", ("abst_" + layer).c_str()), std::string());
    SetCellRange(row, 3, RovaField("PlatData", ("deck_" + layer).c_str()), std::string());
    if (row % 2 == 0) {
        SetCellType(row, 4, kText);
        SetTextAt(row, 4, T(row == 0 ? "x-u" : "x-v").c_str());
        SetCellReadOnly(row, 4, TRUE);
    } else {
        SetCellCDouble(row, 4, CDouble(row == 1 ? 0.0 : 90.0, parser));
        SetCellRange(row, 4, RovaField("PlatData", row == 1 ? "alfa_u" : "alfa_v"), std::string());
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
    }
    Invalidate();
    return TRUE;
}

void CRovaDlgPlatteGrid::OnCellChanged(int row, int col, int type) {
    CQVIGridCtrl::OnCellChanged(row, col, type);
    if (col > 0) ExchangeData(TRUE);
}

void CRovaDlgPlatteGrid::OnCellSelected(int, int) { Invalidate(); }
