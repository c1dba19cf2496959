#pragma once
// "System" (page 26001 of the watertight-concrete main dialog): the member
// (slab or wall, chosen with its two radio buttons), the requirement class
// with the water height, the member's parameters, the materials and, for a
// slab, the switch and grid of a yielding subsoil.
#include "lito/CLitoSysGrids.h"
#include "win/CDialog.h"

class CLitoData;

class CLitoSysDlg : public CDialog {
    DECLARE_DYNAMIC(CLitoSysDlg)
public:
    static constexpr UINT IDD = 26001;
    enum {
        kAnfGrid = 26001,
        kMateGrid = 26002,
        kSysGrid = 26003,
        kNachGrid = 26005,
        kSlab = 26007,
        kWall = 26008,
        kSoil = 26012,
    };

    CLitoSysDlg();
    ~CLitoSysDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    // TRUE: the grids and the soil switch into the data; FALSE: the data shown.
    virtual void ExchangeData(BOOL save);
    // The soil check box clicked: the subsoil's defaults for the new state.
    void OnSoilFlexibility();
    // A member's radio button clicked: the page written with the member it
    // showed, then the position becomes the member chosen (a wall keeps no
    // subsoil), the permissible crack width is derived for it and the chosen
    // one follows it down, and the page shows the member's rows.
    void OnMemberChosen();

    int m_nBauteil = 0;     // radio index: 0 slab, 1 wall
    int m_bUnterBoden = 0;  // soil switch
    CLitoSysNachGrid m_nachGrid;
    CLitoData* m_pData = nullptr;  // the main dialog's; not owned
    CLitoSysGrid m_sysGrid;
    CLitoSysAnfGrid m_anfGrid;
    CLitoSysMateGrid m_mateGrid;

private:
    void Enable(int id, bool on);
    void BindGrids();
    bool m_gridsReady = false;
};
