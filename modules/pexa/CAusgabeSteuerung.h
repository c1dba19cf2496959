#pragma once
// Dialog 26011 "Ausgabesteuerung": whether the calculation document prints
// the input data and the result data. The control page opens it modally and
// takes both switches back only when it ends with OK.
#include "win/CDialog.h"

class CAusgabeSteuerung : public CDialog {
    DECLARE_DYNAMIC(CAusgabeSteuerung)
public:
    static constexpr UINT IDD = 26011;
    static constexpr int kEingabedatenId = 26032;
    static constexpr int kErgebnisdatenId = 26033;

    explicit CAusgabeSteuerung(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    int m_eingabe = 0;   // check box "Eingabedaten"
    int m_ergebnis = 0;  // check box "Ergebnisdaten"
};
