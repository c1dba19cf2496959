/*
 * Turns a list of backslash paths into a tree and lets the user strike out entries. fillTree
 * builds temporary nodes from m_lines and flattens them into m_items, into which m_selected is an
 * index. Removing empties strings in m_lines but does not erase them, so the line numbers held by
 * the items stay valid when the tree is rebuilt. The caller gets the edited list only after IDOK.
 */
#include "exchange/CDlgImpValWarning.h"

#include <strings.h>

IMPLEMENT_DYNAMIC(CDlgImpValWarning, CDialog)

namespace {

// Children are indices into the node vector, not pointers, because the vector grows while the tree
// is built.
struct Node {
    std::string text;
    std::vector<std::size_t> children;
    std::vector<int> numbers;
};

// Appends in preorder, so an item's descendants follow it directly with higher levels.
// OnMenuCommand relies on this order.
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

}  // namespace

CDlgImpValWarning::CDlgImpValWarning(CWnd* parent) : CDialog(IDD, parent) {}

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
            // 0 can stand for "not found" because the root is never a child.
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
        // i counts emptied lines too, so the number leads back to the same line. For "A\B" and
        // "a\C" the items are A, B and C at levels 0, 1 and 1, with no number, 1 and 2.
        nodes[at].numbers.push_back(static_cast<int>(i) + 1);
    }
    m_items.clear();
    flatten(nodes, 0, "", 0, m_items);
    m_selected = m_items.size() >= 2 ? 1 : -1;
}

void CDlgImpValWarning::SelectItem(int index) {
    m_selected = index >= 0 && static_cast<std::size_t>(index) < m_items.size() ? index : -1;
}

bool CDlgImpValWarning::SelectPath(const std::string& path) {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (::strcasecmp(m_items[i].path.c_str(), path.c_str()) == 0) {
            m_selected = static_cast<int>(i);
            return true;
        }
    return false;
}

void CDlgImpValWarning::OnMenuCommand(int command) {
    if (command != kRemoveCommand || m_selected < 0) return;
    const std::size_t first = static_cast<std::size_t>(m_selected);
    const int level = m_items[first].level;
    // The first item at the same or a lower level ends the subtree: with levels 0, 1, 2, 1 and
    // item 1 selected, items 1 and 2 lose their lines.
    for (std::size_t i = first; i < m_items.size() && (i == first || m_items[i].level > level); ++i)
        for (int number : m_items[i].numbers) m_lines[static_cast<std::size_t>(number - 1)].clear();
    fillTree();
}

void CDlgImpValWarning::RemoveAll() {
    for (std::string& line : m_lines) line.clear();
    EndDialog(IDOK);
}

BOOL CDlgImpValWarning::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam & 0xffff) == kRemoveAllId) {
        RemoveAll();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool AskUnavailableImportedValues(std::vector<std::string>& lines) {
    CDlgImpValWarning dlg(nullptr);
    dlg.m_lines = lines;
    if (dlg.DoModal() != IDOK) return false;
    lines = dlg.m_lines;
    return true;
}
