/*
 * Runs the flights page: a dialog template built in code, and check boxes and linked grids that
 * work on one active flight. Constructing the page registers the template; OnInitDialog then hands
 * the shared data to the grids. Choosing another flight in grid 01 calls UpdatePage twice, TRUE to
 * store the page in the flight being left, FALSE to show the one chosen. Both calls look the
 * flight up by the active index, so the index has to change between them.
 */
#include "stov/CStovLaufDlg.h"

#include "lingora/lingora.h"
#include "stov/CStovBeweDlg.h"

namespace {

// Template 8523: the list with the switches and buttons on the left, the
// number grids in their group boxes on the right.
void registerTemplate() {
    // Every page constructed comes through here, so a template already registered is kept.
    if (win::FindDialogTemplate(CStovLaufDlg::IDD)) return;
    using C = CStovLaufDlg;
    std::vector<win::DialogItem> items = {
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
    };
    for (win::DialogItem& item : C::GridGroups("Lauflasten", {C::kGrid02, C::kGrid03, C::kGrid04, C::kGrid05}, 155))
        items.push_back(std::move(item));
    // The end zones beside the geometry.
    items.push_back(win::Control("", C::kGrid06, "MFCGridCtrl", WS_TABSTOP, 315, 142, 170, 96));
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, C::PageTemplate(std::move(items), C::kSkizze));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovLaufDlg, CStovListPageDlg)

CStovLaufDlg::CStovLaufDlg(CWnd* parent)
    : CStovListPageDlg(IDD, parent,
                       {kMaterial,
                        kBrandschutz,
                        kBewehrung,
                        {kSkizze, kSkizze2D, kSkizze3D, kSkizzeEmf, kRisse, kBrand, kDurch}}) {
    // The base class has only been given the number so far; the template must exist before the
    // window is created from it.
    registerTemplate();
}

std::vector<CQVIGridCtrlStov*> CStovLaufDlg::grids() {
    return {&m_grid01, &m_grid02, &m_grid03, &m_grid04, &m_grid05, &m_grid06};
}

void CStovLaufDlg::DoDataExchange(CDataExchange* dx) {
    CStovListPageDlg::DoDataExchange(dx);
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
    CStovListPageDlg::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovLauf", m_hWnd);
    // Set before the grids get their data, since grid 01 skips the page's save and show while this
    // pointer is null.
    m_grid01.m_pPage = this;
    // A save in grid 06 can change the load lengths that decide which ends grid 02 lets the user
    // edit.
    m_grid06.m_pGrid02 = &m_grid02;
    for (CQVIGridCtrlStov* grid : grids()) AttachGrid(grid, m_pData);
    LinkGrids(6, &m_grid01, &m_grid02, &m_grid03, &m_grid04, &m_grid05, &m_grid06);
    return FALSE;
}

void CStovLaufDlg::UpdatePage(BOOL save) {
    // On a save this fetches the check boxes into the members first, so that the copy below takes
    // their current state.
    UpdateData(save);
    CStovData::StovLauf* lauf = CStovLaufGrid01::ActiveFlight(m_pData);
    // With three flights and active index 3 there is no flight, and the switches are left alone.
    if (lauf) {
        // The two arrays pair up by position, so a new switch needs the same place in both.
        int* const page[] = {&m_bSkizze, &m_bSkizze2d, &m_bSkizze3d, &m_bSkizzeEmf, &m_bRisse, &m_bDurch, &m_bBrand};
        int* const flight[] = {&lauf->skizze, &lauf->skizze2d, &lauf->skizze3d, &lauf->skizzeemf,
                               &lauf->risse,  &lauf->durch,    &lauf->brand.brand};
        // The flight's switches redraw nothing; the grids' save does.
        exchangeSwitches(page, flight, save);
    }
    updateButtonsAndGrids(save);
}

// Points into the flight list itself, so inserting or deleting a flight invalidates it.
CStovData::StovBrand* CStovLaufDlg::activeBrand() {
    CStovData::StovLauf* lauf = CStovLaufGrid01::ActiveFlight(m_pData);
    return lauf ? &lauf->brand : nullptr;
}

void CStovLaufDlg::OnBewehrung() { openReinforcement<CStovLaufBeweDlg>(); }
