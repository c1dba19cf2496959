/*
 * Builds the template that the plausibility dialogs share and shows plain message texts as a tree
 * of errors. The constructor registers the template before a window can be made from it.
 * SetMessages fills m_entries, from which OnInitDialog builds the tree and OnDefaultModalAction a
 * single message box. It has to be called before the dialog runs, because nothing fills the tree
 * again later.
 */
#include "screen/CPlausibilitaetDlg.h"

#include <mutex>

#include "windowhelpers/TreePath.h"
#include "lingora/lingora.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace plau {

void RegisterTemplate() {
    static std::once_flag once;
    // Each dialog constructor comes through here; only the first call registers, and a second
    // thread waits until that is done.
    std::call_once(once, [] {
        win::DialogTemplate t = win::DialogBuilder("Plausibilitätskontrolle", 387, 198).Build();
        t.items = {
            win::PushButton("Zum Eingabefeld springen", kJump, 155, 177, 100, 14),
            win::DefPushButton("OK", IDOK, 260, 177, 55, 14),
            win::PushButton("Abbrechen", IDCANCEL, 320, 177, 60, 14),
            win::Control("", kTree, "SysTreeView32",
                         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7,
                         7, 373, 152),
            win::EditText(kErrorCount, 7, 177, 24, 14, ES_READONLY | ES_AUTOHSCROLL),
            win::LText("Fehler", kErrorLabel, 34, 180, 30, 8),
            win::EditText(kWarningCount, 66, 177, 24, 14, ES_READONLY | ES_AUTOHSCROLL),
            win::LText("Warnung(en)", kWarningLabel, 93, 180, 55, 8),
            win::PushButton("Berechnung starten", kStartCalculation, 320, 177, 60, 14),
            win::LText("Meldung(en)", kMessagesLabel, 7, 163, 100, 8),
        };
        // These start hidden, so a dialog that wants one has to show it. IDCANCEL and
        // kStartCalculation have the same rectangle (320, 177, 60 by 14), so only one of the two
        // can be visible at a time.
        for (win::DialogItem& item : t.items)
            if (item.id == kJump || item.id == IDCANCEL || item.id == kErrorCount || item.id == kErrorLabel ||
                item.id == kWarningCount || item.id == kWarningLabel)
                item.hidden = true;
        win::RegisterDialogTemplate(nullptr, kTemplateId, t);
    });
}

CImageList* MakeImageList(std::unique_ptr<CImageList>& list, int size) {
    // The caller's pointer owns the list. Once it is set, a later call returns the same list
    // whatever size it asks for. The order of the two Add calls fixes the image indexes: 0 is the
    // error, 1 the warning.
    if (!list) {
        list = std::make_unique<CImageList>();
        list->Create(size, size, ILC_COLOR8, 0, 4);
        list->Add(LoadIcon(nullptr, IDI_ERROR));
        list->Add(LoadIcon(nullptr, IDI_WARNING));
    }
    return list.get();
}

void ReportUnattended(const std::vector<std::pair<bool, std::string>>& messages) {
    if (messages.empty()) return;
    auto T = [](const char* german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "PlauCtrlV2", german); };
    std::string text = T("Plausibilitätskontrolle");
    for (const auto& [error, message] : messages) text += "\n" + T(error ? "Fehler" : "Warnung") + ": " + message;
    // The first message alone picks the icon for the whole box, so the order of the messages
    // matters.
    AfxMessageBox(text, MB_OK | (messages.front().first ? MB_ICONSTOP : MB_ICONEXCLAMATION));
}

}  // namespace plau

IMPLEMENT_DYNAMIC(CPlausibilitaetDlg, CDialog)

CPlausibilitaetDlg::CPlausibilitaetDlg(CWnd* parent) : CDialog(plau::kTemplateId, parent) { plau::RegisterTemplate(); }

void CPlausibilitaetDlg::OnDefaultModalAction() {
    std::vector<std::pair<bool, std::string>> messages;
    // Every entry goes out as an error, which gives each line the error label and the box the stop
    // icon.
    for (const Entry& e : m_entries) messages.emplace_back(true, e.text);
    plau::ReportUnattended(messages);
    CDialog::OnDefaultModalAction();
}

void CPlausibilitaetDlg::SetMessages(const std::vector<std::string>& messages) {
    m_entries.clear();
    // Image 0 is the error icon of MakeImageList.
    for (const std::string& text : messages) m_entries.push_back({1, text, 0});
}

void CPlausibilitaetDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, plau::kTree, m_tree);
}

BOOL CPlausibilitaetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_tree.DeleteAllItems();
    m_tree.SetImageList(plau::MakeImageList(m_images, 16), TVSIL_NORMAL);
    HTREEITEM previous = TVI_LAST;
    HTREEITEM last = nullptr;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        HTREEITEM item = nullptr;
        TreeFindOrInsertPath(item, m_entries[i].text, &m_tree, previous, TRUE);
        // item starts as null in each round, so a text that yields no item is skipped, and
        // previous still names the last item that was placed.
        if (!item) continue;
        // The item carries its index in m_entries, which holds only as long as the entries are not
        // replaced.
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(i));
        m_tree.SetItemImage(item, 0, 0);
        previous = last = item;
    }
    // last stays null when no message gave an item.
    if (last) m_tree.EnsureVisible(last);
    m_tree.Invalidate();
    if (CWnd* jump = GetDlgItem(plau::kJump)) jump->ShowWindow(SW_HIDE);
    // Every message here is an error the position was refused for: it is
    // not calculated, and no button offers to (it did nothing). The list
    // with targets offers it where it holds warnings alone.
    if (CWnd* start = GetDlgItem(plau::kStartCalculation)) start->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}
