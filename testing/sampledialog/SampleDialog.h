#pragma once
// A dialog from a template as the modules write them: a name edit, a count
// edit with its spin button, a concrete combo box, two radio buttons, OK and
// Cancel; its data exchange checks the count. It counts the posted message
// and the timer ticks it gets while it runs.
#include <string>

#include "win/CDialog.h"

namespace sample {

constexpr UINT kTemplateId = 4711;
constexpr int kName = 1101;
constexpr int kCount = 1102;
constexpr int kSpin = 1103;
constexpr int kConcrete = 1104;
constexpr int kHinged = 1105;
constexpr int kFixed = 1106;
constexpr UINT kTimerId = 7;
constexpr UINT kPing = WM_APP + 1;

// Registers the template with the process's resources (once).
void RegisterTemplate();

class CSampleDlg : public CDialog {
    DECLARE_DYNAMIC(CSampleDlg)
public:
    explicit CSampleDlg(CWnd* parent = nullptr);
    std::string m_name = "Stütze";
    int m_count = 3;
    int m_concrete = 1;  // index into the combo box
    int m_support = 0;   // index of the checked radio button
    int m_pings = 0;
    int m_ticks = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
};

// The client point at the centre of a control of the dialog.
POINT CentreOf(CWnd& dialog, int id);

}  // namespace sample
