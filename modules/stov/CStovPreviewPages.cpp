/*
 * Builds the four preview pages and connects their controls to the data object. Each constructor
 * registers its page's dialog template. When a graphics page opens, its controls are attached and
 * given event handlers, which pass menu commands and picks on to the data. Size changes go through
 * a resizer that is filled on first use and then reapplied. Without a data object the handlers and
 * view switches do nothing.
 */
#include "stov/CStovPreviewPages.h"

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "lingora/lingora.h"
#include "stov/CStovData.h"
#include "ui/CDlgBase.h"

namespace {

void translate(HWND window) { LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovPreview", window); }

// The output and the result page: their one control, and no default focus.
const ModulePreviewPageShape kRTFShape = {CStovPreviewDlgRTF::IDD, CStovPreviewDlgRTF::kViewer, &translate, FALSE};
const ModulePreviewPageShape kResuShape = {CStovPreviewDlgResu::IDD, CStovPreviewDlgResu::kView, &translate, FALSE};

void register2D() {
    // The template is registered once per id; a page constructed later finds it and returns.
    if (win::FindDialogTemplate(CStovPreviewDlg2D::IDD)) return;
    // The template names this window class, so the class must exist before a dialog is created
    // from the template.
    graph2d::RegisterWindowClass();
    win::DialogTemplate t = ModulePageTemplate(485, 223);
    using C = CStovPreviewDlg2D;
    // The landing views lie over the area of the flight views, so only one of the two sets may be
    // visible; ShowControls sees to that.
    t.items = {
        win::Control("", C::kHeader, graph2d::kClassId, 0, 7, 7, 471, 18),
        win::Control("", C::kSide, graph2d::kClassId, 0, 217, 29, 261, 112),
        win::Control("", C::kPlan, graph2d::kClassId, 0, 7, 145, 313, 69),
        win::Control("", C::kSections, graph2d::kClassId, 0, 325, 145, 153, 69),
        win::Control("", C::kPodePlan, graph2d::kClassId, 0, 7, 31, 356, 183),
        win::Control("", C::kPodeSections, graph2d::kClassId, 0, 378, 31, 100, 183),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, std::move(t));
}

void register3D() {
    if (win::FindDialogTemplate(CStovPreviewDlg3D::IDD)) return;
    graph2d::RegisterWindowClass();
    graph3d::RegisterWindowClass();
    win::DialogTemplate t = ModulePageTemplate(485, 224);
    t.items = {
        win::Control("", CStovPreviewDlg3D::kView, graph3d::kClassId, WS_TABSTOP, 7, 29, 471, 188),
        win::Control("", CStovPreviewDlg3D::kHeader, graph2d::kClassId, 0, 7, 7, 471, 18),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CStovPreviewDlg3D::IDD, std::move(t));
}

void registerRTF() {
    if (win::FindDialogTemplate(CStovPreviewDlgRTF::IDD)) return;
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CStovPreviewDlgRTF::IDD, ModulePageTemplate(314, 202));
}

void registerResu() {
    if (win::FindDialogTemplate(CStovPreviewDlgResu::IDD)) return;
    graph2d::RegisterWindowClass();
    win::DialogTemplate t = ModulePageTemplate(346, 215);
    t.items = {win::Control("", CStovPreviewDlgResu::kView, graph2d::kClassId, 0, 7, 0, 335, 210)};
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CStovPreviewDlgResu::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovPreviewDlg2D, CDlgBaseStov)
IMPLEMENT_DYNAMIC(CStovPreviewDlg3D, CDlgBaseStov)
IMPLEMENT_DYNAMIC(CStovPreviewDlgRTF, CDlgBaseStov)
IMPLEMENT_DYNAMIC(CStovPreviewDlgResu, CDlgBaseStov)

// --- 2D page ---

CStovPreviewDlg2D::CStovPreviewDlg2D() : CDlgBaseStov(IDD) { register2D(); }

void CStovPreviewDlg2D::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    // Relies on the six ids being consecutive and in the order of m_views: i = 0 is kHeader
    // (25606), i = 5 is kPodeSections (25611). A new id in between would attach the wrong
    // controls.
    for (int i = 0; i < 6; ++i) DDX_Control(dx, kHeader + i, m_views[i]);
}

BOOL CStovPreviewDlg2D::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    translate(m_hWnd);
    UpdateData(FALSE);
    for (int i = 0; i < 6; ++i) {
        CQuorvis2D::EventMap events;
        events.onEvent7 = [this](LONG command) { return OnMenuCommand(command); };
        // The header strip gets the menu event only; picks are handled for views 1 to 5.
        if (i > 0) {
            // The handler keeps this pointer by value because the loop variable is gone when the
            // event arrives. It points into m_views, so it lasts as long as the page.
            CQuorvis2D* control = &m_views[i];
            events.onEvent3 = [this, control](LONG number, double, double, BOOL, BOOL) {
                return OnPicked(*control, number);
            };
        }
        m_views[i].SetEventMap(std::move(events));
    }
    // FALSE tells Windows not to put the focus on the default control.
    return FALSE;
}

void CStovPreviewDlg2D::OnSize(UINT type, int cx, int cy) {
    CDlgBaseStov::OnSize(type, cx, cy);
    RecalcLayout(100);
}

void CStovPreviewDlg2D::RecalcLayout(int widthPercent) {
    // A size message can arrive before the controls are attached; there is nothing to lay out
    // then.
    if (!m_views[0].m_hWnd) return;
    if (m_resizer.GetCount() == 0) {
        // Left, top, right and bottom of each view in percent of the page. The flight's plan takes
        // the left 63 percent below the 68 percent line and its sections the rest of that strip;
        // the landing's two views split the width at 80.
        const int shares[6][4] = {{0, 0, 100, 8},  {0, 8, widthPercent, 68}, {0, 68, 63, 100},
                                  {63, 68, 100, 100}, {0, 8, 80, 100},         {80, 8, 100, 100}};
        for (int i = 0; i < 6; ++i)
            m_resizer.Add(m_views[i].m_hWnd, shares[i][0], shares[i][1], shares[i][2], shares[i][3], 2, 2, -2, -2);
    }
    FitPageControls(*this, m_resizer);
    for (CQuorvis2D& view : m_views) TellPageRect(*this, view);
}

void CStovPreviewDlg2D::ShowControls() {
    if (!m_pData || !m_pData->m_pMainDlg || !m_views[0].m_hWnd) return;
    // The views of what the sketch draws: the landing on the landings tab,
    // the flight on every other (as Draw2D and Draw3D choose), so that the
    // header never names one member over the other's views.
    const bool flights = m_pData->m_pMainDlg->GetCurrentTab() != CStovData::kTabPode;
    // Views 1 to 3 belong to the flight, 4 and 5 to the landing. View 0, the header strip, is left
    // as it is and serves both.
    for (int i = 1; i <= 3; ++i) m_views[i].ShowWindow(flights ? SW_SHOW : SW_HIDE);
    for (int i = 4; i <= 5; ++i) m_views[i].ShowWindow(flights ? SW_HIDE : SW_SHOW);
}

void CStovPreviewDlg2D::ClearHighlights() {
    if (!m_pData) return;
    for (CQuorvis2D& view : m_views) m_pData->HighlightGraphElement(&view, 0, false, kHighlightColour);
}

BOOL CStovPreviewDlg2D::OnMenuCommand(LONG command) {
    // The toggle changes the data's own settings, so the redraw that follows already uses the new
    // option.
    if (!m_pData || !ToggleGraphicsOption(static_cast<int>(command), &m_pData->m_steu)) return FALSE;
    m_pData->Redraw(0);
    return TRUE;
}

BOOL CStovPreviewDlg2D::OnPicked(CQuorvis2D& control, LONG number) {
    if (!m_pData) return FALSE;
    // Cleared in all the views, not just the picked one, so that no highlight from an earlier pick
    // in another view remains.
    ClearHighlights();
    m_pData->DrawResultSketch(&control, static_cast<int>(number));
    return TRUE;
}

// --- 3D page ---

CStovPreviewDlg3D::CStovPreviewDlg3D() : CDlgBaseStov(IDD) { register3D(); }

void CStovPreviewDlg3D::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    DDX_Control(dx, kView, m_view);
    DDX_Control(dx, kHeader, m_header);
}

BOOL CStovPreviewDlg3D::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    translate(m_hWnd);
    UpdateData(FALSE);
    CQuorvis3D::EventMap events;
    events.onEvent1 = [this](LONG command) { return OnMenuCommand(command); };
    m_view.SetEventMap(std::move(events));
    return FALSE;
}

void CStovPreviewDlg3D::OnSize(UINT type, int cx, int cy) {
    CDlgBaseStov::OnSize(type, cx, cy);
    RecalcLayout();
}

void CStovPreviewDlg3D::RecalcLayout() {
    // Both controls are needed, since the resizer is filled once and would otherwise keep a
    // missing window.
    if (!m_view.m_hWnd || !m_header.m_hWnd) return;
    if (m_resizer.GetCount() == 0) {
        m_resizer.Add(m_header.m_hWnd, 0, 0, 100, 8, 2, 2, -2, -2);
        m_resizer.Add(m_view.m_hWnd, 0, 8, 100, 100, 2, 2, -2, -2);
    }
    FitPageControls(*this, m_resizer);
    TellPageRect(*this, m_header);
    TellPageRect(*this, m_view);
}

void CStovPreviewDlg3D::SavePerspective() {
    if (m_pData) StoreViewParams(m_view, m_pData->m_steu.perspektive3d);
}

void CStovPreviewDlg3D::RestorePerspective() {
    if (!m_pData) return;
    // The stored view is loaded whichever tab is shown, but drawn only on the 3D tab.
    LoadViewParams(m_view, m_pData->m_steu.perspektive3d);
    if (m_pData->m_pPreviewDlg && m_pData->m_pPreviewDlg->SelectedTab() == StovPreviewDialog::kTab3D)
        m_pData->Draw3D(0);
}

BOOL CStovPreviewDlg3D::OnMenuCommand(LONG command) {
    // A command that is not handled returns FALSE and leaves the drawing untouched.
    if (!m_pData || !OnGraphicsMenuCommand(static_cast<int>(command), &m_pData->m_steu)) return FALSE;
    m_pData->Redraw(0);
    return TRUE;
}

// --- output page ---

CStovPreviewDlgRTF::CStovPreviewDlgRTF() : CModulePreviewRTF(kRTFShape, {2, 3, 2 + 80, 3 + 30}) { registerRTF(); }

// --- result page ---

CStovPreviewDlgResu::CStovPreviewDlgResu() : CModulePreviewResu(kResuShape) { registerResu(); }
