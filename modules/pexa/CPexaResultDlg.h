#pragma once
// The results page "Ergebnisse" of the punching-shear dialog: a short plain
// text on the governing load case of the last calculation, and the button
// that writes the calculation document. The main dialog fills the text each
// time the tab is entered, right after it calculated.
#include <string>

#include "win/CDialog.h"

class CPexaData;

class CPexaResultDlg : public CDialog {
    DECLARE_DYNAMIC(CPexaResultDlg)
public:
    static constexpr UINT IDD = 26002;
    static constexpr int kTextId = 14153;
    static constexpr int kAusgabeId = 26004;  // "Ausgabe erzeugen"

    explicit CPexaResultDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    // The summary into the control; with blank TRUE a single blank instead.
    void UpdateResultText(BOOL blank);
    // The summary of the data object's record, lines ended by CR LF. Under
    // the EC2 codes (2, 11, 12, 13) the shear values are stresses and are
    // printed as such.
    static std::string BuildResultText(const CPexaData& data);

    std::string m_text;
    CPexaData* m_pData = nullptr;  // the main dialog's; not owned
};
