#pragma once
// The main dialog of the stairs module, embedded in a host window: five
// tabs (variables, control values, flights, landings, results) on the data
// object it owns, declared as a table of tabs. A tab change stores the
// pages left and loads the page shown; entering the results writes the sketch pictures of the report
// beside the position, calculates afresh and fills the results page, or
// returns to the flights when nothing was calculated.
#include <string>

#include "stov/CStovData.h"
#include "stov/CStovLaufDlg.h"
#include "stov/CStovPodeDlg.h"
#include "stov/CStovSteuDlg.h"
#include "dialogkit/CCommonResultsDlg.h"
#include "dialogkit/CModuleMainDlg.h"

class CStovPreviewDlg;

class CStovDlg : public CModuleMainDlg<CStovData, StovMainDialog> {
    DECLARE_DYNCREATE(CStovDlg)
public:
    enum { IDD = 8510 };
    enum Control { kTab = 25514, kFrame = 25523 };
    static constexpr int kTabs = 5;

    CStovDlg();
    ~CStovDlg() override;

    void OnTabChanged() override;

    // "SetData": a new document read and shown, its start tab selected.
    // Nothing for a window of another class (the command checks that).
    void SetDocument(QVDOMHANDLE doc);
    // "GetData": every page into the data and the data into the current
    // document; another document is left alone.
    void GetDocument(QVDOMHANDLE doc);
    // The sketch pictures of the flights and landings that ask for them,
    // beside the position document: "<name>_ls<member>2D.emf" and
    // "<name>_l<member>3D.bmp" for flights, "_pd" and "_p" for landings,
    // drawn off the screen from the data (CStovData::WriteReportPictures).
    void ExportSketches();
    // The preview made for this dialog, as the data object knows it; null
    // before it is made and after it is destroyed.
    CStovPreviewDlg* GetPreview() const;

    // StovMainDialog
    void SelectGridCell(StovGrid grid, int row, int column) override;
    void UpdateLaufPage(int save) override;
    void UpdatePodePage(int save) override;
    CTabCtrl* MainTabControl() override { return &m_tab; }
    CQVIGridCtrl* GridOf(StovGrid grid) override;

    // m_tab and m_layout are the tabbed shell's, m_data and m_varPage the kit's main dialog's.
    CCommonResultsDlg m_resuPage;
    CStovSteuDlg m_steuPage;
    CStovLaufDlg m_laufPage;
    CStovPodeDlg m_podePage;

protected:
    void CreatePages() override;

private:
    static const TabTableEntry kTabTable[kTabs];
    void ExchangeSteuPage(BOOL save);
    void ExchangeResuPage(BOOL save);
    void enterResults();
};
