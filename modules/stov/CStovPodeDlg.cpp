/*
 * Builds the landings page and moves its data between controls, members and the active landing.
 * The constructor registers the template, OnInitDialog connects the grids, and from then on input
 * passes through UpdatePage. There UpdateData links controls and members, exchangeSwitches links
 * members and landing, and updateButtonsAndGrids finishes with the button and the grids. The list
 * grid calls the same UpdatePage through its page pointer.
 */
#include "stov/CStovPodeDlg.h"

#include "lingora/lingora.h"
#include "stov/CStovBeweDlg.h"
#include "stov/StovText.h"
#include "win/CComboBox.h"

namespace {

// Template 8534: the list with the switches, the bearing and the buttons on
// the left, the number grids in their group boxes on the right.
void registerTemplate() {
    // Registers once; further instances of the page find the template and reuse it.
    if (win::FindDialogTemplate(CStovPodeDlg::IDD)) return;
    using C = CStovPodeDlg;
    // kSkizze and kSkizze2D share the place (7, 112). PageTemplate hides kSkizze, so only the 2D
    // box is seen there.
    std::vector<win::DialogItem> items = {
        win::Control("", C::kGrid01, "MFCGridCtrl", WS_TABSTOP, 7, 7, 140, 100),
        win::AutoCheckBox("mit Skizze", C::kSkizze, 7, 112, 120, 10),
        win::AutoCheckBox("2D Skizze", C::kSkizze2D, 7, 112, 120, 10),
        win::AutoCheckBox("3D Skizze", C::kSkizze3D, 7, 124, 120, 10),
        win::AutoCheckBox("Rechen-Systemskizze", C::kSkizzeEmf, 7, 136, 120, 10),
        win::AutoCheckBox("Rissenachweis", C::kRisse, 7, 148, 120, 10),
        win::AutoCheckBox("Brandschutznachweis", C::kBrand, 7, 160, 120, 10),
        win::GroupBox("Lagerungsart", IDC_STATIC, 7, 174, 140, 30),
        win::ComboBox(C::kLagerungsart, 13, 185, 128, 60),
        win::PushButton("Material", C::kMaterial, 7, 210, 68, 14),
        win::PushButton("Brandschutz", C::kBrandschutz, 79, 210, 68, 14),
        win::PushButton("Bewehrung", C::kBewehrung, 7, 228, 68, 14),
    };
    // The width 190 makes the geometry box end at 155 + 190 = 345, flush with the area loads above
    // it.
    for (win::DialogItem& item : C::GridGroups("Randlasten", {C::kGrid02, C::kGrid03, C::kGrid04, C::kGrid05}, 190))
        items.push_back(std::move(item));
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, C::PageTemplate(std::move(items), C::kSkizze));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovPodeDlg, CStovListPageDlg)

CStovPodeDlg::CStovPodeDlg(CWnd* parent)
    : CStovListPageDlg(IDD, parent,
                       {kMaterial,
                        kBrandschutz,
                        kBewehrung,
                        {kSkizze, kSkizze2D, kSkizze3D, kSkizzeEmf, kRisse, kBrand}}) {
    // The dialog can be created from IDD only once its template is registered, so this belongs in
    // the constructor.
    registerTemplate();
}

// This is also the order of exchange in updateButtonsAndGrids, with the list of landings before
// the grids of the active one.
std::vector<CQVIGridCtrlStov*> CStovPodeDlg::grids() { return {&m_grid01, &m_grid02, &m_grid03, &m_grid04, &m_grid05}; }

void CStovPodeDlg::DoDataExchange(CDataExchange* dx) {
    CStovListPageDlg::DoDataExchange(dx);
    DDX_Control(dx, kGrid01, m_grid01);
    DDX_Control(dx, kGrid02, m_grid02);
    DDX_Control(dx, kGrid03, m_grid03);
    DDX_Control(dx, kGrid04, m_grid04);
    DDX_Control(dx, kGrid05, m_grid05);
    DDX_Check(dx, kSkizze, m_bSkizze);
    DDX_Check(dx, kSkizze2D, m_bSkizze2d);
    DDX_Check(dx, kSkizze3D, m_bSkizze3d);
    DDX_Check(dx, kSkizzeEmf, m_bSkizzeEmf);
    DDX_Check(dx, kRisse, m_bRisse);
    DDX_Check(dx, kBrand, m_bBrand);
    // Exchanges the index of the selection, so the order in which OnInitDialog adds the entries
    // defines the stored number.
    DDX_CBIndex(dx, kLagerungsart, m_nLagerungsart);
}

BOOL CStovPodeDlg::OnInitDialog() {
    CStovListPageDlg::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovPode", m_hWnd);
    // Until this is set, the list's requests to save or show the page do nothing.
    m_grid01.m_pPage = this;
    for (CQVIGridCtrlStov* grid : grids()) AttachGrid(grid, m_pData);
    LinkGrids(5, &m_grid01, &m_grid02, &m_grid03, &m_grid04, &m_grid05);
    // The entries are cleared first so that they cannot appear twice. The first becomes bearing 0,
    // the second bearing 1.
    if (auto* kinds = dynamic_cast<CComboBox*>(GetDlgItem(kLagerungsart))) {
        kinds->ResetContent();
        kinds->AddString(StovTranslate("StovPode", "2-seitig gelagert").c_str());
        kinds->AddString(StovTranslate("StovPode", "3-seitig gelagert").c_str());
    }
    // FALSE keeps the dialog manager from setting the focus itself.
    return FALSE;
}

void CStovPodeDlg::UpdatePage(BOOL save) {
    // When saving, this fetches the input that exchangeSwitches copies on. When showing, it still
    // writes the previous member values; exchangeSwitches repeats it once the landing's values are
    // in the members.
    UpdateData(save);
    CStovData::StovPode* pode = CStovPodeGrid01::ActiveLanding(m_pData);
    if (pode) {
        // Both arrays must keep the same order, as they are matched by position only. The kind of
        // bearing travels with the switches because it is an int as well.
        int* const page[] = {&m_bSkizze, &m_bSkizze2d, &m_bSkizze3d, &m_bSkizzeEmf,
                             &m_bRisse,  &m_bBrand,    &m_nLagerungsart};
        int* const landing[] = {&pode->skizze, &pode->skizze2d,    &pode->skizze3d,    &pode->skizzeemf,
                                &pode->risse,  &pode->brand.brand, &pode->lagerungsart};
        // A changed switch or bearing redraws the landing's sketches.
        if (exchangeSwitches(page, landing, save)) m_pData->Redraw(0);
    }
    // Runs without an active landing too: the button is then disabled and the grids still get
    // their exchange. It follows the switches because the button depends on the landing's fire
    // block.
    updateButtonsAndGrids(save);
}

CStovData::StovBrand* CStovPodeDlg::activeBrand() {
    CStovData::StovPode* pode = CStovPodeGrid01::ActiveLanding(m_pData);
    return pode ? &pode->brand : nullptr;
}

BOOL CStovPodeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base class handles button clicks only, so the combo box needs its own case. By the time
    // CBN_SELCHANGE arrives the new selection is in place and can be saved.
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == kLagerungsart) {
        UpdatePage(TRUE);
        return TRUE;
    }
    return CStovListPageDlg::OnCommand(wParam, lParam);
}

// The page is saved first, so the dialog also gets the area loads, which are not saved cell by
// cell.
void CStovPodeDlg::OnBewehrung() { openReinforcement<CStovPodeBeweDlg>(); }
