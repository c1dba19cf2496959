#pragma once
// "Steuerwerte" (page 6501 of the corbel main dialog): the design code of
// the position with the picture of the chosen code and the country of the
// national annex, which sketches and whether the reinforcement go into the
// output document, and the button to the general output settings. A code
// changed on the page clears the input fingerprint (the next results view
// recalculates) and replaces materials the database lacks under the new
// code, as reading a document does.
#include "bral/CDlgBaseBral.h"
#include "dialogkit/CDesignCodeChooser.h"

// "Ausgabedokument" (19515): the checks "2D Skizze ausgeben", "3D Skizze
// ausgeben" and "Bewehrung ausgeben".
class CBralSteuGrid01 : public CQVIGridCtrlBral {
    DECLARE_DYNAMIC(CBralSteuGrid01)
public:
    CBralSteuGrid01();
    void InitGrid() override;
    void InitRow(int row) override;
    // FALSE: the checks from the data. TRUE: only when a check differs from
    // its field all three are stored and the sketches redrawn.
    void ExchangeData(BOOL save) override;
    void OnCheckChanged(int row, int column) override;
};

class CBralSteuDlg : public CDlgBaseBral {
    DECLARE_DYNAMIC(CBralSteuDlg)
public:
    enum { IDD = 6501 };
    enum Control {
        kVorschrift = 22044,
        kCodeEc2 = 22045,    // "DIN EN 1992", code 0; the first of the group
        kCodeDin = 22046,    // "DIN 1045 - 1", code 1
        kCodeSia = 22047,    // "SIA 262", code 12; always disabled
        kCodeEc2Na = 22048,  // "DIN EN 1992 NA", code 30
        kCountry = 22064,
        kPicDin = 19736,
        kPicEc2 = 19737,
        kPicSia = 19738,
        kPicNaDe = 19739,
        kAllgemeines = 22050,
        kGrid = 19515,
    };

    explicit CBralSteuDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    // The grid, then the code: TRUE stores the selected button's code
    // (none selected keeps the stored one) and, when that changes the
    // position's code, shows its picture and country list, clears the input
    // fingerprint and checks the materials; FALSE selects the stored code's
    // button (none for a code outside the four). The radio exchange's result.
    BOOL ExchangePage(BOOL save);
    // For a document the main dialog has set: the code shown and stored
    // back, its picture and country list, the input fingerprint cleared,
    // the materials checked for the code.
    void RefreshFromData();
    // Exactly the picture of the data's code shown.
    void ShowPictures();
    void OnAllgemeines();

    CDesignCodeChooser m_codes;  // "SIA 262" stands greyed
    CBralSteuGrid01 m_grid;

private:
    // Steps of a new code: picture, country list, fingerprint, materials.
    void codeChanged();
};
