#pragma once
// The main dialog of the corbel module, embedded in a host window: six tabs
// (variables, control values, geometry, loads, reinforcement, results) on
// the data object it owns. A tab change stores the pages left and loads the
// page shown; entering the results writes the sketch pictures the report
// asks for, calculates through the outside corbel library and fills the
// results page, or returns to the geometry when nothing was calculated.
#include "bral/CBralBeweDlg.h"
#include "bral/CBralData.h"
#include "bral/CBralGeomDlg.h"
#include "bral/CBralLastDlg.h"
#include "bral/CBralSteuDlg.h"
#include "dialogs/CDlgVarDef.h"
#include "helpers/CResizeCtrl.h"
#include "stovbral/CCommonResultsDlg.h"
#include "ui/CMainDlgBase.h"
#include "win/CTabCtrl.h"

class CBralPreviewDlg;

class CBralDlg : public CMainDlgBase, public BralMainDialog {
    DECLARE_DYNCREATE(CBralDlg)
public:
    enum { IDD = 6531 };
    enum Control { kTab = 53051, kArea = 53065 };
    static constexpr int kTabs = 6;

    CBralDlg();
    ~CBralDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnTabChanged() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The tab control and the page area follow the dialog; the pages lie on the area.
    void RecalcLayout();

    // "SetData": a document other than the current one read and moved into
    // every page; then, each time, the start tab selected, the preview on
    // its 2D tab, the imported values refreshed and the tab shown anew.
    void SetDocument(QVDOMHANDLE doc);
    // "GetData": every page and the preview into the data, the data into
    // the current document with the tab to open at next time; another
    // document is left alone.
    void GetDocument(QVDOMHANDLE doc);
    // The preview made for this dialog, as the data object knows it; null
    // before it is made and after it is destroyed.
    CBralPreviewDlg* GetPreview() const;
    // The selected tab; -1 without the tab control.
    int GetCurrentTab() const;

    // BralMainDialog
    CWnd* Window() override { return this; }
    CQVIGridCtrl* Grid(BralGrid grid) override;
    void SelectTab(int tab) override { CMainDlgBase::SelectTab(tab, &m_tab); }
    void SelectGridCell(BralGrid grid, int row, int column) override;
    void ShowOutputSwitches() override;
    void UpdateVariablePage(int save) override;
    void UpdateSteuPage(int save) override;
    void UpdateGeomPage(int save) override;
    // The dialog's own controls, the variable page, the pages of tabs 1 to 4
    // and the results page, in the direction given; the dialog's result.
    int ExchangeAllPages(int save) override;

    CBralData m_data;  // first, so that it goes last
    CTabCtrl m_tab;
    CDlgVarDef m_varPage;
    CBralSteuDlg m_steuPage;
    CBralGeomDlg m_geomPage;
    CBralLastDlg m_lastPage;
    CBralBeweDlg m_bewePage;
    CCommonResultsDlg m_resuPage;
    CResizeCtrl m_resizer;
    // The document "SetData" gave last.
    QVDOMHANDLE m_hCurrentDoc = 0;

private:
    CWnd* pageOf(int tab);
    void exchangePage(int tab, BOOL save);
    void enterResults();
    void savePictures();
};
