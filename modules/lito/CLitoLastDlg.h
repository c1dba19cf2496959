#pragma once
// "Belastung" (page 26012 of the watertight-concrete main dialog): one grid
// with the loading of a slab (rows 0 to 7: kind of loading, self-weight,
// permanent and variable loads or soil pressure, kind of tension, time of
// restraint with kzt) or of a wall (rows 8 to 11: the two temperatures and
// the time of restraint with kzt), and the takeover of values from other
// positions by button and by the cells' context menu.
#include "grid/CQVIGridCtrl.h"
#include "win/CDialog.h"

class CLitoData;

class CLitoLastDlgGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CLitoLastDlgGrid)
public:
    enum {
        kLastTyp = 0, kEigengewicht, kLastG, kLastP, kPress, kZugArt, kSlabZeit, kSlabKzt,
        kTempPlatte, kTempBeton, kWallZeit, kWallKzt, kRows
    };
    static constexpr int kTakeover = 1;  // context-menu command "Lastübernahme"

    // kzt of a time of restraint: 0.2, 0.5, 1.0; -1 for "Eigene Angabe" (3).
    static double KztOf(int kztid);

    void InitGrid() override;
    // TRUE rebuilds the context menu only (the cells write at once); FALSE shows the data.
    void ExchangeData(BOOL save);
    void OnCheckChanged(int row, int column) override;
    void OnComboSelChanged(int row, int column, int option) override;
    void OnCellChanged(int row, int col, int type) override;
    void OnMenuCommand(int row, int col, int id) override;

    CLitoData* m_pData = nullptr;

private:
    void Redraw();
    void ShowKzt(int row);
    void Menu();
};

class CLitoLastDlg : public CDialog {
    DECLARE_DYNAMIC(CLitoLastDlg)
public:
    static constexpr UINT IDD = 26012;
    enum { kGrid = 26010, kTakeoverButton = 26017 };

    CLitoLastDlg();
    ~CLitoLastDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    virtual void ExchangeData(BOOL save);
    // "Lastübernahme": the value-takeover dialog; on OK every page shows the new values.
    void OnLoadTakeover();

    CLitoData* m_pData = nullptr;  // the main dialog's; not owned
    CLitoLastDlgGrid m_grid;

private:
    bool m_gridReady = false;
};
