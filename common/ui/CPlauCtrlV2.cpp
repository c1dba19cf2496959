/*
 * Collects the messages of an input check, shows them as a tree in a modal dialog and leads the
 * user to the input behind a message. The list must be filled before the dialog opens, because
 * OnInitDialog builds the tree from it once. Each message's tree item keeps the index of that
 * message, through which the dialog gets back to the list, so the list must not change while the
 * dialog is open. The dialog only hands out a copy of the chosen message; moving to the input is
 * the separate task of GotoInput, which needs the main dialog and tab control set in the list.
 */
#include "ui/CPlauCtrlV2.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "windowhelpers/CFontCache.h"
#include "grid/CQVIGridCtrl.h"
#include "windowhelpers/TreePath.h"
#include "lingora/lingora.h"
#include "ui/CMainDlgBase.h"
#include "win/msgbox.h"

namespace {

void show(CWnd& dlg, int id, bool visible) {
    // An id for which the dialog has no control is passed over.
    if (CWnd* c = dlg.GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void enable(CWnd& dlg, int id, bool on) {
    if (CWnd* c = dlg.GetDlgItem(id)) c->EnableWindow(on ? TRUE : FALSE);
}

}  // namespace

void CPlauCtrlV2::AddGridMessage(int kind, const std::string& text, int tab, CQVIGridCtrl* grid, int row, int column) {
    CMessage m;
    m.image = kind == kError ? 0 : 1;
    m.kind = kind;
    m.text = text;
    m.tab = tab;
    m.grid = grid;
    m.row = row;
    m.column = column;
    m_messages.push_back(m);
}

// Grid, row and column keep their defaults, so the tab alone decides whether the message has a
// target: it must be 0 or more.
void CPlauCtrlV2::AddControlMessage(int kind, const std::string& text, int tab, CWnd* control, BOOL sendCommand) {
    CMessage m;
    m.image = kind == kError ? 0 : 1;
    m.kind = kind;
    m.text = text;
    m.tab = tab;
    m.control = control;
    m.sendCommand = sendCommand != 0;
    m_messages.push_back(m);
}

int CPlauCtrlV2::CountKind(int kind) const {
    int n = 0;
    for (const CMessage& m : m_messages)
        if (m.kind == kind) ++n;
    return n;
}

void CPlauCtrlV2::GotoInput(CMessage message) {
    if (!message.HasTarget()) return;
    if (!m_pMainDlg || !m_pTabCtrl) return;
    // Comes before the focus steps, so that the hook behind SelectTab can show the page of the
    // grid or control first. A main dialog of another class gets no tab change here, but the focus
    // steps still run.
    if (auto* main = dynamic_cast<CMainDlgBase*>(m_pMainDlg)) main->SelectTab(message.tab, m_pTabCtrl);
    // The grid gets the focus, the cell is scrolled into view and becomes the focus cell.
    if (message.grid && message.grid->m_hWnd) message.grid->SelectCell(message.row, message.column);
    if (message.control) {
        message.control->SetFocus();
        // The command carries the code 0, which is BN_CLICKED, so the parent reacts as it would to
        // a click on the control.
        if (message.sendCommand)
            if (CWnd* parent = message.control->GetParent())
                parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKEWPARAM(message.control->GetDlgCtrlID(), 0)), 0);
    }
    m_pMainDlg->Invalidate(TRUE);
}

// --- the dialog of the newer check ------------------------------------------------------------------

IMPLEMENT_DYNAMIC_NESTED(CPlauCtrlV2, CPlauDlg, CDialog)

CPlauCtrlV2::CPlauDlg::CPlauDlg(CWnd* parent) : CDialog(plau::kTemplateId, parent) { plau::RegisterTemplate(); }

void CPlauCtrlV2::CPlauDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, plau::kTree, m_tree);
}

BOOL CPlauCtrlV2::CPlauDlg::OnInitDialog() {
    // Runs the data exchange that attaches m_tree to its control; the tree calls below depend on
    // it.
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "PlauCtrlV2", m_hWnd);
    SetWindowText(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "PlauCtrlV2", "Plausibilitätskontrolle v.2.0"));

    m_tree.DeleteAllItems();
    // The images belong to the dialog through m_images, because a tree control does not own its
    // image list and needs it for as long as it is shown.
    m_tree.SetImageList(plau::MakeImageList(m_images, 24), TVSIL_NORMAL);
    HTREEITEM first = nullptr;
    HTREEITEM previous = TVI_LAST;
    const int count = m_list ? m_list->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CMessage m = m_list->GetMessage(i);
        HTREEITEM item = nullptr;
        TreeFindOrInsertPath(item, m.text, &m_tree, previous, TRUE);
        // A message that gets no item is missing from the tree but still counted below, since the
        // counts come from the list.
        if (!item) continue;
        // The index is the only link from the item back to its message. If two messages end at the
        // same item, the later index and image replace the earlier ones.
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(i));
        m_tree.SetItemImage(item, m.image, m.image);
        if (!first) first = item;
        previous = item;
    }
    if (first) {
        m_tree.SelectItem(first);
        m_tree.EnsureVisible(first);
    }
    m_tree.Invalidate();
    UpdateData(FALSE);

    show(*this, plau::kJump, true);
    // Off until the selection is known; the check near the end enables it when the selected
    // message has a target.
    enable(*this, plau::kJump, false);
    show(*this, IDOK, false);
    show(*this, IDCANCEL, true);
    for (int id : {plau::kErrorCount, plau::kErrorLabel, plau::kWarningCount, plau::kWarningLabel}) show(*this, id, true);
    const int errors = m_list ? m_list->GetErrorCount() : 0;
    const int warnings = m_list ? m_list->GetWarningCount() : 0;
    SetDlgItemText(plau::kErrorCount, std::to_string(errors));
    SetDlgItemText(plau::kWarningCount, std::to_string(warnings));
    // Overrides the earlier show call, so that exactly one of the two buttons is visible: two
    // errors show Cancel, while no errors and three warnings show the start button.
    show(*this, IDCANCEL, errors > 0);
    show(*this, plau::kStartCalculation, errors == 0);

    if (m_tree.GetSelectedItem()) enable(*this, plau::kJump, selectedMessageHasTarget());
    UpdateData(FALSE);
    g_FontCache.SetBoldFont(GetDlgItem(plau::kMessagesLabel));
    return TRUE;
}

bool CPlauCtrlV2::CPlauDlg::selectedMessageHasTarget() const {
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!item || !m_list) return false;
    return m_list->GetMessage(static_cast<int>(m_tree.GetItemData(item))).HasTarget();
}

void CPlauCtrlV2::CPlauDlg::OnOK() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!item || !m_list) return;  // the dialog stays open
    // Copied, so that GetSelectedMessage still works once the dialog and its tree are gone. A
    // message without a target is accepted here too; GotoInput then does nothing.
    m_selected = m_list->GetMessage(static_cast<int>(m_tree.GetItemData(item)));
    EndDialog(IDOK);
}

void CPlauCtrlV2::CPlauDlg::OnSelChangedTree() {
    enable(*this, plau::kJump, selectedMessageHasTarget());
    UpdateData(FALSE);
}

BOOL CPlauCtrlV2::CPlauDlg::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    if (code == CN_COMMAND && id == static_cast<UINT>(plau::kJump)) {
        OnOK();
        return TRUE;
    }
    if (code == CN_COMMAND && id == static_cast<UINT>(plau::kStartCalculation)) {
        OnStartCalculation();
        return TRUE;
    }
    if (id == static_cast<UINT>(plau::kTree) && HIWORD(code) == WM_NOTIFY) {
        // The notification codes are negative and are cut to a WORD below to match the unsigned
        // low word.
        const WORD notification = LOWORD(code);
        if (notification == static_cast<WORD>(NM_DBLCLK)) {
            OnOK();
            return TRUE;
        }
        if (notification == static_cast<WORD>(TVN_SELCHANGED)) {
            OnSelChangedTree();
            return TRUE;
        }
    }
    return CDialog::OnCmdMsg(id, code, extra, handlerInfo);
}

void CPlauCtrlV2::CPlauDlg::OnDefaultModalAction() {
    if (m_list) {
        std::vector<std::pair<bool, std::string>> messages;
        for (int i = 0; i < m_list->GetCount(); ++i) {
            const CMessage m = m_list->GetMessage(i);
            messages.emplace_back(m.kind == CPlauCtrlV2::kError, m.text);
        }
        // Keeps the list's order within both groups: warning 1, error 1, warning 2, error 2
        // becomes error 1, error 2, warning 1, warning 2.
        std::stable_partition(messages.begin(), messages.end(), [](const auto& m) { return m.first; });
        plau::ReportUnattended(messages);
    }
    // A missing or empty list has no errors and therefore starts the calculation.
    if (m_list && m_list->GetErrorCount() > 0)
        OnCancel();
    else
        OnStartCalculation();
}
