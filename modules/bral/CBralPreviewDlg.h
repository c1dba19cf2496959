#pragma once
// The corbel preview, the second window the module gives the host: four
// tabs of the kit's preview (3D view, dimensioned 2D view, output document,
// result diagram) on the data object of the main dialog, the buttons that
// open and print the output document, and the return from the result tab to
// the tab shown before. The pictures are drawn by the data object; the
// preview owns the windows, and its table the tab titles and help tips.
// Destroying it takes its controls from the data object, so that nothing
// draws into a destroyed window.
#include "bral/CBralPreviewPages.h"
#include "bral/CDlgBaseBral.h"
#include "dialogkit/CPreviewTabsDlg.h"

class CBralPreviewDlg : public CPreviewTabsDlg<CDlgBaseBral, BralPreviewWindow> {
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
    void RestorePerspective3D() override { m_page3D.RestorePerspective(); }

    // m_tab, m_btnEdit, m_btnPrint and m_tabs are the kit's.
    CBralPreviewDlg3D m_page3D;
    CBralPreviewDlg2D m_page2D;
    CBralPreviewDlgRTF m_pageRTF;
    CBralPreviewDlgResu m_pageResu;

protected:
    void CreatePages() override;
    CWnd* PageOf(ModulePreviewDialog::Tab kind) override;
    CRichTextViewer& OutputViewer() override { return m_pageRTF.m_viewer; }
    ModuleMainDialog* MainDialog() const override { return m_pData ? m_pData->m_pMainDlg : nullptr; }
    void ForgetLinks() override;
};
