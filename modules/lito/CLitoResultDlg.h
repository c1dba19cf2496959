#pragma once
// The results page "Ergebnisse" of the watertight-concrete dialog: a short
// text of the main results of the last calculation and the button that
// writes the report. The main dialog refills it after every calculation; it
// never writes into the data object.
#include <string>

#include "windowhelpers/CResizeCtrl.h"
#include "win/CDialog.h"

class CLitoData;

class CLitoResultDlg : public CDialog {
    DECLARE_DYNAMIC(CLitoResultDlg)
public:
    static constexpr UINT IDD = 26002;
    static constexpr int kTextId = 26003;
    static constexpr int kAusgabeId = 26004;  // "Ausgabe erzeugen"

    explicit CLitoResultDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;

    // The tab stop of the text; with layoutOnly FALSE also the text of the
    // data object's results into the control and, with a preview, the
    // reinforcement sketch into its 2D control.
    void FillResultText(BOOL layoutOnly);
    // In place of the results: that the position was not calculated and why
    // (the messages the user was shown, one a line), the system sketch in the
    // preview's 2D control; results of an earlier input are not shown.
    void ShowNotCalculated(const std::string& reason);
    // "Ausgabe erzeugen": the position's report file deleted, then the
    // calculation with output and the report handed to the user.
    void OnCreateOutput();
    // The text of the results (lines ended by CR LF).
    static std::string BuildResultText(CLitoData& data);

    std::string m_text;
    CLitoData* m_pData = nullptr;  // the main dialog's; not owned

private:
    CResizeCtrl m_resize;
};
