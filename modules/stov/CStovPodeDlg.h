#pragma once
// "Podeste" (page 8534 of the stairs main dialog): the list of landings and
// the input of the active landing: its sketch and check switches, the kind
// of bearing, the loads or supports along its edges, area loads, section
// depths and geometry. Its buttons open the material page, the
// fire-protection dialog of the active landing and the landings'
// reinforcement dialog.
#include "stov/CDlgBaseStov.h"
#include "stov/CStovPodeGrid01.h"
#include "stov/CStovPodeGrids.h"

class CStovPodeDlg : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovPodeDlg)
public:
    enum { IDD = 8534 };
    enum Control {
        kGrid01 = 25761,
        kGrid05 = 25762,
        kSkizze2D = 25763,
        kSkizze = 25764,  // "mit Skizze", hidden
        kMaterial = 25765,
        kGrid04 = 25766,
        kGrid03 = 25767,
        kGrid02 = 25768,
        kSkizze3D = 25769,
        kLagerungsart = 25770,
        kSkizzeEmf = 25771,
        kRisse = 25783,
        kBrand = 25785,
        kBrandschutz = 25786,
        kBewehrung = 25789,
    };

    explicit CStovPodeDlg(CWnd* parent = nullptr);

    // Translates the page, gives the five grids the data, links them and
    // offers the two kinds of bearing. FALSE.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;

    // The switches and the kind of bearing of the active landing: FALSE
    // shows them; TRUE writes them only when one of them differs, and then
    // redraws. "Brandschutz" enabled with its check; then the five grids.
    void UpdatePage(BOOL save);

    void OnMaterial();
    void OnBrandschutz();
    void OnBewehrung();

    CStovPodeGrid01 m_grid01;
    CStovPodeGrid02 m_grid02;
    CStovPodeGrid03 m_grid03;
    CStovPodeGrid04 m_grid04;
    CStovPodeGrid05 m_grid05;
    int m_bSkizze = 0, m_bSkizze2d = 0, m_bSkizze3d = 0, m_bSkizzeEmf = 0;
    int m_bRisse = 0, m_bBrand = 0;
    int m_nLagerungsart = 0;  // 0 "2-seitig gelagert", 1 "3-seitig gelagert"

private:
    std::vector<CQVIGridCtrlStov*> grids();
};
