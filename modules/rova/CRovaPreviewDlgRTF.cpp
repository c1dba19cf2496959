/*
 * Fills a dialog page with a rich-text box. The registered template has no controls; the box is
 * created when the dialog initialises and from then on follows the page's size.
 */
#include "rova/CRovaPreviewDlgRTF.h"

#include "win/DialogBuilder.h"

namespace {

void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaPreviewDlgRTF::IDD)) return;
    win::DialogBuilder::Page(306, 206).Register(CRovaPreviewDlgRTF::IDD);
}

// The rich-text box's place in the template (dialog units).
constexpr RECT kViewerPlace = {5, 5, 5 + 295, 5 + 195};

}  // namespace

IMPLEMENT_DYNAMIC(CRovaPreviewDlgRTF, CDialog)

CRovaPreviewDlgRTF::CRovaPreviewDlgRTF() : CDialog(IDD) { RegisterTemplate(); }

CRovaPreviewDlgRTF::~CRovaPreviewDlgRTF() = default;

void CRovaPreviewDlgRTF::DoDataExchange(CDataExchange* dx) { CDialog::DoDataExchange(dx); }

BOOL CRovaPreviewDlgRTF::OnInitDialog() {
    CDialog::OnInitDialog();
    RECT place = kViewerPlace;
    // The place is given in dialog units, and converting it to pixels needs the dialog window, so
    // it can't be done in the constructor.
    MapDialogRect(&place);
    m_viewer.Create(WS_VISIBLE | WS_TABSTOP, place, this, kViewer);
    return TRUE;
}

void CRovaPreviewDlgRTF::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // Size messages can come before OnInitDialog has created the box.
    if (!m_viewer.m_hWnd) return;
    if (m_resizer.GetCount() == 0) m_resizer.Add(m_viewer.m_hWnd, 0, 0, 100, 100, 3, 3, -3, -3);
    CRect client;
    GetClientRect(&client);
    m_resizer.Resize(client);
}
