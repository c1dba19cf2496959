/*
 * Moves the values of one slab or wall between the controls of a page and the CRissBem inside the
 * shared CLitoData. The owner sets m_pData first; without it the exchange and the click handlers
 * return at once. ExchangeData picks the rows by the stored Bauteil, not by the radio button, so a
 * change of member runs in a fixed order: save under the old member, store the new one, derive,
 * load. The soil switch follows the same pattern, with defaults put in between saving and loading.
 */
#include "lito/CLitoSysDlg.h"

#include "lingora/lingora.h"
#include "lito/CLitoData.h"
#include "litocalc/LitoDerivedValues.h"
#include "win/CButton.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CLitoSysDlg, CDialog)

namespace {

// Runs with each construction of the page; once the template is registered, later calls return at
// the first line.
void RegisterTemplate() {
    if (win::FindDialogTemplate(CLitoSysDlg::IDD)) return;
    using C = CLitoSysDlg;
    // The soil's flexibility stands under the requirements, so that the page
    // beside the preview is seen whole on a screen 1280 pixels wide.
    win::DialogTemplate t = win::DialogBuilder::Page(475, 256).Build();
    t.items = {
        win::GroupBox("Bauteil", IDC_STATIC, 7, 7, 68, 73),
        win::AutoRadioButton("Bodenplatte", C::kSlab, 14, 24, 60, 12, WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("Wand", C::kWall, 14, 47, 53, 12),
        win::Control("", C::kAnfGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 7, 101, 260, 37),
        win::Control("", C::kSysGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 278, 22, 190, 125),
        win::AutoCheckBox("Nachgiebigkeit des Bodens berücksichtigen", C::kSoil, 7, 146, 260, 12,
                          WS_TABSTOP | WS_GROUP),
        win::Control("", C::kMateGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 93, 22, 173, 60),
        win::Control("", C::kNachGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 7, 172, 260, 82),
    };
    // Matches m_bUnterBoden starting at 0; ExchangeData shows the grid once the switch is on.
    for (win::DialogItem& item : t.items)
        if (item.id == C::kNachGrid) item.hidden = true;
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, std::move(t));
}

}  // namespace

CLitoSysDlg::CLitoSysDlg() : CDialog(IDD) { RegisterTemplate(); }

CLitoSysDlg::~CLitoSysDlg() = default;

void CLitoSysDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kAnfGrid, m_anfGrid);
    DDX_Control(dx, kSysGrid, m_sysGrid);
    DDX_Control(dx, kMateGrid, m_mateGrid);
    DDX_Control(dx, kNachGrid, m_nachGrid);
    DDX_Radio(dx, kSlab, m_nBauteil);
    DDX_Check(dx, kSoil, m_bUnterBoden);
}

// Repeated at each exchange, so that a data pointer set or replaced after OnInitDialog still
// reaches the grids. The subsoil grid gets no page, since its handlers work on the data alone.
void CLitoSysDlg::BindGrids() {
    m_sysGrid.m_pData = m_anfGrid.m_pData = m_mateGrid.m_pData = m_nachGrid.m_pData = m_pData;
    m_sysGrid.m_pPage = m_anfGrid.m_pPage = m_mateGrid.m_pPage = this;
}

BOOL CLitoSysDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", "CLitoSysDlg", m_hWnd);
    // Has to precede InitGrid: the material grid binds its cement entry to an address inside the
    // data and fills its lists from it.
    BindGrids();
    m_sysGrid.InitGrid();
    m_anfGrid.InitGrid();
    m_mateGrid.InitGrid();
    m_nachGrid.InitGrid();
    m_gridsReady = true;
    return TRUE;
}

BOOL CLitoSysDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kSlab:
            case kWall: OnMemberChosen(); return TRUE;
            case kSoil: OnSoilFlexibility(); return TRUE;
            default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLitoSysDlg::Enable(int id, bool on) {
    if (!m_hWnd) return;
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(on ? TRUE : FALSE);
}

void CLitoSysDlg::ExchangeData(BOOL save) {
    if (!m_pData) return;
    BindGrids();
    if (m_gridsReady) {
        m_anfGrid.ExchangeData(save);
        m_sysGrid.ExchangeData(save);
        m_mateGrid.ExchangeData(save);
    }
    CRissBem& r = m_pData->m_rissBem;
    const bool slab = r.ein.Bauteil == 0;
    // Fetches both m_nBauteil and m_bUnterBoden. The radio's new value stops in the member
    // variable; OnMemberChosen decides whether it becomes Bauteil.
    if (save && m_hWnd) UpdateData(TRUE);
    // The member is the person's choice: either radio button can be chosen.
    Enable(kSlab, true);
    Enable(kWall, true);
    Enable(kSoil, slab);
    if (save) {
        if (!slab) m_bUnterBoden = 0;
        r.ein.bUnterBoden = m_bUnterBoden;
    } else {
        m_nBauteil = slab ? 0 : 1;
        if (!slab) r.ein.bUnterBoden = 0;
        m_bUnterBoden = r.ein.bUnterBoden;
        if (m_bUnterBoden && m_gridsReady) m_nachGrid.ExchangeData(FALSE);
    }
    if (m_nachGrid.m_hWnd) m_nachGrid.ShowWindow(m_bUnterBoden ? SW_SHOW : SW_HIDE);
    if (!save && m_hWnd) UpdateData(FALSE);
}

void CLitoSysDlg::OnMemberChosen() {
    if (!m_pData) return;
    CRissBem& r = m_pData->m_rissBem;
    const int shown = r.ein.Bauteil == 0 ? 0 : 1;
    // The rows typed for the member shown are kept before it changes.
    ExchangeData(TRUE);
    // Ends a click on the button already on, and the -1 that DDX_Radio gives when neither is set.
    // With a slab shown and the wall clicked, shown is 0 and m_nBauteil 1, so the change goes on.
    if (m_nBauteil == shown || (m_nBauteil != 0 && m_nBauteil != 1)) return;
    r.ein.Bauteil = m_nBauteil;
    if (r.ein.Bauteil != 0) r.ein.bUnterBoden = 0;
    LitoDeriveAfterChange(*m_pData, false);
    LitoChosenCrackWidthFollows(*m_pData, m_pData->GetFormulaParser());
    ExchangeData(FALSE);
    m_pData->Redraw(FALSE);
}

void CLitoSysDlg::OnSoilFlexibility() {
    if (!m_pData) return;
    ExchangeData(TRUE);
    CRissBem& r = m_pData->m_rissBem;
    r.ein.UnterBetonHoehe = CDouble(0.0);
    r.ein.UnterBetonID = 3;
    if (m_bUnterBoden) {
        // Position 1 is gravel in the bedding list. The stiffnesses are the means of the soils'
        // ranges: soil 15 with 100000-200000 gives 150000, soil 11 with 40000-80000 gives 60000.
        if (r.ein.LagerungID == 1) {
            r.ein.UnterBodenEs = CDouble(150000.0);
            r.ein.UnterBodenID = 15;
        } else {
            r.ein.UnterBodenEs = CDouble(60000.0);
            r.ein.UnterBodenID = 11;
        }
        const double h = r.ein.PlattenDicke.GetValue();
        // The limits belong to the thicker step: 0.25 gives 15, 0.3 gives 20, 0.6 gives 25.
        r.ein.UnterDeltaT = CDouble(h < 0.3 ? 15.0 : h < 0.6 ? 20.0 : 25.0);
    } else {
        r.ein.UnterBodenEs = CDouble(0.0);
        r.ein.UnterBodenID = 11;
        r.ein.UnterDeltaT = CDouble(0.0);
    }
    // Reset for both states of the switch, so a width typed before the click is dropped.
    r.ein.PlattenBreite = CDouble(0.0);
    m_pData->UpdateVariables();
    ExchangeData(FALSE);
}
