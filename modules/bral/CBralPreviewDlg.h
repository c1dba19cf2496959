#pragma once
// The corbel preview, the second window the module gives the host: four
// tabs (3D view, dimensioned 2D view, output document, result diagram) on
// the data object of the main dialog, the buttons that open and print the
// output document, and the return from the result tab to the tab shown
// before (the preview shell the stairs preview shares). The pictures are drawn
// by the data object; the preview owns the windows and the help tips.
// Destroying it takes its controls from the data object, so that nothing
// draws into a destroyed window.
#include "bral/CBralPreviewPages.h"
#include "bral/CDlgBaseBral.h"
#include "dialogkit/CModulePreviewDlg.h"

class CBralPreviewDlg : public CModulePreviewDlg<CDlgBaseBral, BralPreviewWindow> {
    DECLARE_DYNAMIC(CBralPreviewDlg)
public:
    enum { IDD = 6542 };
    enum Control { kEdit = 22040, kPrint = 22041, kTab = 53342, kArea = 53343 };

    CBralPreviewDlg();
    ~CBralPreviewDlg() override;

    // The 2D result control, the 3D control, the 2D control and this
    // preview into the data object.
    void RegisterControls();

    // BralPreviewWindow
    int SelectedTab() const override { return CurrentTab(); }
    void RestorePerspective3D() override { m_page3D.RestorePerspective(); }

    // m_tab, m_btnEdit, m_btnPrint, m_tabs and m_resizer are the shell's.
    CBralPreviewDlg3D m_page3D;
    CBralPreviewDlg2D m_page2D;
    CBralPreviewDlgRTF m_pageRTF;
    CBralPreviewDlgResu m_pageResu;

protected:
    void CreatePages() override;
    CDlgBaseBral* PreviewPage(int tab) override;
    CRichTextViewer& OutputViewer() override { return m_pageRTF.m_viewer; }
    void ForgetModuleLinks() override { m_pData->m_p2DGraph = nullptr; }
};
