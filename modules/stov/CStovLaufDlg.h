#pragma once
// "Läufe" (page 8523 of the stairs main dialog): the list of flights and the
// input of the active flight: its sketch and check switches, the loads or
// supports at its ends, area loads, section depths, geometry and end zones.
// Its buttons open the material page, the fire-protection dialog of the
// active flight and the flights' reinforcement dialog.
#include "stov/CDlgBaseStov.h"
#include "stov/CStovLaufGrid01.h"
#include "stov/CStovLaufGrids.h"

class CStovLaufDlg : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovLaufDlg)
public:
    enum { IDD = 8523 };
    enum Control {
        kGrid01 = 25752,
        kGrid02 = 25753,
        kGrid03 = 25754,
        kGrid04 = 25755,
        kGrid05 = 25756,
        kGrid06 = 25757,
        kSkizze = 25758,     // "mit Skizze", hidden
        kMaterial = 25759,
        kBrandschutz = 25760,
        kSkizze2D = 25761,
        kSkizze3D = 25762,
        kSkizzeEmf = 25763,
        kDurch = 25764,
        kRisse = 25782,
        kBrand = 25783,
        kBewehrung = 25788,
    };

    // The page on its template (registered on first use).
    explicit CStovLaufDlg(CWnd* parent = nullptr);

    // Translates the page, gives the six grids the data (each builds itself
    // and shows the data) and links them. FALSE.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape close nothing.
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;

    // The switches of the active flight (TRUE: the check boxes into it,
    // FALSE: shown from it; nothing outside the list), "Brandschutz" enabled
    // with its check, then the six grids in order.
    void UpdatePage(BOOL save);

    void OnMaterial();
    void OnBrandschutz();
    void OnBewehrung();

    CStovLaufGrid01 m_grid01;
    CStovLaufGrid02 m_grid02;
    CStovLaufGrid03 m_grid03;
    CStovLaufGrid04 m_grid04;
    CStovLaufGrid05 m_grid05;
    CStovLaufGrid06 m_grid06;
    int m_bSkizze = 0, m_bSkizze2d = 0, m_bSkizze3d = 0, m_bSkizzeEmf = 0;
    int m_bRisse = 0, m_bDurch = 0, m_bBrand = 0;

private:
    std::vector<CQVIGridCtrlStov*> grids();
};
