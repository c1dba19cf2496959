/*
 * Shows imported values that are no longer available as a tree and lets the user drop them. Each
 * entry of m_lines is a backslash path; fillTree merges the paths into nodes, flattens these into
 * m_items and mirrors them in the tree control through m_treeItems, which has the same indices.
 * Removing an entry empties its line instead of erasing it, so line numbers stay valid, and the
 * tree is then rebuilt from the lines. AskUnavailableImportedValues hands the lines in and takes
 * them back on OK.
 */
#include "screen/CDlgImpValWarning.h"

#include <strings.h>

#include "windowhelpers/CMenuCreator.h"
#include "windowhelpers/TreePath.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CDlgImpValWarning, CDialog)

namespace {

// One level of a path. The children are indices into the vector that holds all nodes, which stay
// valid when it grows, as pointers would not; the numbers are those of the lines ending here,
// counted from 1.
struct Node {
    std::string text;
    std::vector<std::size_t> children;
    std::vector<int> numbers;
};

// Writes each node directly before its descendants. The lines A\B and A\C become A at level 0,
// then A\B and A\C at level 1. OnMenuCommand relies on this order, as it makes every subtree one
// unbroken run.
void flatten(const std::vector<Node>& nodes, std::size_t at, const std::string& parentPath, int level,
             std::vector<CDlgImpValWarning::Item>& out) {
    for (std::size_t child : nodes[at].children) {
        const Node& n = nodes[child];
        CDlgImpValWarning::Item item;
        item.text = n.text;
        item.path = parentPath.empty() ? n.text : parentPath + "\\" + n.text;
        item.level = level;
        item.numbers = n.numbers;
        out.push_back(item);
        flatten(nodes, child, item.path, level + 1, out);
    }
}

// Template 562; its texts are the system's own and stay untranslated.
void registerTemplate() {
    // The template is registered once; later dialogs find it and return here.
    if (win::FindDialogTemplate(CDlgImpValWarning::IDD)) return;
    win::DialogBuilder::Modal("Wertübernahme", 260, 190)
        .Controls({
            win::LText("Die folgenden übernommenen Werte sind nicht mehr verfügbar. Durch die Auswahl von \"Alle "
                       "entfernen\", bzw. \"Rechte Maustaste->Entfernen\" können Sie diese Verweise aufheben.",
                       IDC_STATIC, 7, 7, 246, 26),
            win::Control("", CDlgImpValWarning::kTreeId, WC_TREEVIEW,
                         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                         7, 36, 246, 100),
            win::LText("HINWEIS: Falls Sie diese Verweise entfernen, erhalten die Variablen den Wert 0. Andernfalls "
                       "wird mit den zuletzt gültigen Werten gerechnet.",
                       IDC_STATIC, 7, 141, 246, 18),
            win::PushButton("Alle entfernen", CDlgImpValWarning::kRemoveAllId, 7, 169, 70, 14),
            win::DefPushButton("OK", IDOK, 147, 169, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 203, 169, 50, 14),
        })
        .Register(CDlgImpValWarning::IDD, nullptr);
}

}  // namespace

CDlgImpValWarning::CDlgImpValWarning(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

void CDlgImpValWarning::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // The control is attached only if the template has it; without a window the tree functions
    // skip the control and m_items still works.
    if (GetDlgItem(kTreeId)) DDX_Control(dx, kTreeId, m_tree);
}

BOOL CDlgImpValWarning::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText("Wertübernahme");
    fillTree();
    return TRUE;
}

// Every line is a backslash path; its levels are found or inserted as items,
// texts compared without regard to case, and its last item carries its number.
void CDlgImpValWarning::fillTree() {
    std::vector<Node> nodes(1);  // node 0 is the invisible root
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i];
        if (line.empty()) continue;
        std::size_t at = 0;
        std::size_t start = 0;
        for (;;) {
            const std::size_t cut = line.find('\\', start);
            const std::string part = line.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
            // 0 can mean not found, because the root has that index and is never anyone's child.
            std::size_t found = 0;
            for (std::size_t c : nodes[at].children)
                if (::strcasecmp(nodes[c].text.c_str(), part.c_str()) == 0) found = c;
            if (!found) {
                nodes.push_back(Node{part, {}, {}});
                found = nodes.size() - 1;
                nodes[at].children.push_back(found);
            }
            at = found;
            if (cut == std::string::npos) break;
            start = cut + 1;
        }
        // The number counts skipped empty lines too, so number - 1 is always the index in m_lines.
        // With the lines A\B, an empty one and a\b there is one item A\B, in the spelling seen
        // first, with the numbers 1 and 3.
        nodes[at].numbers.push_back(static_cast<int>(i) + 1);
    }
    m_items.clear();
    flatten(nodes, 0, "", 0, m_items);
    fillTreeControl();
    // Selects the second item, the one after the first top-level entry; with a single item or
    // none, nothing is selected.
    SelectItem(m_items.size() >= 2 ? 1 : -1);
}

// The control shows the items in the same order: each one's path inserted
// case-blind, its last line's number as its data, all of them expanded.
void CDlgImpValWarning::fillTreeControl() {
    m_treeItems.clear();
    if (!m_tree.GetSafeHwnd()) return;
    // Deleting and inserting items can make the control report selection changes; the flag keeps
    // OnNotify from writing them to m_selected.
    m_filling = true;
    m_tree.DeleteAllItems();
    for (const Item& item : m_items) {
        HTREEITEM h = nullptr;
        TreeFindOrInsertPath(h, item.path, &m_tree, TVI_LAST, TRUE);
        if (h && !item.numbers.empty()) m_tree.SetItemData(h, static_cast<DWORD_PTR>(item.numbers.back()));
        // Stored even when null, because the position must match the one in m_items.
        m_treeItems.push_back(h);
    }
    for (HTREEITEM h : m_treeItems)
        if (h) m_tree.Expand(h, TVE_EXPAND);
    m_filling = false;
}

// Gives null for -1 and for any index past the end, which SelectItem uses to clear the control's
// selection.
HTREEITEM CDlgImpValWarning::GetTreeItem(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_treeItems.size() ? m_treeItems[static_cast<std::size_t>(index)]
                                                                              : nullptr;
}

void CDlgImpValWarning::SelectItem(int index) {
    // An index out of range becomes -1, so m_selected is either valid or says that nothing is
    // selected.
    m_selected = index >= 0 && static_cast<std::size_t>(index) < m_items.size() ? index : -1;
    if (!m_tree.GetSafeHwnd()) return;
    m_filling = true;
    m_tree.SelectItem(GetTreeItem(m_selected));
    m_filling = false;
}

// Compares the whole path without regard to case and leaves the selection alone when none matches.
bool CDlgImpValWarning::SelectPath(const std::string& path) {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (::strcasecmp(m_items[i].path.c_str(), path.c_str()) == 0) {
            SelectItem(static_cast<int>(i));
            return true;
        }
    return false;
}

void CDlgImpValWarning::OnMenuCommand(int command) {
    if (command != kRemoveCommand || m_selected < 0) return;
    const std::size_t first = static_cast<std::size_t>(m_selected);
    const int level = m_items[first].level;
    // Takes the selected item and everything below it: the run ends at the first later item that
    // is not deeper. With the levels 0, 1, 2, 1 and the second item selected, the second and third
    // are emptied and the fourth stays.
    for (std::size_t i = first; i < m_items.size() && (i == first || m_items[i].level > level); ++i)
        for (int number : m_items[i].numbers) m_lines[static_cast<std::size_t>(number - 1)].clear();
    // Builds the items anew from the remaining lines, so parents left without entries vanish and
    // the selection is set afresh.
    fillTree();
}

void CDlgImpValWarning::RemoveAll() {
    for (std::string& line : m_lines) line.clear();
    // Closes as if by OK, so that the caller takes over the emptied lines.
    EndDialog(IDOK);
}

BOOL CDlgImpValWarning::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && static_cast<int>(header->idFrom) == kTreeId) {
        if (header->code == NM_RCLICK) {
            *result = 0;  // the context menu follows
            return TRUE;
        }
        // Only changes made by the user get here; the item is looked up in m_treeItems to find its
        // index, and -1 remains if it is not among them.
        if (header->code == TVN_SELCHANGED && !m_filling) {
            const HTREEITEM now = m_tree.GetSelectedItem();
            m_selected = -1;
            for (std::size_t i = 0; i < m_treeItems.size(); ++i)
                if (m_treeItems[i] == now) m_selected = static_cast<int>(i);
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CDlgImpValWarning::OnContextMenu(CWnd*, CPoint screenPoint) {
    if (!HasContextMenu()) return;
    CMenuCreator menu;
    menu.AddItem("Übernahme entfernen", kRemoveCommand);
    OnMenuCommand(menu.TrackMenu(screenPoint.x, screenPoint.y, m_hWnd));
}

BOOL CDlgImpValWarning::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word of wParam carries the control's id; the high word holds the notification code
    // and is masked off.
    if (static_cast<int>(wParam & 0xffff) == kRemoveAllId) {
        RemoveAll();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The dialog works on a copy, so cancelling undoes removals already made in it. After OK the
// vector has its old length and order, with an empty string for each removed line.
bool AskUnavailableImportedValues(std::vector<std::string>& lines) {
    CDlgImpValWarning dlg(nullptr);
    dlg.m_lines = lines;
    if (dlg.DoModal() != IDOK) return false;
    lines = dlg.m_lines;
    return true;
}
