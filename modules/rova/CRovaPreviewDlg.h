#pragma once
// The cross-section preview, the second window the module gives the host: a
// tabbed dialog with the 2D view of the section, the 3D view and the output
// document of the position, and the buttons that open and print that
// document. The views are drawn by the data object's sketches.
#include "graphics/CQuorvis2D.h"
#include "helpers/CResizeCtrl.h"
#include "rova/CRovaPreviewDlg2D.h"
#include "rova/CRovaPreviewDlg3D.h"
#include "rova/CRovaPreviewDlgRTF.h"
#include "ui/CButtonST.h"
#include "ui/CDlgBase.h"
#include "win/CTabCtrl.h"

class CRovaData;

class CRovaPreviewDlg : public CDlgBase {
    DECLARE_DYNAMIC(CRovaPreviewDlg)
public:
    static constexpr UINT IDD = 9003;
    enum { kTab = 22001, kFrame = 22009, kEditOutput = 22051, kPrintOutput = 22052 };
    // The pictures of the output buttons.
    static constexpr UINT kEditBitmap = 180;
    static constexpr UINT kPrintBitmap = 181;
    enum Tab { kTab2D = 0, kTab3D = 1, kTabOutput = 2 };

    explicit CRovaPreviewDlg(CWnd* parent = nullptr);
    // Forgets the data object's links to it and its views.
    ~CRovaPreviewDlg() override;

    // The data object for the preview and its pages (null: none any more).
    void AttachData(CBaseData* data) override;
    // Shows the page of the selected tab; the output tab loads the output document.
    void ShowCurrentPage();
    // Back from the output tab to the 2D or 3D tab shown before it.
    void RestoreLastViewPage();
    // The tab control and the page frame follow the dialog's size; the pages
    // lie on the frame.
    void LayoutPages();
    int GetLastViewPage() const { return m_nLastViewPage; }

    // The 2D and 3D pages go first.
    BOOL DestroyWindow() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter and Escape do nothing.
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnTabSelChange();
    // "bearbeiten": the output document to the viewer, PDF or Word, as the output settings say.
    void OnEditOutput();
    // "drucken": the output document to the printer.
    void OnPrintOutput();

    CButtonST m_btnPrint;
    CButtonST m_btnEdit;
    CTabCtrl m_tab;
    CRovaPreviewDlg2D m_page2D;
    CRovaPreviewDlg3D m_page3D;
    CRovaPreviewDlgRTF m_pageRTF;
    CResizeCtrl m_resizer;
    CRovaData* m_pData = nullptr;
    int m_nLastViewPage = -1;

private:
    // Clears the data object's links to this preview and its views.
    void ForgetLinks();
    CBitmap m_editBitmap;
    CBitmap m_printBitmap;
};
