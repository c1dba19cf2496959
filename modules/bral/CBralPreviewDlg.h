#pragma once
// The corbel preview, the second window the module gives the host: four
// tabs (3D view, dimensioned 2D view, output document, result diagram) on
// the data object of the main dialog, the buttons that open and print the
// output document, and the return from the result tab to the tab shown
// before (the tab logic the stairs preview shares). The pictures are drawn
// by the data object; the preview owns the windows and the help tips.
// Destroying it takes its controls from the data object, so that nothing
// draws into a destroyed window.
#include "bral/CBralPreviewPages.h"
#include "bral/CDlgBaseBral.h"
#include "stovbral/PreviewTabs.h"
#include "ui/CButtonST.h"
#include "win/CTabCtrl.h"

class CBralPreviewDlg : public CDlgBaseBral, public BralPreviewWindow {
    DECLARE_DYNAMIC(CBralPreviewDlg)
public:
    enum { IDD = 6542 };
    enum Control { kEdit = 22040, kPrint = 22041, kTab = 53342, kArea = 53343 };
    static constexpr UINT kEditBitmap = 180;
    static constexpr UINT kPrintBitmap = 181;

    CBralPreviewDlg();
    ~CBralPreviewDlg() override;

    // Stores the data object and hands it to the four pages; null lets go
    // of the data (its links to this preview go too).
    void AttachData(CBaseData* data) override;
    // The 2D result control, the 3D control, the 2D control and this
    // preview into the data object.
    void RegisterControls();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // BralPreviewWindow
    int SelectedTab() override;
    void SelectTab(int tab, int follow) override;
    int LastTab() const override { return m_tabs.LastTab(); }
    void RestorePerspective3D() override { m_page3D.RestorePerspective(); }

    // The page of the selected tab shown and loaded, the others stored, its
    // tip handed on; the output tab loads the output document, the result
    // tab with follow set moves the main dialog to its results; the data
    // redraws.
    void ShowCurrentPage(BOOL follow);
    void RecalcLayout();
    void OnEdit();
    void OnPrint();

    CTabCtrl m_tab;
    CButtonST m_btnEdit;
    CButtonST m_btnPrint;
    CBralPreviewDlg3D m_page3D;
    CBralPreviewDlg2D m_page2D;
    CBralPreviewDlgRTF m_pageRTF;
    CBralPreviewDlgResu m_pageResu;
    PreviewTabs m_tabs;
    CResizeCtrl m_resizer;

private:
    void forgetLinks();
    CBitmap m_editBitmap;
    CBitmap m_printBitmap;
};
