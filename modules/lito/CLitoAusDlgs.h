#pragma once
// The output switches of the watertight-concrete report: "Steuerung der
// numerischen Ausgabe" (dialog 26014, the numeric sections) and its graphic
// counterpart (dialog 26015, the pictures and their width). Each edits
// copies and writes them into the data object on OK only.
#include "grid/CSimpleGrid.h"
#include "helpers/CDouble.h"
#include "win/CDialog.h"

class CLitoData;

class CLitoAusNum : public CDialog {
    DECLARE_DYNAMIC(CLitoAusNum)
public:
    static constexpr UINT IDD = 26014;
    enum { kGrid = 26036 };
    explicit CLitoAusNum(CLitoData* data = nullptr, CWnd* parent = nullptr);
    ~CLitoAusNum() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    CLitoData* m_pData = nullptr;
    CSimpleGrid m_grid;
    int m_switches[8] = {};  // num_System ... num_wk, in the grid's order
};

class CLitoAusGraf : public CDialog {
    DECLARE_DYNAMIC(CLitoAusGraf)
public:
    static constexpr UINT IDD = 26015;
    enum { kGrid = 26011 };
    explicit CLitoAusGraf(CLitoData* data = nullptr, CWnd* parent = nullptr);
    ~CLitoAusGraf() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // A picture width below 0 or above 16 cm becomes 16.
    void OnOK() override;

    CLitoData* m_pData = nullptr;
    CSimpleGrid m_grid;
    int m_switches[3] = {};  // graf_System, graf_Lasten, graf_ErgSkizze
    CDouble m_bildBreite;
};
