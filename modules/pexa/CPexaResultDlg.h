#pragma once
// The results page "Ergebnisse" of the punching-shear dialog: the summary the
// last calculation stored for its governing load case (failures first), and
// the button that writes the calculation document. The main dialog fills the
// text each time the tab is entered, right after it calculated.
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

    // The calculation's summary (`ResultText` of the record, built by
    // SchreibeErgebnistext) into the control; with blank TRUE a single blank instead.
    void UpdateResultText(BOOL blank);

    std::string m_text;
    CPexaData* m_pData = nullptr;  // the main dialog's; not owned
};
