/*
 * Holds the behaviour that pages with a record list and number grids share: their layout, the
 * routing of clicks, and the exchange between page, active record and grids. A click enters
 * through OnCommand, which either saves through the derived class's UpdatePage or opens a dialog.
 * UpdatePage in turn is built from exchangeSwitches followed by updateButtonsAndGrids. The derived
 * class supplies the grids and the active record's fire block.
 */
#include "stov/CStovListPageDlg.h"

#include <algorithm>

#include "stov/CStovBrandDlg.h"
#include "stov/CStovMateDlg.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CStovListPageDlg, CDlgBaseStov)

CStovListPageDlg::CStovListPageDlg(UINT templateId, CWnd* parent, Controls controls)
    : CDlgBaseStov(templateId, parent), m_controls(std::move(controls)) {}

win::DialogTemplate CStovListPageDlg::PageTemplate(std::vector<win::DialogItem> items, int hidden) {
    win::DialogTemplate t = win::DialogBuilder::Page(kPageWidth, 250).Build();
    t.items = std::move(items);
    // A hidden item stays in the template, so its control still exists and the data exchange by id
    // keeps working.
    for (win::DialogItem& item : t.items)
        if (item.id == hidden) item.hidden = true;
    return t;
}

std::vector<win::DialogItem> CStovListPageDlg::GridGroups(const char* endLoads, std::array<int, 4> grids,
                                                          int geometryWidth) {
    // Each grid sits 5 units right of and 10 below the corner of its group box and is 10 narrower
    // and 14 lower: the box 330 x 64 at (155, 2) holds a grid 320 x 50 at (160, 12). The rows end
    // at 155 + 330 = 485 and 350 + 135 = 485, inside the page width of 490.
    return {
        win::GroupBox(endLoads, IDC_STATIC, 155, 2, 330, 64),
        win::Control("", grids[0], "MFCGridCtrl", WS_TABSTOP, 160, 12, 320, 50),
        win::GroupBox("Belastung", IDC_STATIC, 155, 70, 190, 64),
        win::Control("", grids[1], "MFCGridCtrl", WS_TABSTOP, 160, 80, 180, 50),
        win::GroupBox("Querschnittswerte", IDC_STATIC, 350, 70, 135, 64),
        win::Control("", grids[2], "MFCGridCtrl", WS_TABSTOP, 355, 80, 125, 50),
        win::GroupBox("Geometrie", IDC_STATIC, 155, 138, geometryWidth, 84),
        win::Control("", grids[3], "MFCGridCtrl", WS_TABSTOP, 160, 148, geometryWidth - 10, 70),
    };
}

void CStovListPageDlg::updateButtonsAndGrids(BOOL save) {
    const CStovData::StovBrand* brand = activeBrand();
    // Reads the record, not the check box, so the switches must have been exchanged before this
    // call. Without an active record, or with any value but 1, the button is disabled.
    if (CWnd* button = GetDlgItem(m_controls.brandschutz)) button->EnableWindow(brand && brand->brand == 1);
    for (CQVIGridCtrlStov* grid : grids()) grid->ExchangeData(save);
}

// Pairs by position and stops at the shorter span. Saving page {1, 0} over record {1, 1} leaves
// the record {1, 0} and returns true; saving it again returns false.
bool CStovListPageDlg::exchangeSwitches(std::span<int* const> page, std::span<int* const> record, BOOL save) {
    bool differs = false;
    for (std::size_t i = 0; i < page.size() && i < record.size(); ++i) {
        if (!save) {
            *page[i] = *record[i];
            continue;
        }
        // The comparison must come before the assignment below, which makes the two equal.
        differs = differs || *record[i] != *page[i];
        *record[i] = *page[i];
    }
    // Brings the copied values from the page's members to the controls. When saving, the caller
    // must already have run UpdateData(TRUE), or old member values would reach the record.
    if (!save) UpdateData(FALSE);
    return differs;
}

BOOL CStovListPageDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // BN_CLICKED is 0, so the ids decide what is handled here; whatever matches none of them goes
    // on to the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        if (std::find(m_controls.switches.begin(), m_controls.switches.end(), id) != m_controls.switches.end()) {
            UpdatePage(TRUE);
            return TRUE;
        }
        if (id == m_controls.material) {
            OnMaterial();
            return TRUE;
        }
        if (id == m_controls.brandschutz) {
            OnBrandschutz();
            return TRUE;
        }
        if (id == m_controls.bewehrung) {
            OnBewehrung();
            return TRUE;
        }
    }
    return CDlgBaseStov::OnCommand(wParam, lParam);
}

void CStovListPageDlg::OnSize(UINT type, int cx, int cy) {
    CDlgBaseStov::OnSize(type, cx, cy);
    // WM_SIZE can arrive before the child controls exist. The material button serves as the sign
    // that they have been created, and each grid is checked for its own window as well.
    if (!m_hWnd || !GetDlgItem(m_controls.material)) return;
    for (CQVIGridCtrlStov* grid : grids())
        if (grid->m_hWnd) grid->AdjustLayout();
}

void CStovListPageDlg::OnMaterial() {
    if (!m_pData) return;
    CStovMateDlg dlg(this);
    dlg.AttachData(m_pData);
    dlg.DoModal();
}

void CStovListPageDlg::OnBrandschutz() {
    CStovData::StovBrand* brand = activeBrand();
    if (!brand) return;
    CStovBrandDlg dlg(this);
    dlg.AttachData(m_pData);
    // The dialog gets a pointer to the record's own block, which is why the page is shown again
    // afterwards.
    dlg.m_pBrand = brand;
    dlg.DoModal();
    UpdatePage(FALSE);
}
