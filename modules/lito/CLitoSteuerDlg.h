#pragma once
// "Steuerwerte" (page 26005 of the watertight-concrete main dialog): the
// design code with its picture, the minimum-restraint switch, and the
// buttons that open the general output settings, the numeric and graphic
// output switches and the exposure classes.
#include "dialogkit/CDesignCodeChooser.h"
#include "win/CDialog.h"

class CLitoData;

class CLitoSteuerDlg : public CDialog {
    DECLARE_DYNAMIC(CLitoSteuerDlg)
public:
    static constexpr UINT IDD = 26005;
    enum {
        kGeneral = 26031,
        kNumeric = 26032,
        kGraphic = 26033,
        kCodeDin = 14238,
        kCodeEc2 = 14240,
        kCodeSia = 14239,
        kCodeEc2Na = 14328,
        kCountry = 14329,
        kPicDin = 14244,
        kPicEc2 = 14245,
        kPicSia = 14246,
        kExposure = 14207,
        kFmin = 26016,
    };

    CLitoSteuerDlg();
    ~CLitoSteuerDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    // FALSE: the code and switch from the data shown; TRUE: the controls into the data.
    virtual void ExchangeData(BOOL save);
    // TRUE: the picture of the chosen code, "Norm" and "bFmin" from the
    // members; FALSE: the members from the data. Both redraw.
    void ApplyCode(BOOL apply);

    void OnGeneral();
    void OnNumericOutput();
    void OnGraphicOutput();
    void OnExposureClasses();

    // The code choice; the module designs by DIN 1045-1 only, the other
    // buttons stand greyed.
    CDesignCodeChooser m_codes;
    int m_bFmin = 0;
    CLitoData* m_pData = nullptr;  // the main dialog's; not owned
};
