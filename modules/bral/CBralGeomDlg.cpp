/*
 * Shows and edits the geometry record through two designation edits and six grids that share one
 * template. The constructor registers the template; once the window exists, OnInitDialog binds the
 * grids to the data attached to the page. ExchangeData then moves edits and grids in either
 * direction, and UpdateControls decides which of them take input and which are visible. Typing in
 * a designation goes through OnCommand, which stores the page and redraws the sketch.
 */
#include "bral/CBralGeomDlg.h"

#include <strings.h>

#include "bral/CBralMateDlg.h"
#include "lingora/lingora.h"
#include "win/DialogBuilder.h"

namespace {

// Template 6532: the corbel's group with its designation and grids 1 to 3,
// in the same place the beam's group with its designation and grids 5 and
// 6; grid 4 and the material button belong to both.
void registerTemplate() {
    if (win::FindDialogTemplate(CBralGeomDlg::IDD)) return;
    using C = CBralGeomDlg;
    // The list order is also the tab order, so grid 3, below grid 1 on the left, comes before grid
    // 2. The material button stays last because OnSize takes its presence as the sign that the
    // controls exist.
    win::DialogBuilder::Page(322, 181)
        .Controls({
            win::GroupBox("", C::kKonsoleGroup, 2, 2, 318, 177),
            win::LText("Bezeichnung:", C::kBezeichnung, 7, 11, 49, 8),
            win::EditText(C::kBralBez, 58, 9, 198, 12),
            win::Control("GeomBralGrid1", C::kGrid01, "MFCGridCtrl", WS_TABSTOP, 7, 36, 151, 84),
            win::Control("GeomBralGrid3", C::kGrid03, "MFCGridCtrl", WS_TABSTOP, 7, 134, 151, 38),
            win::Control("GeomBralGrid2", C::kGrid02, "MFCGridCtrl", WS_TABSTOP, 163, 87, 151, 83),
            win::Control("GeomBralGrid4", C::kGrid04, "MFCGridCtrl", WS_TABSTOP, 163, 36, 151, 26),
            win::GroupBox("", C::kBalkenGroup, 2, 2, 317, 152),
            win::EditText(C::kBalkBez, 58, 9, 198, 12),
            win::Control("GeomBralGrid5", C::kGrid05, "MFCGridCtrl", WS_TABSTOP, 7, 36, 151, 49),
            win::Control("GeomBralGrid6", C::kGrid06, "MFCGridCtrl", WS_TABSTOP, 7, 99, 151, 48),
            win::PushButton("Material", C::kMaterial, 259, 8, 55, 13),
        })
        .Register(CBralGeomDlg::IDD);
}

bool equalsIgnoringCase(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

}  // namespace

IMPLEMENT_DYNAMIC(CBralGeomDlg, CDlgBaseBral)

CBralGeomDlg::CBralGeomDlg(CWnd* parent) : CDlgBaseBral(IDD, parent) { registerTemplate(); }

std::vector<CBralGeomGrid*> CBralGeomDlg::Grids() {
    // The order is a contract: UpdateControls matches its enabled flags to these entries by index.
    return {&m_grid01, &m_grid02, &m_grid03, &m_grid04, &m_grid05, &m_grid06};
}

void CBralGeomDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseBral::DoDataExchange(dx);
    DDX_Control(dx, kGrid01, m_grid01);
    DDX_Control(dx, kGrid02, m_grid02);
    DDX_Control(dx, kGrid03, m_grid03);
    DDX_Control(dx, kGrid04, m_grid04);
    DDX_Control(dx, kGrid05, m_grid05);
    DDX_Control(dx, kGrid06, m_grid06);
    // Without data the grids are still bound to their windows; just the two designations are left
    // out.
    if (m_pData) {
        DDX_Text(dx, kBralBez, m_pData->geom.bral_bez);
        DDX_Text(dx, kBalkBez, m_pData->geom.balk_bez);
    }
}

BOOL CBralGeomDlg::OnInitDialog() {
    // The base class fills the edits here, and their change notifications must not pass for
    // typing.
    m_bExchanging = TRUE;
    CDlgBaseBral::OnInitDialog();
    m_bExchanging = FALSE;
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_bral", "BralGeom", m_hWnd);
    // The grids have windows only after the base class has run DoDataExchange, so they get their
    // data here and not earlier.
    for (CBralGeomGrid* grid : Grids()) AttachGrid(grid, m_pData);
    LinkGrids(6, &m_grid01, &m_grid02, &m_grid03, &m_grid04, &m_grid05, &m_grid06);
    return FALSE;
}

void CBralGeomDlg::ExchangeData(BOOL save) {
    if (!m_hWnd) return;
    m_bExchanging = TRUE;
    UpdateData(save);
    // The flag covers the edits alone; the grids store and compare their own cells.
    m_bExchanging = FALSE;
    for (CBralGeomGrid* grid : Grids()) grid->ExchangeData(save);
}

void CBralGeomDlg::UpdateControls() {
    if (!m_pData || !m_hWnd) return;
    CBralData::BralGeom& g = m_pData->geom;
    bool konsole = g.mitkonsole != 0;
    bool balken = g.mitbalken != 0;
    // A reference: the fallback below changes the name in the data object itself.
    std::string& module = m_pData->m_moduleName;
    // The name counts only when neither flag is set. With both 0, "b2" enables the beam and stays
    // as written, while "B3" is replaced by "B1" and enables the corbel.
    if (!konsole && !balken) {
        konsole = equalsIgnoringCase(module, CBralData::kModuleKonsole);
        balken = equalsIgnoringCase(module, CBralData::kModuleBalken);
        if (!konsole && !balken) {
            module = CBralData::kModuleKonsole;
            konsole = true;
        }
    }
    // Same order as Grids(). Grid 4 holds the safety factors both variants use, so either one
    // enables it.
    const bool enabled[] = {konsole, konsole, konsole, konsole || balken, balken, balken};
    const std::vector<CBralGeomGrid*> grids = Grids();
    for (std::size_t i = 0; i < grids.size(); ++i) {
        CBralGeomGrid& grid = *grids[i];
        if (!grid.IsInitialised()) continue;
        grid.EnableGrid(enabled[i] ? TRUE : FALSE);
        // Starts at 1 because row 0 is the hidden one; InitRow declares the value cell again and
        // locks the label and symbol columns.
        if (enabled[i])
            for (int row = 1; row < grid.GetRowCount(); ++row) grid.InitRow(row);
    }
    if (CWnd* e = GetDlgItem(kBralBez)) e->EnableWindow(konsole);
    if (CWnd* e = GetDlgItem(kBalkBez)) e->EnableWindow(balken);

    // Visibility ignores the flags: with both set and the name "B2" all six grids take input, but
    // only the beam's controls appear beside the shared ones. Grid 4, the material button and the
    // designation label are in neither list, so they are not touched.
    const bool showKonsole = module == CBralData::kModuleKonsole;
    const bool showBalken = module == CBralData::kModuleBalken;
    for (int id : {int(kKonsoleGroup), int(kBralBez), int(kGrid01), int(kGrid02), int(kGrid03)})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(showKonsole ? SW_SHOW : SW_HIDE);
    for (int id : {int(kBalkenGroup), int(kBalkBez), int(kGrid05), int(kGrid06)})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(showBalken ? SW_SHOW : SW_HIDE);
}

BOOL CBralGeomDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == EN_CHANGE && (id == kBralBez || id == kBalkBez)) {
        // The page's own filling notifies as well, at once or later: only a
        // text that differs from the stored one is the user's.
        const std::string* stored = nullptr;
        if (m_pData) stored = id == kBralBez ? &m_pData->geom.bral_bez : &m_pData->geom.balk_bez;
        CWnd* edit = GetDlgItem(id);
        if (!m_bExchanging && stored && edit && edit->GetWindowText() != *stored) {
            // Stores the whole page, after which the text equals the stored one and a late
            // notification does nothing. The grids redraw only for changed numbers, so the
            // designation needs its own redraw.
            ExchangeData(TRUE);
            m_pData->Redraw(0);
        }
        return TRUE;
    }
    if (code == BN_CLICKED && id == kMaterial) {
        OnMaterial();
        return TRUE;
    }
    return CDlgBaseBral::OnCommand(wParam, lParam);
}

void CBralGeomDlg::OnSize(UINT type, int cx, int cy) {
    CDlgBaseBral::OnSize(type, cx, cy);
    // A size message can arrive while the dialog is still being created, before the controls exist
    // or the grids are bound to them.
    if (!m_hWnd || !GetDlgItem(kMaterial)) return;
    for (CBralGeomGrid* grid : Grids())
        if (grid->m_hWnd) grid->AdjustLayout();
}

void CBralGeomDlg::OnMaterial() {
    if (!m_pData) return;
    CBralMateDlg dlg(this);
    dlg.AttachData(m_pData);
    dlg.DoModal();
}
