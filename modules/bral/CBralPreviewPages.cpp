/*
 * Implements the preview pages, each built around one control. A page's constructor registers its
 * template if the id isn't known yet, and creating the window later binds the control to its
 * member. On the 3D and 2D pages, OnInitDialog then connects the control's events to methods that
 * change the settings in the data, or pass on a picked element, and the data object does the
 * drawing. The output and the result page leave this to shared bases and supply a shape record.
 */
#include "bral/CBralPreviewPages.h"

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "lingora/lingora.h"

namespace {

void translate(HWND window) { LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_bral", "BralPreview", window); }

// The output and the result page: their one control, and the default focus.
const ModulePreviewPageShape kRTFShape = {CBralPreviewDlgRTF::IDD, CBralPreviewDlgRTF::kViewer, &translate, TRUE};
const ModulePreviewPageShape kResuShape = {CBralPreviewDlgResu::IDD, CBralPreviewDlgResu::kView, &translate, TRUE};

void register3D() {
    // The control's window class is registered along with the template, so a known template
    // implies a known class. Without the class, Windows could not create the control and the
    // dialog would fail.
    if (win::FindDialogTemplate(CBralPreviewDlg3D::IDD)) return;
    graph3d::RegisterWindowClass();
    win::DialogTemplate t = ModulePageTemplate(289, 192);
    // The view leaves a margin of 7 units on each side: 289 - 2 * 7 = 275 wide and 192 - 2 * 7 =
    // 178 high.
    t.items = {win::Control("", CBralPreviewDlg3D::kView, graph3d::kClassId, WS_TABSTOP, 7, 7, 275, 178)};
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CBralPreviewDlg3D::IDD, std::move(t));
}

void register2D() {
    if (win::FindDialogTemplate(CBralPreviewDlg2D::IDD)) return;
    graph2d::RegisterWindowClass();
    win::DialogTemplate t = ModulePageTemplate(412, 222);
    t.items = {win::Control("", CBralPreviewDlg2D::kView, graph2d::kClassId, 0, 7, 7, 398, 208)};
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CBralPreviewDlg2D::IDD, std::move(t));
}

void registerRTF() {
    if (win::FindDialogTemplate(CBralPreviewDlgRTF::IDD)) return;
    // The template carries no items. The viewer's rectangle comes from the constructor instead: it
    // ends at 87 and 37, which leaves 7 at the right and bottom of the 94 x 44 page.
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CBralPreviewDlgRTF::IDD, ModulePageTemplate(94, 44));
}

void registerResu() {
    if (win::FindDialogTemplate(CBralPreviewDlgResu::IDD)) return;
    graph2d::RegisterWindowClass();
    win::DialogTemplate t = ModulePageTemplate(291, 138);
    // This view starts at the page's upper edge and keeps 7 units free on the other three sides: 0
    // + 131 + 7 = 138.
    t.items = {win::Control("", CBralPreviewDlgResu::kView, graph2d::kClassId, 0, 7, 0, 277, 131)};
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CBralPreviewDlgResu::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CBralPreviewDlg3D, CDlgBaseBral)
IMPLEMENT_DYNAMIC(CBralPreviewDlg2D, CDlgBaseBral)
IMPLEMENT_DYNAMIC(CBralPreviewDlgRTF, CDlgBaseBral)
IMPLEMENT_DYNAMIC(CBralPreviewDlgResu, CDlgBaseBral)

// --- 3D page ---

CBralPreviewDlg3D::CBralPreviewDlg3D() : CDlgBaseBral(IDD) { register3D(); }

void CBralPreviewDlg3D::DoDataExchange(CDataExchange* dx) {
    CDlgBaseBral::DoDataExchange(dx);
    DDX_Control(dx, kView, m_view);
}

BOOL CBralPreviewDlg3D::OnInitDialog() {
    CDlgBaseBral::OnInitDialog();
    translate(m_hWnd);
    // The control is bound at once, so that the data object can draw into
    // it before the page is first shown.
    UpdateData(FALSE);
    CQuorvis3D::EventMap events;
    // The handler captures this page and is handed to m_view, a member of the same page.
    events.onEvent1 = [this](LONG command) { return OnMenuCommand(command); };
    m_view.SetEventMap(std::move(events));
    CBralData::SetSketchAxes3D(m_view);
    return TRUE;
}

void CBralPreviewDlg3D::OnSize(UINT type, int cx, int cy) {
    CDlgBaseBral::OnSize(type, cx, cy);
    FitPageControl(*this, m_view, m_resizer);
    TellPageRect(*this, m_view);
}

void CBralPreviewDlg3D::SavePerspective() {
    if (m_pData) StoreViewParams(m_view, m_pData->steu.perspektive3d);
}

void CBralPreviewDlg3D::RestorePerspective() {
    if (!m_pData) return;
    LoadViewParams(m_view, m_pData->steu.perspektive3d);
    // The parameters are loaded whichever tab is in front. Drawing is skipped when another tab is
    // selected or no preview is attached to the data.
    if (m_pData->m_pPreviewDlg && m_pData->m_pPreviewDlg->SelectedTab() == BralPreviewWindow::kTab3D)
        m_pData->Draw3D(0);
}

BOOL CBralPreviewDlg3D::OnMenuCommand(LONG command) {
    // The options live in the data, so without data a command counts as unhandled.
    if (!m_pData || !OnGraphicsMenuCommand(static_cast<int>(command), &m_pData->steu)) return FALSE;
    m_pData->Redraw(0);
    return TRUE;
}

// --- 2D page ---

CBralPreviewDlg2D::CBralPreviewDlg2D() : CDlgBaseBral(IDD) { register2D(); }

void CBralPreviewDlg2D::DoDataExchange(CDataExchange* dx) {
    CDlgBaseBral::DoDataExchange(dx);
    DDX_Control(dx, kView, m_view);
}

BOOL CBralPreviewDlg2D::OnInitDialog() {
    CDlgBaseBral::OnInitDialog();
    translate(m_hWnd);
    // Binds m_view before the event map is handed to it.
    UpdateData(FALSE);
    CQuorvis2D::EventMap events;
    events.onEvent7 = [this](LONG command) { return OnMenuCommand(command); };
    // Of what event 3 delivers, only the element's number is used.
    events.onEvent3 = [this](LONG number, double, double, BOOL, BOOL) { return OnPicked(number); };
    m_view.SetEventMap(std::move(events));
    return TRUE;
}

void CBralPreviewDlg2D::OnSize(UINT type, int cx, int cy) {
    CDlgBaseBral::OnSize(type, cx, cy);
    FitPageControl(*this, m_view, m_resizer);
    TellPageRect(*this, m_view);
}

BOOL CBralPreviewDlg2D::OnMenuCommand(LONG command) {
    if (!m_pData || !ToggleGraphicsOption(static_cast<int>(command), &m_pData->steu)) return FALSE;
    m_pData->Redraw(0);
    return TRUE;
}

BOOL CBralPreviewDlg2D::OnPicked(LONG number) {
    if (!m_pData) return FALSE;
    // The outcome of showing the item isn't asked for, so with data present a pick counts as
    // handled whatever its number.
    m_pData->ShowInputItem(&m_view, static_cast<int>(number));
    return TRUE;
}

// --- output page ---

CBralPreviewDlgRTF::CBralPreviewDlgRTF() : CModulePreviewRTF(kRTFShape, {7, 7, 7 + 80, 7 + 30}) { registerRTF(); }

// --- result page ---

CBralPreviewDlgResu::CBralPreviewDlgResu() : CModulePreviewResu(kResuShape) { registerResu(); }

void CBralPreviewDlgResu::SetUpView() {
    // The last pair, 0 and -1, turns the y axis downwards. The call needs a live control, hence
    // the window test.
    if (m_view.m_hWnd) m_view.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
}
