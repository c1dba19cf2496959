#pragma once
// The main dialog of the corbel module, embedded in a host window: six tabs
// (variables, control values, geometry, loads, reinforcement, results) on
// the data object it owns, declared as a table of tabs. A tab change stores
// the pages left and loads the page shown; entering the results writes the sketch pictures the report
// asks for, calculates through the outside corbel library and fills the
// results page, or returns to the geometry when nothing was calculated.
#include "bral/CBralBeweDlg.h"
#include "bral/CBralData.h"
#include "bral/CBralGeomDlg.h"
#include "bral/CBralLastDlg.h"
#include "bral/CBralSteuDlg.h"
#include "dialogkit/CCommonResultsDlg.h"
#include "dialogkit/CModuleMainDlg.h"

class CBralPreviewDlg;

class CBralDlg : public CModuleMainDlg<CBralData, BralMainDialog> {
    DECLARE_DYNCREATE(CBralDlg)
public:
    enum { IDD = 6531 };
    enum Control { kTab = 53051, kArea = 53065 };
    static constexpr int kTabs = 6;

    CBralDlg();
    ~CBralDlg() override;

    void OnTabChanged() override;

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

    // BralMainDialog
    CQVIGridCtrl* Grid(BralGrid grid) override;
    CTabCtrl* MainTabControl() override { return &m_tab; }
    void SelectGridCell(BralGrid grid, int row, int column) override;
    void ShowOutputSwitches() override;
    void UpdateSteuPage(int save) override;
    void UpdateGeomPage(int save) override;
    // ExchangeAllPages (the kit's): the dialog's own controls, the variable
    // page, the pages of tabs 1 to 4 and the results page, in the direction
    // given; the dialog's result.

    // m_tab and m_layout are the tabbed shell's, m_data and m_varPage the kit's main dialog's.
    CCommonResultsDlg m_resuPage;
    CBralSteuDlg m_steuPage;
    CBralGeomDlg m_geomPage;
    CBralLastDlg m_lastPage;
    CBralBeweDlg m_bewePage;
    // The document "SetData" gave last.
    QVDOMHANDLE m_hCurrentDoc = 0;

protected:
    void CreatePages() override;

private:
    static const TabTableEntry kTabTable[kTabs];
    void ExchangeLastPage(BOOL save);
    void ExchangeBewePage(BOOL save);
    void ExchangeResuPage(BOOL save);
    void enterResults();
    void savePictures();
};
