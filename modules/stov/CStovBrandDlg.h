#pragma once
// "Brandschutz" (dialog 8535): the fire-protection input of the active
// flight or landing, opened by the flights and landings pages. The user
// edits a copy of the record; "Übernehmen" puts it back into this flight
// (landing) or into every flight (landing) of the position, "Abbrechen"
// leaves the position as it was. A flight shows only the flight buttons, a
// landing only the landing buttons.
#include "stov/CDlgBaseStov.h"
#include "stov/CStovBrandGrid01.h"

class CStovBrandDlg : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovBrandDlg)
public:
    enum { IDD = 8535 };
    // Controls of the template; IDOK is there but hidden, IDCANCEL is "Abbrechen".
    enum Control {
        kGrid = 25784,
        kApplyAllFlights = 25785,    // "Übernehmen; für alle Läufe"
        kApplyAllLandings = 25786,   // "Übernehmen; für alle Podeste"
        kApplyThisLanding = 25787,   // "Übernehmen; für dieses Podest"
        kApplyThisFlight = 25788,    // "Übernehmen; für diesen Lauf"
    };

    // The dialog on its template (registered with the current resources on
    // first use); the grid gets its header strip. The opener then sets the
    // data object (m_pData or AttachData) and m_pBrand, and runs it modally.
    explicit CStovBrandDlg(CWnd* parent = nullptr);

    // Translates the dialog, copies the caller's record, lets the grid
    // edit the copy and shows the buttons of the record's kind. FALSE: the
    // focus stays where the dialog put it.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter (the hidden OK) leaves the dialog open: only the buttons put
    // the record back, so no edit is dropped by a dialog that ends as if
    // confirmed.
    void OnOK() override {}
    // A run nobody answers changes nothing.
    void OnDefaultModalAction() override { OnCancel(); }
    // The copy into the caller's record; with all, also into the record of
    // every flight (kind 0) or every landing (kind 1) of the data. Ends with OK.
    void OnApply(BOOL all);

    CStovBrandGrid01 m_grid;
    CStovData::StovBrand* m_pBrand = nullptr;  // the caller's record; not owned
    CStovData::StovBrand m_copy{0, 0, 0, 0};   // what the user edits
};
