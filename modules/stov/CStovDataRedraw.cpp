// The preview's page brought up to date after a change, and the 3D sketch of
// what the user is editing: the landing on the main dialog's landings tab,
// the flight on every other.
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "stov/CStovData.h"

void CStovData::Draw3D(int) {
    if (!m_pMainDlg || !m_pPreviewDlg) return;
    m_pPreviewDlg->ShowEditButtons(1);
    // Always at screen size: the report's pictures are drawn by the export.
    if (m_pMainDlg->GetCurrentTab() == kTabPode)
        DrawPode3D(false);
    else
        DrawLauf3D(false);
}

void CStovData::Redraw(int option) {
    if (!m_pPreviewDlg) return;
    // Sketch colours the user changed take effect.
    UpdateColors();
    switch (m_pPreviewDlg->SelectedTab()) {
        case StovPreviewDialog::kTab3D:
            Draw2D(option);
            Draw3D(option);
            break;
        case StovPreviewDialog::kTab2D:
            Draw2D(option);
            break;
        case StovPreviewDialog::kTabResult:
            DrawResultSketch(m_nCurResult);
            break;
        default:
            break;
    }
    // The preview registers its nine controls together: the first stands for all.
    if (!m_pResultGraph) return;
    CWnd* controls[9] = {m_pResultGraph, dynamic_cast<CWnd*>(m_p3DHeaderGraph), dynamic_cast<CWnd*>(m_p3DGraph)};
    for (int i = 0; i < 6; ++i) controls[3 + i] = dynamic_cast<CWnd*>(m_p2DGraphs[i]);
    for (CWnd* control : controls)
        if (control && control->GetSafeHwnd()) control->Invalidate(TRUE);
}
