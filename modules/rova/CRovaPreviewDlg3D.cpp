/*
 * Shows a 3D view that grows with its dialog page, next to a 2D view and a settings button that
 * both start hidden. The constructor registers the dialog template, the data exchange binds the
 * two view controls, and every later size message lays out the page and passes the new rectangles
 * to the views. The data object is only borrowed; when the settings sheet is accepted it is asked
 * to redraw in 2D and 3D.
 */
#include "rova/CRovaPreviewDlg3D.h"

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rova/CRovaEinstellungen.h"
#include "win/DialogBuilder.h"

namespace {

using C = CRovaPreviewDlg3D;

void RegisterTemplate() {
    // The first page constructed registers the two window classes and the template that names
    // them; later ones find the template and leave.
    if (win::FindDialogTemplate(C::IDD)) return;
    graph2d::RegisterWindowClass();
    graph3d::RegisterWindowClass();
    win::DialogBuilder::Page(289, 192)
        .Controls({
            win::Control("", C::kView, graph3d::kClassId, WS_TABSTOP, 7, 7, 215, 160),
            win::Hidden(win::Control("", C::kAuxView, graph2d::kClassId, 0, 241, 8, 43, 151)),
            win::Hidden(win::PushButton("Einstellungen", C::kSettings, 232, 173, 50, 12)),
        })
        .Register(C::IDD);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaPreviewDlg3D, CDlgBase)

CRovaPreviewDlg3D::CRovaPreviewDlg3D() : CDlgBase(IDD) { RegisterTemplate(); }

CRovaPreviewDlg3D::~CRovaPreviewDlg3D() = default;

// Null or a data object of another type leaves m_pData null, which OnSettings tests before it
// redraws.
void CRovaPreviewDlg3D::AttachData(CBaseData* data) { m_pData = dynamic_cast<CRovaData*>(data); }

void CRovaPreviewDlg3D::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kView, m_view);
    DDX_Control(dx, kAuxView, m_viewAux);
}

BOOL CRovaPreviewDlg3D::OnInitDialog() {
    CDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaPreviewDlg3D", m_hWnd);
    m_viewAux.SetViewFlag(0);
    return TRUE;
}

void CRovaPreviewDlg3D::OnSize(UINT type, int cx, int cy) {
    CDlgBase::OnSize(type, cx, cy);
    // A size message can arrive before the data exchange has bound the view; there is nothing to
    // lay out then.
    if (!m_view.m_hWnd) return;
    // An empty resizer marks the first size message after binding, so the controls are added to it
    // just once.
    if (m_resizer.GetCount() == 0) {
        m_resizer.Add(m_view.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2);
        m_viewAux.ShowWindow(SW_HIDE);
        if (CWnd* c = GetDlgItem(kSettings)) m_resizer.Add(c->m_hWnd, 85, 100, 100, 100, 0, 0, 0, 0);
    }
    CRect client;
    GetClientRect(&client);
    m_resizer.Resize(client);
    // GetWindowRect answers in screen coordinates, so the rectangle is converted to the page's
    // client coordinates before the view gets it.
    CRect r;
    m_view.GetWindowRect(&r);
    ScreenToClient(&r);
    m_view.SetWindowRect(static_cast<short>(r.left), static_cast<short>(r.top), static_cast<short>(r.Width()),
                         static_cast<short>(r.Height()));
    // The auxiliary view is not in the resizer, so this passes on a rectangle that resizing leaves
    // alone.
    m_viewAux.GetWindowRect(&r);
    ScreenToClient(&r);
    m_viewAux.SetWindowRect(static_cast<short>(r.left), static_cast<short>(r.top), static_cast<short>(r.Width()),
                            static_cast<short>(r.Height()));
}

BOOL CRovaPreviewDlg3D::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kSettings) {
        OnSettings();
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

void CRovaPreviewDlg3D::OnSettings() {
    CRovaEinstellungen sheet(LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaPreviewDlg3D", "Einstellungen"));
    AttachSettingsData(sheet, m_pData);
    if (sheet.DoModal() == IDOK && m_pData) {
        m_pData->Draw2D(0);
        m_pData->Draw3D(0);
    }
}
