#pragma once
// Plausibility lists: the errors and warnings a module's input check finds,
// each pointing at the input it concerns, and the two dialogs (template 518)
// that show them before a calculation.
#include <string>
#include <vector>

#include "win/CWnd.h"

class CQVIGridCtrl;

class CPlauCtrlV2 {
public:
    static constexpr int kError = 0x2000;
    static constexpr int kWarning = 0x3000;

    struct CMessage {
        int image = 0;  // 0 error, 1 anything else
        int kind = kError;
        std::string text;  // a backslash path: its parts are tree levels
        int tab = -1;
        CQVIGridCtrl* grid = nullptr;
        int row = -1;
        int column = -1;
        CWnd* control = nullptr;
        bool sendCommand = false;
        bool HasTarget() const { return tab >= 0 || grid || column >= 0 || row >= 0; }
    };

    class CPlauDlg;

    void AddGridMessage(int kind, const std::string& text, int tab, CQVIGridCtrl* grid, int row, int column);
    void AddControlMessage(int kind, const std::string& text, int tab, CWnd* control, BOOL sendCommand);
    void RemoveAll() { m_messages.clear(); }
    int GetCount() const { return static_cast<int>(m_messages.size()); }
    int CountKind(int kind) const;
    int GetErrorCount() const { return CountKind(kError); }
    int GetWarningCount() const { return CountKind(kWarning); }
    // Throws std::out_of_range for an index outside the list.
    CMessage GetMessage(int index) const { return m_messages.at(static_cast<std::size_t>(index)); }
    // Leads the user to the message's input; nothing for a message without target.
    void GotoInput(CMessage message);

    CWnd* m_pMainDlg = nullptr;  // the module's main dialog, set by the module's check

private:
    std::vector<CMessage> m_messages;
};

// The list before a calculation. Results: IDOK (1) the user chose a message to
// jump to; IDCANCEL (2) cancelled; 3 "Berechnung starten".
class CPlauCtrlV2::CPlauDlg : public CDialog {
    DECLARE_DYNAMIC(CPlauDlg)
public:
    explicit CPlauDlg(CWnd* parent = nullptr);
    void SetMessageList(CPlauCtrlV2* list) { m_list = list; }
    CMessage GetSelectedMessage() const { return m_selected; }
    const CPlauCtrlV2* GetMessageList() const { return m_list; }

    // What a user can do while the dialog runs.
    void SelectMessage(int index) { m_selectedIndex = index; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    void OnOK() override;
    void OnStartCalculation() { EndDialog(3); }
    bool IsCancelVisible() const;          // only with errors
    bool IsStartCalculationVisible() const; // only without errors

    BOOL OnInitDialog() override;
    // Without a script the dialog answers as an unattended run needs: it
    // starts the calculation when there are warnings only, and cancels when
    // there are errors.
    void OnDefaultModalAction() override;

private:
    CPlauCtrlV2* m_list = nullptr;
    CMessage m_selected;
    int m_selectedIndex = -1;
};

// The older check's plain list of message texts.
class CPlausibilitaetDlg : public CDialog {
    DECLARE_DYNAMIC(CPlausibilitaetDlg)
public:
    explicit CPlausibilitaetDlg(CWnd* parent = nullptr) : CDialog(518, parent) {}
    void SetMessages(const std::vector<std::string>& messages) { m_messages = messages; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};
