#pragma once
// "Geometrie" (page 6532 of the corbel main dialog): the column, the
// corbel, its bearing plate and the safety factors of a corbel ("B1"), or
// the beam with its notch ("B2"), in six grids of formula numbers; the
// designations of corbel and beam; the button to the material page.
// Which grids take input follows the position's variant, which are shown
// its module name.
#include "bral/CBralGeomGrids.h"
#include "bral/CDlgBaseBral.h"

class CBralGeomDlg : public CDlgBaseBral {
    DECLARE_DYNAMIC(CBralGeomDlg)
public:
    enum { IDD = 6532 };
    enum Control {
        kKonsoleGroup = 22059,
        kBezeichnung = 22053,  // the label "Bezeichnung:"
        kBralBez = 22052,
        kBalkenGroup = 22061,
        kBalkBez = 22055,
        kMaterial = 22057,
        kGrid01 = 25767,
        kGrid02 = 25768,
        kGrid03 = 25769,
        kGrid04 = 25770,
        kGrid05 = 25771,
        kGrid06 = 25772,
    };

    // The page on its template (registered on first use).
    explicit CBralGeomDlg(CWnd* parent = nullptr);

    // Translates the page, gives the six grids the data (each builds
    // itself and shows the data) and links them. FALSE.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape close nothing.
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;

    // The two designations, then the grids 1 to 6, all in the direction
    // (TRUE: the controls into the data, FALSE: the data into the controls).
    void ExchangeData(BOOL save);
    // Enabling by the variant flags ("mitkonsole", "mitbalken"; with both 0
    // by the module name, which becomes "B1" when it names neither variant),
    // showing by the module name exactly as written.
    void UpdateControls();
    // Modal material page on the position.
    void OnMaterial();

    CBralGeomGrid01 m_grid01;
    CBralGeomGrid02 m_grid02;
    CBralGeomGrid03 m_grid03;
    CBralGeomGrid04 m_grid04;
    CBralGeomGrid05 m_grid05;
    CBralGeomGrid06 m_grid06;

    std::vector<CBralGeomGrid*> Grids();

private:
    BOOL m_bExchanging = FALSE;  // the edits' changes while the page fills them are not the user's
};
