#pragma once
// The stairs preview, the second window the module gives the host: four
// tabs (3D view, 2D views, output document, result sketch) on the data
// object of the main dialog, the buttons that open and print the output
// document, and the return from the result tab to the tab shown before. The
// pictures are drawn by the data object; the preview owns the windows, the
// tab logic and the help tips. Destroying it takes its controls from the
// data object, so that nothing draws into a destroyed window.
#include "stov/CDlgBaseStov.h"
#include "stov/CStovPreviewPages.h"
#include "stovbral/PreviewTabs.h"
#include "ui/CButtonST.h"
#include "win/CTabCtrl.h"

class CStovPreviewDlg : public CDlgBaseStov, public StovPreviewDialog {
    DECLARE_DYNAMIC(CStovPreviewDlg)
public:
    enum { IDD = 8517 };
    enum Control { kEdit = 25503, kPrint = 25504, kTab = 25603, kArea = 25604 };
    static constexpr UINT kEditBitmap = 180;
    static constexpr UINT kPrintBitmap = 181;

    CStovPreviewDlg();
    ~CStovPreviewDlg() override;

    // Stores the data object and hands it to the 2D, 3D, output and result
    // pages; null lets go of the data (its links to this preview go too).
    void AttachData(CBaseData* data) override;
    // The nine graph controls and this preview into the data object: the
    // result control, the 3D page's strip and 3D view, the six 2D views.
    void RegisterControls();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // StovPreviewDialog
    int SelectedTab() const override;
    void ShowEditButtons(int mode) override { UpdateButtons(mode); }
    void SelectTab(int tab, int flag) override;
    int LastTab() const override { return m_tabs.LastTab(); }
    void ShowControls() override { m_page2D.ShowControls(); }
    void RestorePerspective3D() override { m_page3D.RestorePerspective(); }

    // The page of the selected tab shown and filled, its tip handed on; the
    // output tab loads the output document, the result tab with the flag
    // set moves the main dialog to its results; the data redraws.
    void ShowCurrentPage(BOOL flag);
    // The buttons shown only for the output tab; the 2D views follow the main dialog.
    void UpdateButtons(int tab);
    void RecalcLayout();
    void OnEdit();
    void OnPrint();

    CTabCtrl m_tab;
    CButtonST m_btnPrint;
    CButtonST m_btnEdit;
    CStovPreviewDlg2D m_page2D;
    CStovPreviewDlg3D m_page3D;
    CStovPreviewDlgRTF m_pageRTF;
    CStovPreviewDlgResu m_pageResu;
    PreviewTabs m_tabs;
    CResizeCtrl m_resizer;

private:
    void forgetLinks();
    CBitmap m_editBitmap;
    CBitmap m_printBitmap;
};
