#include "stov/CStovLaufDlg.h"

#include "lingora/lingora.h"
#include "stov/CStovBeweDlg.h"
#include "stov/CStovBrandDlg.h"
#include "stov/CStovMateDlg.h"

namespace {

// Template 8523: the list with the switches and buttons on the left, the
// number grids in their group boxes on the right.
void registerTemplate() {
    if (win::FindDialogTemplate(CStovLaufDlg::IDD)) return;
    win::DialogTemplate t;
    t.caption = "";
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = 560;
    t.cy = 250;
    using C = CStovLaufDlg;
    t.items = {
        win::Control("", C::kGrid01, "MFCGridCtrl", WS_TABSTOP, 7, 7, 140, 100),
        win::AutoCheckBox("mit Skizze", C::kSkizze, 7, 112, 120, 10),
        win::AutoCheckBox("2D Skizze", C::kSkizze2D, 7, 112, 120, 10),
        win::AutoCheckBox("3D Skizze", C::kSkizze3D, 7, 124, 120, 10),
        win::AutoCheckBox("Rechen-Systemskizze", C::kSkizzeEmf, 7, 136, 120, 10),
        win::AutoCheckBox("Rissenachweis", C::kRisse, 7, 148, 120, 10),
        win::AutoCheckBox("Durchbiegungsnachw.", C::kDurch, 7, 160, 120, 10),
        win::AutoCheckBox("Brandschutznachweis", C::kBrand, 7, 172, 120, 10),
        win::PushButton("Material", C::kMaterial, 7, 190, 68, 14),
        win::PushButton("Brandschutz", C::kBrandschutz, 79, 190, 68, 14),
        win::PushButton("Bewehrung", C::kBewehrung, 7, 208, 68, 14),
        win::GroupBox("Lauflasten", IDC_STATIC, 155, 2, 398, 64),
        win::Control("", C::kGrid02, "MFCGridCtrl", WS_TABSTOP, 160, 12, 388, 50),
        win::GroupBox("Belastung", IDC_STATIC, 155, 70, 210, 64),
        win::Control("", C::kGrid03, "MFCGridCtrl", WS_TABSTOP, 160, 80, 200, 50),
        win::GroupBox("Querschnittswerte", IDC_STATIC, 370, 70, 183, 64),
        win::Control("", C::kGrid04, "MFCGridCtrl", WS_TABSTOP, 375, 80, 173, 50),
        win::GroupBox("Geometrie", IDC_STATIC, 155, 138, 210, 84),
        win::Control("", C::kGrid05, "MFCGridCtrl", WS_TABSTOP, 160, 148, 200, 70),
        win::Control("", C::kGrid06, "MFCGridCtrl", WS_TABSTOP, 370, 142, 183, 96),
    };
    for (win::DialogItem& item : t.items)
        if (item.id == C::kSkizze) item.hidden = true;
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CStovLaufDlg::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovLaufDlg, CDlgBaseStov)

CStovLaufDlg::CStovLaufDlg(CWnd* parent) : CDlgBaseStov(IDD, parent) { registerTemplate(); }

std::vector<CQVIGridCtrlStov*> CStovLaufDlg::grids() {
    return {&m_grid01, &m_grid02, &m_grid03, &m_grid04, &m_grid05, &m_grid06};
}

void CStovLaufDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    DDX_Control(dx, kGrid01, m_grid01);
    DDX_Control(dx, kGrid02, m_grid02);
    DDX_Control(dx, kGrid03, m_grid03);
    DDX_Control(dx, kGrid04, m_grid04);
    DDX_Control(dx, kGrid05, m_grid05);
    DDX_Control(dx, kGrid06, m_grid06);
    DDX_Check(dx, kSkizze, m_bSkizze);
    DDX_Check(dx, kSkizze2D, m_bSkizze2d);
    DDX_Check(dx, kSkizze3D, m_bSkizze3d);
    DDX_Check(dx, kSkizzeEmf, m_bSkizzeEmf);
    DDX_Check(dx, kRisse, m_bRisse);
    DDX_Check(dx, kDurch, m_bDurch);
    DDX_Check(dx, kBrand, m_bBrand);
}

BOOL CStovLaufDlg::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovLauf", m_hWnd);
    m_grid01.m_pPage = this;
    m_grid06.m_pGrid02 = &m_grid02;
    for (CQVIGridCtrlStov* grid : grids()) AttachGrid(grid, m_pData);
    LinkGrids(6, &m_grid01, &m_grid02, &m_grid03, &m_grid04, &m_grid05, &m_grid06);
    return FALSE;
}

void CStovLaufDlg::UpdatePage(BOOL save) {
    UpdateData(save);
    CStovData::StovLauf* lauf = CStovLaufGrid01::ActiveFlight(m_pData);
    if (lauf) {
        int* const page[] = {&m_bSkizze, &m_bSkizze2d, &m_bSkizze3d, &m_bSkizzeEmf, &m_bRisse, &m_bDurch, &m_bBrand};
        int* const flight[] = {&lauf->skizze, &lauf->skizze2d, &lauf->skizze3d, &lauf->skizzeemf,
                               &lauf->risse,  &lauf->durch,    &lauf->brand.brand};
        for (int i = 0; i < 7; ++i) {
            if (save)
                *flight[i] = *page[i];
            else
                *page[i] = *flight[i];
        }
        if (!save) UpdateData(FALSE);
    }
    if (CWnd* button = GetDlgItem(kBrandschutz)) button->EnableWindow(lauf && lauf->brand.brand == 1);
    for (CQVIGridCtrlStov* grid : grids()) grid->ExchangeData(save);
}

BOOL CStovLaufDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kSkizze:
            case kSkizze2D:
            case kSkizze3D:
            case kSkizzeEmf:
            case kRisse:
            case kBrand:
            case kDurch: UpdatePage(TRUE); return TRUE;
            case kMaterial: OnMaterial(); return TRUE;
            case kBrandschutz: OnBrandschutz(); return TRUE;
            case kBewehrung: OnBewehrung(); return TRUE;
            default: break;
        }
    }
    return CDlgBaseStov::OnCommand(wParam, lParam);
}

void CStovLaufDlg::OnSize(UINT type, int cx, int cy) {
    CDlgBaseStov::OnSize(type, cx, cy);
    if (!m_hWnd || !GetDlgItem(kMaterial)) return;
    for (CQVIGridCtrlStov* grid : grids())
        if (grid->m_hWnd) grid->AdjustLayout();
}

void CStovLaufDlg::OnMaterial() {
    if (!m_pData) return;
    CStovMateDlg dlg;
    dlg.AttachData(m_pData);
    dlg.DoModal();
}

void CStovLaufDlg::OnBrandschutz() {
    CStovData::StovLauf* lauf = CStovLaufGrid01::ActiveFlight(m_pData);
    if (!lauf) return;
    CStovBrandDlg dlg;
    dlg.AttachData(m_pData);
    dlg.m_pBrand = &lauf->brand;
    dlg.DoModal();
    UpdatePage(FALSE);
}

void CStovLaufDlg::OnBewehrung() {
    if (!m_pData) return;
    UpdatePage(TRUE);
    CStovLaufBeweDlg dlg(this);
    dlg.AttachData(m_pData);
    dlg.DoModal();
}
