#pragma once
// The stairs preview, the second window the module gives the host: four
// tabs of the kit's preview (3D view, 2D views, output document, result
// sketch) on the data object of the main dialog, the buttons that open and
// print the output document, and the return from the result tab to the tab
// shown before. The pictures are drawn by the data object; the preview owns
// the windows, and its table the tab titles and help tips. Destroying it
// takes its controls from the data object, so that nothing draws into a
// destroyed window.
#include "dialogkit/CPreviewTabsDlg.h"
#include "stov/CDlgBaseStov.h"
#include "stov/CStovPreviewPages.h"

class CStovPreviewDlg : public CPreviewTabsDlg<CDlgBaseStov, StovPreviewDialog> {
    DECLARE_DYNAMIC(CStovPreviewDlg)
public:
    enum { IDD = 8517 };
    enum Control { kEdit = 25503, kPrint = 25504, kTab = 25603, kArea = 25604 };

    CStovPreviewDlg();
    ~CStovPreviewDlg() override;

    // The nine graph controls and this preview into the data object: the
    // result control, the 3D page's strip and 3D view, the six 2D views.
    void RegisterControls();

    // StovPreviewDialog
    void ShowEditButtons(int mode) override { UpdateButtons(mode); }
    void ShowControls() override { m_page2D.ShowControls(); }
    void RestorePerspective3D() override { m_page3D.RestorePerspective(); }

    // The buttons shown only for the output tab; the 2D views follow the main dialog.
    void UpdateButtons(int tab) override;

    // m_tab, m_btnEdit, m_btnPrint and m_tabs are the kit's.
    CStovPreviewDlg2D m_page2D;
    CStovPreviewDlg3D m_page3D;
    CStovPreviewDlgRTF m_pageRTF;
    CStovPreviewDlgResu m_pageResu;

protected:
    void CreatePages() override;
    CWnd* PageOf(ModulePreviewDialog::Tab kind) override;
    CRichTextViewer& OutputViewer() override { return m_pageRTF.m_viewer; }
    ModuleMainDialog* MainDialog() const override { return m_pData ? m_pData->m_pMainDlg : nullptr; }
    void ForgetLinks() override;
};
