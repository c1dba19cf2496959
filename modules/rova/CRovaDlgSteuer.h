#pragma once
// "Steuerwerte" (page 9017 of the cross-section main dialog): the design
// code and, for Eurocode with national annex, the country; the kind of
// internal forces the loads are given in; the DIN FB-102 option; and the
// buttons that open the exposure classes, the output control and the
// general output settings. The page keeps copies; the values live in the
// data object ("Norm", "Belastungsart", "Nachweis_FB102").
#include <functional>

#include "dialogkit/CDesignCodeChooser.h"
#include "rova/CRovaData.h"
#include "ui/CDlgBase.h"
#include "win/CStatic.h"

class CRovaData;

class CRovaDlgSteuer : public CDlgBase {
    DECLARE_DYNAMIC(CRovaDlgSteuer)
public:
    static constexpr UINT IDD = 9017;
    enum {
        kCodeDin = 22238,
        kCodeEc2 = 22240,
        kCodeSia = 22239,
        kCodeEc2Na = 14328,
        kCountry = 14329,
        kPicDin = 22244,
        kPicEc2 = 22245,
        kPicSia = 22246,
        kPicNaF = 22247,
        kPicNaDe = 22248,
        kExposure = 22207,
        kFb102 = 22249,
        kForcesCharacteristic = 22241,
        kForcesDesign = 22242,
        kForcesFb102 = 22243,
        kGeneral = 14208,
        kOutput = 22208,
    };

    explicit CRovaDlgSteuer(CWnd* parent = nullptr);
    ~CRovaDlgSteuer() override;

    // The data object must be a CRovaData; any other is ignored.
    void AttachData(CBaseData* data) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter moves the focus on as Tab does.
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // FALSE: the control values from the data, and the pictures, texts and
    // buttons of that code shown (nothing is written). TRUE: the controls
    // follow the chosen code and the data takes "Norm", "Belastungsart" and
    // "Nachweis_FB102".
    void UpdateControls(BOOL bSave);

    void OnCodeDin();
    void OnCodeEc2();
    void OnCodeSia();
    void OnCodeEc2Na();
    void OnFb102();
    // A kind of internal forces chosen: the chosen one does nothing; another
    // asks, and only on OK is stored and every load emptied.
    void OnForces();
    void OnCountryChange();
    void OnExposureClasses();
    void OnOutputControl();
    void OnGeneral();

    CRovaData* m_pData = nullptr;
    // The code choice, with the country of the annex: 0 Deutschland,
    // 1 Frankreich, 2 Großbritannien.
    CDesignCodeChooser m_codes;
    int m_bFb102 = 0;
    int m_nForces = 0;   // 0 characteristic, 1 design by the code, 2 design by DIN FB-102
    // The loads page reloads its load and load-case grids after the loads
    // were emptied; set by the main dialog.
    std::function<void()> m_onLoadsEmptied;

private:
    // The pictures, texts and buttons of the chosen code and country.
    void ShowCode();
    void ClearFb102();
    void EmptyLoads();
};
