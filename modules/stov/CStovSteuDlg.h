#pragma once
// "Steuerwerte" (page 8514 of the stairs main dialog): the design code of the
// position with the country of the national annex, the picture of the
// chosen code, and the buttons to the general output settings, the
// crack-width input and the takeover of values from other positions. A
// change of the code clears the input fingerprint (the next results view
// recalculates) and replaces materials the database lacks under the new
// code.
#include "dialogkit/CDesignCodeChooser.h"
#include "helpers/CValueList.h"
#include "stov/CDlgBaseStov.h"

class CStovSteuDlg : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovSteuDlg)
public:
    enum { IDD = 8514 };
    enum Control {
        kVorschrift = 25542,
        kCodeEc2 = 25543,    // "DIN EN 1992", code 0
        kCodeDin = 25544,    // "DIN 1045 - 1", code 1
        kCodeSia = 25545,    // "SIA 262", code 12
        kCodeEc2Na = 25546,  // "DIN EN 1992 /NA", code 30
        kCountry = 25787,
        kPicDin = 19736,
        kPicEc2 = 19737,
        kPicSia = 19738,
        kPicNaDe = 19739,
        kPicNaF = 19740,
        kPicNaGb = 19741,
        kAllgemeines = 25780,
        kDauerhaftigkeit = 21053,
        kRissesicherheit = 25781,
        kLastuebernahme = 13355,
    };

    explicit CStovSteuDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    // For a document the main dialog has set: the country list ("Deutschland",
    // key 0) bound to the data's country, the controls and the picture of the
    // stored code shown, the data redrawn. Nothing is written: a country not
    // in the list stays as stored until the user chooses one.
    void PrepareForDocument();
    // TRUE: the chosen code (none chosen keeps the stored one), its
    // load-combination code ("lknorm" 3, 0, 2, 3) and the chosen country
    // (when one is chosen) into the data, which hands "lknorm" to its load
    // combinations. FALSE: the controls from the data; a code the page does
    // not offer chooses no button. Both enable the country list exactly for
    // code 30. The result of the data exchange.
    BOOL ExchangeControls(BOOL save);
    // A code or a country chosen: saved, the picture shown, the input
    // fingerprint cleared, the materials checked against the new code.
    void OnCodeChanged();
    // Exactly the picture of the data's code (and country) shown.
    void ShowPictures();

    void OnAllgemeines();
    void OnRissesicherheit();
    void OnLastuebernahme();

    CDesignCodeChooser m_codes;  // the code, and the combo index of the country (-1 none)
    CValueList m_countries;
    int* m_pCountryKey = nullptr;  // the data's country code; bound for a document
};
