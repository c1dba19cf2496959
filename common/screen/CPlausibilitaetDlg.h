#pragma once
// The dialog template of the plausibility lists (518) with the pieces both
// of its dialogs share, and the older check's plain list of message texts
// that the screen shows when a module's input check refuses a position
// (MessageBoxDialogue::ListInputFaults; the list with targets, CPlauCtrlV2,
// is the dialog layer's).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "win/CDialog.h"
#include "win/CImageList.h"
#include "win/CTreeCtrl.h"
#include "win/CWnd.h"

// Template 518 and its controls.
namespace plau {
constexpr UINT kTemplateId = 518;
constexpr int kJump = 11116;          // "Zum Eingabefeld springen"
constexpr int kStartCalculation = 3;  // "Berechnung starten"
constexpr int kTree = 10098;
constexpr int kErrorCount = 11117;
constexpr int kErrorLabel = 11119;
constexpr int kWarningCount = 11118;
constexpr int kWarningLabel = 11120;
constexpr int kMessagesLabel = 11137;
// Registers template 518 with the process's resources (once; the dialogs do it themselves).
void RegisterTemplate();
// The list's icons (error, warning) at the size, made on first use.
CImageList* MakeImageList(std::unique_ptr<CImageList>& list, int size);
// What an unattended run tells instead of showing a list: one line a
// message (error true or warning, then its text), its kind first.
void ReportUnattended(const std::vector<std::pair<bool, std::string>>& messages);
}  // namespace plau

// The older check's plain list of message texts, shown as errors.
class CPlausibilitaetDlg : public CDialog {
    DECLARE_DYNAMIC(CPlausibilitaetDlg)
public:
    struct Entry {
        int kind = 1;
        std::string text;
        int image = 0;
    };
    explicit CPlausibilitaetDlg(CWnd* parent = nullptr);
    void SetMessages(const std::vector<std::string>& messages);
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    CTreeCtrl& GetTree() { return m_tree; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Without a script: the messages in one message box, then OK.
    void OnDefaultModalAction() override;

private:
    CTreeCtrl m_tree;
    std::unique_ptr<CImageList> m_images;
    std::vector<Entry> m_entries;
};
