#pragma once
// Plausibility lists: the errors and warnings a module's input check finds,
// each pointing at the input it concerns, and the dialog (template 518) that
// shows them as a tree of message paths before a calculation. The older
// check's plain list (CPlausibilitaetDlg) is the screen's.
#include <memory>
#include <string>
#include <vector>

#include "screen/CPlausibilitaetDlg.h"
#include "win/CImageList.h"
#include "win/CTabCtrl.h"
#include "win/CTreeCtrl.h"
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
        int tab = -1;      // id (hideable tabs) or index of the main dialog's tab
        CQVIGridCtrl* grid = nullptr;
        int row = -1;
        int column = -1;
        CWnd* control = nullptr;
        bool sendCommand = false;  // after focusing the control, send its command to its parent
        bool HasTarget() const { return tab >= 0 || grid || column >= 0 || row >= 0; }
    };

    class CPlauDlg;
    class CPlauTreeCtrl : public CTreeCtrl {};

    void AddGridMessage(int kind, const std::string& text, int tab, CQVIGridCtrl* grid, int row, int column);
    void AddControlMessage(int kind, const std::string& text, int tab, CWnd* control, BOOL sendCommand);
    void RemoveAll() { m_messages.clear(); }
    int GetCount() const { return static_cast<int>(m_messages.size()); }
    int CountKind(int kind) const;
    int GetErrorCount() const { return CountKind(kError); }
    int GetWarningCount() const { return CountKind(kWarning); }
    // Throws std::out_of_range for an index outside the list.
    CMessage GetMessage(int index) const { return m_messages.at(static_cast<std::size_t>(index)); }
    // Leads the user to the message's input: its tab, grid cell or control,
    // then repaints the main dialog. Nothing for a message without target or
    // while the list knows no main dialog and tab control.
    void GotoInput(CMessage message);

    // Set by the module's check. The main dialog is a window here: a
    // CMainDlgBase selects the tab; modules that reach their dialog through
    // an interface hand over its window.
    CWnd* m_pMainDlg = nullptr;
    CTabCtrl* m_pTabCtrl = nullptr;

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
    CTreeCtrl& GetTree() { return m_tree; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // OK, Enter, the jump button and a double click: the selected message
    // ends the dialog with IDOK; without a selection it stays open.
    void OnOK() override;
    void OnStartCalculation() { EndDialog(plau::kStartCalculation); }
    void OnSelChangedTree();
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    // Without a script the dialog answers as an unattended run needs: it
    // tells the list in one message box (errors first), then starts the
    // calculation when there are warnings only, and cancels when there are
    // errors.
    void OnDefaultModalAction() override;

private:
    bool selectedMessageHasTarget() const;

    CPlauCtrlV2* m_list = nullptr;
    CMessage m_selected;
    CPlauTreeCtrl m_tree;
    std::unique_ptr<CImageList> m_images;
};
