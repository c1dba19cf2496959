#pragma once
// The cross-section preview, the second window the module gives the host:
// three tabs of the kit's preview (the 2D view of the section, the 3D view,
// the output document of the position) and the buttons that open and print
// that document. The pages lie inside the tab control; the views are drawn
// by the data object's sketches. Leaving the output tab by the main dialog
// returns to the 2D or 3D tab shown before it.
#include "dialogkit/CPreviewTabsDlg.h"
#include "dialogkit/ModuleDlgBases.h"
#include "rova/CRovaData.h"
#include "rova/CRovaPreviewDlg2D.h"
#include "rova/CRovaPreviewDlg3D.h"
#include "rova/CRovaPreviewDlgRTF.h"
#include "rova/RovaDialogLinks.h"

class CRovaPreviewDlg : public CPreviewTabsDlg<CDlgBaseModule<CRovaData>, RovaPreviewDialogLink> {
    DECLARE_DYNAMIC(CRovaPreviewDlg)
public:
    static constexpr UINT IDD = 9003;
    enum { kTab = 22001, kFrame = 22009, kEditOutput = 22051, kPrintOutput = 22052 };
    // The tabs in this preview's order.
    enum TabIndex { kTab2D = 0, kTab3D = 1, kTabOutput = 2 };

    explicit CRovaPreviewDlg(CWnd* parent = nullptr);
    // Forgets the data object's links to it and its views.
    ~CRovaPreviewDlg() override;

    // The data object for the preview and its pages (null: none any more).
    void AttachData(CBaseData* data) override;
    // The data object going: the preview and its pages let go of it.
    void ForgetData(const CBaseData* data) override;
    void RestoreLastViewPage() override;
    void SetSketchEditState(int state) override;
    void ShowPlanForPicking() override;
    void ShowPlan() override;
    int GetLastViewPage() const { return m_nLastViewPage; }

    // The 2D and 3D pages go first.
    BOOL DestroyWindow() override;

    // m_tab, m_btnEdit and m_btnPrint are the kit's.
    CRovaPreviewDlg2D m_page2D;
    CRovaPreviewDlg3D m_page3D;
    CRovaPreviewDlgRTF m_pageRTF;
    int m_nLastViewPage = -1;

protected:
    void CreatePages() override;
    CWnd* PageOf(ModulePreviewDialog::Tab kind) override;
    CRichTextViewer& OutputViewer() override { return m_pageRTF.m_viewer; }
    // Clears the data object's links to this preview and its views.
    void ForgetLinks() override;
    // The document box and its text enabled and shown on the output tab
    // only; a 2D or 3D tab shown is the one to return to.
    void OnPagesShown(int tab) override;
};
